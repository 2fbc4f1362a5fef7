/*
 * Checks the exact names under which game events reach the analytics, using a scripted service
 * that records each name in order. The fixture fixes the version and two stored levels, and the
 * tests then call the Firebase_Event functions and compare the recorded list. Further tests cover
 * calls that must log nothing and the completion event sent by a DataSaved setter. Because names
 * add up in one list, a test that compares the whole list clears it between its steps.
 */
#include "services/analytics/firebase_event.h"

#include "screens/home/daily_quests/daily_quest_manager.h"

#include "services/services_test.h"

namespace {

using Event = Firebase_Event;

// Keeps the main level and the challenge level apart, so that a name shows which of the two it was
// built from.
class EventNames : public ServicesTest {
protected:
    EventNames() {
        RootManager::Instance->VERSION = "57";
        // Levels are stored from zero and named from one with three digits: 2 becomes LEVEL_003,
        // and 11 becomes LEVEL_012.
        DataSaved::Set_Current_Loading_Level(2);
        DataSaved::Set_Current_Loading_Level_Mode_Challenge(11);
    }
};

TEST_F(EventNames, InTheMainMode) {
    // Thirteen calls give fifteen events: a lost game logs its name twice, once with the 4 and
    // once as a sum, and the revive advert is followed by AD_VIDEO_REWARD. The comparison is
    // exact, doubled underscores included.
    Event::Log_Event_Play();
    Event::Log_Event_LOSE_GAME(4);
    Event::Log_Event_Play_Story();
    Event::Log_Event_Lose_Story();
    Event::Log_Event_ADS_REVIVE();
    Event::Log_Event_Use_Turret(Type_Turret::Holy_Water);
    Event::Log_Event_PERK_CLICK();
    Event::Log_Event_BUY_PERK(Type_Skill_Tree::Skill_2_Damage_5_Per);
    Event::Log_Event_Update_Character(Type_Character::Vampire_Hunter, 2, 7);
    Event::Log_Event_BUY_Vampire(Type_Player::Boss_Were_Wolf);
    Event::Log_Even_CLICK_MISSION_STORY(true, 3, 1);
    Event::Log_Event_SHOP_CLICK_SUCCCES(Type_Pack::Pack_Free_Gem);
    // Free text is put in capitals and its blanks become underscores.
    Event::Log_Event_Quest_Daily("build a door");
    EXPECT_EQ(
        analytics.events,
        (std::vector<std::string>{"PLAY_GAME_V57_LEVEL_003", "LOSE_GAME_V57_LEVEL_003_4", "LOSE_GAME_V57_SUM_LEVEL_003",
                                  "PLAY_STORY__V57_1_MODE_NOR_LEVEL_1", "LOSE_STORY_V57_1_MODE_NOR_LEVEL_1",
                                  "ADS_V57_REVIVE_LEVEL_003", "AD_VIDEO_REWARD", "USE_TURRET_V57_HOLY_WATER_LEVEL_003",
                                  "PERK_CLICK_V57", "BUY_PERK_V57_002", "UPDATE_V57_VAMPIRE_HUNTER_STAR2_LEVEL_7",
                                  "BUY_VAMPIRE_V57_WERE_WOLF", "MISSION_STORY_V57_MODE_HARD_LEVEL_3_1",
                                  "SHOP_CLICKBUY_SUCC__V57_PACK_FREE_GEM", "QUEST_DAILY_BUILD_A_DOOR"}));
}

// Both modes give the same names, with CHALLENGE in them. The advert for an item still carries the
// main level, 003, while the turret carries the challenge level, 012.
TEST_F(EventNames, InEveryOtherModeOnlyDevicesSwitchLevel) {
    for (const auto mode : {Type_Mode_Gameplay::Challenge, Type_Mode_Gameplay::Story_Level}) {
        // The list is compared as a whole, so the first mode's events must not remain in it.
        analytics.events.clear();
        DataSaved::Set_Type_Mode_Gameplay_Playing(mode);
        Event::Log_Buy_Item_By_Ads(Type_Item_Support::Stun);
        Event::Log_Event_Use_Turret(Type_Turret::Trap);
        EXPECT_THAT(analytics.events, ElementsAre("ADS_V57_CHALLENGE_STUN_LEVEL_003", "AD_VIDEO_REWARD",
                                                  "USE_TURRET_V57_CHALLENGE_TRAP_LEVEL_012"));
    }
}

// None of these three values may produce an event, not even one with an empty or made-up name; 77
// is cast straight from a number.
TEST_F(EventNames, NothingForWhatCannotBeBought) {
    Event::Log_Event_BUY_Vampire(Type_Player::Boss_Dracula);
    Event::Log_Event_BUY_CHARACTER(static_cast<Type_Character>(77));
    Event::Log_Event_Buy_Skin_Character(Type_Character::None);
    EXPECT_THAT(analytics.events, IsEmpty());
}

TEST_F(EventNames, AQuestIsReportedCompleteOnlyWhileTheDailyQuestsAreKept) {
    using enum Type_Mission_Daily;
    // This has to come before the quest is set below, or the draw could replace it. The list is
    // cleared next, so that events of the draw are not counted.
    run_frames(1);  // the day's quests are drawn
    analytics.events.clear();
    DataSaved::Set_Type_Quest_Mission_Daily(Mission_3, Type_Quest_Daily::Kill_1_Monster);
    // Starts from a quest that is not complete, whatever the draw left.
    DataSaved::Set_Is_Complete_Mission_Daily(Mission_3, false);
    DataSaved::Set_Is_Complete_Mission_Daily(Mission_3, true);
    ASSERT_EQ(analytics.events.size(), 1u);
    // Only the beginning is compared; the rest of the name is left open.
    EXPECT_THAT(analytics.events[0], testing::StartsWith("QUEST_COMPLETE_"));

    analytics.events.clear();
    Daily_Quest_Manager::Instance->object().destroy();
    // The frame lets the removal take effect, so the setter below runs with no manager to turn to.
    // It must still work, and log nothing.
    run_frames(1);
    DataSaved::Set_Is_Complete_Mission_Daily(Mission_3, true);
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Mission_Daily(Mission_3));
    EXPECT_THAT(analytics.events, IsEmpty());
}

}  // namespace
