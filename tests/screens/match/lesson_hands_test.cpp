// Each lesson and hint shows its own pointing hand on its own terms, whatever other hand is out at the same time.
#include <fmt/format.h>

#include <functional>

#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/turrets/turret_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/data/device_types.h"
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

// A hand, all the way through its poke, lies over no text and over no button but the one that it points at, in either
// language: a lesson's words and prices stay readable, and no other button is hidden behind it.
TEST_F(LessonHandsTest, AHandCoversNoTextAndNoButtonButItsOwn) {
    struct Case {
        const char* what;
        int night;
        std::function<void()> bring_out;
        const char* hand;
        const char* pointed_at;
        // Buttons that lie under an open popup's dimmer, where no tap reaches them, but that are still seen.
        std::vector<std::string> under_the_dimmer;
    };
    const auto open_tile = [this] {
        human_room().Get_Free_Grounds().at(0)->On_Turret_Click();
        run_seconds(0.5f);
    };
    std::vector<std::string> hud_Buttons = {"Btn_Skill_1", "Btn_Skill_2"};
    for (const Type_Item_Support booster : kAllBoosters) hud_Buttons.push_back("Btn_" + Enum_Name(booster));
    const std::vector<Case> cases = {
        {"the backpack button's hint", 4,
         [&] {
             DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Repair_Station, 1);
             DataSaved::Set_Complete_Tut_Use_Packback_Item(false);
             open_tile();
         },
         "UI_Build/Btn_Packback/Hand/Wrist/Picture", "UI_Build/Btn_Packback", hud_Buttons},
        {"the build lesson", 0,
         [&] {
             claim(Type_Mission_Tut::Mission_6);
             open_tile();
         },
         "UI_Build/Hand/Picture", "UI_Build/Item_Energy_Tower/Btn_Build", hud_Buttons},
        {"the bed's upgrade lesson",
         0,
         [this] {
             claim(Type_Mission_Tut::Mission_2);
             human_room().Get_Bed_Controller()->On_Turret_Click();
             run_seconds(0.5f);
         },
         "UI_Upgrade/Hand/Picture",
         "UI_Upgrade/First_Card/Btn_Upgrade",
         {}},
        {"the repair lesson",
         0,
         [this] { show_repair_lesson(); },
         kRepairLessonHand,
         "Layout_Tut_Fix_Door/Btn_Skill_1",
         {}},
    };
    for (const char* language : {"English", "Vietnamese"}) {
        for (const Case& with : cases) {
            SCOPED_TRACE(fmt::format("{}, in {}", with.what, language));
            DataSaved::Set_Current_Language(language);
            start_in_bed({.level = with.night, .tutorials = with.night == 0});
            with.bring_out();
            const auto hands = Find_Targets(with.hand), targets = Find_Targets(with.pointed_at);
            ASSERT_EQ(hands.size(), 1u);
            ASSERT_EQ(targets.size(), 1u);
            const engine::Rect target = targets[0]->get<Widget>()->canvas_rect();
            std::vector<Ref<Object>> buttons = all_of(with.under_the_dimmer);
            for (const Tappable& button : Find_Tappables()) buttons.push_back(button.object);
            for (int frame = 0; frame < kPokeFrames; frame += 4, run_frames(4)) {
                const engine::Rect hand = drawn_rect(*hands[0]);
                for (const Ref<Label>& label : Find_Visible_Labels()) {
                    EXPECT_FALSE(hand.overlaps(text_rect(*label))) << Path_Of(label->object()) << " on frame " << frame;
                }
                for (const Ref<Object>& button : buttons) {
                    const engine::Rect drawn = button->get<Widget>()->canvas_rect();
                    // The button pointed at, and the panels and dimmers that it lies on.
                    if (drawn.contains(target.min) && drawn.contains(target.max)) continue;
                    EXPECT_FALSE(hand.overlaps(drawn)) << Path_Of(*button) << " on frame " << frame;
                }
            }
        }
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
