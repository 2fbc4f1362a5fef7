// Each lesson and hint shows its own pointing hand on its own terms, whatever other hand is out at the same time.
#include <functional>

#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "foundation/save/data_saved.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/gift/gift_in_game_controller.h"
#include "screens/match/hud/ui_gameplay.h"
#include "screens/match/popup_test.h"

namespace {

// A hand is seen when its picture is.
constexpr char kRepairLessonHand[] = "Layout_Tut_Fix_Door/Hand/Picture";

class LessonHandsTest : public PopupTest {
protected:
    void claim(Type_Mission_Tut mission) {
        DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(mission));
        run_frames(2);
    }

    void show_repair_lesson() {
        Canvas_In_Game::Instance->m_UI_GamePlay->Show_Tut_Fix_Door();
        run_frames(2);
    }
};

TEST_F(LessonHandsTest, TwoHandsOutAtOnceAreBothSeen) {
    struct Case {
        const char* what;
        std::function<void()> bring_out;
        std::vector<const char*> hands;
    };
    const std::vector<Case> cases = {
        {"the build lesson's card under the repair lesson",
         [this] {
             claim(Type_Mission_Tut::Mission_6);
             human_room().Get_Free_Grounds().at(0)->On_Turret_Click();
             run_seconds(0.5f);
             show_repair_lesson();
         },
         {"UI_Build/Hand/Picture", kRepairLessonHand}},
        {"the gift's box beside the repair lesson",
         [this] {
             DataSaved::Set_Is_Complete_Tut_Gift_In_Game(false);
             Gift_In_Game_Controller::Instance->Start_CD_Time();
             Gift_In_Game_Controller::Instance->Start_Show_Gift();
             ASSERT_TRUE(run_until([] { return sees("Item_Gift_In_Game/Hand/Picture"); }, 5));
             show_repair_lesson();
         },
         {"Item_Gift_In_Game/Hand/Picture", kRepairLessonHand}},
        {"the bed's lesson on the map under the bed's popup",
         [this] {
             claim(Type_Mission_Tut::Mission_2);
             human_room().Get_Bed_Controller()->On_Turret_Click();
             run_seconds(0.5f);
         },
         {"Tutorial_Hand/Picture", "UI_Upgrade/Hand/Picture"}},
    };
    for (const Case& with : cases) {
        start_in_bed({.level = 0, .tutorials = true});
        with.bring_out();
        for (const char* hand : with.hands) EXPECT_TRUE(sees(hand)) << hand << ", with " << with.what;
    }
}

}  // namespace
