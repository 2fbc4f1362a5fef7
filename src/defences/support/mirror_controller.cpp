/*
 * Builds the mirror and moves it between ready and spent. Get_Is_Ready draws whether a ready
 * mirror reflects but leaves it ready; Set_Is_Ready(false) is what spends it, starting the dial
 * and a delayed Reset_Status_Trap that calls Set_Is_Ready(true). The room is kept so that the
 * mirror can sign off where it signed on.
 */
#include "defences/support/mirror_controller.h"

#include "defences/devices/cooldown_dial.h"
#include "defences/devices/device_bonuses.h"
#include "defences/devices/device_parts.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "match/room/room_controller.h"

namespace {

constexpr int kReflectRatio = 50, kReflectRatioWithPerk = 60;

}  // namespace

Mirror_Controller& Mirror_Controller::Build(Object& object) {
    auto& mirror = object.add<Mirror_Controller>();
    mirror.Assemble(Type_Turret::Mirror);
    mirror.m_Picture = mirror.Add_Picture(engine::sprite("devices/mirror"));
    mirror.m_Effect_Mirror = Device_Parts::Add_Effect(object, "mirror_flash");
    mirror.m_Dial = Cooldown_Dial::Add_To(object);
    return mirror;
}

void Mirror_Controller::Set_Room_Controller(Ref<Room_Controller> room_Controller) {
    m_Room_Controller = room_Controller;
    if (m_Room_Controller) m_Room_Controller->Add_Mirror_In_Room(*this);
}

void Mirror_Controller::Before_Remove_Item() {
    if (m_Room_Controller) m_Room_Controller->Remove_Mirror_In_Room(*this);
}

void Mirror_Controller::Check_Data_Perk() {
    const bool has_Perk = Device_Bonuses::Has_Perk(Type_Skill_Tree::Skill_14_Mirror_Skill_10_Per);
    m_Ratio_Stun = has_Perk ? kReflectRatioWithPerk : kReflectRatio;
}

bool Mirror_Controller::Get_Is_Ready() {
    Check_Data_Perk();
    // The roll runs from 1 to 98, so a ratio of 50 lets 1 to 49 through, which is half; with the
    // perk, 60 lets 59 of the 98 through.
    if (!m_Is_Ready_Stun_Boss || engine::random().range(1, 99) >= m_Ratio_Stun) return false;
    Device_Parts::Replay(*m_Effect_Mirror);
    return true;
}

void Mirror_Controller::Set_Is_Ready(bool is_Ready_Trap_Boss) {
    m_Is_Ready_Stun_Boss = is_Ready_Trap_Boss;
    m_Picture->set_sprite(engine::sprite(is_Ready_Trap_Boss ? "devices/mirror" : "devices/mirror-spent"));
    Pop_Model(1.25f);
    // A pending recovery is dropped first, or one left from an earlier use would end the new
    // cooldown too soon.
    cancel_calls("Reset_Status_Trap");
    if (is_Ready_Trap_Boss) return m_Dial->Hide();
    const float seconds = defence_numbers().mirror.m_CD_Trap;
    call_later("Reset_Status_Trap", seconds, [this] { Reset_Status_Trap(); });
    m_Dial->Run(seconds);
}
