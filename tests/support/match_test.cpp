/*
 * Drives a real night for a test: it loads the scene, puts the human to bed, starts the clock, and
 * adds monsters or devices directly. The helpers reach the match through its singletons, so
 * open_night() or start_night() has to come first. A wait for a condition that runs out of time
 * throws, which ends the test there instead of at a later check. Taps by name and is_showing()
 * share one search of the canvas.
 */
#include "support/match_test.h"

#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "engine/graphics/camera.h"
#include "engine/ui/input.h"
#include "engine/ui/widget.h"
#include "match/characters/character_controller.h"
#include "match/players/build_rules.h"
#include "monsters/base_boss.h"
#include "monsters/boss_manager.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/loading/ui_loading.h"
#include "screens/match/story/ui_story_dialoge_in_game.h"

namespace {

// Searches depth first: a child is tested before its own children, and an inactive child is
// skipped with everything below it. `under` itself is not tested, and no match gives an empty Ref.
Ref<Object> Find_Showing(const Object& under, std::string_view name) {
    for (Object* child : under.children()) {
        if (!child->active()) continue;
        if (const Ref<Object> found = child->name() == name ? child : Find_Showing(*child, name)) return found;
    }
    return {};
}

}  // namespace

void MatchTest::start_night(const Night& night) {
    open_night(night);
    UI_Story_Dialoge_In_Game& dialogue = *Canvas_In_Game::Instance->Get_UI_Story_Dialogue_In_Game();
    // Makes no round when the night opens without a dialogue.
    for (; dialogue.running(); run_frames(1)) dialogue.ButtonContinueClick();
}

void MatchTest::open_night(const Night& night) {
    Load_Night(night);
    run_frames(3);
    const auto has_Loaded = [] { return !Canvas_In_Game::Instance->m_UI_Loading->object().active(); };
    if (!run_until(has_Loaded, 20))
        throw std::runtime_error("the night did not load: " + app().logger().first_failure());
    constexpr float kOpeningSeconds = 2.1f;
    run_seconds(kOpeningSeconds);
}

Room_Controller& MatchTest::go_to_bed(Ref<Room_Controller> room) {
    Character_Controller& character = *game().Get_Curr_Character_Controller();
    if (!room) room = map().Get_Room_Empty(character.position(), true);
    character.object().set_position(room->Get_Position_Bed());
    run_seconds(1.2f);
    // Asks the map again instead of returning `room`, so the answer is the room the game holds to
    // be the human's.
    return human_room();
}

void MatchTest::start_clock() {
    const int in_Bed = static_cast<int>(game().Get_All_Character_Player_Join_Game().size());
    if (!run_until([&] { return map().Get_Count_All_Room_Has_Player() >= in_Bed; }))
        throw std::runtime_error("not everyone found a bed");
    game().Init_Config_Time();
    run_frames(1);
}

Base_Boss& MatchTest::send_monster(Type_Player kind, int level) {
    return *Boss_Manager::Instance->Spawn_Boss({.type_Level = game().Get_Level(), .type_Boss = kind}, level);
}

Base_Turret& MatchTest::build(Type_Turret kind, Ref<Room_Controller> room) {
    if (!room) room = human_room();
    const bool is_Turret =
        kind == Type_Turret::Turret || kind == Type_Turret::Turret_Bed || kind == Type_Turret::Turret_Pierce;
    // A Turret_Pierce goes to the first turret slot if the room has slots, else to the first free
    // ground; a kind outside the three takes a free ground even where slots exist.
    const auto& grounds =
        is_Turret && !room->Get_Turret_Slots().empty() ? room->Get_Turret_Slots() : room->Get_Free_Grounds();
    const Ref<Base_Turret> device = grounds.at(0)->Start_Build_New_Turret(kind, 0, false);
    My_Utils::Increase_Number_Turret(room->data_Player, kind);
    run_frames(2);
    return *device;
}

void MatchTest::tap(Vec2 canvas_point) {
    engine::input().pointer_down(canvas_point);
    engine::input().pointer_up(canvas_point);
    run_frames(3);
}

void MatchTest::tap_map(Vec2 place) {
    tap(Camera::main()->world_to_screen(place));
}

void MatchTest::tap(std::string_view name) {
    const Ref<Object> target = Find_Showing(Canvas_In_Game::Instance->object(), name);
    if (!target) throw std::runtime_error(std::string(name) + " is not showing");
    // The touch goes through the input at the widget's centre, not straight to its handler.
    tap(target->get<Widget>()->canvas_rect().center());
}

bool MatchTest::is_showing(std::string_view name) {
    return static_cast<bool>(Find_Showing(Canvas_In_Game::Instance->object(), name));
}
