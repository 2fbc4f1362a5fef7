/*
 * Checks the rules for what a player may build, at which price and up to which limit, and how
 * upgrades are paid for. BuildRules tests set saved data and player records directly, while
 * Upgrades tests start a night, because they need real devices in a room. Unlocked skills and
 * perks go through DataSaved, and the rules are then asked again to see the change.
 */
#include "match/players/build_rules.h"

#include "defences/bed/bed_controller.h"
#include "defences/door/door_controller.h"
#include "foundation/save/data_saved.h"
#include "support/match_test.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

using enum Type_Turret;
using BuildRules = FoundationTest;
using Upgrades = MatchTest;

TEST_F(BuildRules, ASecondSkillDiscountsItsCharactersOwnKinds) {
    const struct {
        Type_Character character;
        Type_Turret kind;
        int price, discounted;
    } cases[] = {
        {Type_Character::Manager, Door, 99, 84},
        {Type_Character::Miner, Mine_Gold, 100, 70},
        {Type_Character::Scientist, Turret, 100, 100},
        {Type_Character::Onslaught, Turret_Bed, 200, 140},
    };
    for (const auto& [character, kind, price, discounted] : cases) {
        // The full price is checked before the unlock, so the lower one must come from the skill.
        // The Scientist's row shows a kind without a discount.
        EXPECT_EQ(My_Utils::Get_Price(character, kind, price), price);
        DataSaved::Set_Is_Unlock_Skill_2(character, true);
        EXPECT_EQ(My_Utils::Get_Price(character, kind, price), discounted);
    }
}

TEST_F(BuildRules, OnlyTheHighestPerkRaisesALimitAndComputersHaveTheirOwnLadder) {
    Data_Player& computer = Data_Player::Of_Slot(Type_Player::Player_2);
    const struct {
        Type_Skill_Tree perk;
        int human_limit, computer_cap;
    } steps[] = {
        {Type_Skill_Tree::Skill_4_Turret_Add_Max_2, 5, 3},
        {Type_Skill_Tree::Skill_13_Turret_Add_Max_2, 5, 5},
        {Type_Skill_Tree::Skill_15_Turret_Add_Max_2, 7, 5},
        {Type_Skill_Tree::Skill_23_Turret_Add_Max_2, 9, 6},
    };
    // Unlocks pile up from step to step, yet the bonuses are not summed: with a base of 3 the
    // second perk still gives 5, and the later ones 3 + 4 and 3 + 6.
    for (const auto& [perk, human_limit, computer_cap] : steps) {
        DataSaved::Set_Unlock_Skill_Tree_Player(perk, true);
        // Set again after every unlock so that the cap is worked out with the new perk. From the
        // same 0 the computer gets 3, 5, 5 and 6.
        computer.Set_Max_Turret_Can_Build(0);
        EXPECT_EQ(My_Utils::Get_Max_Number_Can_Builded(Turret, 3), human_limit);
        EXPECT_EQ(computer.Get_Max_Turret_Can_Build(), computer_cap);
    }
}

TEST_F(BuildRules, ARequirementCountsShownLevels) {
    // Stored levels count from 0, so this door of level 2 is shown as level 3 and meets a
    // requirement of 3 but not of 4.
    Data_Player::Of_Slot(Type_Player::Player_1).Add_Turret(1, {1, Door, 2});
    const auto is_met = [](Type_Turret kind, int level) {
        return My_Utils::Check_Requirement(Type_Player::Player_1, Model_Requirement{kind, level});
    };
    EXPECT_TRUE(is_met(Door, 3));
    EXPECT_FALSE(is_met(Door, 4));
    EXPECT_FALSE(is_met(Door, 0));
    // A requirement of kind None is met whatever its level.
    EXPECT_TRUE(is_met(None, 9));
}

TEST_F(BuildRules, StatLinesShowWhatIsAboveZero) {
    // The 12.6 is added to the 150 HP and the fraction cut off, giving 162. ElementsAre also fails
    // on extra lines, so stats left at zero must not appear.
    EXPECT_THAT(
        My_Utils::Get_Des_Stat_Update(Model_Skill{.coin = 3, .HP = 150, .range = 4.5f}, Model_Requirement{Door, 1}, 5,
                                      12.6f),
        ElementsAre("Gain gold:   <color=green><b>3</b></color> gold/s", "HP:   <color=green><b>162</b></color> HP",
                    "Range:   <color=green><b>4.5</b></color>", StartsWith("Condition: ")));
}

TEST_F(BuildRules, ADrawnWeightPassesOnlyToAReceiverListedBeforeIt) {
    Data_Player& computer = Data_Player::Of_Slot(Type_Player::Player_2);
    computer.sum_Energy = 1;
    // The phase supplies the weights, so it has to be followed before the old target is cleared
    // and a new one drawn.
    const auto second_target = [&](std::vector<Model_Ratio_Turret> weights) {
        computer.Follow_Phase({.m_All_Ratio_Turret = std::move(weights)});
        computer.Reset_Target_Build();
        computer.Start_Get_New_Target();
        return computer.Get_Target_Build_Or_Update();
    };
    // Turret holds the whole weight, 100 against 0, so the draw is certain and the result depends
    // on the order of the list alone.
    EXPECT_EQ(second_target({{Garlic, 0}, {Turret, 100, Garlic}}), Garlic);
    EXPECT_EQ(second_target({{Turret, 100, Garlic}, {Garlic, 0}}), None);
}

TEST_F(Upgrades, AreRefusedWithoutMoneyUnlessAFallenPlayerHasEarnedOne) {
    DataSaved::Set_Unlock_Skill_Tree_Gem_Player(Type_Skill_Tree_Gem::Skill_6_Upgrade_Free, true);
    start_night();
    Bed_Controller& bed = *go_to_bed().m_Bed;
    // The price is 50 coins and 5 energy, and both are needed: 60 coins without the energy are
    // refused.
    const auto upgrade = [&] { return My_Utils::Update_Turret(false, {}, Type_Player::Player_1, {50, 5}, bed); };
    human().sum_Coin = 60;
    EXPECT_FALSE(upgrade());
    DataSaved::Increase_Count_Other_Player_Die(1);
    // The fallen player pays for one upgrade, and the next try is refused again.
    EXPECT_TRUE(upgrade());
    EXPECT_FALSE(upgrade());
    human().sum_Energy = 5;
    EXPECT_TRUE(upgrade());
    // 60 - 50 = 10 shows that the free upgrade took no coins. Two of the four tries succeeded,
    // hence level 2.
    EXPECT_EQ(human().Get_Sum_Coin(), 10);
    EXPECT_EQ(bed.level_Curr, 2);
}

// On the first night the lesson's own device is upgraded for nothing, the others are not, and a free upgrade earned
// from a fallen player is used up all the same.
TEST_F(Upgrades, TheLessonsDeviceIsFreeOnTheFirstNightAndStillUsesUpAnEarnedOne) {
    DataSaved::Set_Unlock_Skill_Tree_Gem_Player(Type_Skill_Tree_Gem::Skill_6_Upgrade_Free, true);
    start_night({.level = 0, .tutorials = true});
    Room_Controller& room = go_to_bed();
    DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(Type_Mission_Tut::Mission_3));
    // With nothing to spend, an upgrade that succeeds must have been free.
    human().sum_Coin = human().sum_Energy = 0;
    const auto upgrade = [](Base_Turret& device) {
        return My_Utils::Update_Turret(false, {}, Type_Player::Player_1, {50, 5}, device);
    };
    Door_Controller& door = *room.Get_Door_Of_Room();
    // Tried before any free upgrade is earned, so the bed's refusal shows that the lesson covers
    // the door and not other devices.
    EXPECT_FALSE(upgrade(*room.m_Bed));
    EXPECT_TRUE(upgrade(door));
    // The lesson moves on once its device is upgraded; take the same lesson again.
    DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(Type_Mission_Tut::Mission_3));
    DataSaved::Increase_Count_Other_Player_Die(1);
    EXPECT_TRUE(upgrade(door));
    // The lesson would have made this upgrade free anyway, but the earned one is gone too.
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 0);
    EXPECT_EQ(door.level_Curr, 2);
    EXPECT_EQ(room.m_Bed->level_Curr, 0);
}

}  // namespace
