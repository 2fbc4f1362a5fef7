// One damage number: it springs up from a hit, arcs over and fades, in game time, and then goes back to its spawner.
#pragma once

#include "foundation/prelude.h"

class SpawnDamagePopups;

class DameLabel : public Component {
public:
    static DameLabel& Build(Object& object);

    void Initialize(float displayDuaration, SpawnDamagePopups& poolManager);
    void Display(int damage, Vec2 objPostition, bool direction, bool isCrit);
    // Until the next display.
    void Set_Color(Color color);

    static Vec2 CaculateBezierPoint(float progress, Vec2 start, Vec2 control, Vec2 end);

private:
    void on_update() override;
    void OrientCurveBasedOnDirection(bool direction);

    Ref<WorldText> damageText;
    Ref<SpawnDamagePopups> _poolManager;
    float _displayDuaration = 1;
    float m_Elapsed = 0;
    Vec2 m_Start, m_Control, m_End;
};
