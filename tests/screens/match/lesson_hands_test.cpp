// Each lesson and hint shows its own pointing hand on its own terms, whatever other hand is out at the same time.
#include <fmt/format.h>

#include <functional>

#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/turrets/turret_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/save/data_saved.h"
#include "match/match_channels.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/gift/gift_in_game_controller.h"
#include "screens/match/hud/ui_gameplay.h"
#include "screens/match/popup_test.h"

namespace {

// A hand is seen when its picture is.
constexpr char kRepairLessonHand[] = "Layout_Tut_Fix_Door/Hand/Picture";
// A map hand's sway, to and fro.
constexpr int kSwayFrames = 42;

// Everything that the bed draws: itself, its sleeper and its marks.
std::vector<engine::Rect> Pictures_Of(const Object& bed) {
    std::vector<engine::Rect> drawn;
    bed.for_each<SpriteRenderer>([&drawn](SpriteRenderer& picture) {
        if (picture.object().active()) drawn.push_back(picture.world_bounds());
    });
    return drawn;
}

// A device's level label, its upgrade arrow and its owner's mark.
std::vector<engine::Rect> Marks_Of(const Object& device) {
    std::vector<engine::Rect> drawn;
    device.for_each<SpriteRenderer>([&drawn](SpriteRenderer& picture) {
        const std::string_view name = picture.sprite().name();
        if (picture.object().active() &&
            (name == "marks/label" || name == "marks/upgrade-arrow" || name == "marks/owner"))
            drawn.push_back(picture.world_bounds());
    });
    return drawn;
}

class LessonHandsTest : public PopupTest {
protected:
    void claim(Type_Mission_Tut mission) {
        DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(mission));
        match_channels().m_Live_Data_Index_Claimed_Mission_Tutorial.Set_Value(true);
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

// The tiles beside the bed are where the build and upgrade lessons showed their hands on the bed. A hand leaves the
// device's own label and arrow in sight too.
TEST_F(LessonHandsTest, AMapLessonsHandPointsAtItsDeviceAndStaysOffTheBedAndTheMarks) {
    start_in_bed({.level = 0, .tutorials = true});
    claim(Type_Mission_Tut::Mission_1);
    Room_Controller& room = human_room();
    const Object& bed = room.Get_Bed_Controller()->object();
    const std::vector<engine::Rect> bed_Pictures = Pictures_Of(bed);
    ASSERT_FALSE(bed_Pictures.empty());
    // `target` is where the finger must end, `covered` what the hand must leave in sight.
    const auto expect_pointed_at = [&](const Base_Turret& device, std::string_view what, const engine::Rect& target,
                                       std::vector<engine::Rect> covered) {
        const auto hands = Find_Targets("Tutorial_Hand");
        ASSERT_EQ(hands.size(), 1u) << what;
        ASSERT_TRUE(hands[0]->is_below(device.object())) << what;
        const SpriteRenderer& picture = *hands[0]->get_below<SpriteRenderer>();
        std::ranges::copy(Marks_Of(device.object()), std::back_inserter(covered));
        for (int frame = 0; frame < kSwayFrames; frame += 6, run_frames(6)) {
            // The finger runs along the top of the picture to its end towards the device.
            const engine::Rect hand = picture.world_bounds();
            const Vec2 fingertip{hand.center().x > device.position().x ? hand.min.x : hand.max.x, hand.max.y};
            EXPECT_TRUE(target.contains(fingertip)) << "the finger is off " << what << " on frame " << frame;
            for (const engine::Rect& drawn : covered)
                EXPECT_FALSE(hand.overlaps(drawn)) << what << " on frame " << frame;
        }
    };
    const auto tile_Of = [](const Base_Turret& device) { return engine::Rect::around(device.position(), Vec2{1}); };

    const auto tiles = room.Get_Free_Grounds();
    ASSERT_FALSE(tiles.empty());
    for (const Ref<Ground_Controller>& tile : tiles) {
        tile->Show_Tut_4();
        const std::string what = fmt::format("the tile at {}, {}", tile->position().x, tile->position().y);
        expect_pointed_at(*tile, what, tile_Of(*tile), bed_Pictures);
        tile->Remove_Tut();
        run_frames(1);
    }

    claim(Type_Mission_Tut::Mission_5);
    for (const Ref<Ground_Controller>& tile : tiles) {
        const std::string what = fmt::format("the turret at {}, {}", tile->position().x, tile->position().y);
        auto& turret = static_cast<Turret_Controller&>(*tile->Start_Build_New_Turret(Type_Turret::Turret));
        run_frames(2);
        turret.Show_Tut_5();
        run_seconds(0.25f);
        expect_pointed_at(turret, what, tile_Of(turret), bed_Pictures);
        turret.Remove_Item_Success();
        run_frames(2);
    }

    claim(Type_Mission_Tut::Mission_2);
    const SpriteRenderer& bed_Picture = *bed.get_below<SpriteRenderer>();
    expect_pointed_at(*room.Get_Bed_Controller(), "the bed", bed_Picture.world_bounds(), {});
}

}  // namespace
