#include "defences/numbers/spawn_damage_popups.h"

#include <cmath>
#include <numbers>

#include "defences/numbers/dame_label.h"

namespace {

constexpr float kDisplaySeconds = 1;
constexpr Color kHarmColor = Color::rgb(0xFF8F80);

}  // namespace

SpawnDamagePopups& SpawnDamagePopups::Build(Object& object) {
    object.set_name("SpawnDamagePopups");
    auto& spawner = object.add<SpawnDamagePopups>();
    const auto build = [&spawner](Object& number) -> DameLabel& {
        DameLabel& label = DameLabel::Build(number);
        label.Initialize(kDisplaySeconds, spawner);
        return label;
    };
    spawner._damegeLabelPopupPool = {build, object};
    return spawner;
}

void SpawnDamagePopups::Show(float damage, Vec2 position) {
    if (Instance) Instance->DameDone(engine::to_int(damage), position, false);
}

void SpawnDamagePopups::Show_Harm(float damage, Vec2 position) {
    if (Instance) Instance->SpawnDamagePopup(engine::to_int(damage), position, true, false).Set_Color(kHarmColor);
}

DameLabel& SpawnDamagePopups::SpawnDamagePopup(int damage, Vec2 position, bool direction, bool isCrit) {
    DameLabel& label = _damegeLabelPopupPool.take(position);
    label.Display(damage, position, direction, isCrit);
    return label;
}

float SpawnDamagePopups::Next_Lane() {
    m_Lane = std::fmod(m_Lane + std::numbers::phi_v<float>, 1.f);
    return 2 * m_Lane - 1;
}

void SpawnDamagePopups::ReturnDamageLabelToPool(DameLabel& label) {
    _damegeLabelPopupPool.give_back(label);
}
