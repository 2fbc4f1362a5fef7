#include "app/game.h"

#include "app/check_content.h"
#include "app/scenes.h"
#include "engine/application.h"
#include "foundation/save/database.h"
#include "foundation/settings.h"

namespace {

void Read_Settings(engine::Application& application) {
    const std::filesystem::path& folder = application.config().config_dir;
    application.state<Settings>() =
        Load_Settings(application.asset_path("settings.json"), folder.empty() ? folder : folder / "settings.json");
}

void Require_Valid_Content() {
    const std::vector<Content_Problem> problems = Check_Content(Content_Check::Quick).all;
    for (const Content_Problem& problem : problems) engine::log::warn("{}", problem.Describe());
    const auto broken = std::ranges::find(problems, Content_Problem::Kind::Broken_Rule, &Content_Problem::kind);
    if (broken != problems.end()) throw engine::FatalError(broken->Describe());
}

}  // namespace

void Start_Game(engine::Application& application) {
    Read_Settings(application);
    Require_Valid_Content();
    // Before the preferences, which may set a damaged file of theirs aside or start a new one.
    Database::Require_Readable_Files(application.config().data_dir);
    application.preferences();

    // The loading screen goes on to the scene at index 1.
    engine::Scenes& scenes = application.scenes();
    scenes.add("Start", Build_Start_Scene);
    scenes.add(Enum_Name(Type_Scene::Home), Build_Home_Scene);
    scenes.add(Enum_Name(Type_Scene::In_Game), Build_Match_Scene);
    scenes.load(0);
}
