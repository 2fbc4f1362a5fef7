/*
 * Follows the two loading screens from the title scene to Home. The first two tests restart the
 * whole game with a settings text that names the loader, and watch the current scene as time runs.
 * The others spawn a loader beside scripted services and hold back an answer, a consent form or
 * the closing of an advert, to see the bar wait for it.
 */
#include "engine/ui/label.h"
#include "foundation/save/util_game.h"
#include "services/loading/loading_manager.h"
#include "services/loading/loading_screen.h"
#include "services/loading/ui_loading_start_game.h"
#include "services/services_test.h"

namespace {

using LoadingScreen = GameTest;

TEST_F(LoadingScreen, EitherLoaderReachesHomeWhetherOrNotTheFetchSucceeds) {
    const struct {
        const char* loader;
        // The game time each loader is given to reach Home; the slow bar gets ten times that of
        // the quick one.
        float seconds;
    } loaders[] = {{"LoadingManager", 3}, {"UI_Loading_Start_Game", 30}};
    for (const auto& [loader, seconds] : loaders) {
        for (const bool online : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, online {}", loader, online));
            // fmt reads a doubled brace as a single one, so only the two plain pairs are filled
            // in. A bool prints as true or false, which is also valid JSON.
            restart_with_settings(
                fmt::format(R"({{"online": {}, "loading": {{"loader": "{}"}}, "remote_values": {{"Max_Energy": 25}}}})",
                            online, loader));
            EXPECT_EQ(app().scenes().current_name(), "Start");
            run_seconds(seconds);
            EXPECT_EQ(app().scenes().current_name(), "Home");
            // Offline the fetched 25 never arrives, and the default of 10 must stand without
            // keeping the loader from Home.
            EXPECT_EQ(RootManager::Get_Max_Energy(), online ? 25 : 10);
            EXPECT_EQ(Ads_Controller::Is_Avable_Video(), online);
        }
    }
    // The fallback passed here is false, so a true can only have been stored during the starts
    // above.
    EXPECT_TRUE(UtilGame::GetBool(UtilGame::KEY_INSTALL, false));
}

TEST_F(LoadingScreen, TheSlowBarHoldsItsTitleScreenASecondAndTheQuickOneDoesNot) {
    const struct {
        const char* loader;
        Routine (*load)(int);
        // 58 frames are just short of a second, and the three run afterwards make 61, just past
        // it. The quick loader gets no frames first, so its three must be enough.
        int frames_on_the_title;  // at 60 a second
    } loaders[] = {{"UI_Loading_Start_Game", Loading_Screen::LoadWithLoading, 58},
                   {"LoadingManager", Loading_Screen::Load, 0}};
    for (const auto& [loader, load, frames_on_the_title] : loaders) {
        SCOPED_TRACE(loader);
        restart_with_settings(fmt::format(R"({{"loading": {{"loader": "{}"}}}})", loader));
        // A restart creates only the loader named in the settings, so the other pointer is null.
        // The routine has to be started on the one that exists.
        Component* title = UI_Loading_Start_Game::Instance.get();
        if (!title) title = LoadingManager::loadingManager.get();
        ASSERT_TRUE(title);
        title->start_routine(load(Loading_Screen::kHomeScene));
        run_frames(frames_on_the_title);
        EXPECT_EQ(app().scenes().current_name(), "Start");
        run_frames(3);
        EXPECT_EQ(app().scenes().current_name(), "Home");
    }
}

class Loaders : public ServicesTest {
protected:
    // Works for both loaders, as each has a child named Txt_Progress with a label. The loader must
    // still be alive when this is called.
    static std::string Text_Of(const Component& loader) {
        return loader.object().find("Txt_Progress")->get<Label>()->text();
    }
};

TEST_F(Loaders, TheSlowBarStandsStillBehindTheConsentForm) {
    const auto& loader = spawn(UI_Loading_Start_Game::Build);
    Create_Manager();
    remote.answer(true);
    // A good update makes the game ask for the form, which stays unanswered. The slow bar must
    // then stay at 0% for the 30 seconds in which it otherwise reaches Home.
    consent.updated(std::nullopt);
    run_seconds(30);
    EXPECT_EQ(Text_Of(loader), "Loading...0%");
    consent.form_dismissed(std::nullopt);
    run_seconds(2);
    EXPECT_NE(Text_Of(loader), "Loading...0%");
}

TEST_F(Loaders, TheQuickBarWaitsForTheStartAdvert) {
    Start_Adverts();
    // Must be set before the loader runs, so that it finds a start advert to show.
    mediation.interstitial_ready = true;
    // The Ref turns false when the loader is destroyed, which the last check relies on.
    const Ref<LoadingManager> loader = spawn(LoadingManager::Build);
    run_seconds(0.5f);
    EXPECT_TRUE(mobile.rectangle->visible);
    run_seconds(10);
    EXPECT_THAT(shown, ElementsAre("interstitial"));
    EXPECT_FALSE(mobile.rectangle->visible);
    // The scripted advert stays open until the test closes it, so the bar stops between 85% and
    // 89% even though ten seconds have passed.
    EXPECT_THAT(Text_Of(*loader), testing::MatchesRegex("8[5-9]%"));

    mediation.on_interstitial.emit(Interstitial_Event::Closed);
    run_seconds(3);
    EXPECT_FALSE(loader);
}

}  // namespace
