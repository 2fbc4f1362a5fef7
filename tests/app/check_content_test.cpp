#include "app/check_content.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/application.h"
#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;

TEST(Check_Content, NothingIsMissingFromTheShippedContent) {
    const engine::Application app{{.asset_dir = NIGHTLATCH_ASSET_DIR}};
    for (const Content_Problem& problem : Check_Content(Content_Check::Thorough).all)
        ADD_FAILURE() << problem.Describe();
}

// The shipped tables, maps and pictures beside no sounds, no effects and one faulty rig.
TEST(Check_Content, NamesEachMissingRigClipEventEffectAndSound) {
    const engine::TemporaryFolder scratch;
    const fs::path& assets = scratch.path();
    for (const char* folder : {"data", "maps", "art"})
        fs::create_symlink(fs::path(NIGHTLATCH_ASSET_DIR) / folder, assets / folder);
    fs::create_directory(assets / "rigs");
    std::ofstream(assets / "rigs/golem_tree.json")
        << R"({"parts": [], "clips": {"idle": {"duration": 1}, "attack": {"duration": 1}, "die": {"duration": 4}}})";

    std::vector<std::string> lines;
    {
        const engine::Application app{{.asset_dir = assets}};
        const Content_Problems problems = Check_Content(Content_Check::Quick);
        EXPECT_FALSE(problems.Has_Broken_Rule());
        for (const Content_Problem& problem : problems.all) lines.push_back(problem.Describe());
    }

    for (const char* start :
         {"rigs/student.json: ", "rigs/golem_tree.json, clips.run: the game plays",
          "rigs/golem_tree.json, clips.attack: must have exactly one", "rigs/golem_tree.json, clips.die: must last 3 s",
          "effects/stun.json: ", "audio/boss_appear.wav: "}) {
        EXPECT_THAT(lines, testing::Contains(testing::StartsWith(start)));
    }
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("golem_tree.json, clips.idle"))));
}

}  // namespace
