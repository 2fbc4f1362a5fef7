/*
 * Runs the game on its own local back ends instead of scripted ones. Rewarded videos are a card
 * that runs for about five seconds, requests are answered in the next frame, and events go to a
 * capped file, events.jsonl. The fixture starts the game, the analytics object and the ad manager,
 * and a test that needs another start calls quit and then Start_Back_Ends again. Results are read
 * from the callbacks, the event file and the log.
 */
#include <nlohmann/json.hpp>

#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "foundation/root_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"
#include "services/analytics/handle_fire_base.h"
#include "services/outside/analytics_service.h"
#include "services/outside/back_ends.h"
#include "services/outside/consent_service.h"
#include "services/outside/mediation_network.h"
#include "services/outside/mobile_ads_network.h"
#include "services/outside/native_ad_library.h"
#include "services/outside/remote_config_service.h"
#include "services/outside/review_service.h"

#include "support/game_test.h"
#include "support/hostile_files.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The shipped back ends, behind nothing but the ad manager and the analytics object.
class LocalBackEnds : public FoundationTest {
protected:
    void SetUp() override { Start_Back_Ends(); }

    // Kept apart from SetUp so that a test can start again after quit. The ten frames let both
    // objects finish starting before a test asks for anything.
    void Start_Back_Ends() {
        start();
        engine::create_object("HandleFireBase").add<Root_AD_Qlt::HandleFireBase>();
        spawn(Root_AD_Qlt::AdManager::Build);
        run_frames(10);
    }

    // Forgets earlier answers first, so the list tells how often this one request was answered and
    // with what.
    void Ask_For_Video() {
        answers.clear();
        Ads_Controller::Show_Video_Reward([this](bool rewarded) { answers.push_back(rewarded); });
    }

    std::vector<bool> answers;
};

TEST_F(LocalBackEnds, TheVideoCardHoldsTheGameAndGrantsOnce) {
    // With a scale of 0 game time stands still. The card must finish all the same, so it cannot
    // depend on the game's own clock.
    for (const float scale : {1.f, 0.f}) {
        engine::clock().set_time_scale(scale);
        const float game_time = engine::clock().time();
        Ask_For_Video();
        // 4.9 seconds is just before the card ends and 5.9 is past it: first no answer, then
        // exactly one. Meanwhile game time must not move, and the time scale must stay as the
        // caller set it.
        run_seconds(4.9f);
        EXPECT_THAT(answers, IsEmpty());
        EXPECT_EQ(engine::clock().time(), game_time);
        EXPECT_EQ(engine::clock().time_scale(), scale);
        run_seconds(1);
        EXPECT_THAT(answers, ElementsAre(true));
        EXPECT_FALSE(app().held());
        // Nothing is hit at the centre any more, so the card has left the screen and takes no more
        // clicks.
        EXPECT_FALSE(Canvas::hit_test({0, 0}));
    }
}

TEST_F(LocalBackEnds, SkippingTheCardDeclinesOnce) {
    for (const float scale : {1.f, 0.f}) {
        engine::clock().set_time_scale(scale);
        Ask_For_Video();
        run_seconds(4.9f);
        // The card covers the point {0, 0}, so a hit there leads to its root and from there to the
        // skip button.
        const Ref<Button> skip = Canvas::hit_test({0, 0})->object().root().find("Btn_Skip")->get<Button>();
        skip->clicked.emit();
        // The second click comes before a frame has passed, while the button still exists. It must
        // not add a second answer.
        skip->clicked.emit();
        run_seconds(1);
        EXPECT_THAT(answers, ElementsAre(false));
        EXPECT_FALSE(app().held());
    }
}

// A caller must be able to finish its request before the answer comes, as it would with a real service.
TEST_F(LocalBackEnds, EveryServiceAnswersInALaterFrame) {
    bool heard = false;
    // Takes whatever arguments a callback passes, so one function serves every service and signal
    // below.
    const auto hear = [&](auto&&...) { heard = true; };
    // Created and connected before the table, because their answers come as signals and not
    // through a callback given with the request.
    const std::unique_ptr<Rectangle_View> rectangle = Back_Ends::Mobile_Ads().Create_Rectangle("rectangle", 0, 0);
    rectangle->on_load_ended.connect(app(), hear);
    const std::unique_ptr<Native_Ad> native = Back_Ends::Native_Ads().Create(Native_Format::Full_Screen);
    native->on_notice.connect(app(), hear);
    Mediation_Network& mediation = Back_Ends::Mediation();
    mediation.on_banner.connect(app(), hear);
    mediation.on_interstitial.connect(app(), hear);
    mediation.on_video.connect(app(), hear);

    const struct {
        const char* request;
        std::function<void()> ask;
    } cases[] = {
        {"remote values", [&] { Back_Ends::Remote_Config().Fetch(std::chrono::seconds(0), hear); }},
        {"consent", [&] { Back_Ends::Consent().Update(false, hear); }},
        {"consent form", [&] { Back_Ends::Consent().Show_Form_If_Required(hear); }},
        {"review", [&] { Back_Ends::Review().Request(hear); }},
        {"analytics", [&] { Back_Ends::Analytics().Check_Dependencies(hear); }},
        {"mobile ads", [&] { Back_Ends::Mobile_Ads().Initialize(hear); }},
        {"app-open", [&] { Back_Ends::Mobile_Ads().Load_App_Open("app-open", hear); }},
        {"rectangle", [&] { rectangle->Load(); }},
        {"native load", [&] { native->Load(); }},
        {"native show", [&] { native->Show(); }},
        {"mediation", [&] { mediation.Initialize("key"); }},
        {"banner", [&] { mediation.Load_Banner(); }},
        {"interstitial", [&] { mediation.Load_Interstitial(); }},
    };
    for (const auto& [request, ask] : cases) {
        // Lets late signals of the case before run out, so that they are not taken for an answer
        // to this one.
        run_frames(5);
        heard = false;
        ask();
        EXPECT_FALSE(heard) << request << " answered inside the request";
        // A single frame: an answer that needs two fails here.
        run_frames(1);
        EXPECT_TRUE(heard) << request << " never answered";
    }
}

TEST_F(LocalBackEnds, NoOtherAdvertEverShows) {
    RootManager::Instance->inter_Ads_Open = true;
    RootManager::Instance->curDate = 2;
    bool continued = false;
    Ads_Controller::Show_Intertital(true, true, [&] { continued = true; });
    // No frame is run after the request, so the continuation must have been called before it
    // returned. A caller waiting on an advert that never shows would otherwise be stuck.
    EXPECT_TRUE(continued);
    EXPECT_FALSE(Root_AD_Qlt::AdManager::Instance->IsAOA_Ready_AllNetWork());
    EXPECT_FALSE(Root_AD_Qlt::AdManager::Instance->IsBannerLoaded_AllNetwork());
}

TEST_F(LocalBackEnds, TheEventFileStaysUnderItsCap) {
    // A thousand names of a thousand letters come to about a megabyte, twice the cap, so older
    // events have to be dropped. The sum below covers the current file and the one before it.
    for (int i = 0; i < 1000; ++i) Firebase_Event::Log_Event_With_String(std::string(1000, 'a'));
    Firebase_Event::Log_Event_Buy_Money();
    const std::string events = engine::read_file(file("events.jsonl"));
    EXPECT_LE(events.size() + std::filesystem::file_size(file("events.1.jsonl")), 512u * 1024);
    // Reads from the last opening brace, which works only while the last event holds no object
    // inside it. The newest event must survive the dropping.
    EXPECT_EQ(nlohmann::json::parse(events.substr(events.rfind('{')))["name"], "COIN_GET_10_GEM");
}

// A desktop player signs up with no account of a phone's, and the analytics say so.
TEST_F(LocalBackEnds, TheSignUpMethodIsThatOfTheDesktop) {
    // The test logs nothing itself: the property was written during SetUp. The search is for exact
    // text, so the order of the keys and the lack of blanks matter.
    const std::string events = engine::read_file(file("events.jsonl"));
    EXPECT_NE(events.find(R"("kind":"user_property","name":"sign_up_method","value":"none")"), std::string::npos)
        << events;
}

// A pipe would stop the game at its first event, waiting for a reader.
TEST_F(LocalBackEnds, AnEventFileThatIsNoPlainFileIsToldOnceAndLeftAlone) {
    for (const auto& [shape, make, reason] : Hostile_Files()) {
        // The game is stopped before the file is swapped, so that the next start meets the odd
        // file from its first event on.
        quit();
        std::filesystem::remove(file("events.jsonl"));
        make(file("events.jsonl"));
        Start_Back_Ends();
        // Three events meet the same obstacle, but the log may hold one line about it.
        for (int i = 0; i < 3; ++i) Firebase_Event::Log_Event_Buy_Money();
        EXPECT_EQ(logged(fmt::format("Cannot write {}: {}", file("events.jsonl").string(), reason)), 1) << shape;
        // Counts every line of this sort, so a second one with another reason would show here.
        EXPECT_EQ(logged("Cannot write"), 1) << shape;
    }
    // With the odd file gone, a new start must write events again.
    quit();
    std::filesystem::remove(file("events.jsonl"));
    Start_Back_Ends();
    Firebase_Event::Log_Event_Buy_Money();
    EXPECT_THAT(engine::read_file(file("events.jsonl")), testing::HasSubstr("COIN_GET_10_GEM"));
}

using LocalRemoteValues = GameTest;

// A newer server may send keys that this build lacks, and a faulty one numbers that it cannot live with: the game
// starts with every other value, and the log names both.
TEST_F(LocalRemoteValues, AnUnknownKeyIsOnlyLoggedAndANumberOutOfRangeIgnored) {
    // The fetched numbers stand unquoted in the settings, while the log line below shows the value
    // in quotes, as text.
    restart_with_settings(R"({"online": true, "loading": {"loader": "LoadingManager"}, "remote_values":
        {"Max_Energy": 2147483647, "Time_Full_Level_pencent": 5, "From_A_Newer_Server": "1"}})");
    run_seconds(3);
    EXPECT_EQ(app().scenes().current_name(), "Home");
    EXPECT_EQ(RootManager::Get_Max_Energy(), 10);
    // The 5 is taken as tenths although both its neighbours are refused.
    EXPECT_EQ(RootManager::Get_Pencent_Config_Time(), 0.5f);
    EXPECT_EQ(logged("unknown remote value, From_A_Newer_Server"), 1);
    EXPECT_EQ(logged("Ignored the remote value Max_Energy = \"2147483647\": must be a whole number of at most 999"), 1);
}

}  // namespace
