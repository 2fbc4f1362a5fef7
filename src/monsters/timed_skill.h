// The cycle that most monster skills share: ready, in use, cooling down, ready again.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

class Base_Boss;

struct Timed_Skill {
    using Step = void (Base_Boss::*)();

    explicit Timed_Skill(Type_Skill_Boss skill) : kind(skill) {}

    Type_Skill_Boss kind;
    bool is_Active = false;  // stays set through the cooldown
    bool is_CD = false;

    bool Is_Ready() const { return !is_Active && !is_CD; }
    bool Is_In_Use() const { return is_Active && !is_CD; }

    // Puts it in use for as long as the table says, after which `on_End` runs. `boss` must hold this.
    void Start(Base_Boss& boss, Step on_End);
    void Start_For(Base_Boss& boss, float seconds, Step on_End);
    // False once the night has ended: a skill that is in use then stays in use.
    bool Cool_Down(Base_Boss& boss, Step on_Ready);
    void Set_Ready() { is_Active = is_CD = false; }

private:
    void Schedule(Base_Boss& boss, float seconds, Step step);

    Tween m_Timer;
};
