// A fixture that plays a chosen night in the real match scene.
//
//     start_night({.character = Type_Character::Witch});   // the human stands in the lobby, with the joystick
//     Room_Controller& room = go_to_bed();
//     start_clock();
//     Base_Boss& wolf = send_monster(Type_Player::Boss_Were_Wolf);
//     ASSERT_TRUE(run_until([&] { return room.Get_Count_Boss_Attacking() > 0; }));
#pragma once

#include <functional>
#include <vector>

#include "foundation/data/data_character_join_game.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "playtest/night.h"
#include "support/game_test.h"

class MatchTest : public GameTest {
protected:
    // Returns as the count-down to find a bed begins. Change the save before it; it may be called again.
    void start_night(const Night& night = {});
    // The same, but a story level's opening dialogue is left showing.
    void open_night(const Night& night);
    // Lies the human down in the given bed's room or the nearest free one, at once, and waits for the door to shut.
    Room_Controller& go_to_bed(Ref<Room_Controller> room = {});
    // Waits for the computer players to lie down, then starts the clock without sitting out the count-down.
    void start_clock();
    // A monster beyond the night's own. Its death counts like any other's: it ends a night that has none left to come.
    Base_Boss& send_monster(Type_Player kind, int level = 0);
    // Builds for nothing in a room, the human's by default, and lets the device start.
    Base_Turret& build(Type_Turret kind, Ref<Room_Controller> room = {});

    // A touch of one frame, at a point of the canvas, of the map, or on a named widget.
    void tap(Vec2 canvas_point);
    void tap_map(Vec2 place);
    void tap(std::string_view name);
    // Whether an object of that name is showing on the match's canvas.
    static bool is_showing(std::string_view name);
    void screenshot(const std::filesystem::path& png) { driver().Shot(png); }

    static Game_Controller& game() { return *Game_Controller::Instance; }
    static Level_Controller& map() { return *Level_Controller::Instance; }
    static Data_Player& human() { return Data_Player::Of_Slot(Type_Player::Player_1); }
    static Room_Controller& human_room() { return *map().Get_Room_Curr_Player(); }
};
