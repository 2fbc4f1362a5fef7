// Eilif's vines, which climb a door or a monster and then sway.
#pragma once

#include "foundation/prelude.h"

class Anim_Day_Leo : public Component {
public:
    // Both start hidden.
    static Anim_Day_Leo& Build_On_Door(Object& object);
    static Anim_Day_Leo& Build_On_Monster(Object& object);

    void Play_Anim();

private:
    static Anim_Day_Leo& Build(Object& object, std::string_view rig, int order);

    void on_disable() override { m_Tween_Delay_To_Idle.kill(); }

    Ref<Rig> m_Anim_Day_Leo;
    Tween m_Tween_Delay_To_Idle;
};
