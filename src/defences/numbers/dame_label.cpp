#include "defences/numbers/dame_label.h"

#include "defences/numbers/spawn_damage_popups.h"
#include "engine/graphics/world_text.h"
#include "match/layers.h"

namespace {

constexpr Color kCritTint = Color::rgb(0xFFC53D);

// From the part of the display time gone to the part of the flight flown: quick off the mark, so that a number
// clears the spot before the next hit lands there, yet still moving when it fades, so that the numbers of a
// crowded fight stay strung out along the arc instead of gathering at its end.
float easeCurve(float part) {
    return part * (1.6f - 0.6f * part);
}

}  // namespace

DameLabel& DameLabel::Build(Object& object) {
    object.set_name("DameLabel");
    auto& label = object.add<DameLabel>();
    label.damageText = object.add_child("Text").add<WorldText>("", normalFontSize, Order::kNumber);
    return label;
}

void DameLabel::Initialize(float displayDuaration, SpawnDamagePopups& poolManager) {
    _displayDuaration = displayDuaration;
    _poolManager = poolManager;
    OrientCurveBasedOnDirection();
}

void DameLabel::Display(int damage, Vec2 objPostition, bool direction, bool isCrit) {
    object().set_local_position(objPostition);
    _direction = direction;

    damageText->set_text(std::to_string(damage));
    damageText->set_color(normalFontColor);
    engine::TextStyle style = damageText->style();
    style.lower_tint = isCrit ? kCritTint : Color{};
    style.size = isCrit ? critFontSize : normalFontSize;
    damageText->set_style(style);

    m_Elapsed = 0;
    OrientCurveBasedOnDirection();
    m_Start = objPostition;
    const float height = engine::cosmetic_random().range(heightVarationMin, heightVarationMax);
    m_Control = m_Start + _highPointOffsetBasedOnDirection + Vec2{0, height};
    m_End = m_Control + _dropPointOffsetBasedOnDirection;
    object().set_depth(0);
}

void DameLabel::OrientCurveBasedOnDirection() {
    _highPointOffsetBasedOnDirection = hightPointOffset;
    if (!_direction) _highPointOffsetBasedOnDirection.x = -_highPointOffsetBasedOnDirection.x;
    _dropPointOffsetBasedOnDirection = lowPointOffset;
}

void DameLabel::on_update() {
    m_Elapsed += engine::clock().delta();
    if (m_Elapsed >= _displayDuaration) return _poolManager->ReturnDamageLabelToPool(*this);
    const float part = m_Elapsed / _displayDuaration;
    if (part >= startColorFadePercent)
        damageText->set_alpha(1 - std::min((part - startColorFadePercent) / (1 - startColorFadePercent), 1.f));
    object().set_local_position(CaculateBezierPoint(easeCurve(part), m_Start, m_Control, m_End));
    // The newest number of a crowd is drawn in front, where it is read whole.
    object().set_depth(m_Elapsed);
}

Vec2 DameLabel::CaculateBezierPoint(float progress, Vec2 start, Vec2 control, Vec2 end) {
    const float rest = 1 - progress;
    return rest * rest * start + 2 * rest * progress * control + progress * progress * end;
}
