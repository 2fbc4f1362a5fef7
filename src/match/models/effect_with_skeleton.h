// A fire explosion of any size, which clears itself away.
#pragma once

#include "foundation/prelude.h"

class Effect_With_Skeleton : public Component {
public:
    static Effect_With_Skeleton& Build(Object& object);

    // `range` is its radius in tiles.
    void Play_Animation_Explosion_Fire(float range);

private:
    Ref<Rig> m_Anim;
    float m_Time_Destroy = 1;
};
