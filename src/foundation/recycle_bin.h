// The match scene's parent for whatever must not follow its maker: effects, bullets, monsters and floating rewards.
#pragma once

#include "foundation/singleton.h"

class Recycle_Bin : public Singleton<Recycle_Bin> {
public:
    void On_Restart() { object().destroy_children(); }
};
