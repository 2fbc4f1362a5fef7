// Which layers of a match's canvas take a tap for themselves, which let it through to the map and the buttons below,
// and which lie over which. Nothing in the panels checks this; a layer that lost its cover, or gained one, would let
// Pause unfreeze a lesson or make the joystick dead under a toast.
#include "defences/devices/ground_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "foundation/save/data_saved.h"
#include "screens/match/alerts/ui_notice_no_internet.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/device_choice/ui_select_turret.h"
#include "screens/match/devices/ui_build.h"
#include "screens/match/devices/ui_upgrade.h"
#include "screens/match/fix_door/ui_fix_door_now.h"
#include "screens/match/hud/ui_gameplay.h"
#include "screens/match/loading/ui_loading.h"
#include "screens/match/pause/ui_pause.h"
#include "screens/match/popup_test.h"
#include "screens/match/result/ui_reward_mission_complete.h"
#include "screens/match/result/ui_win_lose.h"
#include "screens/match/tutorial/ui_notice_tutorials.h"

namespace {

class InputBlockingTest : public PopupTest {
protected:
    static Canvas_In_Game& canvas() { return *Canvas_In_Game::Instance; }

    static bool is_inside(const Ref<Widget>& hit, const Object& root) {
        return hit && (&hit->object() == &root || hit->object().is_below(root));
    }

    // The points of a coarse grid over the whole canvas that a tap on the layer would not reach the layer at.
    static std::vector<Vec2> points_not_taken_by(const Object& layer) {
        std::vector<Vec2> missed;
        for (float x = -500; x <= 500; x += 250) {
            for (float y = -900; y <= 900; y += 225) {
                const Ref<Widget> hit = Canvas::hit_test({x, y});
                if (!is_inside(hit, layer)) missed.push_back({x, y});
            }
        }
        return missed;
    }

    // The points within the shown layers of that name at which a tap is taken by one of them.
    static std::vector<Vec2> points_taken_by(std::string_view name) {
        std::vector<Vec2> taken;
        for (const Ref<Object>& layer : Find_Targets(name)) {
            const engine::Rect area = Widget::of(*layer).canvas_rect();
            for (int i = 0; i <= 4; ++i) {
                for (int j = 0; j <= 4; ++j) {
                    const Vec2 point{std::lerp(area.min.x, area.max.x, i / 4.f),
                                     std::lerp(area.min.y, area.max.y, j / 4.f)};
                    const Ref<Widget> hit = Canvas::hit_test(point);
                    if (is_inside(hit, *layer)) taken.push_back(point);
                }
            }
        }
        return taken;
    }

    // Which child of the canvas holds the object; the higher, the later it is drawn.
    static int layer_of(const Object& object) {
        const Object* below = &object;
        while (below->parent().get() != &canvas().object()) below = below->parent().get();
        return below->sibling_index();
    }
};

std::string Show(const std::vector<Vec2>& points) {
    std::string text;
    for (const Vec2& point : points) text += fmt::format(" ({}, {})", point.x, point.y);
    return text;
}

TEST_F(InputBlockingTest, EveryPanelThatHoldsTheMatchTakesEveryTap) {
    const struct {
        const char* layer;
        bool tutorials;
        std::function<void()> open;
    } panels[]{
        {"UI_Pause", false, [this] { press("Btn_Pause", 2); }},
        {"UI_Select_Turret", false, [] { canvas().m_UI_Select_Turret->Open_UI(1); }},
        {"UI_Fix_Door_Now", false, [] { canvas().m_UI_Fix_Door_Now->Open_UI([] {}, [] {}, 2); }},
        {"Layout_Tut_Fix_Door", true, [] { canvas().m_UI_GamePlay->Show_Tut_Fix_Door(); }},
        {"Layout_Tut_Use_Item", true,
         // Reached in a real night in the HUD's tests; here only its cover counts.
         [] { canvas().object().find("Layout_Tut_Use_Item")->set_active(true); }},
        {"UI_Loading", false, [] { canvas().m_UI_Loading->Open_UI(Action{}); }},
        {"UI_Reward_Mission_Complete", false, [] { canvas().m_UI_Reward_Mission_Complete->Open_UI(); }},
        {"UI_Build", false, [] { human_room().Get_Free_Grounds().at(0)->On_Turret_Click(); }},
        {"UI_Upgrade", false, [this] { build(Type_Turret::Turret).On_Turret_Click(); }},
        {"UI_Win_Lose", false, [] { game().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose); }},
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.layer);
        start_in_bed({.tutorials = panel.tutorials});
        panel.open();
        run_seconds(0.6f);
        const auto shown = Find_Targets(panel.layer);
        ASSERT_FALSE(shown.empty()) << panel.layer;
        EXPECT_EQ(Show(points_not_taken_by(*shown.front())), "") << panel.layer;
    }
}

TEST_F(InputBlockingTest, HintsHandsAndNoticesLetTapsThrough) {
    DataSaved::Set_Current_Language("Vietnamese");
    start_night({.level = 0, .tutorials = true});
    ASSERT_TRUE(run_until([] { return sees("Layout_Hand"); }, 5));
    canvas().m_UI_Notice_Tutorials->Open_UI(Type_Mission_Tut::Mission_1);
    run_seconds(0.6f);
    canvas().m_UI_GamePlay->Set_Active_Follow_Me(true);
    human().Notify_Attacking(true);
    run_frames(2);
    for (const char* layer :
         {"Layout_Hand", "Alert_Follow_Me", "UI_Notice_Tutorials", "Notices", "BG_Warning", "Health_Bar"}) {
        EXPECT_FALSE(Find_Targets(layer).empty()) << layer;
        EXPECT_EQ(Show(points_taken_by(layer)), "") << layer;
    }
}

TEST_F(InputBlockingTest, TheLayersLieInTheirOrder) {
    start_night();
    // Top first.
    const std::vector<std::pair<const char*, const Object*>> order{
        {"the two-second notice", &canvas().m_UI_Notice_No_Internet->object()},
        {"the loading cover", &canvas().m_UI_Loading->object()},
        {"the tutorial reward", &canvas().m_UI_Reward_Mission_Complete->object()},
        {"the result", &canvas().m_UI_Win_Lose->object()},
        {"the door's mending", &canvas().m_UI_Fix_Door_Now->object()},
        {"the lessons", canvas().object().find("Layout_Tut_Fix_Door").get()},
        {"the pause", &canvas().m_UI_Pause->object()},
        {"the device choice", &canvas().m_UI_Select_Turret->object()},
        {"the upgrade", &canvas().m_UI_Upgrade->object()},
        {"the build menu", &canvas().m_UI_Build->object()},
        {"the head-up display", &canvas().m_UI_GamePlay->object()},
    };
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_GT(layer_of(*order[i - 1].second), layer_of(*order[i].second))
            << order[i - 1].first << " lies under " << order[i].first;
    }
}

}  // namespace
