/*
 * Checks when adverts may appear, in which order the formats follow one another, and that the game
 * continues exactly once after a request. Tests set what is loaded and which remote values are
 * served, make a request through Ads_Controller or AdManager, and emit the networks' events by
 * hand. The adverts put on screen are recorded in `shown`, and Count() tallies the continuations.
 */
#include "services/service_content.h"
#include "services/services_test.h"

namespace {

class AdvertRoads : public ServicesTest {
protected:
    // Whether the request put an advert on screen, which is then closed. Either way it must continue exactly once.
    bool Shows(const std::function<void(Action)>& request) {
        // Entries from an earlier request would otherwise be taken for an advert of this one.
        shown.clear();
        int continued = 0;
        request(Count(continued));
        if (!shown.empty()) {
            // The game must hold while the advert is up; the continuation may run only after the
            // close. With no advert, it must already have run when the request returns.
            EXPECT_EQ(continued, 0);
            mediation.on_interstitial.emit(Interstitial_Event::Closed);
        }
        EXPECT_EQ(continued, 1);
        return !shown.empty();
    }
    bool Shows_Interstitial(bool in_game) {
        return Shows([=](Action next) { Ads_Controller::Show_Intertital(in_game, false, next); });
    }

    // Closes each full-screen advert as it comes, and returns them all.
    Shown_Adverts Close_All() {
        // Goes by index and reads the size anew each round, because closing one advert can append
        // the next to `shown` during the loop.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == "interstitial") {
                mediation.on_interstitial.emit(Interstitial_Event::Closed);
            } else if (shown[i] != "app-open") {
                natives[shown[i]].on_notice.emit(Native_Notice::Closed);
            }
        }
        // Hands the list over and leaves `shown` empty for the next case.
        return std::exchange(shown, {});
    }
};

TEST_F(AdvertRoads, TheFirstTwoDaysAllowAnInterstitialAfterEverySecondMatch) {
    // The match count matters on days 0 and 1: on day 1, three matches are refused and four
    // allowed. From day 2 on even zero matches will do, while a negative day or a closed switch
    // refuses regardless.
    const struct {
        bool open;
        int day, matches;
        bool expected;
    } cases[] = {{true, 0, 0, false}, {true, 0, 1, false},  {true, 0, 2, true},
                 {true, 1, 3, false}, {true, 1, 4, true},   {true, 2, 0, true},
                 {true, 2, 1, true},  {true, -1, 2, false}, {false, 2, 2, false}};
    Start_Adverts();
    mediation.interstitial_ready = true;
    for (const auto& c : cases) {
        RootManager::Instance->inter_Ads_Open = c.open;
        RootManager::Instance->curDate = c.day;
        RootManager::Instance->indexLevelComplete = c.matches;
        EXPECT_EQ(Shows_Interstitial(true), c.expected) << "day " << c.day << ", " << c.matches << " matches";
    }
}

TEST_F(AdvertRoads, NoRootMeansTheGraceIsClosed) {
    Start_Adverts();
    mediation.interstitial_ready = true;
    RootManager::Instance->object().destroy();
    run_frames(1);
    // An interstitial is ready, yet without the root it is refused, and Shows() still demands that
    // the game continue.
    EXPECT_FALSE(Shows_Interstitial(true));
    EXPECT_FALSE(Shows(Ads_Controller::Show_IntertitalClose));
    Ads_Controller::Show_Banner(false);
    EXPECT_FALSE(mediation.banner_visible);
}

TEST_F(AdvertRoads, TheCooldownRunsInGameTimeAndSparesMatches) {
    Start_Adverts({{"KEY_AB_ADS", "true"}});
    mediation.interstitial_ready = true;
    EXPECT_TRUE(Shows_Interstitial(false));
    // Comes straight after another interstitial and is still shown, since requests from within a
    // match skip the cooldown.
    EXPECT_TRUE(Shows_Interstitial(true));
    // Twenty seconds on a stopped clock do not count towards the cooldown. It ends between 13.9
    // and 14.1 seconds of running game time.
    engine::clock().set_time_scale(0);
    run_seconds(20);
    engine::clock().set_time_scale(1);
    run_seconds(13.9f);
    EXPECT_FALSE(Shows_Interstitial(false));
    run_seconds(0.2f);
    EXPECT_TRUE(Shows_Interstitial(false));
}

TEST_F(AdvertRoads, TheCloseButtonNeedsItsLevelAndItsTimer) {
    Start_Adverts({{"KEY_AB_ADS", "true"}, {"KEY_TIME_AD_BUTTONCLOSE", "2"}});
    mediation.interstitial_ready = true;
    // The clock stands still for the whole test, so this timer, unlike the cooldown, must run in
    // real time.
    engine::clock().set_time_scale(0);
    run_seconds(2.1f);
    DataSaved::Set_Max_Level_Unlocked(9);
    EXPECT_FALSE(Shows(Ads_Controller::Show_IntertitalClose));
    DataSaved::Set_Max_Level_Unlocked(10);
    // The refusal at level 9 did not restart the timer, so level 10 succeeds at once. Showing does
    // restart it, which is why the next request fails until another 2.1 seconds have passed.
    EXPECT_TRUE(Shows(Ads_Controller::Show_IntertitalClose));
    EXPECT_FALSE(Shows(Ads_Controller::Show_IntertitalClose));
    run_seconds(2.1f);
    EXPECT_TRUE(Shows(Ads_Controller::Show_IntertitalClose));
}

TEST_F(AdvertRoads, RemoteValuesOrderTheFullScreenFormats) {
    // For an ordinary request "1" puts the interstitial first and a native after it, or two
    // natives if no interstitial is ready; "2" prefers the natives and falls back to the
    // interstitial. For a start advert "2" falls back to app-open when nothing else is loaded, "3"
    // goes straight to app-open and "0" shows nothing.
    const struct {
        bool start_advert;
        const char* order;
        bool interstitial, native;
        Shown_Adverts expected;
    } cases[] = {
        {false, "0", true, true, {"interstitial"}},
        {false, "0", false, true, {}},
        {false, "1", true, true, {"interstitial", "full-screen-1"}},
        {false, "1", false, true, {"full-screen-1", "full-screen-2"}},
        {false, "2", true, true, {"full-screen-1", "full-screen-2"}},
        {false, "2", true, false, {"interstitial"}},
        {true, "1", true, true, {"interstitial", "full-screen-1"}},
        {true, "2", true, true, {"full-screen-1", "full-screen-2"}},
        {true, "2", false, false, {"app-open"}},
        {true, "3", true, true, {"app-open"}},
        {true, "0", true, true, {}},
    };
    Start_Adverts();
    mobile.Fill_App_Open();
    for (const auto& c : cases) {
        // The same value goes under both keys; `start_advert` decides which request is made and so
        // which key matters.
        remote.served = {{"NATIVE_AD_TO_NATIVE", c.order}, {"AB_AOA_SHOW", c.order}};
        remote.answer(true);
        mediation.interstitial_ready = c.interstitial;
        natives["full-screen-1"].loaded = natives["full-screen-2"].loaded = c.native;
        int continued = 0;
        if (c.start_advert) {
            AdManager::Instance->ShowAOA_AllNetwork(Count(continued));
        } else {
            AdManager::Instance->showIntertital(true, false, Count(continued));
        }
        // `c` refers to the array element itself, so the pointer difference is the index of the
        // case.
        EXPECT_EQ(Close_All(), c.expected) << "case " << &c - cases;
        EXPECT_EQ(continued, 1) << "case " << &c - cases;
    }
}

TEST_F(AdvertRoads, AFailureFollowedByACloseContinuesOnce) {
    // Natives are preferred here but none is loaded yet, so the first request falls back to the
    // interstitial.
    Start_Adverts({{"NATIVE_AD_TO_NATIVE", "2"}});
    int continued = 0;
    mediation.interstitial_ready = true;
    AdManager::Instance->showIntertital(true, false, Count(continued));
    mediation.on_interstitial.emit(Interstitial_Event::Show_Failed);
    mediation.on_interstitial.emit(Interstitial_Event::Closed);
    // The count is never reset: each of the three requests below and above may add one, however
    // many endings are reported for it.
    EXPECT_EQ(continued, 1);

    natives["full-screen-2"].loaded = true;
    AdManager::Instance->showIntertital(true, false, Count(continued));
    natives["full-screen-2"].on_notice.emit(Native_Notice::Show_Failed);
    natives["full-screen-2"].on_notice.emit(Native_Notice::Closed);
    EXPECT_EQ(continued, 2);

    // A native full screen after the interstitial has no double show around it to forget the first ending.
    remote.served = {{"NATIVE_AD_TO_NATIVE", "1"}};
    remote.answer(true);
    mediation.interstitial_ready = true;
    natives["full-screen-1"].loaded = true;
    shown.clear();
    AdManager::Instance->showIntertital(true, false, Count(continued));
    // Closing the interstitial brings up the native, so the game may continue only after that
    // second advert has ended.
    mediation.on_interstitial.emit(Interstitial_Event::Closed);
    natives["full-screen-1"].on_notice.emit(Native_Notice::Show_Failed);
    natives["full-screen-1"].on_notice.emit(Native_Notice::Closed);
    EXPECT_EQ(shown, (Shown_Adverts{"interstitial", "full-screen-1"}));
    EXPECT_EQ(continued, 3);
}

TEST_F(AdvertRoads, FailedLoadsAreRetriedOnlySoOften) {
    Start_Adverts();
    for (int failure = 0; failure < 6; ++failure) {
        mediation.on_banner.emit(Banner_Event::Load_Failed);
        mediation.on_interstitial.emit(Interstitial_Event::Load_Failed);
        natives["banner-1"].on_notice.emit(Native_Notice::Load_Failed);
        // The callback is taken out before it is called, so a new request made during the call can
        // store its own. Once no more loads are made there is nothing to answer, hence the check.
        if (mobile.app_open_answer) std::exchange(mobile.app_open_answer, {})(nullptr, std::nullopt);
        run_seconds(9.9f);
        // A retry comes about ten seconds after a failure: 9.9 seconds into the first round there
        // is still one load, and the second round starts with two. The count stops at four, the
        // first load and three retries.
        EXPECT_EQ(natives["banner-1"].loads, std::min(failure + 1, 4));
        run_seconds(0.2f);
    }
    EXPECT_EQ(mediation.banner_loads, 4);
    EXPECT_EQ(mediation.interstitial_loads, 4);
    EXPECT_EQ(mobile.app_open_loads, 3);
}

TEST_F(AdvertRoads, ABannerWaitsForTheFullScreenAdvertToClose) {
    Start_Adverts({{"KEY_AB_ADS", "true"}});
    auto& app_open = mobile.Fill_App_Open();
    app_open.on_event.emit(App_Open_Event::Opened);
    Ads_Controller::Show_Banner(true);
    run_seconds(2.5f);
    // The banner was asked for while the app-open advert covered the screen, so it stays back
    // until the close is reported.
    EXPECT_FALSE(mediation.banner_visible);
    app_open.on_event.emit(App_Open_Event::Closed);
    run_seconds(1);
    EXPECT_TRUE(mediation.banner_visible);

    natives["banner-2"].loaded = natives["collapsible"].loaded = true;
    Ads_Controller::Show_Banner(true);
    // Hiding follows the request at once, and no mediation banner may be left on screen.
    Ads_Controller::Show_Banner(false);
    EXPECT_THAT(shown, ElementsAre("collapsible", "banner-2"));
    EXPECT_FALSE(mediation.banner_visible);
}

TEST_F(AdvertRoads, TheRectangleHasTwoPlaces) {
    Start_Adverts();
    Ads_Controller::Show_Mrec(false);
    EXPECT_TRUE(mobile.rectangle->visible);
    EXPECT_EQ(mobile.rectangle->position, std::pair(390, 1510));
    Ads_Controller::Show_Mrec(true);
    // The flag changes only the height, from 1510 to 1288; the horizontal place stays the same.
    EXPECT_EQ(mobile.rectangle->position, std::pair(390, 1288));
}

TEST_F(AdvertRoads, RevenueIsReportedInWholeCurrency) {
    using Tracked_Event = std::pair<std::string, std::optional<Revenue>>;
    auto& tokens = app().state<Service_Content>().ad_Accounts.attribution_tokens;
    tokens["AD_REV_IMPRESSION"] = "any";
    tokens["AD_REV_NATIVE_BANNER"] = "native";
    tokens["AD_REV_BANNER_IRONSOURCE"] = "banner";
    Start_Adverts();
    // Drops what starting the adverts logged, so the checks below see revenue events alone.
    analytics.events.clear();

    // A payment needs exactly an amount and a currency: these lack the separator, carry a third
    // field, or have no number. An impression without revenue is dropped as well.
    for (const char* malformed : {"1500", "1|EUR|2", "x|EUR"}) natives["banner-1"].on_paid.emit(malformed);
    mediation.on_impression.emit({std::nullopt, "net", "banner", "home"});
    EXPECT_THAT(analytics.events, IsEmpty());

    // Native amounts arrive in millionths, so 2500000 is reported as 2.5; the mediation's 0.25
    // below is already whole currency.
    natives["banner-1"].on_paid.emit("2500000|EUR");
    EXPECT_EQ(analytics.parameters,
              (std::vector<Event_Parameter>{
                  {"ad_platform", "mobile"}, {"ad_source", "mobile"}, {"value", 2.5}, {"currency", "EUR"}}));
    // The format name merely contains "banner", in another case, and still gets the banner token.
    mediation.on_impression.emit({0.25, "net", "Interstitial_BANNER", "home"});

    EXPECT_THAT(analytics.events, ElementsAre("ad_impression", "ad_impression"));
    EXPECT_EQ(attribution.records.at(0).revenue, (Revenue{2.5, "EUR"}));
    EXPECT_EQ(attribution.records.at(1).source, "mediation_source");
    EXPECT_THAT(attribution.events,
                ElementsAre(Tracked_Event("native", {{2.5, "USD"}}), Tracked_Event("any", {{2.5, "EUR"}}),
                            Tracked_Event("banner", {{0.25, "USD"}}), Tracked_Event("any", {{0.25, "USD"}})));
}

}  // namespace
