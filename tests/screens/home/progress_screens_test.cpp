// The home screens that pay and spend, played by taps.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "foundation/data/content.h"
#include "foundation/language_manager.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/sound_controller.h"
#include "playtest/night.h"
#include "playtest/playtest.h"
#include "screens/home/canvas_home.h"
#include "screens/home/daily_quests/daily_quest_manager.h"
#include "screens/home/daily_quests/ui_daily_quest_ingame.h"
#include "screens/home/perks/perk.h"
#include "screens/home/profile/ui_user_info.h"
#include "screens/home/story_missions/mission_lines.h"
#include "screens/home/story_missions/story_mission_reward.h"
#include "screens/home/wheel/ui_spin.h"
#include "screens/match/canvas_in_game.h"

namespace {

using namespace std::chrono_literals;

// One amount for each thing a home screen can pay. Fields left out of an initializer stay 0 and
// the comparison covers all four, so expecting {.gems = 5} also demands that no blood and no keys
// were paid.
struct Takings {
    int gems = 0, blood = 0, rare_keys = 0, legendary_keys = 0;
    bool operator==(const Takings&) const = default;

    // GoogleTest prints both sides of a failed EXPECT_EQ through this operator, so a mismatch
    // reads as amounts instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Takings& w) {
        return out << w.gems << " gems, " << w.blood << " blood, keys " << w.rare_keys << " and " << w.legendary_keys;
    }
};

// A clip may sit on any of the controller's sources, so the result is gathered over all of them. A
// source must be playing as well as hold the clip, since one that has finished can still have it
// assigned.
bool Sounding(Type_Sound sound) {
    const engine::AudioClip* clip = SoundController::Instance->Get_AudioClip(sound);
    bool playing = false;
    SoundController::Instance->object().for_each<engine::AudioSource>(
        [&](const engine::AudioSource& source) { playing = playing || (source.playing() && source.clip() == clip); });
    return playing;
}

class ProgressScreensTest : public testing::Test {
protected:
    // Emptying the wallet comes last and its result is dropped: what the save starts with must not
    // count as a gain in the first takings() of a test.
    void SetUp() override {
        await_home();
        takings();
    }

    void await_home() {
        game.Until("UI_Home");
        // The home screen can be present while the loading screen still lies over it, so both
        // conditions are awaited before a test taps anything.
        game.Until_No("LoadingManager");
    }

    void restart() {
        game.Restart();
        await_home();
    }

    // What has been gained since the last call. It empties the wallet.
    static Takings takings() {
        using enum Type_Key_Chest_Rank;
        // The order follows the fields of Takings: Coin is gems and Money is blood. All four are
        // read before the first one is cleared, so a second call with nothing earned between
        // returns zeros.
        const Takings wallet{DataSaved::Get_Sum_Coin(), DataSaved::Get_Sum_Money(),
                             DataSaved::Get_Sum_Key_Card_Character(Rare_Key_Chest),
                             DataSaved::Get_Sum_Key_Card_Character(Legendary_Key_Chest)};
        DataSaved::Set_Coin(0, true);
        DataSaved::Set_Money(0, true);
        DataSaved::Set_Key_Card_Character(Rare_Key_Chest, 0);
        DataSaved::Set_Key_Card_Character(Legendary_Key_Chest, 0);
        return wallet;
    }

    // The short wait lets what the tap brings up arrive, so that a check made straight after it,
    // above all an Expect_No, looks at the opened screen.
    void open(std::string_view button) {
        game.Tap(button);
        game.Wait(0.3f);
    }

    Takings claim_gift(std::string_view button = "UI_Daily_Gift/Btn_Claim") {
        open("Btn_Daily_Gift");
        game.Tap(button);
        // The popup leaves only after the reward has been handled, so the wallet is read once it
        // is gone. The tests that quit in mid-flight tap the button themselves and skip this wait.
        game.Until_No("UI_Daily_Gift");
        return takings();
    }

    // Days count from zero, so gift(0) is the first day's amount; at() throws on a day the table
    // does not hold.
    static int gift(int day) { return content().free_Rewards.m_Reward_Day_1_6.at(day); }

    // The prize that the pointer is on.
    static Takings wheel_prize() {
        const float degrees = Canvas_Home::Instance->m_UI_Spin->object().find("Disc")->rotation();
        // Rounds to the nearest of six 60-degree sectors and wraps the result into 0 to 5. C++
        // keeps the sign of a remainder, hence the added 6: -130 degrees rounds to -2, stays -2
        // after the first % 6, and becomes 4.
        const int sector = (static_cast<int>(std::lround(degrees / 60)) % 6 + 6) % 6;
        const int amount = content().free_Rewards.m_Data_Rewards.at(sector);
        // The table holds bare amounts, so the sector decides the currency: 1, 3 and 4 pay gems,
        // while 0, 2 and 5 pay blood.
        return sector == 1 || sector == 3 || sector == 4 ? Takings{.gems = amount} : Takings{.blood = amount};
    }

    Playtest game;
};

TEST_F(ProgressScreensTest, TheGiftGivesItsKeysInTheFirstWeekOnly) {
    const std::vector<Takings> first_week{{.blood = gift(0)},   {.gems = gift(1)}, {.rare_keys = 1},
                                          {.blood = gift(3)},   {.gems = gift(4)}, {.blood = gift(5)},
                                          {.legendary_keys = 1}};
    std::vector<Takings> second_week = first_week;
    // The third and seventh gifts are keys in the first week only; from the second week the same
    // days pay the table's amounts, blood for index 2 and gems for index 6.
    second_week[2] = {.blood = gift(2)};
    second_week[6] = {.gems = gift(6)};
    for (const auto& week : {first_week, second_week}) {
        for (const Takings& day : week) {
            EXPECT_EQ(claim_gift(), day);
            game.Move_Clock(24h);
        }
    }
    // Fourteen claims have brought the row back to its first day, and the ads button pays that day
    // three times over.
    EXPECT_EQ(claim_gift("Btn_Claim_Ads"), Takings{.blood = 3 * gift(0)});
}

TEST_F(ProgressScreensTest, AMissedGiftDayStartsTheRowAgainHoweverOftenItIsOpened) {
    // Index 6 is the seventh gift, which is still the legendary key because no week has been
    // finished yet.
    DataSaved::Set_Index_Claimed_Daily_Gift(6);
    EXPECT_EQ(claim_gift(), Takings{.legendary_keys = 1});
    game.Move_Clock(48h);
    // This look without a claim is the point of the test: the missed day is noticed here, and the
    // next opening must still offer the first gift.
    open("Btn_Daily_Gift");
    game.Tap("UI_Daily_Gift/Btn_Close");
    EXPECT_EQ(claim_gift(), Takings{.blood = gift(0)});
}

TEST_F(ProgressScreensTest, AGiftIsPaidOnceThroughARestartInMidFlight) {
    for (const Takings& day : {Takings{.blood = gift(0)}, Takings{.gems = gift(1)}, Takings{.rare_keys = 1}}) {
        open("Btn_Daily_Gift");
        game.Tap("UI_Daily_Gift/Btn_Claim");
        // The restart follows the tap with no wait, so the reward is still on its way to the
        // counters. The save alone must already hold both the payment and the claim.
        restart();
        open("Btn_Daily_Gift");
        game.Expect_No("UI_Daily_Gift/Btn_Claim");
        // Exact equality catches both a gift lost in the restart and one paid again after it.
        EXPECT_EQ(takings(), day);
        game.Tap("UI_Daily_Gift/Btn_Close");
        game.Move_Clock(24h);
    }
}

TEST_F(ProgressScreensTest, ClosingTheGiftInMidFlightBringsUpNoWheel) {
    open("Btn_Daily_Gift");
    game.Tap("UI_Daily_Gift/Btn_Claim");
    game.Tap("UI_Daily_Gift/Btn_Close");
    // Expect_No looks at one moment only, so the wheel gets three seconds in which it could still
    // come up.
    game.Wait(3);
    game.Expect_No("UI_Spin");
}

TEST_F(ProgressScreensTest, AGiftThatComesUpByItselfIsFollowedByTheWheel) {
    // The save is prepared before the restart, because the gift has to come up as home opens; no
    // tap asks for it.
    DataSaved::Set_Complete_Tut_Home_Buy_Item_Door(true);
    DataSaved::Set_Complete_Show_Tut_Chest(true);
    DataSaved::Set_Count_Open_UI_Home(2);
    restart();
    game.Until("UI_Daily_Gift", 5);
    game.Tap("UI_Daily_Gift/Btn_Claim");
    game.Until("UI_Spin", 5);
    game.Expect_No("UI_Daily_Gift");
}

TEST(WheelTest, TheRollFallsOnTheFirstSectorThatReachesIt) {
    // The running sums are 10, 30, 60, 80, 90 and 100. A roll of 10 still belongs to sector 0 and
    // 11 moves on to sector 1, while 99 is first reached by the last sum.
    constexpr std::array<float, 6> chances{10, 20, 30, 20, 10, 10};
    EXPECT_EQ(UI_Spin::Find_Sector(chances, 10, 4), 0);
    EXPECT_EQ(UI_Spin::Find_Sector(chances, 11, 4), 1);
    EXPECT_EQ(UI_Spin::Find_Sector(chances, 99, 4), 5);
    // Only 10 and 20 are left here, so a roll of 31 passes their sum of 30 and the last argument,
    // 4, is returned as the fallback.
    EXPECT_EQ(UI_Spin::Find_Sector(std::span(chances).first(2), 31, 4), 4);
}

TEST_F(ProgressScreensTest, TheWheelPaysWhatItStopsOnEvenWhenTheFreeSpinFallsDueMeanwhile) {
    open("Btn_Spin");
    for (int round = 0; round < 4; ++round) {
        game.Tap("Btn_Spin_Free");
        // The ads button shows up once the free spin has come to rest, so from here on the disc's
        // angle tells the prize.
        game.Until("Btn_Spin_Ads");
        EXPECT_EQ(takings(), wheel_prize());

        game.Tap("Btn_Spin_Ads");
        game.Until_No("Btn_Spin_Ads");
        // The clock jumps while the wheel is turning, which makes the free spin due in mid-turn.
        // Its button must stay hidden until the wheel stops, and it then serves the next round of
        // this loop.
        game.Move_Clock(4h);
        game.Wait(2);
        game.Expect_No("Btn_Spin_Free");
        game.Until("Btn_Spin_Free");
        EXPECT_EQ(takings(), wheel_prize());
    }
}

TEST_F(ProgressScreensTest, EverySpinTurnsTheWheelFromNought) {
    open("Btn_Spin");
    Object& disc = *Canvas_Home::Instance->m_UI_Spin->object().find("Disc");
    // The disc is set to 120 by hand, so a spin that went on from where the disc stood would still
    // be far above zero after one step. The bounds admit only a small turn downwards from 0.
    disc.set_rotation(120);
    game.Tap("Btn_Spin_Free");
    game.Step(1);
    EXPECT_LE(disc.rotation(), 0.f);
    EXPECT_GT(disc.rotation(), -90.f);
}

TEST_F(ProgressScreensTest, ARestartWhileTheWheelTurnsKeepsThePrizeAndSpendsTheSpin) {
    open("Btn_Spin");
    game.Tap("Btn_Spin_Free");
    game.Wait(2);
    restart();
    const Takings prize = takings();
    // A prize is gems or blood and the other amount is 0, so the sum is the prize itself. Which
    // sector came up is a matter of chance, so any amount from the table will do.
    EXPECT_THAT(content().free_Rewards.m_Data_Rewards, testing::Contains(prize.gems + prize.blood));
    open("Btn_Spin");
    game.Expect_No("Btn_Spin_Free");
}

TEST_F(ProgressScreensTest, AQuestIsPaidOnceThroughARestartInMidFlight) {
    DataSaved::Set_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_2, true);
    open("Btn_Daily_Quest");
    game.Tap("UI_Daily_Quest/Mission_2/Btn_Claim");
    restart();
    open("Btn_Daily_Quest");
    // The quest must come back as complete with no claim button left, and the wallet must hold its
    // reward exactly once.
    game.Expect("UI_Daily_Quest/Mission_2/Label_Complete");
    game.Expect_No("UI_Daily_Quest/Btn_Claim");
    EXPECT_EQ(takings(),
              Takings{.gems = Daily_Quest_Manager::Get_Quest(Type_Mission_Daily::Mission_2).m_Reward.number});
}

TEST_F(ProgressScreensTest, TheOpenQuestPopupTurnsOneDayAtMidnight) {
    DataSaved::Set_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_1, true);
    // Moves the clock to three seconds before midnight whatever the time is now: at 10:00:00 the
    // jump is 13 hours, 59 minutes and 57 seconds.
    game.Move_Clock(MyExtensions::Today() + 24h - 3s - MyExtensions::Now());
    open("Btn_Daily_Quest");
    game.Expect("UI_Daily_Quest/\"00:00:0*\"");
    // Six seconds carry the popup about three past midnight, so the countdown has started again
    // just below 24 hours. The popup stays open throughout and has to notice the new day by
    // itself.
    game.Wait(6);
    game.Expect("UI_Daily_Quest/\"23:59:5*\"");
    game.Expect_No("UI_Daily_Quest/Btn_Claim");
    // Two means that the day was counted once more at midnight, and not again on each later
    // update.
    EXPECT_EQ(DataSaved::Get_Sum_Day_Played(), 2);
}

TEST_F(ProgressScreensTest, GoingForAQuestWaitsForEnergyAndPlaysTheNewestNight) {
    DataSaved::Set_Max_Level_Unlocked(4);
    DataSaved::Set_Energy(0, true);
    open("Btn_Daily_Quest");
    open("UI_Daily_Quest/Btn_Go");
    game.Expect_No("UI_Waiting_Room");
    // The quest's Go is not tapped again: once the refill is done, the interrupted departure goes
    // on to the waiting room by itself.
    game.Tap("UI_Refill_Energy/Btn_Refill_By_Ads");
    game.Until("UI_Waiting_Room");
    game.Expect_No("UI_Daily_Quest");
    EXPECT_EQ(DataSaved::Get_Current_Loading_Level(), 4);
}

// A device's level is not kept between matches, so such a quest reads all or nothing at home.
TEST_F(ProgressScreensTest, TheQuestPopupShowsHowFarEachQuestHasGone) {
    using enum Type_Quest_Daily;
    constexpr auto kSlot = Type_Mission_Daily::Mission_1;
    // Progress 5 on the door quest shows 0/1 and not 5/8. The kill quest counts for real but stops
    // at its goal, so 7 reads 3/3, and a completed quest reads full even when its saved progress
    // is 0.
    for (const auto& [kind, progress, is_Complete, shown] : {std::tuple{Upgrade_Door_LV_8, 5, false, "0/1"},
                                                             {Upgrade_Door_LV_8, 8, true, "1/1"},
                                                             {Kill_3_Monster, 2, false, "2/3"},
                                                             {Kill_3_Monster, 7, false, "3/3"},
                                                             {Kill_3_Monster, 0, true, "3/3"}}) {
        DataSaved::Set_Type_Quest_Mission_Daily(kSlot, kind);
        DataSaved::Set_Progress_Mission_Daily(kSlot, progress);
        DataSaved::Set_Is_Complete_Mission_Daily(kSlot, is_Complete);
        open("Btn_Daily_Quest");
        game.Expect(fmt::format("UI_Daily_Quest/Mission_1/\"{}\"", shown));
        game.Tap("UI_Daily_Quest/Btn_Close");
        // The popup has to be gone before the next round changes the save, or the following check
        // could read the old line.
        game.Until_No("UI_Daily_Quest", 2);
    }
}

TEST_F(ProgressScreensTest, TheQuestsOfAMatchFollowItsReports) {
    DataSaved::Set_Type_Quest_Mission_Daily(Type_Mission_Daily::Mission_1, Type_Quest_Daily::Upgrade_Door_LV_8);
    Load_Night({});
    game.Until("UI_GamePlay");
    game.Until_No("UI_Loading");
    Canvas_In_Game::Instance->m_UI_Daily_Quest_InGame->Open_UI();
    game.Wait(0.3f);
    Daily_Quest_Manager& manager = *Daily_Quest_Manager::Instance;
    // During a match the door's own level is the progress, so a report of 5 reads 5/8 here where
    // the home popup would show 0/1.
    manager.Increase_Progress_Upgrade(Type_Turret::Door, 5);
    manager.Notify_Data_Quest_Change();
    game.Expect("Mission_1/\"5/8\"");
    game.Expect("Mission_1/Label_In_Progress");
    // Reaching level 8 is reported through the condition check, and that both fills the count and
    // completes the quest.
    manager.Check_Quest(Type_Condition_Quest::Upgrade, Type_Turret::Door, 8);
    manager.Notify_Data_Quest_Change();
    game.Expect("Mission_1/\"8/8\"");
    game.Expect("Mission_1/Label_Complete");
}

TEST(StoryMissionRewardTest, GrowsWithTheLevelAndDoublesForHardAndForTheLast) {
    // The rows fit 2 gems and 150 blood plus a part that grows with the level and alone is
    // doubled. Level 9 on hard gives 10 doubled twice, 40, so 2 + 40 = 42 gems and 150 + 5 * 40 =
    // 350 blood.
    for (const auto& [level, is_hard, gems, blood] : {std::tuple{0, false, 3, 155},
                                                      {0, true, 4, 160},
                                                      {8, false, 11, 195},
                                                      {9, false, 22, 250},
                                                      {9, true, 42, 350}}) {
        const Story_Mission_Reward reward = Get_Story_Mission_Reward(level, is_hard);
        EXPECT_EQ(std::pair(reward.gems, reward.blood), std::pair(gems, blood)) << level;
    }
}

TEST_F(ProgressScreensTest, OnlyACompleteMissionOfAnOpenLevelCanBeClaimed) {
    DataSaved::Set_Max_Level_Unlocked(2);
    for (int mission = 0; mission < 3; ++mission) Database::instance->Select_Mission_Complete(0, mission, false);
    open("Btn_Story_Mission");
    game.Tap("Story_Level_1/Mission_2/Btn_Claim");
    const Story_Mission_Reward reward = Get_Story_Mission_Reward(0, false);
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(takings(), (Takings{reward.gems, reward.blood}));
    game.Expect_No("Story_Level_1/Mission_2/Btn_Claim");

    // The first level's row is recycled for a locked one.
    game.Wheel({0, 0}, -100);
    game.Until("Story_Level_10");
    // Two missions of the first level are still unclaimed, so a button left over on a reused row
    // would show up here.
    game.Expect_No("UIStoryMission/Btn_Claim");
    game.Expect_No("UIStoryMission/Btn_Go");
}

TEST_F(ProgressScreensTest, AMissionLineStaysOnTheLastLevelOnceTheStoryIsWon) {
    // Every level is won, so the unlocked level has moved past the last one. The lines must then
    // stay on index kStoryLevels - 1, the level whose first mission is completed next.
    for (int level = 0; level < GameData::kStoryLevels; ++level) Database::instance->Increase_Unlock_Level_Story();
    Database::instance->Select_Mission_Complete(GameData::kStoryLevels - 1, 0, false);
    Canvas_Home& canvas = *Canvas_Home::Instance;
    for (const int index : {0, 1}) {
        const auto build = [&](Object& line) -> ItemStoryMission& {
            line.set_name(fmt::format("Line_{}", index));
            return ItemStoryMission::Build(line, canvas.Get_UI_Story_Mission(), index,
                                           content().story_Missions.Get_Data_Story_Mission(index));
        };
        // The two lines are built straight onto the home canvas and given names of their own, so
        // the checks do not depend on the mission screen being open.
        spawn(build, canvas.object());
    }
    game.Wait(0.5f);
    game.Expect("Line_0/Label_Complete");
    game.Expect_No("Line_0/Btn_Go");
    game.Expect("Line_1/Btn_Go");
}

TEST_F(ProgressScreensTest, TheHardMissionsOpenWithTheTenthWinAndLeadToAHardMatch) {
    DataSaved::Set_Max_Level_Unlocked(2);
    for (int level = 0; level < 9; ++level) Database::instance->Increase_Unlock_Level_Story();
    open("Btn_Story_Mission");
    game.Tap("UIStoryMission/Btn_Hard");
    // Nine wins are one too few, so this tap must not switch the mode on.
    game.Expect_No("UIStoryMission/Btn_Hard/On");

    // The tenth win arrives while the screen is open; the next tap has to read the save afresh.
    Database::instance->Increase_Unlock_Level_Story();
    game.Tap("UIStoryMission/Btn_Hard");
    game.Expect_No("UIStoryMission/Btn_Hard/Lock");
    game.Tap("Story_Level_1/Btn_Go");
    game.Expect("UI_Waiting_Room");
    EXPECT_TRUE(Database::instance->GetHardLevel());
    EXPECT_EQ(DataSaved::Get_Type_Mode_Gameplay_Playing(), Type_Mode_Gameplay::Story_Level);
}

TEST_F(ProgressScreensTest, APerkIsBoughtInItsOwnCurrencyAndOpensTheNext) {
    DataSaved::Set_Max_Level_Unlocked(19);
    DataSaved::Set_Current_Loading_Level(19);
    open("Tab_Perks");
    for (const Type_Money currency : {Type_Money::Money, Type_Money::Coin}) {
        const bool is_gems = currency == Type_Money::Coin;
        const std::vector<Perk> track = Perk::Get_Track(currency);
        const int price = track[0].Get_Definition().price;
        const auto give = is_gems ? DataSaved::Increase_Coin : DataSaved::Increase_Money;

        // One short of the price must lead to the popup for this very currency, and the next perk
        // must stay closed.
        give(price - 1, true);
        open(track[0].Get_Kind_Name());
        open("UI_Detail_Skill_Tree/Btn_Buy");
        game.Expect(is_gems ? "UI_Not_Enough_Gem/Gems" : "UI_Not_Enough_Gem/Blood");
        game.Tap("UI_Not_Enough_Gem/Btn_Close");
        game.Until_No("UI_Not_Enough_Gem");
        EXPECT_FALSE(track[1].Is_Open());

        // The missing one makes the wallet match the price exactly. The empty takings below then
        // prove that the full price was taken and nothing else was touched.
        give(1, true);
        game.Tap("UI_Detail_Skill_Tree/Btn_Buy");
        EXPECT_EQ(takings(), Takings{});
        EXPECT_TRUE(track[0].Is_Bought());
        EXPECT_TRUE(track[1].Is_Open());
        EXPECT_EQ(Perk::Get_Progress(currency), 1);
        EXPECT_EQ(is_gems ? Database::instance->GetGemNext() : Database::instance->GetMoneyNext(),
                  track[1].Get_Definition().price);
    }
}

// A shop that the perks sent the player to reopens them as it closes, so the home tab closes it before them.
TEST_F(ProgressScreensTest, TheHomeTabLeavesNoPerksOverTheHubWhenTheShopCameFromThem) {
    DataSaved::Set_Max_Level_Unlocked(19);
    DataSaved::Set_Current_Loading_Level(19);
    open("Tab_Perks");
    open(Perk::Get_Track(Type_Money::Money)[0].Get_Kind_Name());
    // The wallet has been empty since SetUp, so buying leads to the popup whose button goes on to
    // the shop.
    open("UI_Detail_Skill_Tree/Btn_Buy");
    game.Tap("UI_Not_Enough_Gem/Btn_Get_More");
    game.Until("UI_Shop");
    game.Expect_No("UI_Skill_Tree");
    open("Tab_Home");
    game.Expect_No("UI_Shop");
    game.Expect_No("UI_Skill_Tree");
    game.Expect("Btn_Play");
}

TEST_F(ProgressScreensTest, OnlyAnUnlockedAvatarOrTitleIsChosen) {
    // This is enough experience for level 20, which unlocks some avatars and titles but not those
    // tapped last below.
    Database::instance->IncreaseXpUser(Database::XPLevelUpgrade(19), true);
    open("Btn_User_Info");
    game.Tap("Avatars/Cell_1");
    // A locked avatar can be looked at, so its highlight and description change, yet the saved
    // choice stays on cell 1.
    game.Tap("Avatars/Cell_2");
    game.Expect("Avatars/Cell_2/Highlight");
    game.Expect(fmt::format("\"{}\"", content().avatars.data_Info_User_Icons[2].name_Des_EN));
    EXPECT_EQ(Database::instance->GetUnlockIconCur(), 1);

    // Opening the profile awarded the title of level 20.
    game.Tap("UI_User_Info/Btn_Title");
    game.Tap("Titles/Cell_2");
    game.Tap("Titles/Cell_3");
    EXPECT_EQ(Database::instance->GetUnlockTitleCur(), 2);
}

// The titles are checked after the grid in sight is filled, so one earned since shows when its grid is filled again.
TEST_F(ProgressScreensTest, ATitleEarnedSinceTheLastLookShowsOnceItsGridIsFilledAgain) {
    // Reads the sprite of one title's plate, which differs between locked and unlocked; the test
    // compares it over time instead of naming a sprite.
    const auto plate = [] {
        const Ref<Object> cell = Canvas_Home::Instance->Get_UI_User_Info().object().find("Titles")->find("Cell_2");
        return cell->find("Plate")->get<engine::Image>()->sprite();
    };
    open("Btn_User_Info");
    game.Tap("UI_User_Info/Btn_Title");
    const Sprite locked = plate();
    game.Tap("UI_User_Info/Btn_Close");
    Database::instance->IncreaseXpUser(Database::XPLevelUpgrade(19), true);
    open("Btn_User_Info");
    EXPECT_TRUE(Database::instance->GetUnlockTitle(2));
    // The save already holds the title while the cell still wears its locked plate. Going to the
    // avatars and back fills the grid again, and the plate changes.
    EXPECT_EQ(plate(), locked);
    game.Tap("UI_User_Info/Btn_Avatar");
    game.Tap("UI_User_Info/Btn_Title");
    EXPECT_NE(plate(), locked);
}

// The cell last tapped keeps its choice, and makes it again each time it is bound to a view.
TEST_F(ProgressScreensTest, ATappedAvatarScrolledBackIntoViewIsChosenAgain) {
    const auto sounding = [] { return Sounding(Type_Sound::Play); };
    const auto scroll = [](float offset) {
        Canvas_Home::Instance->Get_UI_User_Info().object().find("Avatars")->for_each<engine::RecyclingList>(
            [offset](engine::RecyclingList& list) { list.set_scroll_position(offset); });
    };
    open("Btn_User_Info");
    game.Tap("Avatars/Cell_2");
    // The sound of the tap itself must have ended, or the sound check after scrolling back could
    // not tell it from a new one.
    ASSERT_TRUE(game.Wait_For([&] { return !sounding(); }, 10));
    // An offset far beyond the content takes the tapped cell out of view. The single step lets the
    // list bind its cells again, and the silence shows that scrolling alone makes no sound.
    scroll(100'000);
    game.Step();
    EXPECT_FALSE(sounding());
    scroll(0);
    game.Step();
    EXPECT_TRUE(sounding());
    game.Expect(fmt::format("\"{}\"", content().avatars.data_Info_User_Icons[2].name_Des_EN));
}

// The profile's tabs, its copy and its name button make no click of their own; the frame tab only toasts.
TEST_F(ProgressScreensTest, TheProfilesTabsCopyAndNameButtonsAreSilent) {
    open("Btn_User_Info");
    for (const char* button : {"Btn_Title", "Btn_Avatar", "Btn_Frame", "Btn_Copy", "Btn_Name"}) {
        // The click that opened the profile may still be ringing, and it would be blamed on the
        // button under test.
        ASSERT_TRUE(game.Wait_For([] { return !Sounding(Type_Sound::Click); }, 10));
        game.Tap(fmt::format("UI_User_Info/{}", button));
        EXPECT_FALSE(Sounding(Type_Sound::Click)) << button;
    }
}

TEST_F(ProgressScreensTest, AGridShownAgainGoesBackToItsTopAMomentLater) {
    const auto list = [] {
        Ref<engine::RecyclingList> found;
        Canvas_Home::Instance->Get_UI_User_Info().object().find("Avatars")->for_each<engine::RecyclingList>(
            [&found](engine::RecyclingList& avatars) { found = avatars; });
        return found;
    };
    const auto offset = [&list] { return list()->view().offset(); };
    open("Btn_User_Info");
    list()->set_scroll_position(100'000);
    game.Tap("UI_User_Info/Btn_Title");
    game.Tap("UI_User_Info/Btn_Avatar");
    // The offset is read back because the list need not accept the 100'000 asked for; the checks
    // need only a value above zero.
    const float scrolled = offset();
    EXPECT_GT(scrolled, 0);
    // The two waits bracket the return to the top: at 0.15 seconds the old offset is still there,
    // at 0.25 it is 0.
    game.Wait(0.15f);
    EXPECT_EQ(offset(), scrolled);
    game.Wait(0.1f);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ProgressScreensTest, ATitleCellShowsItsEnglishNameInARowTallerThanAnAvatarRow) {
    Language_Manager::Instance->UseLanguage(1);
    open("Btn_User_Info");
    const auto row_height = [](std::string_view grid) {
        const Ref<Object> cell = Canvas_Home::Instance->Get_UI_User_Info().object().find(grid)->find("Cell_0");
        return cell->get<engine::Widget>()->size().y;
    };
    const float avatar_row = row_height("Avatars");
    game.Tap("UI_User_Info/Btn_Title");
    EXPECT_FLOAT_EQ(row_height("Titles"), avatar_row + 80);

    const Data_Info_User_Title_Unlock& first = content().titles.GetListDataInfoUserTitleUnlock().front();
    // If both names were equal, the two checks below would contradict each other, so the data is
    // tested first.
    ASSERT_NE(first.title_EN, first.title_VI);
    game.Expect(fmt::format("Titles/\"{}\"", first.title_EN));
    game.Expect_No(fmt::format("Titles/\"{}\"", first.title_VI));
}

TEST_F(ProgressScreensTest, QuittingInTheMiddleOfRenamingKeepsWhatWasTyped) {
    Database::instance->SetNameUser("");
    open("Btn_User_Info");
    game.Tap("Btn_Name");
    game.Type("Robin");
    // Nothing confirms the name before the restart, so the typed text has to reach the save
    // without it.
    restart();
    EXPECT_EQ(Database::instance->GetNameUser(), "Robin");
}

}  // namespace
