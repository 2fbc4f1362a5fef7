// Hands out the numbers that rise from a hit, from a pool.
#pragma once

#include "engine/scene/pool.h"
#include "foundation/singleton.h"

class DameLabel;

class SpawnDamagePopups : public Singleton<SpawnDamagePopups> {
public:
    static SpawnDamagePopups& Build(Object& object);

    // The usual call: `damage` is truncated, and nothing shows while there is no spawner.
    static void Show(float damage, Vec2 position);

    // A number arcs to the left when `direction` is true, and otherwise to the right.
    void SpawnDamagePopup(int damage, Vec2 position, bool direction, bool isCrit);
    void DameDone(int damage, Vec2 position, bool isCrit) { SpawnDamagePopup(damage, position, false, isCrit); }
    void ReturnDamageLabelToPool(DameLabel& label);

private:
    engine::Pool<DameLabel> _damegeLabelPopupPool;
};
