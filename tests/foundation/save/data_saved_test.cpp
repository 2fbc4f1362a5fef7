#include "foundation/save/data_saved.h"

#include "engine/storage/preferences.h"
#include "support/game_test.h"

namespace {

using namespace std::chrono_literals;
using enum Type_Character;
using SavedState = FoundationTest;

int Stored(const std::string& key) {
    return app().preferences().get_int(key + "_none_org.nightlatch.game", -1);
}

TEST_F(SavedState, ANewInstallationGetsItsGiftsOnce) {
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 10);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Stun), 1);
    EXPECT_EQ(DataSaved::Get_Data_Common_Chest_Remaining(), 3);
    EXPECT_EQ(DataSaved::Get_Skin_Trying(), None);
    EXPECT_TRUE(DataSaved::Get_Skin_Boss_Bought(DataSaved::Get_Skin_Boss_Equipped()));
    EXPECT_EQ(DataSaved::Get_Random_Skin_Bought(), Student);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station), 1);

    DataSaved::Decrease_Sum_Item_Shop_Turret(Type_Turret::Repair_Station, 1);
    DataSaved::Increase_Star_SKin_Character(1, Student, false);
    restart();
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station), 0);
    EXPECT_EQ(DataSaved::Get_Is_Show_Star_Lv_SKin(Student), 2);
}

TEST_F(SavedState, ValuesSurviveARestartUnderTheirKeys) {
    DataSaved::Set_Coin(7, false);
    DataSaved::Set_Is_Full_Time_KEY(true);
    DataSaved::Set_Card_Character(4, Zues, false);
    DataSaved::Set_Key_Card_Character(Type_Key_Chest_Rank::Rare_Key_Chest, 2);
    DataSaved::Set_Type_Character_Playing(Type_Player::Player_3, Witch, true);
    DataSaved::Set_Is_First_Time_Collect_Reward(Type_Mode_Gameplay::Story_Level, 3, true);
    DataSaved::Set_Level_Complete_Mode_Challenge(0);
    DataSaved::Set_Last_Claim_Date(DateTime(25h));
    DataSaved::Set_Last_Date_Played(DateTime(25h));
    DataSaved::Set_Is_Unlock_Skill_2(None, true);
    restart();

    const std::pair<const char*, int> stored[] = {
        {"key_coin", 7},
        {"KEY_Is_Full_Time Key", 1},
        {"key_CardZues", 4},
        {"KEY_Chest_Currency_UnitRare_Key_Chest", 2},
        {"KEY_Type_Character_Playing_Player_3", 9},
        {"KEY_Is_First_Time_Collect_Reward_Story_Level_3", 1},
        {"KEY_LEVEL_COMPLETE_MODE_CHALLENGE_0", 1},
        {"Max_level_unlocked_Mode_Challenge", 1},
        {"KEY_Last_Claim_Date", 90000},
        {"KEY_Last_Date_Played", 86400},
        {"Key_Is_Old_Character_15", 1},
        {"KEY_Skin_Character_Bought_Student", 1},
        {"KEY_Is_Unlock_Skill_2_None", -1},
    };
    for (const auto& [key, value] : stored) EXPECT_EQ(Stored(key), value) << key;
}

TEST_F(SavedState, SpendingIsAlwaysAnnouncedAndGainsOnlyWhenAsked) {
    std::vector<int> heard;
    saved_channels().m_Live_Data_Coin_Change.OnValueChanged.connect(
        app(), [&] { heard.push_back(DataSaved::Get_Sum_Coin()); });
    DataSaved::Increase_Coin(20, false);
    DataSaved::Increase_Coin(0, true);
    DataSaved::Increase_Coin(10, true);
    DataSaved::Decrease_Coin(50, false);
    EXPECT_THAT(heard, testing::ElementsAre(30, 0));
}

// Past the largest number a sum would turn into a debt.
TEST_F(SavedState, GainsStopAtTheLargestNumber) {
    constexpr int kMost = std::numeric_limits<int>::max();
    DataSaved::Set_Coin(kMost - 1, false);
    DataSaved::Increase_Coin(5, true);
    DataSaved::Set_Money(kMost, false);
    DataSaved::Increase_Money(1, false);
    DataSaved::Set_Key_Card_Character(Type_Key_Chest_Rank::Rare_Key_Chest, kMost);
    DataSaved::Increase_Sum_Key_Card_Character(Type_Key_Chest_Rank::Rare_Key_Chest, 1);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), kMost);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), kMost);
    EXPECT_EQ(DataSaved::Get_Sum_Key_Card_Character(Type_Key_Chest_Rank::Rare_Key_Chest), kMost);
}

TEST_F(SavedState, OnlyForcedEnergyPassesTheMaximum) {
    DataSaved::Decrease_Energy(2, false);
    EXPECT_FALSE(DataSaved::Get_Is_Full_Energy());
    EXPECT_EQ(DataSaved::Get_Last_Time_Claim_Energy(), now);
    DataSaved::Increase_Energy(5, false);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 10);
    EXPECT_TRUE(DataSaved::Get_Is_Full_Energy());
    DataSaved::Force_Increase_Energy(2, false);
    DataSaved::Increase_Energy(5, false);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 12);
}

TEST_F(SavedState, ProgressNeverFallsNorPassesTheLastLevel) {
    DataSaved::Set_Level_Complete(19);
    DataSaved::Set_Level_Complete(3);
    DataSaved::Set_Current_Loading_Level(25);
    EXPECT_EQ(Stored("Max_level_unlocked"), 20);
    EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index(), 19);
    EXPECT_EQ(DataSaved::Get_Level_Night_Story_Quest(), 19);
    EXPECT_EQ(DataSaved::Get_Current_Loading_Level(), 19);
    EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index_Mode_Challenge(), 0);
}

TEST_F(SavedState, TheCardTotalFollowsTheLastGain) {
    DataSaved::Increase_Card_Character(10, Student, false);
    DataSaved::Decrease_Card_Character(4, Student, false);
    EXPECT_EQ(DataSaved::Get_Sum_Card_Character_Total(Student), 10);
    DataSaved::Increase_Card_Character(3, Student, false);
    EXPECT_EQ(DataSaved::Get_Sum_Card_Character_Total(Student), 9);
}

TEST_F(SavedState, AShortOrEmptyTrialListIsHarmless) {
    DataSaved::Set_Try_Skin_Character_Array("0|1");
    EXPECT_TRUE(DataSaved::Get_Is_Ready_Try_Skin_Character(Manager));
    DataSaved::Set_Try_Skin_Character_Array("");
    DataSaved::Add_Try_Skin_Character_Array(Manager, 1);
    EXPECT_FALSE(DataSaved::Get_Is_Ready_Try_Skin_Character(Manager));
}

TEST_F(SavedState, ATrialShowsAsSelectedOnlyOnTheEquippedCharacter) {
    DataSaved::Set_Try_Skin_Character_Array("0|1");
    DataSaved::Set_Skin_Character_Equipped(Miner);
    EXPECT_EQ(DataSaved::Get_Status_Try_Skin_Character(Student), Status_Item_Shop_Character::Normal);
    EXPECT_EQ(DataSaved::Get_Status_Try_Skin_Character(Miner), Status_Item_Shop_Character::Selected);
    EXPECT_EQ(DataSaved::Get_Status_Try_Skin_Character(Manager), Status_Item_Shop_Character::Bought);
}

TEST_F(SavedState, TheChestTutorialLeavesItsFirstStageOnlyForTheSecond) {
    for (const auto& [stage, asked, stored] : {std::tuple{1, 5, 2}, {1, 0, 2}, {3, 5, 5}, {0, 1, 1}}) {
        DataSaved::Set_Condition_Show_Tut_Chest(0);
        DataSaved::Set_Condition_Show_Tut_Chest(stage);
        DataSaved::Set_Condition_Show_Tut_Chest(asked);
        EXPECT_EQ(DataSaved::Get_Condition_Show_Tut_Chest(), stored) << stage << " then " << asked;
    }
}

}  // namespace
