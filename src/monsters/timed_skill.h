// The cycle that most monster skills share: ready, in use, cooling down, ready again.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/prelude.h"

struct Timed_Skill {
    explicit Timed_Skill(Type_Skill_Boss skill) : kind(skill) {}

    Type_Skill_Boss kind;
    bool is_Active = false;  // stays set through the cooldown
    bool is_CD = false;

    bool Is_Ready() const { return !is_Active && !is_CD; }
    bool Is_In_Use() const { return is_Active && !is_CD; }

    // Puts it in use for as long as the table says, after which `on_End` runs and the cooldown begins. A skill that is in use when the
    // night ends stays in use. `boss` must hold this.
    void Start(Component& boss, Action on_End = {});
    void Start_For(Component& boss, float seconds, Action on_End);

private:
    Tween m_Timer;
};
