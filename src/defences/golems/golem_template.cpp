/*
 * Assembles a golem from components on one object and a set of child objects. The controller is
 * added early, because the later parts take a reference to it, and its fields are filled in as
 * those parts appear. The two kinds share this layout and differ in their numbers, their aura rig
 * and their skill.
 */
#include "defences/devices/device_parts.h"
#include "defences/golems/golem_animation.h"
#include "defences/golems/golem_attack.h"
#include "defences/golems/golem_controller.h"
#include "defences/golems/golem_movement.h"
#include "defences/golems/golem_sensors.h"
#include "defences/golems/golem_skill.h"
#include "engine/animation/rig.h"
#include "engine/graphics/particles.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "foundation/data/content.h"
#include "foundation/tags.h"
#include "match/data_prefap_in_game.h"
#include "match/layers.h"
#include "match/models/model_anim_character.h"

using namespace Device_Parts;

namespace {

constexpr float kModelScale = 0.8f;
constexpr float kBodyRadius = 0.45f;

Object& Add_Sensor(Object& golem, std::string name, float radius) {
    Object& sensor = golem.add_child(std::move(name));
    sensor.set_layer(Layer::Sensor);
    // The collider has to be there before the caller adds a detector, whose on_create looks it up
    // on this same object. The mask limits contacts to monsters.
    sensor.add<Collider>(Collider::Circle{radius}, Layer_Mask::kBosses);
    return sensor;
}

}  // namespace

Golem_Controller& Golem_Controller::Build(Object& object, Type_Golem kind) {
    const Model_Golem& numbers = defence_numbers().golems.at(kind);
    // Any kind other than fire gets the tree's aura and skill.
    const bool is_Fire = kind == Type_Golem::Golem_Fire;
    object.set_name(Enum_Name(kind));
    object.set_tag(Tags::Golem);
    object.set_layer(Layer::Golem);
    object.add<Collider>(Collider::Circle{kBodyRadius});
    auto& agent = object.add<NavAgent>(numbers.m_Speed_Move_Attack);
    auto& golem = object.add<Golem_Controller>();
    golem.m_Type_Golem = kind;

    // Golem_Movement mirrors this child alone. The model and the fist sit under it and turn with
    // the golem, while the chest, the state effects and the sensors stay put.
    Object& look_At = object.add_child("Look_At");
    golem.m_Golem_Character = Model_Anim_Character::Build(look_At.add_child("Model"));
    golem.m_Golem_Character->object().set_scale(kModelScale);
    Object& aura = Add_Rig(object, is_Fire ? "aura-fire" : "aura-tree", "loop", Order::kFloorEffect).object();
    // Scaled by the same number that sets the radius of the aura sensor below, so what is drawn
    // keeps in step with what burns.
    aura.set_scale(numbers.m_Range_Aura);
    aura.set_active(false);

    golem.m_Pos_Apply_Damage = object.add_child("Chest", Pixels(0, 70));
    golem.m_Stun.pos_Effect = object.add_child("Stun", Pixels(0, 150));
    golem.m_Scare.pos_Effect = object.add_child("Scare", Pixels(0, 150));
    golem.m_Charm.pos_Effect = object.add_child("Charm", Pixels(0, 150));

    golem.m_Golem_Collider_Detect_Vampire =
        Add_Sensor(object, "Detection", numbers.m_Range_Detect).add<Golem_Collider_Detect_Vampire>(golem);
    golem.m_Golem_Movement = object.add<Golem_Movement>(golem, agent, look_At);
    golem.m_Golem_Attack = object.add<Golem_Attack>(golem);
    golem.m_Golem_Animation = object.add<Golem_Animation>(golem, golem.m_Golem_Character->Get_SkeletonAnimation(), aura,
                                                          look_At.add_child("Fist", Pixels(100, 30)));
    // Both kinds receive the sensor and the healing effect, but Golem_Skill reads the sensor only
    // for fire and shows the effect only for the tree.
    golem.m_Golem_Skill = object.add<Golem_Skill>(
        golem, is_Fire ? Type_Skill_Golem::Skill_1_Golem_Fire : Type_Skill_Golem::Skill_1_Golem_Tree,
        Add_Sensor(object, "Aura", numbers.m_Range_Aura).add<Golem_Collider_Detect_All_Vampire>(),
        Add_Effect(object, content().effects.m_Pref_Effect_Heal_Eilif, Pixels(0, 60)));
    return golem;
}

engine::Template<Golem_Controller> Data_Prefap_In_Game::Get_Pref_Golem(Type_Golem type_Golem) {
    // The kind is captured by value, since the builder runs after this call has returned.
    return [type_Golem](Object& object) -> Golem_Controller& { return Golem_Controller::Build(object, type_Golem); };
}
