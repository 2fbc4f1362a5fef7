// One damage number: it springs up from a hit, arcs over and drops while it fades, in game time, and then goes back
// to its spawner.
#pragma once

#include "foundation/prelude.h"

class SpawnDamagePopups;

class DameLabel : public Component {
public:
    // The look of every number. A number that is not critical is plain white.
    static constexpr float normalFontSize = 42;
    static constexpr float critFontSize = 52;
    static constexpr Color normalFontColor{};
    static constexpr float startColorFadePercent = 0.8f;
    // For a flight to the left: the top of the arc from the start, and the end from the top. Only the top is turned
    // round for a flight to the right, so that a number always ends by dropping back.
    static constexpr Vec2 hightPointOffset{-1.4f, 1.2f};
    static constexpr Vec2 lowPointOffset{-0.4f, -2};
    // Chance raises the top and the end of each flight by an amount between these two.
    static constexpr float heightVarationMin = 0.2f;
    static constexpr float heightVarationMax = 1.0f;

    static DameLabel& Build(Object& object);

    void Initialize(float displayDuaration, SpawnDamagePopups& poolManager);
    // `direction` true sends it to the left.
    void Display(int damage, Vec2 objPostition, bool direction, bool isCrit);

    static Vec2 CaculateBezierPoint(float progress, Vec2 start, Vec2 control, Vec2 end);

private:
    void on_update() override;
    void OrientCurveBasedOnDirection();

    Ref<WorldText> damageText;
    Ref<SpawnDamagePopups> _poolManager;
    float _displayDuaration = 1;
    bool _direction = true;
    Vec2 _highPointOffsetBasedOnDirection, _dropPointOffsetBasedOnDirection;
    float m_Elapsed = 0;
    Vec2 m_Start, m_Control, m_End;
};
