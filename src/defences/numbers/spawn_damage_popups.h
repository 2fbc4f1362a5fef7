// Hands out the numbers that rise from a hit, from a pool.
#pragma once

#include "engine/scene/pool.h"
#include "foundation/singleton.h"

class DameLabel;

class SpawnDamagePopups : public Singleton<SpawnDamagePopups> {
public:
    static constexpr float displayLength = 1;  // seconds

    static SpawnDamagePopups& Build(Object& object);

    // What every hit shows: `damage` truncated, white, arcing to the right; nothing while there is no spawner.
    static void Show(float damage, Vec2 position);

    void SpawnDamagePopup(int damage, Vec2 position, bool direction, bool isCrit);
    void DameDone(int damage, Vec2 position, bool isCrit) { SpawnDamagePopup(damage, position, false, isCrit); }
    void ReturnDamageLabelToPool(DameLabel& label);

    // How far up its range chance lifts the next number, from 0 to 1. Each share on its own is as likely anywhere,
    // but the next few always stand well apart, so that numbers rising from one spot at once do not cover each other.
    float Next_Height_Share();

private:
    engine::Pool<DameLabel> _damegeLabelPopupPool;
    float m_Height_Share = engine::cosmetic_random().range(0.f, 1.f);
};
