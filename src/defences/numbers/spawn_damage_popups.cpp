/*
 * Turns a hit into a flying number: the pool lends a label, Display launches it, and the label
 * gives itself back when its time is up.
 */
#include "defences/numbers/spawn_damage_popups.h"

#include "defences/numbers/dame_label.h"

SpawnDamagePopups& SpawnDamagePopups::Build(Object& object) {
    object.set_name("SpawnDamagePopups");
    auto& spawner = object.add<SpawnDamagePopups>();
    const auto build = [&spawner](Object& number) -> DameLabel& {
        DameLabel& label = DameLabel::Build(number);
        // Done once for each label built; Display resets the rest of the flight on every reuse,
        // but not these two.
        label.Initialize(displayLength, spawner);
        return label;
    };
    spawner._damegeLabelPopupPool = {build, object, kMostKept};
    return spawner;
}

void SpawnDamagePopups::Show(float damage, Vec2 position) {
    if (Instance) Instance->DameDone(engine::to_int(damage), position, false);
}

void SpawnDamagePopups::SpawnDamagePopup(int damage, Vec2 position, bool direction, bool isCrit) {
    _damegeLabelPopupPool.take(position).Display(damage, position, direction, isCrit);
}

void SpawnDamagePopups::ReturnDamageLabelToPool(DameLabel& label) {
    _damegeLabelPopupPool.give_back(label);
}
