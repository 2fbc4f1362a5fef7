/*
 * Makes an empty tile behave as a device whose tap opens the build menu for that tile. It joins
 * its room when the room is set and leaves it before the item is removed. The slot mark depends on
 * ownership alone, and the tutorial's hand and glow hang under a child of their own, so that they
 * can be cleared together without touching the rest.
 */
#include "defences/devices/ground_controller.h"

#include "defences/devices/device_parts.h"
#include "engine/graphics/sprite_renderer.h"
#include "match/game/game_controller.h"
#include "match/layers.h"
#include "match/room/room_controller.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/devices/ui_build.h"

using namespace Device_Parts;

Ground_Controller& Ground_Controller::Build(Object& object) {
    auto& ground = object.add<Ground_Controller>();
    ground.Assemble(Type_Turret::Ground);
    ground.m_Obj_Upgrade = Add_Sprite(*ground.m_Model, engine::sprite("marks/build-slot"), Order::kBuildSlot).object();
    ground.m_Obj_Upgrade->set_active(false);
    ground.m_Pos_Tut = object.add_child("Tutorial");
    return ground;
}

void Ground_Controller::on_start() {
    Base_Turret_Can_Upgrade::on_start();
    Data_Coin_Energy_Change();
}

void Ground_Controller::Set_Room_Controller(Ref<Room_Controller> room_Controller) {
    m_Room_Controller = room_Controller;
    // A null room is accepted: the tile is then registered nowhere, and Remove_Ground_In_Room does
    // nothing.
    if (m_Room_Controller) m_Room_Controller->Add_Ground_In_Room(*this);
}

void Ground_Controller::Remove_Ground_In_Room() {
    if (m_Room_Controller) m_Room_Controller->Remove_Ground_In_Room(*this);
}

void Ground_Controller::Add_Listener() {
    if (Is_Human() && Game_Controller::Is_Tutorial_Night()) {
        Listen(match_channels().m_Live_Data_Index_Claimed_Mission_Tutorial, [this] { Remove_Tut(); });
    }
    Data_Coin_Energy_Change();
}

void Ground_Controller::Data_Coin_Energy_Change() {
    // No price or balance is consulted, so a change in the purse leaves the mark as it was.
    m_Obj_Upgrade->set_active(Is_Owner());
}

void Ground_Controller::On_Turret_Click() {
    Canvas_In_Game::Instance->m_UI_Build->Open_UI(*this, type_Player);
}

void Ground_Controller::Show_Tut_4() {
    // Clearing first keeps a repeated call from stacking a second hand and glow.
    Remove_Tut();
    Add_Tutorial_Glow(*m_Pos_Tut);
    Add_Lesson_Hand(*m_Pos_Tut);
}

void Ground_Controller::Remove_Tut() {
    m_Pos_Tut->destroy_children();
}
