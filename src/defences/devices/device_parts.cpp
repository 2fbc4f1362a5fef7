#include "defences/devices/device_parts.h"

#include <cmath>
#include <numbers>

#include "engine/animation/rig.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/data/content.h"
#include "foundation/effects.h"
#include "foundation/recycle_bin.h"
#include "match/layers.h"

namespace Device_Parts {
namespace {

constexpr float kHeartSeconds = 0.5f;
// Art pixels from the middle of the hand's picture to its fingertip, which points left.
constexpr Vec2 kFingertip{-78, 18};
// How far from the middle the fingertip rests, towards the side that the hand comes from: within the tile, and clear
// of the level's label. Low in the tile, the hand passes under the bed from a tile below it.
constexpr float kFingertipAside = 48;
constexpr float kFingertipSway = 5;

// Follows the clock rather than a tween, so that all arrows move as one and hidden ones cost nothing.
class Bobbing : public Component {
public:
    Bobbing(Vec2 rest, Vec2 reach, float period) : m_Rest(rest), m_Reach(reach), m_Period(period) {}

private:
    void on_update() override {
        const float turns = std::fmod(engine::clock().real_time(), m_Period) / m_Period;
        object().set_local_position(m_Rest + m_Reach * std::sin(turns * 2 * std::numbers::pi_v<float>));
    }

    Vec2 m_Rest, m_Reach;
    float m_Period;
};

}  // namespace

SpriteRenderer& Add_Sprite(Object& parent, Sprite sprite, int order, Vec2 offset) {
    return parent.add_child("Picture", offset).add<SpriteRenderer>(sprite, order);
}

Rig& Add_Rig(Object& parent, std::string_view rig, std::string_view clip, int order, Vec2 offset) {
    Rig& figure = parent.add_child(std::string(rig), offset).add<Rig>(rig, clip);
    figure.set_sorting_order(order);
    return figure;
}

Particles& Add_Effect(Object& parent, std::string_view effect, Vec2 offset) {
    Object& holder = parent.add_child(std::string(effect), offset);
    holder.set_active(false);
    return holder.add<Particles>(effect);
}

void Add_Tutorial_Hand(Object& parent, bool is_From_Left, float height) {
    const float side = is_From_Left ? -1.f : 1.f;
    Object& hand = parent.add_child("Tutorial_Hand", Pixels(side * kFingertipAside, height));
    SpriteRenderer& look = Add_Sprite(hand, engine::sprite("controls/hand"), Order::kTutorial,
                                      Pixels(-side * kFingertip.x, -kFingertip.y));
    look.set_flip_x(is_From_Left);
    Bob(hand, Pixels(kFingertipSway, 0), 0.7f);
}

void Add_Tutorial_Glow(Object& parent) {
    Object& glow = Add_Sprite(parent, engine::sprite("marks/tutorial-glow"), Order::kFloorEffect).object();
    tween::scale(glow, glow, 0.85f, 0.5f).ease(Ease::InOutSine).loops(engine::kForever, engine::Loop::Yoyo).real_time();
}

void Replay(Particles& effect) {
    effect.object().set_active(true);
    effect.play();
}

void Show_Effect(Object& anchor, std::string_view effect, bool is_On) {
    anchor.destroy_children();
    if (is_On) My_Utils::Play_Pref_Effect_No_Destroy(effect, anchor);
}

void Bob(Object& object, Vec2 reach, float period) {
    object.add<Bobbing>(object.local_position(), reach, period);
}

Object& Launch(std::string_view picture, std::string_view trail, Vec2 from) {
    Object& flier = Recycle_Bin::Instance->object().add_child(std::string(picture), from);
    flier.add<SpriteRenderer>(engine::sprite(picture), Order::kEffect);
    if (!trail.empty()) My_Utils::Play_Pref_Effect_No_Destroy(trail, flier);
    return flier;
}

void Send_Heart(Vec2 from, Component& receiver, Action arrived) {
    Object& heart = Launch("shots/heart", content().effects.m_Pref_Effect_Health_Fly, from);
    tween::move(heart, heart, receiver.position(), kHeartSeconds)
        .ease(Ease::Linear)
        .on_complete([&heart, receiver = Ref<Component>(receiver), arrived = std::move(arrived)] {
            heart.destroy();
            if (receiver) arrived();
        });
}

}  // namespace Device_Parts
