// The table rules that read or change the saved state.
#include <gmock/gmock.h>

#include "engine/animation/rig_data.h"
#include "engine/engine_test.h"
#include "foundation/bundle_object_loader.h"
#include "foundation/data/data_home.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/settings.h"

namespace {

using enum Type_Character;
using enum Type_Condition_Quest;
using Quest = Type_Quest_Daily;

// These tests run against the shipped tables and a saved state that each body changes through
// DataSaved, so every expectation depends on the setters called before it in the same test.
class Table_Progress : public EngineTest {
protected:
    void SetUp() override {
        app.state<Settings>() = Load_Settings(app.asset_path("settings.json"), {});
        engine::create_object("RootManager").add<RootManager>();
        engine::create_object("Database").add<Database>();
        engine::create_object("DataSaved").add<DataSaved>();
        engine::create_object("DataHomeGame").add<DataHomeGame>();
        engine::create_object("BundleObjectLoader").add<BundleObjectLoader>();
        run_frames(3);
    }

    // The quest comes from the shipped table, not from a test fixture. Check_Complete_Quest takes
    // the device before the level; this helper swaps the two so that quests without a device can
    // leave it out.
    static bool Completes(Quest quest, Type_Condition_Quest reported, int level,
                          Type_Turret device = Type_Turret::None) {
        return content().quests.Get_Data_Daily_Quest(quest).Check_Complete_Quest(reported, device, level);
    }

    // Ownership and cards are separate records in the save: a character can have cards without
    // being owned, which the chest rules below tell apart.
    static void Own_With_Cards(Type_Character character, int cards) {
        DataSaved::Set_Skin_Character_Bought(character, true);
        DataSaved::Increase_Card_Character(cards, character, false);
    }

    // Find_Drawn_Entry answers null when the roll lands on nobody. That becomes None here, so a
    // miss can be compared like any character.
    static Type_Character Drawn(const Data_Info_Chest& chest, float roll) {
        const Data_Each_Charater_Chest* entry = chest.Find_Drawn_Entry(roll);
        return entry ? entry->m_Type_Character : None;
    }
};

// For a kill quest the level carries the count, so 1 is too few for Kill_2_Monster and 2 is
// enough. For the door quest the device decides: Door passes even with level 0, while Bed fails
// with level 8.
TEST_F(Table_Progress, AQuestCompletesOnlyOnItsOwnReport) {
    EXPECT_FALSE(Completes(Quest::Kill_2_Monster, Kill_Monster, 1));
    EXPECT_TRUE(Completes(Quest::Kill_2_Monster, Kill_Monster, 2));
    EXPECT_FALSE(Completes(Quest::Kill_2_Monster, Win, 2));
    EXPECT_TRUE(Completes(Quest::Upgrade_Door_LV_8, Upgrade, 0, Type_Turret::Door));
    EXPECT_FALSE(Completes(Quest::Upgrade_Door_LV_8, Upgrade, 8, Type_Turret::Bed));
    EXPECT_TRUE(Completes(Quest::Build_1_Of_2_Turret, Build, 0, Type_Turret::Electrical));
    EXPECT_FALSE(Completes(Quest::Build_1_Of_2_Turret, Build, 0, Type_Turret::Trap));

    EXPECT_FALSE(Completes(Quest::Win_And_Use_Character, Win, 0));
    // The report itself is the same as the one that just failed; the saved flag alone turns the
    // answer.
    DataSaved::Set_Is_Same_Character_Quest_Daily(true);
    EXPECT_TRUE(Completes(Quest::Win_And_Use_Character, Win, 0));
}

TEST_F(Table_Progress, ReplayingAnEarlierNightDoesNotCountAsSurviving) {
    DataSaved::Set_Max_Level_Unlocked(4);
    // Level 3 lies below the highest unlocked level, 4, so this win is a replay. Loading level 4
    // itself makes the same report count.
    DataSaved::Set_Current_Loading_Level(3);
    EXPECT_FALSE(Completes(Quest::Survive_1_Night, Win, 1));
    DataSaved::Set_Current_Loading_Level(4);
    EXPECT_TRUE(Completes(Quest::Survive_1_Night, Win, 1));
}

TEST_F(Table_Progress, QuestTextsNameTheDaysNightsAndCharacterInTheSavedLanguage) {
    // The saved 18 puts 19 in {0} and 20 in {1}, while {2} stays at 20 rather than going on to 21.
    DataSaved::Set_Level_Night_Story_Quest(18);
    Data_Daily_Quest quest{.m_Type_Quest_Daily = Quest::Survive_3_Night, .m_Description = {"{0} {1} {2}", "{1}: {0}"}};
    EXPECT_EQ(quest.Get_Descriptions(), "19 20 20");

    // The placeholders change meaning with the quest: here {0} is the character's name and {1} the
    // night. The second description is the one used for Vietnamese.
    quest.m_Type_Quest_Daily = Quest::Win_And_Use_Character;
    DataSaved::Set_Type_Character_Mission_Daily(Miner);
    DataSaved::Set_Current_Language("Vietnamese");
    EXPECT_EQ(quest.Get_Descriptions(), "19: " + content().characters.Get_Name_Character(Miner).name_VI);
}

TEST_F(Table_Progress, ThreeFixedDaysThenThePoolsWithTheCharacterQuestOnTheSeventh) {
    const Data_Daily_Quest_Manager quests{.m_Data_Daily_Quest_Level_1 = {Quest::Kill_1_Monster},
                                          .m_Data_Daily_Quest_Level_2 = {Quest::Kill_2_Monster},
                                          .m_Data_Daily_Quest_Level_3 = {Quest::Survive_3_Night, Quest::Kill_3_Monster},
                                          .m_Quest_Day_3 = {Quest::Kill_All_Monster}};
    using testing::_, testing::ElementsAre;
    // Days count from 0, so 2 is the third day and still has its fixed list, 3 is the first day
    // drawn from the pools, and 6 is the seventh, where the character quest takes the place of the
    // level 1 quest.
    EXPECT_EQ(quests.Get_Data_Type_Quest_Daily(2), quests.m_Quest_Day_3);
    EXPECT_THAT(quests.Get_Data_Type_Quest_Daily(3), ElementsAre(Quest::Kill_1_Monster, Quest::Kill_2_Monster, _));
    EXPECT_THAT(quests.Get_Data_Type_Quest_Daily(6),
                ElementsAre(Quest::Win_And_Use_Character, Quest::Kill_2_Monster, _));
    // The pool holds two quests, and Survive_3_Night must not come up. An even pick between both
    // would pass all twenty draws only about once in a million runs.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(quests.Get_Random_Quest_Level_3(Quest::Survive_3_Night, true), Quest::Kill_3_Monster);
    }
}

TEST_F(Table_Progress, ACappedCharactersRateIsSharedOutToEveryEntry) {
    // The rates add up from the first entry: Miner reaches to 30, Raven to 50 and Witch to 80. A
    // roll equal to a bound still belongs to that entry, and 81 lies past them all.
    const Data_Info_Chest chest{{{Miner, 30, 1}, {Raven, 20, 1}, {Witch, 30, 1}}};
    EXPECT_EQ(Drawn(chest, 30), Miner);
    EXPECT_EQ(Drawn(chest, 35), Raven);
    EXPECT_EQ(Drawn(chest, 81), None);
    // Cards on record while none of the chest's characters is owned: there is nobody to share the rate out to.
    DataSaved::Increase_Card_Character(35, Raven, false);
    EXPECT_FLOAT_EQ(chest.Check_Condition_Unlock(), 0);
    EXPECT_EQ(Drawn(chest, 35), Raven);
    EXPECT_EQ(Drawn(chest, 81), None);

    Own_With_Cards(Miner, 59);
    Own_With_Cards(Raven, 35);
    // Raven's rate of 20 turns into 10 more for each entry, so the bounds move to 40, 70 and 110.
    // That is why 35 passes from Raven to Miner, and 81, which found nobody before, now finds
    // Witch.
    EXPECT_FLOAT_EQ(chest.Check_Condition_Unlock(), 10);
    EXPECT_EQ(Drawn(chest, 35), Miner);
    EXPECT_EQ(Drawn(chest, 81), Witch);
    // Raven is the sole entry here, and the draw finds nobody even with a rate of 100. Code that
    // draws must be ready for a null entry.
    EXPECT_EQ(Drawn({{{Raven, 100, 1}}}, 0), None);
}

TEST_F(Table_Progress, AChestUnlocksACharacterFirstAndGivesCardsAfterwards) {
    const Data_Info_Chest chest{.m_Data_Each_Charater_Chest = {{Miner, 100, 4}}, .m_Data_Each_Money = {{100, 700}}};
    // The draw does more than return an outcome: it writes the save. The first one also equips the
    // character, changes the skin shown at home and unlocks the matching avatar, as the next lines
    // check.
    EXPECT_EQ(chest.Get_Random_Data_Rate().m_Type_Reward, Chest_Reward::New_Character);
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Miner);
    EXPECT_EQ(BundleObjectLoader::Instance->Get_Skin_Start_In_Home()->name, "miner");
    const auto& avatars = content().avatars.data_Info_User_Icons;
    const auto avatar = std::ranges::find(avatars, Miner, &Data_Info_User_Icon_Unlock::type_Character);
    // Avatar unlocks are stored by row number in the avatar table, so the position found there is
    // the key. This needs Miner to have a row.
    EXPECT_TRUE(Database::instance->GetUnlockIconUnlock(avatar - avatars.begin()));

    // Miner is owned by now, so the same entry pays out its 4 cards instead.
    EXPECT_EQ(chest.Get_Random_Data_Rate().m_Number_Card_Reward, 4);
    EXPECT_EQ(DataSaved::Get_Sum_Card_Character(Miner), 4);

    // The balance is read first so that the check holds whatever amount a new save starts with.
    const int blood = DataSaved::Get_Sum_Money();
    EXPECT_EQ(chest.Get_Random_Data_Rate_Money(), 700);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), blood + 700);
}

TEST_F(Table_Progress, TheTutorialsChestGivesTheStudentsCards) {
    // This saved step overrides the chest's own table. Miner is its only entry, at a rate of 100,
    // yet Student is drawn and Miner stays locked.
    DataSaved::Set_Condition_Show_Tut_Chest(7);
    const Chest_Outcome outcome = Data_Info_Chest{{{Miner, 100, 4}}}.Get_Random_Data_Rate();
    EXPECT_EQ(outcome.m_Type_Character, Student);
    EXPECT_EQ(outcome.m_Type_Reward, Chest_Reward::Cards);
    EXPECT_FALSE(DataSaved::Get_Skin_Character_Bought(Miner));
}

TEST_F(Table_Progress, TheFirstOpenPerkThatIsNotSilentDecidesTheAlert) {
    Data_Skill_Tree_Manager tree;
    // Rows 0 to 12 are unlocked, which leaves 13 to 17 open. Rows 13 and 14 are passed over, so
    // row 15 with its price of 100 decides. Rows 16 and 17 cost 1, and 99 coins would buy them,
    // but they must not raise the alert.
    for (int row = 0; row < 18; ++row) {
        Data_Skill_Tree& perk = tree.m_All_Data_Skill_Tree.emplace_back();
        perk.type_Skill_Tree = static_cast<Type_Skill_Tree>(row);
        perk.price = row == 15 ? 100 : 1;
        perk.night = row == 13 ? 20 : 0;
        DataSaved::Set_Unlock_Skill_Tree_Player(perk.type_Skill_Tree, row < 13);
    }
    DataSaved::Set_Coin(99, false);
    EXPECT_FALSE(tree.Check_Can_Update_Skill_Tree());
    DataSaved::Set_Coin(100, false);
    EXPECT_TRUE(tree.Check_Can_Update_Skill_Tree());
}

TEST_F(Table_Progress, TheStoryTrackStandsInForTheDifficulty) {
    const Data_Info_Boss& medusa = content().monsters.m_All_Info_Boss[Monster_Index(Type_Player::Boss_Medusa)];
    // The lambda asks for Crazy each time, so any change in health comes from the saved mode and
    // not from the argument.
    const auto health = [] {
        return content().monsters.Get_Data_Info_Boss(Type_Player::Boss_Medusa, Type_Level::Crazy).value().stat_Boss.HP;
    };
    EXPECT_EQ(health(), medusa.m_Stat_Boss_By_Level[5].HP);
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story_Level);
    // In story mode the answer is entry 0 although Crazy was asked for; with the hard level set,
    // it comes from the separate very hard list.
    EXPECT_EQ(health(), medusa.m_Stat_Boss_By_Level[0].HP);
    Database::instance->SetHardLevel(true);
    EXPECT_EQ(health(), medusa.m_Stat_Boss_Very_Hard_By_Level[1].HP);
    // A type that is no monster gives an empty optional, so callers have to check before they read
    // it.
    EXPECT_FALSE(content().monsters.Get_Data_Info_Boss(Type_Player::Player_1, Type_Level::Easy));
}

TEST_F(Table_Progress, InTheMonsterModeTheEquippedKindCountsOnce) {
    DataSaved::Set_Type_Mode_Play(Type_Mode_Play::Boss);
    // No kind is equipped in this test, so it relies on Dracula being the one a new save starts
    // with. Dracula's 4 becomes 1, Medusa keeps 2, and the order of the list is kept.
    match_roster().Set_Data_Boss_By_Type({{Type_Player::Boss_Dracula, 4}, {Type_Player::Boss_Medusa, 2}});
    EXPECT_FALSE(match_roster().m_Is_Player_Mode);
    EXPECT_EQ(match_roster().m_All_Boss_By_Type[0].amount, 1);
    EXPECT_EQ(match_roster().m_All_Boss_By_Type[1].amount, 2);
}

}  // namespace
