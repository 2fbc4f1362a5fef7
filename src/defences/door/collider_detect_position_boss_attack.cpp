/*
 * Waits for a device to touch the probe, then has the door put the monsters' attack point on the
 * reflected side. The first device settles it; later contacts are ignored.
 */
#include "defences/door/collider_detect_position_boss_attack.h"

#include "defences/door/door_controller.h"
#include "engine/physics/collider.h"
#include "foundation/my_utils.h"

void Collider_Detect_Position_Boss_Attack::on_create() {
    object().get<Collider>()->entered.connect(*this, &Collider_Detect_Position_Boss_Attack::On_Contact);
}

void Collider_Detect_Position_Boss_Attack::On_Contact(Collider& other) {
    if (m_Is_Collisioned || !other.object().get<Base_Turret>()) return;
    m_Is_Collisioned = true;
    m_Door_Controller->Set_Pos_Boss_Attack(My_Utils::Get_Reflect_Direction(type_Direction));
}
