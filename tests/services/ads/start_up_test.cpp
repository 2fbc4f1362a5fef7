/*
 * Drives the start of the adverts through scripted services, checking what reaches the game's
 * settings, the native units and the mediation. A test puts text in remote.served and plays the
 * fetch with remote.answer; the consent and mobile-ads callbacks are played by hand in the same
 * way. Nothing answers by itself, so the order of those calls is the scenario, and a callback can
 * be played only after the game has handed it over. Effects are read back from RootManager,
 * AdManager, the scripted services' counters and the log.
 */
#include <fmt/format.h>

#include <functional>

#include "services/ads/cmp_utils.h"
#include "services/ads/remote_keys.h"
#include "services/review/rate_app_controller.h"
#include "services/services_test.h"

namespace {

using AdStartUp = ServicesTest;
using Root_AD_Qlt::CMPUtils;

// Builds only the start of the log line and stops at the equals sign, so a count matches whatever
// value and reason follow. The key is part of it, so warnings about other values are not counted.
std::string Ignored(std::string_view key) {
    return fmt::format("Ignored the remote value {} =", key);
}

// Joins the number to itself with commas: "3" three times gives "3,3,3". A one-digit number gives
// 2 * times - 1 characters, and a count below one still gives a single number.
std::string Repeated(std::string_view number, int times) {
    std::string list(number);
    for (int i = 1; i < times; ++i) list += fmt::format(",{}", number);
    return list;
}

TEST_F(AdStartUp, FetchedValuesReachTheGameAndTheUnits) {
    // The blanks in " 3 , 7" and " LEFT " must be trimmed on the way, as the checks below compare
    // with 3, 7 and "LEFT".
    Start_Adverts({{"Max_Energy", "25"},
                   {"Config_On_Tut_1101", "2"},
                   {"Time_Full_Level_pencent", "5"},
                   {"level_show_rate", " 3 , 7"},
                   {"banner_time_reload_02", "45"},
                   {"collapse_native_Position", " LEFT "}});
    // The defaults the game registers, not the values served here; a key added to them or taken
    // away changes this number.
    EXPECT_EQ(remote.defaults.size(), 45u);
    EXPECT_EQ(RootManager::Get_Max_Energy(), 25);
    EXPECT_FALSE(RootManager::Check_Is_On_Tutorials());
    // The value counts tenths, so 5 reads as 0.5.
    EXPECT_EQ(RootManager::Get_Pencent_Config_Time(), 0.5f);
    EXPECT_THAT(AdManager::Instance->Get_SettingShowRate(), ElementsAre(3, 7));
    // Only the second banner's time was served, so the first keeps its default of 30 seconds; the
    // served 45 becomes 45'000 milliseconds.
    EXPECT_EQ(natives["banner-1"].reload_time.count(), 30'000);
    EXPECT_EQ(natives["banner-2"].reload_time.count(), 45'000);
    EXPECT_EQ(natives["collapsible"].position, "LEFT");

    // A second fetch brings a wholly new set: the keys missing here go back to their defaults. A
    // maximum of 0 reads as the default 10, and "OFF" as a list holding a single 0.
    remote.served = {{"Max_Energy", "0"}, {"level_show_rate", "OFF"}};
    remote.answer(true);
    EXPECT_EQ(RootManager::Get_Max_Energy(), 10);
    EXPECT_THAT(AdManager::Instance->Get_SettingShowRate(), ElementsAre(0));
    // The second answer applies values but must not initialise the mediation again.
    EXPECT_EQ(mediation.initialisations, 1);
}

TEST_F(AdStartUp, AMalformedValueIsLoggedAndTheRestStillApply) {
    // Neither "1.5" nor the x in "5,x" is a whole number. One bad entry refuses the whole list, so
    // the 5 before it is not used either and the six default entries stay.
    Start_Adverts({{"Time_Full_Level_pencent", "1.5"}, {"level_show_rate", "5,x"}, {"Max_Energy", "25"}});

    EXPECT_EQ(logged("Time_Full_Level_pencent"), 1);
    EXPECT_EQ(logged("level_show_rate"), 1);
    EXPECT_EQ(RootManager::Get_Pencent_Config_Time(), 1);
    EXPECT_THAT(AdManager::Instance->Get_SettingShowRate(), ElementsAre(5, 15, 51, 81, 151, 301));
    EXPECT_EQ(RootManager::Get_Max_Energy(), 25);
    // A refused value does not stop the start: the mediation is still initialised, once.
    EXPECT_EQ(mediation.initialisations, 1);
}

TEST_F(AdStartUp, ANumberOutsideItsRangeIsIgnoredAndTheDefaultKept) {
    const std::function<int()> energy = [] { return RootManager::Get_Max_Energy(); };
    // Turns the setting back into the tenths that are served, so that it compares as an integer: 1
    // reads as 0.1 and gives 1, while the default of 1.0 gives 10.
    const std::function<int()> night = [] { return static_cast<int>(RootManager::Get_Pencent_Config_Time() * 10); };
    // The length is enough to tell the outcomes apart: six entries mean the default list was kept,
    // and one means "off".
    const std::function<int()> prompts = [] {
        return static_cast<int>(AdManager::Instance->Get_SettingShowRate().size());
    };
    // Each seen refers to one of the three functions above, so those must outlive the table.
    // Accepted speaks only of the warning: 0 and -1 are accepted as a maximum energy, yet read as
    // the default 10.
    const struct {
        std::string_view key;
        std::string text;
        bool accepted;
        const std::function<int()>& seen;
        int expected;
    } cases[] = {
        {"Max_Energy", "999", true, energy, 999},
        {"Max_Energy", "1000", false, energy, 10},
        {"Max_Energy", "2147483647", false, energy, 10},
        {"Max_Energy", "0", true, energy, 10},  // the default maximum
        {"Max_Energy", "-1", true, energy, 10},
        {"Time_Full_Level_pencent", "1", true, night, 1},
        {"Time_Full_Level_pencent", "100", true, night, 100},
        {"Time_Full_Level_pencent", "0", false, night, 10},
        {"Time_Full_Level_pencent", "101", false, night, 10},
        {"level_show_rate", Repeated("3", 100), true, prompts, 100},
        {"level_show_rate", Repeated("3", 101), false, prompts, 6},
        {"level_show_rate", Repeated("3", 1'000'000), false, prompts, 6},
        {"level_show_rate", "5,-1", true, prompts, 2},
        {"level_show_rate", "off", true, prompts, 1},
    };
    Start_Adverts();
    for (const auto& c : cases) {
        // An empty fetch first puts the defaults back, so a case cannot pass on what the case
        // before it left behind.
        remote.served = {};
        remote.answer(true);
        // The log keeps the warnings of earlier cases with the same key, so only the increase
        // counts.
        const int warnings = logged(Ignored(c.key));
        remote.served = {{std::string(c.key), c.text}};
        remote.answer(true);
        // The longest list has 1,999,999 characters; a failure message shows the first twelve.
        const std::string sent = c.text.substr(0, 12);
        EXPECT_EQ(logged(Ignored(c.key)), warnings + (c.accepted ? 0 : 1)) << c.key << " = " << sent;
        EXPECT_EQ(c.seen(), c.expected) << c.key << " = " << sent;
    }
    EXPECT_EQ(logged("Max_Energy = \"1000\": must be a whole number of at most 999"), 1);
    // One line for the list of 101 numbers and one for the list of a million.
    EXPECT_EQ(logged("must be at most 100 whole numbers"), 2);
    // 41 threes make 81 characters. Finding them nowhere in the log shows that neither refused
    // list was written out that far.
    EXPECT_EQ(logged(Repeated("3", 41)), 0) << "a refused list is logged cut short";
}

// Both ends of every range are taken, and one beyond either end is ignored, whichever value holds the number.
TEST_F(AdStartUp, EveryRemoteNumberIsReadWithinItsRange) {
    Start_Adverts();
    for (const Root_AD_Qlt::Remote_Number& range : Root_AD_Qlt::kRemoteNumbers) {
        // Serves one number under the key of this range and returns how many new warnings it
        // caused: 0 when it was taken, 1 when it was ignored.
        const auto fetch = [&](long long number) {
            remote.served = {{std::string(range.key), std::to_string(number)}};
            const int warnings = logged(Ignored(range.key));
            remote.answer(true);
            return logged(Ignored(range.key)) - warnings;
        };
        EXPECT_EQ(fetch(range.least), 0) << range.key;
        EXPECT_EQ(fetch(range.most), 0) << range.key;
        // A range that starts at kAnyLeast has no lower end to step over, so only the others are
        // tried one below; kAnyMost does the same for the upper end. The 1LL keeps the step in
        // long long, where it cannot overflow an int.
        if (range.least != Root_AD_Qlt::kAnyLeast) {
            EXPECT_EQ(fetch(range.least - 1LL), 1) << range.key;
        }
        if (range.most != Root_AD_Qlt::kAnyMost) {
            EXPECT_EQ(fetch(range.most + 1LL), 1) << range.key;
        }
    }
}

TEST_F(AdStartUp, TheNetworksHearWhatTheConsentStepFound) {
    // An error in either consent step counts as consent given. Without an error the networks hear
    // true only if the player agreed and the service allows requests; either one alone gives
    // false.
    const struct {
        const char* name;
        bool update_fails, form_fails, agrees, can_request, expected;
    } cases[] = {
        {"update error", true, false, false, false, true},
        {"form error", false, true, false, false, true},
        {"agreed", false, false, true, true, true},
        {"refused", false, false, false, true, false},
        {"may not request", false, false, true, false, false},
    };
    Create_Manager();
    for (const auto& c : cases) {
        consent.stored.clear();
        consent.can_request = c.can_request;
        // Emptied for each case, so that "not told yet" differs from "told false" and an earlier
        // answer cannot pass for this one.
        mediation.consent.reset();
        remote.answer(true);
        consent.updated(c.update_fails ? Consent_Service::Error("down") : std::nullopt);
        // A failed update ends the step, and the mediation must have heard by then. After a good
        // update it hears nothing until the form is dismissed.
        if (!c.update_fails) {
            EXPECT_FALSE(mediation.consent) << c.name;
            // The agreement is stored before the dismissal is played, because the stored answers
            // are read once the form has gone.
            if (c.agrees) consent.Store_Agreement();
            consent.form_dismissed(c.form_fails ? Consent_Service::Error("down") : std::nullopt);
        }
        EXPECT_EQ(mediation.consent, c.expected) << c.name;
    }
}

TEST_F(AdStartUp, StoredConsentNeedsTheVendorAndEveryPurpose) {
    // 754 zeros and a one: only the 755th vendor is set.
    const std::string vendor = std::string(754, '0') + '1';
    consent.stored = {{"IABTCF_PurposeConsents", "1"},
                      {"IABTCF_VendorConsents", vendor},
                      {"IABTCF_PurposeLegitimateInterests", "0100001011"},
                      {"IABTCF_VendorLegitimateInterests", vendor}};
    // Purpose 1 has consent, and the legitimate interests set are 2, 7, 9 and 10. That is enough
    // for adverts but not for personalised ones, which pass once "1011" adds consent for purposes
    // 3 and 4.
    EXPECT_TRUE(CMPUtils::CanShowAds());
    EXPECT_FALSE(CMPUtils::CanShowPersonalizedAds());
    consent.stored["IABTCF_PurposeConsents"] = "1011";
    EXPECT_TRUE(CMPUtils::CanShowPersonalizedAds());
    // 754 characters end just before the 755th vendor. A string too short to hold the vendor must
    // count as a no, however many ones it has.
    consent.stored["IABTCF_VendorLegitimateInterests"] = std::string(754, '1');
    EXPECT_FALSE(CMPUtils::CanShowAds());
}

TEST_F(AdStartUp, OfflineWithConsentWaitsForTheNetwork) {
    Edit_Settings().online = false;
    consent.Store_Agreement();
    Create_Manager();
    // The first fetch fails. While the device stays offline, ten seconds of checking must not
    // start another one.
    remote.answer(false);
    AdManager::Instance->Start_Check_Internet();
    run_seconds(10);
    EXPECT_EQ(remote.fetches, 1);

    Edit_Settings().online = true;
    run_seconds(10);
    EXPECT_EQ(remote.fetches, 2);
    // No update or form answer is played in this test, so the consent heard here does not come
    // from a form.
    EXPECT_EQ(mediation.consent, true);
}

TEST_F(AdStartUp, OfflineWithoutConsentFetchesOncePerCheck) {
    Edit_Settings().online = false;
    Create_Manager();
    Create_Manager();  // a second copy does not fetch
    AdManager::Instance->Start_Check_Internet();
    run_seconds(10);
    // One fetch comes from the first manager and one from the internet check; ten seconds offline
    // add no more.
    EXPECT_EQ(remote.fetches, 2);
    EXPECT_EQ(mediation.initialisations, 0);
}

TEST_F(AdStartUp, TheUnitsAreSetUpOnceAlsoWhereNativesAreWithheld) {
    // Set before the start, since the language is read while the units are set up.
    mobile.language = "vi";
    Start_Adverts();
    // Both callbacks are played once more after a complete start, which must not load a second
    // app-open advert.
    remote.answer(true);
    mobile.initialised();
    EXPECT_THAT(natives.slots, IsEmpty());
    EXPECT_EQ(mobile.app_open_loads, 1);
}

TEST_F(AdStartUp, AMissingNativeLibraryIsTriedAgainWithoutASecondForegroundAdvert) {
    // Makes the library return null for each native advert during the start. Playing initialised
    // again with the library present must then create all five units.
    natives.missing = true;
    Start_Adverts();
    natives.missing = false;
    mobile.initialised();
    EXPECT_EQ(natives.slots.size(), 5u);

    // Gives the waiting load an advert, so from here on only Is_CheckAOA_Show holds it back.
    mobile.Fill_App_Open();
    mobile.on_app_state.emit(App_State::Foreground);
    EXPECT_THAT(shown, IsEmpty()) << "the loading screen has not passed its start advert";
    AdManager::Instance->Is_CheckAOA_Show = true;
    mobile.on_app_state.emit(App_State::Foreground);
    // Exactly one entry: had the second set-up connected the foreground signal again, one return
    // to the game could show two.
    EXPECT_THAT(shown, ElementsAre("app-open"));
}

TEST_F(AdStartUp, TheReviewPromptOpensOnlyOnListedMatches) {
    engine::create_object("Rate").add<RateAppController>();
    Start_Adverts();
    Ads_Controller::Show_Rate_App();
    // No request was made, so the scripted callback is still empty.
    EXPECT_FALSE(review.answer);

    DataSaved::Set_Sum_Played(4);
    Ads_Controller::Show_Rate_App();
    // The callback stays callable after it is played, so one request can be answered twice. An
    // answer without a ticket must launch nothing; the one with a ticket launches it.
    review.answer(std::nullopt);
    review.answer("ticket");
    EXPECT_THAT(review.launched, ElementsAre("ticket"));
}

}  // namespace
