/*
 * Drives the lobby through the real home screen and checks the roster built for the coming match,
 * the trial characters that are pushed or offered, and what the save holds afterwards. The fixture
 * waits for the home screen, then writes completed levels and an equipped Miner into the save. A
 * test adjusts that save before open_lobby(), taps widgets by path, and reads the result back from
 * match_roster(), DataSaved or the visible labels.
 */
#include <fmt/format.h>

#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "foundation/settings.h"
#include "match/players/player_manager.h"
#include "screens/home/canvas_home.h"
#include "screens/match/popup_test.h"
#include "screens/match/waiting_room/ui_waiting_room.h"

namespace {

using enum Type_Character;

// Serves both as the number of finished levels and as the level about to be played: 0, 1 and 2 are
// done, so 3 is next.
constexpr int kLevel = 3;

// A player with a few nights behind them, to whom the lobby pushes its trials.
class WaitingRoomTest : public PopupTest {
protected:
    // The home screen must exist and the loading screen must be gone before the save is written.
    // If the wait fails, ASSERT_TRUE leaves SetUp and the test body does not run.
    void SetUp() override {
        PopupTest::SetUp();
        ASSERT_TRUE(run_until([] { return Canvas_Home::Instance && !sees("LoadingManager"); }));
        DataSaved::Set_Is_Complete_Tutorial(true);
        // With nights_behind() at 3 this completes levels 0 to 2 and makes 3 current; at 0 the
        // loop does nothing and level 0 is current.
        for (int level = 0; level < nights_behind(); ++level) DataSaved::Set_Level_Complete(level);
        DataSaved::Set_Current_Loading_Level(nights_behind());
        DataSaved::Set_Skin_Character_Bought(Miner, true);
        DataSaved::Set_Skin_Character_Equipped(Miner);
    }

    // SetUp runs after construction is finished, so an override in a derived fixture decides how
    // far the save has come.
    virtual int nights_behind() const { return kLevel; }

    void open_lobby() {
        Canvas_Home::Instance->Get_UI_Waiting_Room().Open_UI();
        run_seconds(0.5f);
    }
    // Slot 0 holds the human when a student is played. In boss mode the human is among the bosses
    // and slot 0 is a named computer player, so don't use this there.
    static Type_Character human_character() { return match_roster().m_All_Player_Join_Game.at(0).type_Character; }
    // Compares the caption on the popup with the character's name in the current language. A
    // missing popup gives false; visibility is not looked at here, so tests pair this with sees().
    static bool offers(Type_Character character) {
        const Ref<Object> name = Canvas_Home::Instance->Get_UI_Waiting_Room().object().root().find("UI_Try_Skin");
        return name && name->find("Txt_Name")->get<Label>()->text() ==
                           My_Utils::Get_Content_By_Language(
                               content().characters.Get_Data_Info_Character(character).name_Character);
    }
};

TEST_F(WaitingRoomTest, TheRosterFollowsTheLevelAtTheRemotePace) {
    // The value counts in tenths, so 15 stretches times by one and a half: {2, 5} is 125 seconds,
    // which becomes 187.5 and is cut to 187. It has to be set before the lobby opens and builds
    // the roster.
    RootManager::Instance->Set_Time_Full_Level_Pencent(15);
    EXPECT_EQ(UI_Waiting_Room::Convert_Model_Time({2, 5}, 0).Total_Seconds(), 187);
    open_lobby();

    const Data_Info_Level& level = content().main_Levels.Get_Data_Info_Level(kLevel);
    const Data_Character_Join_Game& roster = match_roster();
    // Multiplying before dividing keeps the same rounding down as the conversion above.
    EXPECT_EQ(roster.max_Time_Play.Total_Seconds(), level.m_Time_Complete.Total_Seconds() * 3 / 2);
    ASSERT_EQ(roster.m_All_Boss_Join_Game.size(), level.m_Time_Spawner_Boss.size());
    EXPECT_EQ(roster.m_All_Boss_Join_Game.back().time_Spawn.Total_Seconds(),
              level.m_Time_Spawner_Boss.back().Total_Seconds() * 3 / 2);
    ASSERT_EQ(roster.m_All_Player_Join_Game.size(), level.Get_Count_Player());
    EXPECT_EQ(human_character(), Miner);
    for (const Model_Player_Join_Game& player : roster.m_All_Player_Join_Game) {
        // Only the human goes without a name and with a turret limit of zero; the others must have
        // both.
        const bool is_Human = player.type_Player == Type_Player::Player_1;
        EXPECT_EQ(player.name.empty(), is_Human);
        EXPECT_EQ(player.max_Turret_Can_Build == 0, is_Human);
        EXPECT_EQ(DataSaved::Get_Type_Character_Playing(player.type_Player), player.type_Character);
    }
}

TEST_F(WaitingRoomTest, AnEarnedTrialSurvivesGoingBackAndLeavesTheEquippedCharacterAlone) {
    open_lobby();
    // The pushed popup stops the game clock while it is up.
    EXPECT_EQ(engine::clock().time_scale(), 0);
    press("UI_Try_Skin/\"Free\"");
    EXPECT_EQ(human_character(), Calida);

    press("UI_Waiting_Room/Btn_Back");
    open_lobby();
    // A trial already in hand silences both the popup and the button on the second visit.
    EXPECT_FALSE(sees("UI_Try_Skin"));
    EXPECT_FALSE(sees("Btn_Try_Skin"));
    // Eilif comes after Calida in the push order, and reopening the lobby must not use up that
    // turn.
    EXPECT_TRUE(DataSaved::Get_Is_Show_Popup_Try_Skin(Eilif));

    press("Btn_Ready");
    ASSERT_TRUE(run_until([] { return app().scenes().current_name() == "In_Game"; }, 6.1f));
    ASSERT_TRUE(run_until([] { return !sees("UI_Loading") && game().Check_Spawn_Character_Done(); }, 10));
    EXPECT_EQ(Player_Manager::Instance->Get_Type_Character(Type_Player::Player_1), Calida);
    // The trial lived only in the roster: the match spawns Calida, while the save still equips
    // Miner and no longer marks a trial.
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Miner);
    EXPECT_EQ(DataSaved::Get_Skin_Trying(), None);
}

TEST_F(WaitingRoomTest, EachFeaturedTrialIsPushedOnceInItsOrderAndOnlyAfterAFewNights) {
    // One visit pushes one character, and closing the popup uses up its turn. The fifth visit
    // therefore finds nothing left to push.
    for (const Type_Character pushed : {Calida, Eilif, Raven, Sami}) {
        open_lobby();
        ASSERT_TRUE(sees("UI_Try_Skin")) << Enum_Name(pushed);
        EXPECT_TRUE(offers(pushed)) << Enum_Name(pushed);
        press("UI_Try_Skin/Btn_Close");
        // Gives the popup time to close before the lobby beneath it is tapped.
        run_seconds(0.6f);
        press("UI_Waiting_Room/Btn_Back");
    }
    open_lobby();
    EXPECT_FALSE(sees("UI_Try_Skin")) << "every featured character has had its turn";
    EXPECT_FALSE(sees("UI_Waiting_Room/Hand"));
    EXPECT_EQ(engine::clock().time_scale(), 1);

    press("Btn_Try_Skin");
    // Being pushed and being tried are separate: all four were declined, so the button starts
    // again at Calida.
    EXPECT_TRUE(offers(Calida)) << "the button still offers the first that has not been tried";
}

class NewcomerWaitingRoomTest : public WaitingRoomTest {
protected:
    int nights_behind() const override { return 0; }
};

TEST_F(NewcomerWaitingRoomTest, IsPushedNothingAndOfferedNoTrialThatNeedsAWinOrIsOwned) {
    DataSaved::Set_Skin_Character_Bought(Raven, true);
    open_lobby();
    EXPECT_FALSE(sees("UI_Try_Skin"));
    EXPECT_TRUE(sees("UI_Waiting_Room/Hand"));
    press("Btn_Try_Skin");
    // Raven is owned and the characters ahead of it still wait for a win, which leaves Sami.
    EXPECT_TRUE(offers(Sami));
}

// The grey background is out whenever the trial is not free or no video is there, the lively one whenever it is free
// or a video is there; both follow the adverts while the popup is open.
TEST_F(NewcomerWaitingRoomTest, TheTryButtonsBackgroundsFollowTheOfferAndTheVideo) {
    struct Case {
        bool is_Free, has_Video, active, inactive;
    };
    constexpr Case kCases[]{
        {true, true, true, false}, {true, false, true, true}, {false, true, true, true}, {false, false, false, true}};
    for (const Case& offer : kCases) {
        const std::string name = fmt::format("free {}, video {}", offer.is_Free, offer.has_Video);
        DataSaved::Set_Is_Free_First_Try_Skin(offer.is_Free);
        // Opens the popup with the opposite network state and flips it afterwards, so the
        // backgrounds can match only if the open popup keeps following the adverts.
        app().state<Settings>().online = !offer.has_Video;
        open_lobby();
        press("Btn_Try_Skin");
        app().state<Settings>().online = offer.has_Video;
        run_seconds(0.3f);
        EXPECT_EQ(sees("Btn_Try/Bg_Active"), offer.active) << name;
        EXPECT_EQ(sees("Btn_Try/No_Ads"), offer.inactive) << name;
        press("UI_Try_Skin/Btn_Close");
        run_seconds(0.6f);
        press("UI_Waiting_Room/Btn_Back");
    }
}

TEST_F(WaitingRoomTest, ALaterTrialTakesAWholeVideo) {
    DataSaved::Set_Is_Free_First_Try_Skin(false);
    open_lobby();
    press("Btn_Try");
    // A skipped video earns nothing and leaves the offer in place, so the same button can be
    // pressed again.
    skip_video();
    EXPECT_EQ(human_character(), Miner);
    press("Btn_Try");
    watch_video();
    EXPECT_EQ(human_character(), Calida);
    EXPECT_EQ(engine::clock().time_scale(), 1);
}

TEST_F(WaitingRoomTest, AMonsterIsOfferedNoTrialAndPlaysOneOfItsKind) {
    DataSaved::Set_Type_Mode_Play(Type_Mode_Play::Boss);
    DataSaved::Set_Skin_Boss_Equipped(content().main_Levels.Get_Data_Info_Level(kLevel).m_All_Boss.at(0).type_Boss);
    open_lobby();
    EXPECT_FALSE(sees("UI_Try_Skin"));
    EXPECT_FALSE(sees("Btn_Try_Skin"));
    // Exactly one boss is handed to the player, even if the level spawns several of that kind.
    EXPECT_EQ(std::ranges::count(match_roster().m_All_Boss_Join_Game, true, &Model_Boss::is_Player_Control), 1);
    EXPECT_FALSE(match_roster().m_All_Player_Join_Game.at(0).name.empty());
}

TEST_F(WaitingRoomTest, ATrialFromHomePlaysWithAllItsSkillsAndLeavesTheStudentEquipped) {
    DataSaved::Add_Try_Skin_Character_Array(Eilif, 1);
    // Replaces the Miner that SetUp equipped, which is why the save falls back to Student below
    // and not to Miner.
    DataSaved::Set_Skin_Character_Equipped(Eilif);
    DataSaved::Set_Try_Skin_Character_Equipped_Home(Eilif);
    open_lobby();
    EXPECT_FALSE(sees("Btn_Try_Skin"));
    press("Btn_Ready");
    EXPECT_EQ(human_character(), Eilif);
    EXPECT_TRUE(DataSaved::Get_Is_Unlock_Skill_3(Eilif));
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Student);
    // One try was added above, and pressing Ready has spent it.
    EXPECT_FALSE(DataSaved::Get_Is_Ready_Try_Skin_Character(Eilif));
}

}  // namespace
