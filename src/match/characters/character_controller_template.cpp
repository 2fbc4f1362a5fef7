/*
 * Builds the object tree of a character: the walking body at the root, the model and its dust
 * under a node that can be mirrored, a marker over the head and three sensors on children of their
 * own. Build leaves the rig empty and the agent at speed 0; Set_Model_Player_Join_Game and
 * on_start supply them later.
 */
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/tags.h"
#include "match/characters/character_controller.h"
#include "match/characters/character_sensors.h"
#include "match/data_prefap_in_game.h"
#include "match/layers.h"

namespace {

// A figure stands a little below the point that it walks by, so that its body is over the tile it is on.
constexpr Vec2 kFeet{0, -0.25f};

template <class Sensor>
Sensor& Add_Sensor(Character_Controller& character, std::string name, float radius, engine::LayerMask detects) {
    // A child of its own gives the sensor its own layer and lets it be switched off without
    // touching the body.
    Object& object = character.object().add_child(std::move(name));
    object.set_layer(Layer::Sensor);
    return object.add<Sensor>(character, object.add<Collider>(Collider::Circle{radius}, detects));
}

Object& Add_Pointer(Object& character) {
    Object& pointer = character.add_child("Pointer", {0, 1.3f});
    pointer.add<SpriteRenderer>(engine::sprite("marks/player"), Order::kMarker);
    // Bobs between 1.3 and 1.45 above the character, 0.45 s each way, without end.
    tween::move_local_y(pointer, pointer, 1.45f, 0.45f)
        .ease(Ease::InOutSine)
        .loops(engine::kForever, engine::Loop::Yoyo);
    return pointer;
}

}  // namespace

Character_Controller& Character_Controller::Build(Object& object) {
    object.set_name("Character");
    object.set_tag(Tags::Character);
    object.set_layer(Layer::Character);
    auto& self = object.add<Character_Controller>();
    self.m_Agent = object.add<NavAgent>(0.f);
    // Off until the character is sent to a bed or steered.
    self.m_Agent->set_enabled(false);
    self.boxCollider = object.add<Collider>(Collider::Box{{0.5f, 0.5f}});
    // Look_Right flips this node's x scale, so model and dust turn together while the marker and
    // the sensors keep their places.
    self.m_Obj_Look_At = object.add_child("Look_At", kFeet);
    self.m_Model = self.m_Obj_Look_At->add_child("Model");
    self.m_Dust = self.m_Obj_Look_At->add_child("Dust", {-0.25f, 0.05f}).add<Particles>("dust");
    self.m_Pointer = Add_Pointer(object);
    self.m_Obj_Player_Collider =
        Add_Sensor<Player_Collider>(self, "Player_Collider", 0.15f, Layer_Mask::kDevices).object();
    self.m_Obj_Collider_Door =
        Add_Sensor<Collider_Check_Door>(self, "Collider_Check_Door", 0.25f, Layer_Mask::kDoorways).object();
    self.m_Collider_Check_Inside_Room =
        Add_Sensor<Collider_Check_Inside_Room>(self, "Collider_Check_Inside_Room", 0.1f, Layer_Mask::kDevices);
    return self;
}

// They all share one template; the rig is loaded once the character knows who it is.
engine::Template<Character_Controller> Data_Prefap_In_Game::Get_Pref_Character(Type_Character, bool) {
    return Character_Controller::Build;
}
