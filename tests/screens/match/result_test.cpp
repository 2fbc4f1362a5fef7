/*
 * Ends nights with a chosen result and checks what the result screen works out, shows and pays.
 * Most tests go through end_night(), which raises the screen over a fresh night, and then claim(),
 * which taps its button and reads the claimed amounts from DataSaved. Those amounts have to be
 * read before the home scene moves them into the wallet. Completed levels stay saved from one
 * night to the next within a test, so the order of the nights decides which win counts as the
 * first.
 */
#include <fmt/format.h>

#include "foundation/save/data_saved.h"
#include "monsters/base_boss.h"
#include "screens/home/chests/chest_lesson.h"
#include "screens/home/daily_quests/daily_quest_manager.h"
#include "screens/match/popup_test.h"
#include "screens/match/result/night_reward.h"

namespace {

using enum Status_Win_Lose;
using enum Type_Mode_Gameplay;

class ResultTest : public PopupTest {
protected:
    // The claims, before the home scene has credited them.
    struct Pending {
        int gems = 0;
        int blood = 0;
        // Equality lets EXPECT_EQ compare two claims whole, and PrintTo makes a failure name the
        // gems and blood instead of printing raw bytes.
        bool operator==(const Pending&) const = default;
        friend void PrintTo(Pending p, std::ostream* out) { *out << p.gems << " gems, " << p.blood << " blood"; }
    };
    // In the saved data "coin" stands for the gems and "money" for the blood, as the wallet checks
    // further down show.
    static Pending pending() { return {DataSaved::Get_Coin_Reward_In_Game(), DataSaved::Get_Blood_Reward_In_Game()}; }

    void end_night(const Night& night, Status_Win_Lose status) {
        start_night(night);
        game().Show_UI_Win_Lose(status);
        run_seconds(0.5f);
    }
    // Waits up to four seconds for the button, since it comes later than the one for the video,
    // and throws if it stays out of reach. The amounts are read straight after the tap, with no
    // frames run between.
    Pending claim() {
        press("UI_Win_Lose/Btn_Claim", 4);
        return pending();
    }
};

// The rows build on each other. The first story win pays 5 gems and 517 + 2183 = 2700 blood, and
// the same win again pays 517 and no gems. The challenge keeps its own record, so its win still
// counts as a first although the story's level is already complete.
TEST_F(ResultTest, OnlyTheFirstWinOfALevelPaysGemsAndTheBonus) {
    const struct {
        Type_Mode_Gameplay mode;
        Status_Win_Lose status;
        Pending paid;
    } nights[]{{Story, Player_Mode_Lose, {1, 100}},
               {Story, Player_Mode_Win_Kill_All_Vampire, {5, 517 + 2183}},
               {Story, Player_Mode_Win_Kill_All_Vampire, {0, 517}},
               {Challenge, Player_Mode_Lose, {0, 100}},
               {Challenge, Player_Mode_Win_Out_Of_Time, {10, 417 + 2 * 2083}}};
    for (const auto& night : nights) {
        // Set anew for each row, so that all of them play level 0 whatever the night before left
        // here.
        DataSaved::Set_Current_Loading_Level(0);
        end_night({.mode = night.mode, .level = 0}, night.status);
        EXPECT_EQ(claim(), night.paid) << Enum_Name(night.mode) << ", " << Enum_Name(night.status);
        EXPECT_EQ(app().scenes().current_name(), "Home");
    }
    EXPECT_TRUE(DataSaved::Get_Level_Complete(0));
    EXPECT_TRUE(DataSaved::Get_Level_Complete_Mode_Challenge(0));
}

// What the screen works out for each result; a loss's bonus line reads 100, which the claims above leave at home.
TEST_F(ResultTest, EveryResultWorksOutGemsBloodAndTheBonusLine) {
    // The amounts depend on the level: here a win's blood starts from 714 and the bonus from 3571,
    // against 417 and 2083 on level 0. Killing all the monsters adds 100 to each of the two, and a
    // challenge doubles the bonus before that 100 is added.
    DataSaved::Set_Current_Loading_Level(1);
    const struct {
        Type_Mode_Gameplay mode;
        Status_Win_Lose status;
        bool is_First_Win;
        int gems, blood, bonus;
    } results[]{{Story, Player_Mode_Win_Kill_All_Vampire, true, 5, 714 + 100, 3571 + 100},
                {Story_Level, Player_Mode_Win_Out_Of_Time, false, 0, 714, 0},
                {Challenge, Player_Mode_Win_Kill_All_Vampire, true, 10, 714 + 100, 2 * 3571 + 100},
                {Challenge, Player_Mode_Lose, false, 0, 100, 100},
                {Story, Player_Mode_Lose, false, 1, 100, 100},
                {Story_Level, Vampire_Mode_Win, false, 1, 100, 100},
                {Challenge, Vampire_Mode_Lose, false, 0, 100, 100}};
    for (const auto& result : results) {
        // Called directly with the first win passed in, so no night has to be played. Both results
        // of the vampire mode pay as a player's loss does: 100 blood, with 1 gem outside a
        // challenge and none in it.
        const Night_Reward reward = Get_Night_Reward(result.mode, result.status, result.is_First_Win);
        EXPECT_EQ(std::tie(reward.gems, reward.blood, reward.first_Win_Blood),
                  std::tie(result.gems, result.blood, result.bonus))
            << Enum_Name(result.mode) << ", " << Enum_Name(result.status);
    }
}

// The kills' drops are in the wallet at once; the result shows only what a claim brings home.
TEST_F(ResultTest, TheResultShowsWhatTheClaimBringsAndNotWhatTheKillsDropped) {
    DataSaved::Set_Current_Loading_Level(0);
    start_night({.level = 0});
    start_clock();
    // Read before the kills, so that the difference at the end holds their drops as well as the
    // claim.
    const int wallet = DataSaved::Get_Sum_Money();
    std::vector<Ref<Base_Boss>> kills;
    for (int kill = 0; kill < 3; ++kill) kills.emplace_back(send_monster(Type_Player::Boss_Were_Wolf));
    run_frames(2);
    // Far more damage than a monster's health, so one hit kills each.
    for (const Ref<Base_Boss>& monster : kills) monster->Take_Damage(1e9f);
    run_seconds(0.5f);
    game().Show_UI_Win_Lose(Player_Mode_Win_Kill_All_Vampire);
    run_seconds(1.5f);
    for (const char* listed : {"Blood/\"517\"", "Layout_Bonus/\"2183\""}) {
        EXPECT_TRUE(sees(fmt::format("UI_Win_Lose/{}", listed))) << listed << "\n" << Describe_Screen();
    }
    EXPECT_THAT(Describe_Screen(), testing::Not(testing::HasSubstr("+60"))) << "the kills' drops are not listed";
    claim();
    // The home scene takes time to credit the claim, so the wallet is read once the collecting is
    // over: 517 + 2183 from the claim and 60 from the three kills make 2760.
    ASSERT_TRUE(run_until([] { return !DataSaved::Get_Is_Collecting_Reward(); }, 30));
    EXPECT_EQ(DataSaved::Get_Sum_Money() - wallet, 517 + 2183 + 60);
}

TEST_F(ResultTest, ASkippedVideoUncoversTheScreenAndAWatchedOneTriplesAllButTheBonus) {
    end_night({.level = 0}, Player_Mode_Win_Out_Of_Time);
    // Half a second in, the plain claim is not yet on the screen, while the one for the video can
    // already be tapped.
    EXPECT_FALSE(sees("UI_Win_Lose/Btn_Claim"));
    press("Btn_Claim_Ads");
    skip_video();
    EXPECT_EQ(pending(), Pending{});

    press("Btn_Claim_Ads", 10);
    watch_video();
    // The gems come to 3 * 5 = 15 and the blood to 3 * 417 + 2083 = 3334, with the bonus counted
    // once.
    EXPECT_EQ(pending(), (Pending{3 * 5, 3 * 417 + 2083}));
    EXPECT_EQ(engine::clock().time_scale(), 1);
}

TEST_F(ResultTest, TheTutorialRewardIsPaidOnceHoweverFastItIsTapped) {
    end_night({.level = 0, .tutorials = true}, Player_Mode_Win_Out_Of_Time);
    EXPECT_FALSE(Find_Tap_Point("Btn_Claim_Ads"));
    const int gems = DataSaved::Get_Sum_Coin();
    // The point is kept from before the first tap: the later taps must land on the same spot even
    // when the button has gone, where press() would throw.
    const Vec2 button = Find_Tap_Point("UI_Reward_Mission_Complete/Btn_Claim").value();
    for (int i = 0; i < 3; ++i, run_frames(2)) tap(button);
    run_seconds(0.3f);
    EXPECT_FALSE(sees("UI_Reward_Mission_Complete"));
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), gems + 10);
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Tutorial());
}

class TutorialRewardTest : public ResultTest, public testing::WithParamInterface<const char*> {};

// The reward's frame and ribbon lie between the result's title and the figures of the night's rewards, wherever the
// title's bob takes it, so that the title, the figures, the first-win bonus and the reward are all read at once.
TEST_P(TutorialRewardTest, LeavesTheTitleTheFiguresAndTheBonusInSight) {
    constexpr int kBobFrames = 84;
    DataSaved::Set_Current_Language(GetParam());
    start_night({.level = 0, .tutorials = true});
    game().Show_UI_Win_Lose(Player_Mode_Win_Out_Of_Time);
    run_seconds(2);
    // A lambda that returns a value can't use ASSERT, so a target that isn't found gives an empty
    // reference, and the ASSERT_TRUE below stops the test before it is dereferenced.
    const auto find = [](std::string_view target) {
        const auto found = Find_Targets(target);
        EXPECT_EQ(found.size(), 1u) << target;
        return found.empty() ? Ref<Object>{} : found[0];
    };
    const Ref<Object> title = find("UI_Win_Lose/Title/Icon_Title"), bonus = find("UI_Win_Lose/Layout_Bonus");
    const Ref<Object> figures = find("UI_Win_Lose/Rewards/Tiles");
    const Ref<Object> panel = find("UI_Reward_Mission_Complete/Panel");
    const Ref<Object> ribbon = find("UI_Reward_Mission_Complete/Panel/Title");
    ASSERT_TRUE(title && bonus && figures && panel && ribbon);
    // Samples the bob every 6 frames, 14 times in all, as the title may clear the reward at one
    // height and touch it at another.
    for (int frame = 0; frame < kBobFrames; frame += 6, run_frames(6)) {
        for (const Ref<Object>& reward : {panel, ribbon}) {
            for (const Ref<Object>& result : {title, figures, bonus}) {
                EXPECT_FALSE(drawn_rect(*reward).overlaps(drawn_rect(*result)))
                    << Path_Of(*reward) << " over " << Path_Of(*result) << " on frame " << frame;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Both_Languages, TutorialRewardTest, testing::Values("English", "Vietnamese"));

// The night is saved as won, yet it pays what a loss does and leaves the level incomplete.
TEST_F(ResultTest, AMonsterWinsWithoutARoomOfItsOwn) {
    end_night({.level = 0, .side = Type_Mode_Play::Boss, .players = 2}, Vampire_Mode_Win);
    EXPECT_TRUE(DataSaved::Get_Is_Win_Game());
    EXPECT_EQ(claim(), (Pending{1, 100}));
    EXPECT_FALSE(DataSaved::Get_Level_Complete(0));
}

TEST_F(ResultTest, AWinCompletesTheQuestsThatItHasEarned) {
    using enum Type_Quest_Daily;
    using Done = std::array<bool, kQuestSlots.size()>;
    // Plays one night on level 1 with three fresh quests and returns which of them the result
    // completed. The quests are reset after the night starts, and meanwhile() runs after that, so
    // what it changes is still there when the result comes up.
    const auto play = [this](
                          std::array<Type_Quest_Daily, kQuestSlots.size()> quests, Status_Win_Lose status,
                          const Action& meanwhile = [] {}) {
        start_night({.level = 1});
        DataSaved::Set_Level_Night_Story_Quest(1);
        for (std::size_t i = 0; i < quests.size(); ++i) {
            DataSaved::Set_Type_Quest_Mission_Daily(kQuestSlots[i], quests[i]);
            DataSaved::Set_Is_Complete_Mission_Daily(kQuestSlots[i], false);
            DataSaved::Set_Progress_Mission_Daily(kQuestSlots[i], 0);
        }
        meanwhile();
        game().Show_UI_Win_Lose(status);
        run_seconds(0.5f);
        Done done;
        std::ranges::transform(kQuestSlots, done.begin(), DataSaved::Get_Is_Complete_Mission_Daily);
        // Claimed after the quests are read, so that what is returned comes from the result and
        // not from going home.
        claim();
        return done;
    };
    const std::array deeds{Survive_1_Night, Win_And_No_Build_Turret, Kill_All_Monster};
    EXPECT_EQ(play(deeds, Player_Mode_Lose), (Done{false, false, false}));
    EXPECT_EQ(play(deeds, Player_Mode_Win_Out_Of_Time), (Done{true, true, false}));
    // The play before has already won this level, so surviving it counts for nothing now. The
    // turret fails the second quest, and the kind of win completes the third.
    EXPECT_EQ(play(deeds, Player_Mode_Win_Kill_All_Vampire, [] { human().sum_Turret_Builded = 1; }),
              (Done{false, false, true}))
        << "a night that was already won is not survived again";
    EXPECT_EQ(play(deeds, Player_Mode_Win_Kill_All_Vampire, [] { DataSaved::Set_Level_Night_Story_Quest(2); }),
              (Done{false, false, false}))
        << "a night before the quests' own counted";

    // No monster is killed in these nights, so the third quest stays open in both.
    const std::array restraints{Win_And_No_Use_Fix_Door_Now, Win_And_No_Build_Repair_Station, Kill_3_Monster};
    EXPECT_EQ(play(restraints, Player_Mode_Win_Out_Of_Time, [] { DataSaved::Increase_Count_Using_Fix_Door_Now(); }),
              (Done{false, true, false}));
    // The first quest completes here, which shows that the door repair counted in the play before
    // does not carry over.
    EXPECT_EQ(play(restraints, Player_Mode_Win_Out_Of_Time, [] { human().sum_Repair_Station_Builded = 1; }),
              (Done{true, false, false}));
}

TEST_F(ResultTest, LosingTheFirstNightTwiceBringsTheChestLesson) {
    // The first loss must leave the lesson not yet due and the second must make it due. The stage
    // is read while the result is still up, before the claim leads home.
    for (const bool is_Due : {false, true}) {
        end_night({.level = 0}, Player_Mode_Lose);
        EXPECT_EQ(Chest_Lesson::Is_At(Chest_Lesson::Stage::Due), is_Due);
        claim();
    }
}

}  // namespace
