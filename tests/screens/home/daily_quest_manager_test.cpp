/*
 * Checks how the three daily quests are drawn and when a report of play advances them. The fixture
 * moves a test clock and lets time run, which makes the manager look at the date, while set_quests
 * fixes the kinds for tests that need known ones. Reports go in through Check_Quest or
 * Increase_Progress_Upgrade, and the results are read back from DataSaved, slot by slot, so both
 * sides meet in the save.
 */
#include "screens/home/daily_quests/daily_quest_manager.h"

#include "foundation/data/content.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "support/game_test.h"

namespace {

using Condition = Type_Condition_Quest;
using Quest = Type_Quest_Daily;
using enum Type_Mission_Daily;
using testing::ElementsAre;

class DailyQuestManagerTest : public FoundationTest {
protected:
    static Daily_Quest_Manager& manager() { return *Daily_Quest_Manager::Instance; }

    static std::vector<Quest> quests() {
        std::vector<Quest> kinds;
        for (const auto slot : kQuestSlots) kinds.push_back(DataSaved::Get_Type_Quest_Mission_Daily(slot));
        return kinds;
    }

    static std::vector<bool> complete() {
        std::vector<bool> flags;
        for (const auto slot : kQuestSlots) flags.push_back(DataSaved::Get_Is_Complete_Mission_Daily(slot));
        return flags;
    }

    // Time runs first, so that a draw due for the date happens before the chosen kinds are written
    // and not over them. Progress and completion are left as the draw set them.
    void set_quests(std::array<Quest, 3> kinds) {
        run_seconds(1);
        for (const auto slot : kQuestSlots) DataSaved::Set_Type_Quest_Mission_Daily(slot, kinds.at(To_Int(slot)));
    }

    // Days may be negative, to turn the clock back, or 0, to only let time run. The seconds after
    // the jump let the manager notice the new date.
    void pass_days(int days) {
        now += std::chrono::days(days);
        run_seconds(1.1f);
    }
};

TEST_F(DailyQuestManagerTest, DrawsOncePerDateAndKeepsProgressWithinIt) {
    pass_days(0);
    EXPECT_EQ(quests(), content().quests.m_Quest_Day_1);
    DataSaved::Set_Is_Complete_Mission_Daily(Mission_2, true);
    restart();
    // A day back and forth again ends on the date already drawn, so it must neither draw anew nor
    // count as another day played.
    pass_days(-1);
    pass_days(1);
    EXPECT_THAT(complete(), ElementsAre(false, true, false));
    EXPECT_EQ(DataSaved::Get_Sum_Day_Played(), 1);

    change_scene();
    // Three days away count as one more day played, and the second day's set follows, not the
    // fourth's.
    pass_days(3);
    EXPECT_EQ(quests(), content().quests.m_Quest_Day_2);
    EXPECT_THAT(complete(), ElementsAre(false, false, false));
    EXPECT_EQ(DataSaved::Get_Sum_Day_Played(), 2);
}

TEST_F(DailyQuestManagerTest, AsksForNoNightsBeyondTheLast) {
    // Levels count from 0, so this is the last night. The draw has a random part, hence the many
    // repeats.
    DataSaved::Set_Max_Level_Unlocked(RootManager::Instance->Get_Total_Level() - 1);
    for (int day = 0; day < 60; ++day) {
        manager().Next_Quest();
        EXPECT_THAT(quests(),
                    testing::Each(testing::Not(testing::AnyOf(Quest::Survive_2_Night, Quest::Survive_3_Night))));
    }
}

TEST_F(DailyQuestManagerTest, CountsKillsAndOnlyTheWinsOfTheNewestNight) {
    set_quests({Quest::Kill_2_Monster, Quest::Survive_1_Night, Quest::Win_And_No_Build_Turret});
    DataSaved::Set_Max_Level_Unlocked(3);
    // An older night than the newest unlocked: the win there is ignored, but the kill counts. That
    // is why one more kill below completes Kill_2_Monster.
    DataSaved::Set_Current_Loading_Level(2);
    manager().Check_Quest(Condition::Kill_Monster, Type_Turret::None, 0);
    manager().Check_Quest(Condition::Win, Type_Turret::None, 0);
    EXPECT_THAT(complete(), ElementsAre(false, false, false));
    EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(Mission_2), 0);

    DataSaved::Set_Current_Loading_Level(3);
    manager().Check_Quest(Condition::Kill_Monster, Type_Turret::None, 0);
    manager().Check_Quest(Condition::Win, Type_Turret::None, 0);
    EXPECT_THAT(complete(), ElementsAre(true, true, false));
    EXPECT_EQ(manager().Contain_Quest(Condition::No_Build_Turret), Mission_3);
    EXPECT_EQ(manager().Contain_Quest(Condition::Upgrade), None);
}

TEST_F(DailyQuestManagerTest, ADeviceReportsOnlyToItsOwnQuest) {
    set_quests({Quest::Upgrade_Door_LV_8, Quest::Upgrade_Bed_LV_8, Quest::Build_1_Of_2_Turret});
    // Door and bed share the same kind of quest, so only the device tells them apart: the door's 5
    // must not reach Mission_2.
    manager().Increase_Progress_Upgrade(Type_Turret::Door, 5);
    EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(Mission_1), 5);
    EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(Mission_2), 0);

    // The bed's quest completes straight from the report of level 8, without progress gathered
    // before.
    manager().Check_Quest(Condition::Upgrade, Type_Turret::Bed, 8);
    manager().Check_Quest(Condition::Build, Type_Turret::Electrical, 0);
    EXPECT_THAT(complete(), ElementsAre(false, true, true));
}

}  // namespace
