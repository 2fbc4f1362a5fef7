/*
 * Turns contacts of the character's colliders into calls on Character_Controller. A touched door
 * is not judged at once: Collider_Check_Door restarts the room sensor, waits for its report, and
 * locks the character only if it turns out to stand outside.
 */
#include "match/characters/character_sensors.h"

#include "defences/bed/bed_controller.h"
#include "defences/door/collider_lock_player_move.h"
#include "defences/door/door_controller.h"
#include "match/characters/character_controller.h"
#include "match/game/game_controller.h"

namespace {

// Long enough for the restarted room sensor to report afresh.
constexpr float kRecheckSeconds = 0.1f;

}  // namespace

Character_Sensor::Character_Sensor(Character_Controller& character, Collider& collider)
    : m_Character_Controller(character) {
    collider.entered.connect(*this, [this](Collider& other) {
        if (!Game_Controller::Get_Is_End_Level()) On_Touch(other.object());
    });
}

void Player_Collider::On_Touch(Object& other) {
    const Ref<Bed_Controller> bed = other.get<Bed_Controller>();
    // A bed that has an owner is passed over, so walking across it does nothing.
    if (bed && bed->type_Player == Type_Player::None) m_Character_Controller->End_Move_To_Bed(*bed);
}

void Collider_Check_Door::On_Touch(Object& other) {
    const Ref<Collider_Lock_Player_Move> zone = other.get<Collider_Lock_Player_Move>();
    if (!zone || zone->Get_Door_Controller()->type_Player == Type_Player::None) return;
    m_Collider_Lock_Player_Move = zone;
    m_Character_Controller->Set_Active_Check_Inside_Room();
    // A second door touched within the 0.1 s starts the wait anew, and the door touched last is
    // the one judged.
    cancel_calls("Ready_Check_Inside_Room");
    call_later("Ready_Check_Inside_Room", kRecheckSeconds, [this] { Ready_Check_Inside_Room(); });
}

void Collider_Check_Door::Ready_Check_Inside_Room() {
    if (m_Character_Controller->Check_Is_Inside_Room() || !m_Collider_Lock_Player_Move) return;
    m_Character_Controller->Lock_Move(*m_Collider_Lock_Player_Move->Get_Door_Controller(),
                                      m_Collider_Lock_Player_Move->Get_Direction());
}

void Collider_Check_Inside_Room::on_enable() {
    // Forgets the room at each restart, so that an old answer cannot pass for a new one when
    // nothing is touched.
    m_Character_Controller->Set_Current_Room_Inside({});
}

void Collider_Check_Inside_Room::On_Touch(Object& other) {
    if (const Ref<Base_Turret> device = other.get<Base_Turret>())
        m_Character_Controller->Set_Current_Room_Inside(device->Get_Room_Controller());
}
