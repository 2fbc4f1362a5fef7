// The cycle that most monster skills share: ready, in use, cooling down, ready again.
#pragma once

#include "foundation/data/data_info_boss.h"
#include "foundation/prelude.h"

struct Timed_Skill {
    Model_Info_Skill info;
    bool is_Active = false;  // stays set through the cooldown
    bool is_CD = false;

    bool Is_Ready() const { return !is_Active && !is_CD; }
    bool Is_In_Use() const { return is_Active && !is_CD; }

    // Puts it in use for `seconds`, after which `on_End` runs and the cooldown begins. A skill that is in use when the
    // night ends stays in use. `boss` must hold this.
    void Start(Component& boss, float seconds, Action on_End = {});

private:
    Tween m_Timer;
};
