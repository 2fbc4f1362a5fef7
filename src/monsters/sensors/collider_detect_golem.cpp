/*
 * Narrows contacts down to a live golem of the room under attack, and makes it the monster's
 * target. Summoned monsters take none.
 */
#include "monsters/sensors/collider_detect_golem.h"

#include "defences/golems/golem_controller.h"
#include "match/layers.h"
#include "match/room/room_controller.h"
#include "monsters/base_boss.h"

namespace {

constexpr float kGolemSensorRadius = 1.2f;

}  // namespace

Collider_Detect_Golem::Collider_Detect_Golem(Base_Boss& boss)
    : Boss_Sensor(boss, kGolemSensorRadius, Layer_Mask::kGolems) {}

void Collider_Detect_Golem::On_Contact(Object& other) {
    const Ref<Golem_Controller> golem = other.get<Golem_Controller>();
    if (m_Base_Boss->Is_Summoned() || !golem || !golem->Get_Is_Live()) return;
    const Ref<Room_Controller> room = m_Base_Boss->Get_Room_Attacking();
    if (!room || golem->Get_Room_Controller() != room) return;
    // A standing door holds the fight back only while the golem is inside; once it is outside, the
    // door no longer matters.
    if (!room->m_Door || !golem->Check_Is_Inside_Room()) m_Base_Boss->Set_Target_Golem(*golem);
}
