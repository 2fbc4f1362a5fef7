// A fresh save's way through the first nights and the lessons at home, by taps alone.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "foundation/save/data_saved.h"
#include "playtest/playtest.h"

namespace {

// Each helper starts on the home screen and ends there, so they can be chained: a night first,
// then the reward counters, then whichever lesson the spotlight points to.
class NewPlayerTest : public testing::Test {
protected:
    // The player builds nothing, and only does what the night insists on. Winning and losing lead on alike.
    void Sit_Out_The_Newest_Night() {
        // Each pass of the loop below waits one second, so a night that does not lead back home
        // fails after 900 passes instead of hanging the run.
        constexpr int kLongestNightSeconds = 900;
        // The order is a priority, because one call of Tap_Any taps one target at most; when two
        // prompts are up, the later one waits for another second.
        constexpr std::array kPrompts{
            "Layout_Tut_Fix_Door/Btn_Skill_1", "Layout_Tut_Use_Item/Btn_Door_Protect", "UI_Select_Turret/Btn_Free",
            "UI_Fix_Door_Now/Btn_Close",       "UI_Reward_Mission_Complete/Btn_Claim", "UI_Win_Lose/Btn_Claim"};
        game.Tap("Btn_Play", Playtest::kUntilSeconds);
        // Cells count from one and level indexes from zero: with index 0 the tap goes to
        // Level_1/Cell.
        game.Tap(fmt::format("Level_{}/Cell", DataSaved::Get_Max_Level_Unlocked_Index() + 1));
        // The loop below ends at the first sight of UI_Home, so one of the two screens that follow
        // the tap must be up before it starts.
        game.Wait_For([&] { return game.Can_Tap("Btn_Ready") || game.Can_Tap("UI_Try_Skin/Btn_Close"); }, 30);
        for (int second = 0; !game.Sees("UI_Home"); ++second) {
            ASSERT_LT(second, kLongestNightSeconds);
            Tap_Any(std::array{"UI_Try_Skin/Btn_Close", "Btn_Ready"});
            Tap_Any(kPrompts);
            game.Wait(1);
        }
    }

    void Watch_The_Reward_Land() {
        // Until_No is content when there is nothing to see, so the notice first gets a second to
        // appear.
        game.Wait(1);
        game.Until_No("UI_Notice_Collect_Reward", 5);
        game.Expect(fmt::format("Counters/Blood/\"{}\"", DataSaved::Get_Sum_Money()));
        game.Expect(fmt::format("Counters/Gems/\"{}\"", DataSaved::Get_Sum_Coin()));
    }

    void Claim_The_Free_Items() {
        const int stations = DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station);
        game.Tap("Tutorial_Spotlight/Tab_Items");
        game.Tap("Door_Protect/\"Free\"");
        game.Wait(1);
        game.Tap("Repair_Station/\"Free\"");
        game.Tap("Tutorial_Spotlight/Tab_Home");
        EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station), stations + 1);
    }

    void Open_The_Chest_And_Upgrade() {
        game.Tap("Tutorial_Spotlight/Tab_Shop");
        game.Tap("Common_Chest/Btn_Open_Chest");
        for (int second = 0; second < 20 && !game.Sees("Tutorial_Spotlight"); ++second) {
            game.Wait(1);
            Tap_Any(std::array{"UI_Popup_Chest/Btn_Close", "UI_Popup_Chest/Btn_Open"});
        }
        game.Tap("Tutorial_Spotlight/Tab_Characters");
        game.Tap("UI_Info_Skin/Btn_Upgrade");
        game.Tap("Btn_Level_Up");
        game.Tap("UI_Info_Skin/Btn_Back");
        game.Tap("Tab_Home");
        EXPECT_EQ(DataSaved::Get_Is_Show_Lv_Rank_SKin(Type_Character::Student), 1);
    }

    void Tap_Any(std::span<const char* const> targets) {
        for (const char* target : targets) {
            if (game.Can_Tap(target)) return game.Tap(target);
        }
    }

    Playtest game;
};

TEST_F(NewPlayerTest, IsLedThroughTheLessonsAndThenOfferedTheGiftAndTheWheel) {
    constexpr int kMostNights = 6;
    for (int night = 0; !DataSaved::Get_Complete_Tut_Home_Buy_Item_Door() || !DataSaved::Get_Complete_Show_Tut_Chest();
         ++night) {
        ASSERT_LT(night, kMostNights);
        // A fatal failure inside a helper returns from that helper alone; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(Sit_Out_The_Newest_Night());
        Watch_The_Reward_Land();
        // Two separate checks, so that one homecoming may hold both lessons.
        if (game.Sees("Tutorial_Spotlight/Tab_Items")) Claim_The_Free_Items();
        if (game.Sees("Tutorial_Spotlight/Tab_Shop")) Open_The_Chest_And_Upgrade();
        game.Expect_No("UI_Daily_Gift");
    }

    ASSERT_NO_FATAL_FAILURE(Sit_Out_The_Newest_Night());
    Watch_The_Reward_Land();
    game.Tap("UI_Daily_Gift/Btn_Claim", 3);
    game.Until("UI_Spin", 5);
}

}  // namespace
