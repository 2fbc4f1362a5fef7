/*
 * Puts a door together in code and adds the colliders that depend on where it stands. Build makes
 * the leaf, the hidden rigs and the empty anchors that effects later fill. The doorway zones read
 * the door's facing, so that must be set before they are added, and they are not part of Build.
 * The side detectors are short-lived probes, gone after a few seconds.
 */
#include "defences/devices/device_parts.h"
#include "defences/door/collider_detect_position_boss_attack.h"
#include "defences/door/collider_lock_player_move.h"
#include "defences/door/door_controller.h"
#include "defences/door/door_leaf.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "foundation/my_extensions.h"
#include "foundation/tags.h"
#include "match/layers.h"

using namespace Device_Parts;

namespace {

constexpr Type_Direction kSides[] = {Type_Direction::Top, Type_Direction::Bottom, Type_Direction::Left,
                                     Type_Direction::Right};
constexpr float kDoorwayOffset = 0.4f;
constexpr float kDoorwayDepth = 0.2f;
constexpr float kDetectorRadius = 0.2f;

}  // namespace

Door_Controller& Door_Controller::Build(Object& object) {
    auto& door = object.add<Door_Controller>();
    door.Assemble(Type_Turret::Door);
    object.set_tag(Tags::Door);
    // Add_To is given the model by reference, so m_Model must be there by now.
    door.m_Leaf = Door_Leaf::Add_To(object, *door.m_Model);
    // Only an empty parent here; Add_Doorway_Colliders fills it.
    door.m_Collider_Lock_Player_Move = object.add_child("Doorway");

    door.m_Anim_Repair = Add_Rig(object, "door-repair", "loop", Order::kEffect).object();
    door.m_Anim_Repair->set_active(false);
    door.m_Anim_Garlic = Add_Rig(object, "garlic", "loop", Order::kDoor + 1).object();
    door.m_Anim_Garlic->set_active(false);

    // Each effect has an anchor of its own, so clearing one with destroy_children leaves the
    // others and the door alone.
    door.m_Pos_Effect_Cross = object.add_child("Cross");
    door.m_Pos_Effect_Shield = object.add_child("Shield");
    door.m_Pos_Effect_Air_Condition = object.add_child("Cold");
    door.m_Pos_Effect_Calida = object.add_child("Charm");
    door.m_Pos_Effect_Heal_Calida = object.add_child("Heal");
    door.m_Pos_Burn_Door = object.add_child("Burn");
    door.m_Pos_Burn_Health_By_Golbin_Wizard = object.add_child("Hex");
    door.Add_Upgrade_Markers(Pixels(0, -82), Pixels(74, -6));
    return door;
}

// Only the two sides that can be walked through.
void Door_Controller::Add_Doorway_Colliders() {
    const bool is_Side_On = Door_Leaf::Is_Side_On(m_Type_Direction_Door);
    for (const Type_Direction side : kSides) {
        // A door facing left or right gets zones on its left and right; one facing top or bottom
        // gets the other two.
        if (Door_Leaf::Is_Side_On(side) != is_Side_On) continue;
        Object& zone =
            m_Collider_Lock_Player_Move->add_child(Enum_Name(side), MyExtensions::Get_Step(side) * kDoorwayOffset);
        zone.set_layer(Layer::Doorway);
        zone.set_tag(Tags::Collider_Lock_Player_Move);
        zone.add<Collider_Lock_Player_Move>(*this, side);
        // The thin side lies along the way through. With a step of one unit, a zone centred at 0.4
        // and 0.2 deep runs from 0.3 to 0.5 from the door's centre.
        zone.add<Collider>(Collider::Box{is_Side_On ? Vec2{kDoorwayDepth, 1} : Vec2{1, kDoorwayDepth}});
    }
}

void Door_Controller::Add_Side_Detectors() {
    constexpr float kProbeSeconds = 3;
    Object& detectors = object().add_child("Detectors");
    for (const Type_Direction side : kSides) {
        // A full step out on all four sides, whichever way the door faces.
        Object& probe = detectors.add_child(Enum_Name(side), MyExtensions::Get_Step(side));
        probe.set_layer(Layer::Sensor);
        probe.add<Collider>(Collider::Circle{kDetectorRadius}, Layer_Mask::kDevices);
        probe.add<Collider_Detect_Position_Boss_Attack>(*this, side);
    }
    detectors.destroy_after(kProbeSeconds);
}
