#include "defences/numbers/dame_label.h"

#include "defences/numbers/spawn_damage_popups.h"
#include "engine/graphics/world_text.h"
#include "match/layers.h"

namespace {

constexpr float kNormalFontSize = 34;
constexpr float kCritFontSize = 50;
constexpr Color kCritTint = Color::rgb(0xFFC53D);
constexpr float kFadeStart = 0.8f;  // of the display time

// For a flight to the left: the top of the arc from its start, and the end from the top.
constexpr Vec2 kHighPointOffset{-0.3f, 0.6f};
constexpr Vec2 kLowPointOffset{-0.15f, -0.15f};
// How far a lane moves the top to either side, and the most that chance raises it.
constexpr Vec2 kMostVariation{1.5f, 0.9f};

}  // namespace

DameLabel& DameLabel::Build(Object& object) {
    object.set_name("DameLabel");
    auto& label = object.add<DameLabel>();
    label.damageText = object.add<WorldText>("", kNormalFontSize, Order::kNumber);
    return label;
}

void DameLabel::Initialize(float displayDuaration, SpawnDamagePopups& poolManager) {
    _displayDuaration = displayDuaration;
    _poolManager = poolManager;
}

void DameLabel::Display(int damage, Vec2 objPostition, bool direction, bool isCrit) {
    engine::TextStyle style = damageText->style();
    style.size = isCrit ? kCritFontSize : kNormalFontSize;
    style.lower_tint = isCrit ? kCritTint : Color{};
    damageText->set_style(style);
    damageText->set_text(std::to_string(damage));
    damageText->set_color({});

    m_Start = objPostition;
    m_Elapsed = 0;
    OrientCurveBasedOnDirection(direction);
    object().set_local_position(m_Start);
}

void DameLabel::OrientCurveBasedOnDirection(bool direction) {
    const Vec2 variation = kMostVariation * Vec2{_poolManager->Next_Lane(), engine::cosmetic_random().range(0.f, 1.f)};
    const Vec2 side{direction ? 1 : -1, 1};
    m_Control = m_Start + kHighPointOffset * side + variation;
    m_End = m_Control + kLowPointOffset * side;
}

void DameLabel::Set_Color(Color color) {
    damageText->set_color(color);
}

void DameLabel::on_update() {
    m_Elapsed += engine::clock().delta();
    const float part = m_Elapsed / _displayDuaration;
    if (part >= 1) return _poolManager->ReturnDamageLabelToPool(*this);
    object().set_local_position(CaculateBezierPoint(engine::eased(Ease::OutCubic, part), m_Start, m_Control, m_End));
    damageText->set_alpha(std::min((1 - part) / (1 - kFadeStart), 1.f));
}

Vec2 DameLabel::CaculateBezierPoint(float progress, Vec2 start, Vec2 control, Vec2 end) {
    const float rest = 1 - progress;
    return rest * rest * start + 2 * rest * progress * control + progress * progress * end;
}
