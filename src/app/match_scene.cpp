/*
 * Builds the objects a match starts with, from the shared data, camera and update loop through the
 * bullet and damage number pools to the screen and its controllers. The canvas is made ahead of
 * the last managers because two of them are handed parts of it.
 */
#include "app/scenes.h"
#include "defences/bullets/spawn_pool_bullet_controller.h"
#include "defences/numbers/spawn_damage_popups.h"
#include "foundation/recycle_bin.h"
#include "match/camera/camera_movement.h"
#include "match/data_in_game.h"
#include "match/game/game_controller.h"
#include "match/game/update_manager.h"
#include "match/players/player_manager.h"
#include "monsters/boss_manager.h"
#include "monsters/ranged/spawn_pool_bullet_boss_controller.h"
#include "screens/match/bars/health_bar_canvas.h"
#include "screens/match/canvas_in_game.h"
#include "services/ads/check_show_banner.h"

// The map and the characters come later, from the controller.
void Build_Match_Scene() {
    spawn(Data_In_Game::Build);
    spawn(Camera_Movement::Build);
    spawn(Update_Manager::Build);
    engine::create_object("Recycle_Bin").add<Recycle_Bin>();
    spawn(Spawn_Pool_Bullet_Controller::Build);
    spawn(Spawn_Pool_Bullet_Boss_Controller::Build);
    spawn(SpawnDamagePopups::Build);
    spawn(Health_Bar_Canvas::Build);
    spawn(Boss_Manager::Build);

    // Kept as a reference because Player_Manager takes the canvas object and Game_Controller its
    // night display, so neither can be built before it.
    Canvas_In_Game& canvas = spawn(Canvas_In_Game::Build);
    spawn([&](Object& object) { Player_Manager::Build(object, canvas.object()); });
    spawn([&](Object& object) { Game_Controller::Build(object, *canvas.m_Night_Display); });
    engine::create_object("CheckShowBanner").add<CheckShowBanner>();
}
