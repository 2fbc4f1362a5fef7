#include "defences/numbers/spawn_damage_popups.h"

#include <cmath>
#include <numbers>

#include "defences/numbers/dame_label.h"

SpawnDamagePopups& SpawnDamagePopups::Build(Object& object) {
    object.set_name("SpawnDamagePopups");
    auto& spawner = object.add<SpawnDamagePopups>();
    const auto build = [&spawner](Object& number) -> DameLabel& {
        DameLabel& label = DameLabel::Build(number);
        label.Initialize(displayLength, spawner);
        return label;
    };
    spawner._damegeLabelPopupPool = {build, object};
    return spawner;
}

void SpawnDamagePopups::Show(float damage, Vec2 position) {
    if (Instance) Instance->DameDone(engine::to_int(damage), position, false);
}

void SpawnDamagePopups::SpawnDamagePopup(int damage, Vec2 position, bool direction, bool isCrit) {
    _damegeLabelPopupPool.take(position).Display(damage, position, direction, isCrit);
}

// Steps of the golden section from a random start: every share is as likely as any other, and no two of the last few
// come close.
float SpawnDamagePopups::Next_Height_Share() {
    m_Height_Share = std::fmod(m_Height_Share + std::numbers::phi_v<float>, 1.f);
    return m_Height_Share;
}

void SpawnDamagePopups::ReturnDamageLabelToPool(DameLabel& label) {
    _damegeLabelPopupPool.give_back(label);
}
