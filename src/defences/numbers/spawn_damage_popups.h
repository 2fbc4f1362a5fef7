// Hands out the numbers that rise from a hit, from a pool.
#pragma once

#include "engine/scene/pool.h"
#include "foundation/singleton.h"

class DameLabel;

class SpawnDamagePopups : public Singleton<SpawnDamagePopups> {
public:
    static constexpr float displayLength = 1;  // seconds
    // Idle numbers kept for the next hits; one given back beyond them is destroyed.
    static constexpr std::size_t kMostKept = 10'000;

    static SpawnDamagePopups& Build(Object& object);

    // What every hit shows: `damage` truncated, white, arcing to the right; nothing while there is no spawner.
    static void Show(float damage, Vec2 position);

    void SpawnDamagePopup(int damage, Vec2 position, bool direction, bool isCrit);
    void DameDone(int damage, Vec2 position, bool isCrit) { SpawnDamagePopup(damage, position, false, isCrit); }
    void ReturnDamageLabelToPool(DameLabel& label);

private:
    engine::Pool<DameLabel> _damegeLabelPopupPool;
};
