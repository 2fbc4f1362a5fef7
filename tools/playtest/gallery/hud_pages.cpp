/*
 * Plays four nights one after another and pictures what lies over them: lessons, a siege with its
 * alerts, a challenge and a story level. Each part loads its own night, waits for a sign that it
 * has begun and sends the player to bed, after which the night is left to run or panels are opened
 * directly. Waiting goes by the names of objects, so the steps must keep the order in which the
 * game shows them. All parts share one game and one save.
 */
#include "engine/graphics/camera.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "playtest/gallery/areas.h"
#include "playtest/night.h"
#include "screens/match/alerts/ui_alert.h"
#include "screens/match/alerts/ui_alert_boss.h"
#include "screens/match/alerts/ui_alert_ingame.h"
#include "screens/match/bars/layout_anim_boss_die.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/device_choice/ui_select_turret.h"
#include "screens/match/fix_door/ui_fix_door_now.h"
#include "screens/match/hud/ui_gameplay.h"

namespace {

// Its appearance tells that a night is ready for the player, and its absence that the time to
// prepare is over.
constexpr char kCountDown[] = "UI_Notice_Count_Down_Start_Game";

void Tutorial_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    Load_Night({.level = 0, .character = Type_Character::Student, .as_authored = true, .tutorials = true});
    game.Until(kCountDown);
    gallery.Shoot("first-steps");
    game.Tap("Btn_Pause");
    gallery.Shoot("pause");
    game.Tap("UI_Pause/Btn_Continue");

    Go_To_Bed(game);
    UI_GamePlay& hud = *Canvas_In_Game::Instance->m_UI_GamePlay;
    // Called directly, so the picture does not depend on the door being damaged at this point.
    hud.Show_Tut_Fix_Door();
    gallery.Shoot("repair-lesson");
    game.Tap("Btn_Skill_1");
    gallery.Shoot("mission", 4);

    const Ref<Room_Controller> room = Level_Controller::Instance->Get_Room_Curr_Player();
    // Waits up to 300 seconds for a monster at the player's room. The result is not looked at; the
    // booster lesson is asked for either way.
    game.Wait_For([&] { return room->Get_Count_Boss_Attacking() > 0; }, 300);
    hud.Show_Tut_Use_Item_Door_Protect();
    game.Until("Layout_Tut_Use_Item");
    gallery.Shoot("booster-lesson");
}

void Siege_Pages(Gallery& gallery) {
    using enum Type_Player;
    Playtest& game = gallery.Game();
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Eilif, true);
    DataSaved::Set_Is_Unlock_Skill_3(Type_Character::Eilif, true);
    Load_Night({.level = 5,
                .character = Type_Character::Eilif,
                .players = 8,
                .seconds = 360,
                .monsters = {{Boss_Dracula, 0}, {Goblin_Melee_Normal_Boss, 0}, {Boss_Were_Wolf, 60}},
                .computer = Type_Character::Witch});
    game.Step(2);
    game.Until(kCountDown);
    Canvas_In_Game& canvas = *Canvas_In_Game::Instance;
    // Switched on just for its picture and off again, so that it does not stay in the later ones.
    canvas.m_UI_GamePlay->Set_Active_Follow_Me(true);
    gallery.Shoot("follow-me");
    canvas.m_UI_GamePlay->Set_Active_Follow_Me(false);
    Go_To_Bed(game);

    // Opened while the count down still runs; the tap on Btn_Free has to follow before the page
    // below can show the night itself.
    canvas.m_UI_Select_Turret->Open_UI(1);
    gallery.Shoot("device-choice", 0.7f);
    game.Tap("UI_Select_Turret/Btn_Free");

    game.Until_No(kCountDown, 60);
    game.Until("Row_Player_1/Attacking", 300);
    // Announced by hand, so that the picture has a fallen player without waiting for a monster to
    // defeat one.
    Data_Player::Of_Slot(Player_7).Notify_Die(true);
    gallery.Shoot("attacked", 1);

    // Three alerts from two sources at once, to see them together in one picture.
    UI_Alert_Boss::Instance->Play_Alert(Type_Alert_Boss::Monster_Level_Is_Higher);
    UI_Alert::Show_Alerts("", Type_Alert::Door_HP_Lower_50);
    UI_Alert::Show_Alerts("Dracula", Type_Alert::Vampire_Use_Skill_B);
    gallery.Shoot("alerts");
    // Cleared first, so that the toast is not pictured under the alert of the monsters.
    UI_Alert_Boss::Instance->Stop_Alert();
    UI_Alert_InGame::Instance->Play_Anim_Max_Level();
    gallery.Shoot("toast");
    Shoot_Save_Notices(gallery, "night");

    // Takes away the whole sum of coins, so that none are left when Btn_Fix_By_Gem is tapped for
    // the last page. The save stays that way for the parts after this one.
    DataSaved::Decrease_Coin(DataSaved::Get_Sum_Coin(), true);
    // The two callbacks do nothing, as the panel is opened for its looks alone.
    canvas.m_UI_Fix_Door_Now->Open_UI([] {}, [] {}, 2);
    gallery.Shoot("fix-door", 2);
    game.Tap("Btn_Fix_By_Gem");
    gallery.Shoot("notice");
}

void Challenge_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    Load_Night({.mode = Type_Mode_Gameplay::Challenge,
                .level = 0,
                .character = Type_Character::Safeguard,
                .as_authored = true});
    game.Step(2);
    game.Until(kCountDown);
    Go_To_Bed(game);
    game.Until("Row_Player_1/Attacking", 300);
    game.Wait(3);
    game.Tap("Btn_Skill_2");
    // Plays the reward of a defeated monster without one, placed from the camera's position so
    // that it is in view wherever the camera stands.
    spawn(Layout_Anim_Boss_Die::Build, {}, Camera::main()->position() + Vec2{2, -4}).Set_Data(Type_Money::Money, 20);
    gallery.Shoot("challenge", 2);
}

void Story_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    Load_Night({.mode = Type_Mode_Gameplay::Story_Level, .level = 0, .as_authored = true});
    game.Until("Txt_Continue");
    // Needs no settling time, since the text waited for above is already there.
    gallery.Shoot("dialogue", 0);
    while (game.Sees("UI_Story_Dialoge_In_Game")) game.Tap("UI_Story_Dialoge_In_Game/Btn_Continue", 10);

    Go_To_Bed(game);
    // Marks one mission as done beforehand, so that the pages show a finished one.
    Database::instance->Select_Mission_Complete(0, 1, false);
    gallery.Shoot("story");
    game.Tap("Btn_Story_Mission");
    gallery.Shoot("story-missions");
}

}  // namespace

// What one part leaves behind carries over to the next, such as the unlocked skills and the spent
// coins of Siege_Pages, so changing the order can change the pictures.
void Hud_Pages(Gallery& gallery) {
    gallery.Game().Until_No("LoadingManager");
    Tutorial_Pages(gallery);
    Siege_Pages(gallery);
    Challenge_Pages(gallery);
    Story_Pages(gallery);
}
