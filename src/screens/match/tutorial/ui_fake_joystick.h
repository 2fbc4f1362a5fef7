// The tutorial's hand, which shows which way to drag: to the door of the tutorial room, and from inside it to the bed.
#pragma once

#include "foundation/prelude.h"

class UI_Fake_Joystick : public Component {
public:
    static UI_Fake_Joystick& Build(Object& object);

    // In degrees, of the line from `a` to `b`.
    static float Get_Angle(Vec2 a, Vec2 b);

    void Set_Target_Move(Ref<Object> target, Vec2 pos);
    void Hide() { object().set_active(false); }

private:
    void on_enable() override { Play_Anim_Hand(); }
    void on_disable() override { m_Next_Aim.kill(); }

    void Play_Anim_Hand();
    void Aim_Again_After(float seconds);

    Ref<Object> m_Hand, m_Rec_Layout_Hand;
    Ref<Object> m_Target_Move;
    Vec2 pos_Temp;
    Tween m_Next_Aim;
};
