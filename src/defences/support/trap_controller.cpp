/*
 * Builds the trap, draws whether it springs and runs its recovery. Get_Is_Ready only answers;
 * Set_Is_Ready(false) spends the trap and schedules Reset_Status_Trap, which makes it ready again
 * after m_CD_Trap.
 */
#include "defences/support/trap_controller.h"

#include "defences/devices/device_bonuses.h"
#include "engine/graphics/sprite_renderer.h"
#include "match/room/room_controller.h"

Trap_Controller& Trap_Controller::Build(Object& object) {
    auto& trap = object.add<Trap_Controller>();
    trap.Assemble(Type_Turret::Trap);
    trap.m_Picture = trap.Add_Picture(engine::sprite("devices/trap"));
    return trap;
}

void Trap_Controller::Set_Room_Controller(Ref<Room_Controller> room_Controller) {
    m_Room_Controller = room_Controller;
    if (m_Room_Controller) m_Room_Controller->Add_Trap_In_Room(*this);
}

void Trap_Controller::Before_Remove_Item() {
    if (m_Room_Controller) m_Room_Controller->Remove_Trap_In_Room(*this);
}

bool Trap_Controller::Get_Is_Ready() const {
    if (!m_Is_Ready_Trap_Boss) return false;
    // With the perk a ready trap springs without a draw; otherwise an even number springs it,
    // about one draw in two.
    return Device_Bonuses::Has_Perk(Type_Skill_Tree::Skill_18_Trap_Skill_50_Per) ||
           engine::random().range(0, 10000) % 2 == 0;
}

void Trap_Controller::Set_Is_Ready(bool is_Ready_Trap_Boss) {
    m_Is_Ready_Trap_Boss = is_Ready_Trap_Boss;
    m_Picture->set_sprite(engine::sprite(is_Ready_Trap_Boss ? "devices/trap" : "devices/trap-spent"));
    Pop_Model(1.25f);
    // Each change cancels the waiting reset, so spending the trap again starts the full wait anew.
    cancel_calls("Reset_Status_Trap");
    if (is_Ready_Trap_Boss) return;
    call_later("Reset_Status_Trap", defence_numbers().trap.m_CD_Trap, [this] { Reset_Status_Trap(); });
}
