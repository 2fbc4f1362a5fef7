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
    // The same in red, for what the defenders suffer.
    static void Show_Harm(float damage, Vec2 position);

    // A number arcs to the left when `direction` is true, and otherwise to the right.
    DameLabel& SpawnDamagePopup(int damage, Vec2 position, bool direction, bool isCrit);
    void DameDone(int damage, Vec2 position, bool isCrit) { SpawnDamagePopup(damage, position, false, isCrit); }
    void ReturnDamageLabelToPool(DameLabel& label);
    // From -1 to 1, and always well apart from the last few, so that numbers from one spot fan out.
    float Next_Lane();

private:
    engine::Pool<DameLabel> _damegeLabelPopupPool;
    float m_Lane = 0;
};
