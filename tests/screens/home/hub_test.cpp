/*
 * Plays the whole game from the home hub and checks what it shows against what the save holds. A
 * typical test writes a state to DataSaved or Database, calls Relaunch so that the hub is built
 * from it, and then taps and waits as a player would. Timers are tested by moving the game's
 * clock, followed by a short wait or a relaunch in which the counters catch up. Level numbers
 * count from 0 in the save and from 1 in the names on the screen, so Level_2 is saved as 1.
 */
#include <gmock/gmock.h>

#include "engine/animation/rig.h"
#include "engine/storage/files.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/language_manager.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "playtest/playtest.h"
#include "screens/home/canvas_home.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/notices/ui_notice.h"

namespace {

using namespace std::chrono_literals;

// Each test gets its own Playtest and starts with the hub ready to be tapped.
class HubTest : public testing::Test {
protected:
    HubTest() { Arrive(); }

    // Seeing UI_Home is not enough, since something may still lie over it. The wait ends when
    // Btn_Play can really be tapped.
    void Arrive() {
        game.Until("UI_Home");
        game.Wait_For([&] { return game.Can_Tap("Btn_Play"); }, Playtest::kUntilSeconds);
    }
    // Comes home again to the save as it stands.
    void Relaunch() {
        game.Restart();
        Arrive();
    }
    // UI_Try_Skin may open over the room, and does not always. The second's wait gives it time to
    // appear, as it would otherwise cover Btn_Back.
    void Leave_The_Waiting_Room() {
        game.Wait(1);
        if (game.Sees("UI_Try_Skin")) game.Tap("UI_Try_Skin/Btn_Close", 10);
        game.Tap("UI_Waiting_Room/Btn_Back", 10);
    }
    // Returns the address of the rig data, to be compared with that of engine::rig_data for a
    // named rig.
    static const engine::RigData* Hero() {
        return Canvas_Home::Instance->m_UI_Home->object().find("Hero")->get<Rig>()->data();
    }
    // Adds wins to those already saved. The level number starts from 0 on each call and only sets
    // which level is being played, so the argument is a difference and not a total.
    static void Win_Story_Levels(int count) {
        for (int level = 0; level < count; ++level) {
            Database::instance->Set_Current_Loading_Level_Story(level, false);
            Database::instance->Increase_Unlock_Level_Story();
        }
    }

    Playtest game;
};

TEST_F(HubTest, ARewardIsPaidExactlyOnceWheneverTheGameIsQuit) {
    const int first_Experience = Database::instance->GetXpToLevel();
    int rounds = 0;
    // Frames between the moment the reward is marked as collected and the quit: at once, during
    // what follows, and later still.
    for (const int frames : {0, 40, 110}) {
        DataSaved::Set_Coin_Reward_In_Game(7);
        DataSaved::Set_Blood_Reward_In_Game(50);
        DataSaved::Set_Is_Collecting_Reward(true);
        Database::instance->SetXpRewardInGame(30);
        game.Restart();
        // The flag clears when the reward is booked. From then on a quit must neither lose the
        // reward nor let it be paid again at the next start.
        ASSERT_TRUE(game.Wait_For([] { return !DataSaved::Get_Is_Collecting_Reward(); }, 30));
        game.Step(frames);
        Relaunch();
        game.Wait(1);

        ++rounds;
        EXPECT_FALSE(game.Sees("UI_Notice_Collect_Reward")) << frames;
        // The sums grow by one reward a round: 7, 14 and 21 coins after the three rounds. A lost
        // or doubled payment shows in the round where it happens.
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), 7 * rounds) << frames;
        EXPECT_EQ(DataSaved::Get_Sum_Money(), 50 * rounds) << frames;
        EXPECT_EQ(Database::instance->GetXpToLevel(), first_Experience + 30 * rounds) << frames;
        EXPECT_EQ(Database::instance->GetXpRewardInGame(), 0) << frames;
    }
}

TEST_F(HubTest, TheCountersWaitForTheRewardToLandAndTheTutorialForTheNotice) {
    DataSaved::Set_Blood_Reward_In_Game(50);
    DataSaved::Set_Is_Collecting_Reward(true);
    // Makes the tutorial step for the items tab due, so that the notice has something to hold
    // back.
    DataSaved::Set_Complete_Tut_Use_Item(true);
    game.Restart();
    game.Until("UI_Notice_Collect_Reward/\"+50\"");
    // The counter still shows the old sum while the notice is up, although the reward is on its
    // way.
    game.Expect("Counters/Blood/\"0\"");
    // Only blood was set as a reward, so the notice has no row for gems.
    game.Expect_No("UI_Notice_Collect_Reward/Gems");
    game.Expect_No("Tutorial_Spotlight");

    game.Until_No("UI_Notice_Collect_Reward");
    game.Expect("Counters/Blood/\"50\"");
    game.Expect("Tutorial_Spotlight/Tab_Items");
}

TEST_F(HubTest, ModesOpenAtTheirNightsAndOneHintReplacesAnother) {
    // Level 1 is the second night, so both modes are still closed and each tap gives a hint.
    DataSaved::Set_Max_Level_Unlocked(1);
    Relaunch();
    game.Tap("Btn_Story");
    game.Expect("Unlock_At_Night_3");
    game.Tap("Btn_Challenge");
    game.Expect("Unlock_At_Night_5");
    game.Expect_No("Unlock_At_Night_3");
    game.Until_No("Unlock_At_Night_5", 2.5f);

    // The story is open now, but the challenge needs level 4, which is the fifth night.
    DataSaved::Set_Max_Level_Unlocked(3);
    Relaunch();
    game.Tap("Btn_Challenge");
    game.Expect("Unlock_At_Night_5");
    game.Tap("Btn_Story");
    game.Expect("UI_Select_Level_Story");

    DataSaved::Set_Max_Level_Unlocked(4);
    Relaunch();
    game.Tap("Btn_Challenge");
    game.Tap("Level_1/Cell");
    game.Expect("UI_Waiting_Room");
    EXPECT_EQ(DataSaved::Get_Type_Mode_Gameplay_Playing(), Type_Mode_Gameplay::Challenge);
}

// A cell writes its count of survivors when it is shown or the language changes; a look again only adds to the count.
TEST_F(HubTest, TheSurvivorCountsAreWrittenAsACellIsShownOrTheLanguageChanges) {
    const auto line = [] {
        const auto found = Find_Targets("UI_Select_Level_Challenge_Mode/Level_1/Survived");
        // Anything but a single match gives a text that no expected count can match.
        return found.size() == 1 ? found[0]->get<Label>()->text() : std::string("(none)");
    };
    const auto survivors = [] {
        const int fake = content().challenge_Levels.Get_Data_Info_Level(0).m_Fake_Number;
        // The count stands between two markup tags. With their brackets included, 12 is not found
        // within 112.
        return ">" + std::to_string(fake + DataSaved::Get_Sum_Player_Mode_Challenge()) + "<";
    };
    DataSaved::Set_Max_Level_Unlocked(4);
    Relaunch();
    game.Tap("Btn_Challenge");
    game.Until("Level_1/Cell");
    const std::string shown = survivors();
    EXPECT_THAT(line(), testing::HasSubstr(shown));
    game.Tap("UI_Select_Level_Challenge_Mode/Btn_Back");
    game.Tap("Btn_Challenge");
    game.Until("Level_1/Cell");
    // Opening the picker again has raised the count, yet the cell keeps the number it was first
    // written with. Without this check the next line would prove nothing.
    ASSERT_NE(survivors(), shown);
    EXPECT_THAT(line(), testing::HasSubstr(shown));

    // Language 1 is Vietnamese. The change rewrites the cell, so it now shows the current count in
    // the new words.
    Language_Manager::Instance->UseLanguage(1);
    EXPECT_THAT(line(), testing::AllOf(testing::HasSubstr(survivors()), testing::HasSubstr("người chơi sống sót")));
}

TEST_F(HubTest, AnInterruptedSlidingToastIsHidden) {
    UI_Notice::Instance->Play_Anim_Unlock_Level();
    // Long enough for the first toast to be on its way, and too short for it to have ended by
    // itself.
    game.Wait(0.6f);
    UI_Notice::Instance->Play_Anim_ComingSOON();
    game.Wait(0.6f);
    EXPECT_FALSE(UI_Notice::Instance->object().find("Unlock_Level")->active());
    game.Expect("Coming_Soon");
    game.Until_No("Coming_Soon", 1);
}

TEST_F(HubTest, OnlyATapOnAnOpenNightLeadsToTheWaitingRoom) {
    // Opens nights 1 to 3, so Level_4 is the first closed one.
    DataSaved::Set_Max_Level_Unlocked(2);
    Relaunch();
    game.Tap("Btn_Play");
    game.Tap("Level_4/Cell");
    game.Expect_No("UI_Waiting_Room");
    game.Tap("Level_2/Cell");
    game.Expect("UI_Waiting_Room");
    EXPECT_EQ(DataSaved::Get_Current_Loading_Level(), 1);

    Leave_The_Waiting_Room();
    // Scrolling either way moves the cells under the pointer, which must not count as a tap on
    // one.
    for (const float notches : {-40.f, 40.f}) {
        game.Wheel({0, 0}, notches);
        game.Wait(2);
        game.Expect_No("UI_Waiting_Room");
    }
}

TEST_F(HubTest, TheHardStoryOpensWithTheTenthNormalWin) {
    DataSaved::Set_Max_Level_Unlocked(2);
    Win_Story_Levels(9);
    Relaunch();
    game.Tap("Btn_Story");
    // With nine wins the tap on the hard tab is refused: the lock stays and the saved choice
    // remains normal.
    game.Tap("Btn_Hard");
    game.Expect("Btn_Hard/Lock");
    EXPECT_FALSE(Database::instance->GetHardLevel());

    // The tenth win is the last that counts: no level follows it.
    Database::instance->Increase_Unlock_Level_Story();
    ASSERT_EQ(Database::instance->Get_Unlock_Level_Story_Real(false), 10);
    Relaunch();
    game.Tap("Btn_Story");
    game.Wait(0.5f);
    game.Expect_No("Btn_Hard/Lock");
    // Once it is unlocked, the picker opens on the hard tab by itself, without a tap on it.
    EXPECT_TRUE(Database::instance->GetHardLevel());

    game.Tap("Btn_Normal");
    game.Tap("Level_7/Cell");
    EXPECT_EQ(Database::instance->Get_Current_Loading_Level_Story(false), 6);
    Leave_The_Waiting_Room();
    game.Until("UI_Select_Level_Story");
    EXPECT_FALSE(Database::instance->GetHardLevel()) << "the chosen tab outlasts the waiting room";
}

TEST_F(HubTest, TheHeroFollowsTheSideAndALobbyTrial) {
    game.Tap("Btn_Mode_Play_Player");
    // The chosen side must come from the save, as the hub is built anew here.
    Relaunch();
    game.Wait(0.2f);
    EXPECT_EQ(Hero(), &engine::rig_data("boss_dracula"));
    game.Tap("Btn_Mode_Play_Boss");

    game.Tap("Btn_Play");
    // The trial is written while the hub is out of view. Going back must refresh the hero without
    // a relaunch.
    DataSaved::Set_Try_Skin_Character_Equipped_Home(Type_Character::None);
    DataSaved::Set_Skin_Trying(Type_Character::Witch);
    game.Tap("Btn_Back");
    EXPECT_EQ(Hero(), &engine::rig_data("witch"));
}

TEST_F(HubTest, AnyNameIsShownAsItWasTyped) {
    // An empty name, one far too wide and one made of markup. If the tags were obeyed, the last
    // would show fewer characters than were typed. The names are plain ASCII, so their size in
    // bytes is their number of characters.
    for (const std::string& name : {std::string(), std::string(200, 'W'), std::string("<color=red><sprite=9>")}) {
        Database::instance->SetNameUser(name);
        Canvas_Home::Instance->m_UI_Home->Update_Data_User_Info();
        const Label& label = *Canvas_Home::Instance->object().find("Btn_User_Info")->find("Name")->get<Label>();
        EXPECT_EQ(label.character_count(), std::ssize(name));
    }
}

TEST_F(HubTest, TheFreeSpinComesBackOnItsFourHourGrid) {
    DataSaved::Set_Is_Free_Spin(false);
    const DateTime spent = MyExtensions::Now();
    DataSaved::Set_Last_Time_Claim_Free_Spin(spent);
    game.Move_Clock(4h + 10min);
    Relaunch();
    EXPECT_TRUE(DataSaved::Get_Is_Free_Spin());
    // The claim time moves by whole steps of four hours, not to the present. The 10 minutes beyond
    // the step already count towards the next spin.
    EXPECT_EQ(DataSaved::Get_Last_Time_Claim_Free_Spin(), spent + 4h);

    DataSaved::Set_Is_Free_Spin(false);
    Canvas_Home::Instance->Check_Time_Spin();
    // Four hours less those 10 minutes leave 3:50, and the seconds played since bring it to 03:49.
    game.Expect("Btn_Spin/\"03:49:*\"");
    game.Move_Clock(4h);
    game.Until("Btn_Spin/\"Spin\"", 2);
    game.Wait(1);
    EXPECT_TRUE(DataSaved::Get_Is_Free_Spin());
}

TEST_F(HubTest, EnergyCatchesUpAndThenComesOneAtATime) {
    DataSaved::Set_Energy(1, false);
    DataSaved::Set_Last_Time_Claim_Energy(MyExtensions::Now());
    // At one energy per 30 minutes, 65 minutes give two, so 1 becomes 3. The 5 minutes left over
    // are kept, which leaves just under 25 for the next one.
    game.Move_Clock(65min);
    Relaunch();
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 3);
    game.Expect("Energy/Countdown/\"24:*\"");

    // A hidden counter's timer stands still.
    game.Tap("Btn_Play");
    // These 25 minutes complete the running half hour, but the counter is hidden and pays only
    // when it is shown again.
    game.Move_Clock(25min);
    game.Wait(2);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 3);
    game.Tap("Btn_Back");
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 4);
    game.Move_Clock(30min);
    game.Wait(3);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 5);
}

TEST_F(HubTest, TheFreeKeyComesOnceAndWaits) {
    const auto keys = [] { return DataSaved::Get_Sum_Key_Card_Character(Type_Key_Chest_Rank::Common_Key_Chest); };
    game.Tap("Tab_Shop");
    game.Until("\"Free Key In: 23:59:*\"", 3);
    const int before = keys();
    // The key of the first day stays unclaimed, so the second day adds none: the sum is before + 1
    // both times.
    for (int day = 0; day < 2; ++day) {
        game.Move_Clock(24h);
        game.Wait(2);
        EXPECT_EQ(keys(), before + 1);
    }
    game.Expect("Free_Key/Txt_Ready");
}

TEST_F(HubTest, TheWaitForTheFreeKeyBeginsBeforeTheShopIsEverOpened) {
    game.Move_Clock(25h);
    game.Tap("Tab_Shop");
    game.Until("Free_Key/Txt_Ready", 3);
}

// A chest opened while the key waited starts a new day's wait, and its first second reads as the whole day.
TEST_F(HubTest, TheKeyCounterHearsAChestAndCountsAWholeDayFirst) {
    game.Move_Clock(25h);
    game.Tap("Tab_Shop");
    game.Until("Free_Key/Txt_Ready", 3);
    // These three steps do to the save what opening a chest does: the key no longer waits, the
    // wait starts now, and listeners are told. The notification is needed for the counter on the
    // open page to change.
    DataSaved::Set_Is_Full_Time_KEY(false);
    DataSaved::Set_Last_Time_Key_Card(MyExtensions::Now());
    DataSaved::Notify_Data_Common_Chest_Remainning();
    game.Expect_No("Free_Key/Txt_Ready");
    // Exactly 24 hours remain, and a clock of hours, minutes and seconds without days shows that
    // as 00:00:00. A second later it reads 23:59:59.
    game.Expect("\"Free Key In: 00:00:00\"");
    game.Until("\"Free Key In: 23:59:59\"", 2);
}

TEST_F(HubTest, BackLeadsToTheStoryPickerAlsoAfterAVisitFromTheMissions) {
    DataSaved::Set_Max_Level_Unlocked(2);
    Relaunch();
    game.Tap("Btn_Story_Mission");
    // This way into the waiting room skips the picker, so Back must not open it. The second visit
    // goes through the picker and must return to it, whatever the first left behind.
    game.Tap("Story_Level_1/Btn_Go", 3);
    Leave_The_Waiting_Room();
    game.Expect_No("UI_Select_Level_Story");

    game.Tap("Btn_Story", 3);
    game.Tap("Level_1/Cell", 3);
    Leave_The_Waiting_Room();
    game.Expect("UI_Select_Level_Story");
}

TEST_F(HubTest, DeveloperKeysDoNothingForAPlayer) {
    for (const engine::Key key : {engine::Key::T, engine::Key::U}) engine::input().key_down(key);
    // Gives handlers two frames to run before the save is checked for their effects.
    game.Step(2);
    EXPECT_FALSE(Database::instance->GetUnlockIconUnlock(5));
    EXPECT_EQ(Database::instance->GetUnlockIconCur(), 0);
}

// In test mode the keys work, but not while they spell a name.
TEST_F(HubTest, DeveloperKeysWaitWhileANameIsTyped) {
    const auto press_all = [&] {
        for (const engine::Key key : {engine::Key::A, engine::Key::S, engine::Key::T, engine::Key::U}) {
            engine::input().key_down(key);
            game.Step(2);
        }
    };
    // One flag for the effect of each key, so Each(false) and Each(true) cover all four at once.
    const auto took_effect = [] {
        return std::array{DataSaved::Get_Skin_Character_Bought(Type_Character::Miner),
                          DataSaved::Get_Skin_Character_Bought(Type_Character::Priest),
                          Database::instance->GetUnlockIconUnlock(5), Database::instance->GetUnlockIconCur() == 5};
    };
    // The setting is put in the data folder before the relaunch, because the running game has
    // already started without it.
    engine::replace_file(game.Data_Dir() / "settings.json", R"({"root": {"test_mode": true}})");
    Relaunch();
    game.Tap("Btn_User_Info");
    game.Tap("Btn_Name");
    press_all();
    EXPECT_THAT(took_effect(), testing::Each(false));

    // Closes the name entry. The same keys must work now, which also proves that test mode was on
    // while they were held back.
    game.Tap("Btn_Ok");
    press_all();
    EXPECT_THAT(took_effect(), testing::Each(true));
}

// The text's outline and shadow reach past its letters; a picture closer than that touches them.
TEST_F(HubTest, TheLastStoryLevelsMonsterLeavesItsNameClear) {
    // The room asked for, as a share of the font size: a name set at 40 needs at least 8 units.
    constexpr float kOutlineShare = 0.2f;
    DataSaved::Set_Max_Level_Unlocked(3);
    // The last level's monster has a locked and an open picture, and both are measured. The first
    // number is the total of wins wanted.
    for (const auto& [won, locked] : {std::pair{4, true}, {9, false}}) {
        // Only the missing wins are added: from 4 to 9 takes 5.
        Win_Story_Levels(won - Database::instance->Get_Unlock_Level_Story(false));
        for (const char* language : {"English", "Vietnamese"}) {
            SCOPED_TRACE(fmt::format("{} won, in {}", won, language));
            DataSaved::Set_Current_Language(language);
            Relaunch();
            game.Tap("Btn_Story");
            game.Wait(0.5f);
            const auto names = Find_Targets("UI_Select_Level_Story/Level_10/Name");
            const auto monsters = Find_Targets(locked ? "UI_Select_Level_Story/Level_10/Boss_Locked"
                                                      : "UI_Select_Level_Story/Level_10/Boss");
            ASSERT_EQ(names.size(), 1u);
            ASSERT_EQ(monsters.size(), 1u);
            const Label& name = *names[0]->get<Label>();
            // The text's bounds are in the label's own space and the monster's in the canvas's.
            // The difference between the label's two corners carries one over to the other: with
            // corners at 300 and -100 the shift is 400, and letters ending at 60 end at 460. This
            // holds while the label is not scaled.
            const Vec2 shift = name.widget().canvas_rect().min - name.widget().rect().min;
            const float letters_End = name.text_bounds().max.x + shift.x;
            // The gap from the last letter to the picture's left edge, negative when they overlap.
            const float room = monsters[0]->get<Widget>()->canvas_rect().min.x - letters_End;
            EXPECT_GE(room, kOutlineShare * name.style().size) << name.text();
        }
    }
}

}  // namespace
