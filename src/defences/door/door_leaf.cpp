/*
 * Builds and drives what a door shows of itself: its sprite, splinters, health bar and Safeguard's
 * shield. Add_To must run first, since the other methods use the parts it makes without testing
 * them. Only the shield is made later, when first raised, and a timer takes it down.
 */
#include "defences/door/door_leaf.h"

#include "defences/devices/device_parts.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "match/data_prefap_in_game.h"
#include "match/layers.h"
#include "match/models/anim_shied_safeguard.h"
#include "screens/match/bars/health_bar.h"

using namespace Device_Parts;

namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.08f;
constexpr float kShieldSeconds = 20;

}  // namespace

Door_Leaf& Door_Leaf::Add_To(Object& door, Object& model) {
    auto& leaf = door.add<Door_Leaf>();
    leaf.m_Sprite_Door = Add_Sprite(model, {}, Order::kDoor);
    leaf.m_Splinters = Add_Effect(door, "door_hit");
    leaf.m_Health_Bar = Health_Bar::Build(door.add_child("Health", Pixels(0, -56)));
    return leaf;
}

void Door_Leaf::Set_Sprite(Sprite sprite) {
    m_Sprite_Door->set_sprite(sprite);
}

void Door_Leaf::Shake() {
    // A blow can land during the last shake, so that one is ended and the sprite put back at rest
    // before a new one starts.
    Stop_Shaking();
    m_Shake = tween::shake(*this, m_Sprite_Door->object(), kShakeStrength, kShakeSeconds);
    m_Sprite_Door->flash();
    Replay(*m_Splinters);
}

void Door_Leaf::Stop_Shaking() {
    m_Shake.kill();
    m_Sprite_Door->object().set_local_position({});
}

void Door_Leaf::Init_Anim_Shield_Safeguard() {
    if (!m_Anim_Skill_Safeguard)
        m_Anim_Skill_Safeguard = spawn(Data_Prefap_In_Game::Get_Pref_Anim_Safeguard(), object());
}

void Door_Leaf::Start_Skill_1_Safeguard(Action ended) {
    Init_Anim_Shield_Safeguard();
    m_Anim_Skill_Safeguard->Play_Anim();
    Bar().Set_Show_Progress_Fake(true);
    Bar().Set_Is_Full_Health_Skill_Safeguard();
    after(kShieldSeconds, [this, ended = std::move(ended)] {
        // Comes before `ended`, so the callback runs with the shield already down.
        Stop_Skill_1_Safeguard();
        if (ended) ended();
    });
}

void Door_Leaf::Stop_Skill_1_Safeguard() {
    // Hidden, not destroyed, so the next raising finds it and spawns no second one.
    m_Anim_Skill_Safeguard->object().set_active(false);
    Bar().Set_Show_Progress_Fake(false);
    Bar().Set_Is_Health_After_Time_Skill_Safeguard();
}
