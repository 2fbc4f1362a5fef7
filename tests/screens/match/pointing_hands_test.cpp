// However many lessons and hints are out at once, the player is shown one hand to follow.
#include "defences/devices/ground_controller.h"
#include "foundation/save/data_saved.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/gift/gift_in_game_controller.h"
#include "screens/match/hud/ui_gameplay.h"
#include "screens/match/popup_test.h"
#include "support/seen_hands.h"

namespace {

class PointingHandsTest : public PopupTest {
protected:
    static Canvas_In_Game& canvas() { return *Canvas_In_Game::Instance; }

    // The one hand that is seen lies in that layer.
    static void expect_only_hand_in(std::string_view layer) {
        // Hands in other layers count too, so a second hand anywhere on the screen fails this. The
        // size is asserted before front() is read, as an empty list has no front. A failed assert
        // leaves this helper but not the test that called it.
        const std::vector<Ref<Object>> seen = Seen_Hands();
        ASSERT_EQ(seen.size(), 1u) << "while the hand of " << layer << " is out";
        EXPECT_TRUE(seen.front()->is_below(*canvas().object().find(layer))) << seen.front()->name() << " in " << layer;
    }
};

TEST_F(PointingHandsTest, TheRepairLessonHidesTheBuildLessonsHandUntilItIsDone) {
    start_in_bed({.level = 0, .tutorials = true});
    // With the claimed missions standing at this one, the build popup brings out a hand of its own
    // when it opens.
    DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(Type_Mission_Tut::Mission_4));
    human_room().Get_Free_Grounds().at(0)->On_Turret_Click();
    run_seconds(0.5f);
    expect_only_hand_in("UI_Build");

    canvas().m_UI_GamePlay->Show_Tut_Fix_Door();
    run_frames(1);
    expect_only_hand_in("Layout_Tut_Fix_Door");

    // The lesson ends with this tap. The build popup has stayed open beneath it, so its hand must
    // come back without the tile being tapped again.
    press("Btn_Skill_1", 2);
    run_frames(1);
    expect_only_hand_in("UI_Build");
}

TEST_F(PointingHandsTest, TheGiftsHandAndBoxGiveWayToALesson) {
    start_in_bed();
    DataSaved::Set_Is_Complete_Tut_Gift_In_Game(false);
    Gift_In_Game_Controller::Instance->Start_CD_Time();
    Gift_In_Game_Controller::Instance->Start_Show_Gift();
    // The gift may take a while to come within reach, so the test waits up to five seconds for a
    // point that can be tapped.
    ASSERT_TRUE(run_until([] { return Find_Tap_Point("Item_Gift_In_Game").has_value(); }, 5));
    expect_only_hand_in("Item_Gift_In_Game");

    canvas().m_UI_GamePlay->Show_Tut_Fix_Door();
    run_frames(1);
    expect_only_hand_in("Layout_Tut_Fix_Door");
    // Hiding the hand is not enough: the box must take no tap either while the lesson is out.
    EXPECT_FALSE(Find_Tap_Point("Item_Gift_In_Game"));
}

}  // namespace
