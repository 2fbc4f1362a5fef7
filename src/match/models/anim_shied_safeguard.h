// The shield that Safeguard raises over a door.
#pragma once

#include "foundation/prelude.h"

class Anim_Shied_Safeguard : public Component {
public:
    // It starts hidden.
    static Anim_Shied_Safeguard& Build(Object& object);

    void Play_Anim();

private:
    Ref<Rig> m_Anim_Shield_Safeguard;
};
