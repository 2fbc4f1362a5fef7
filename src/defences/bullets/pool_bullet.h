// Ties something that is not a Bullet_Controller to the bullets' pool service. No template carries one at present.
#pragma once

#include "defences/bullets/spawn_pool_bullet_controller.h"

class Pool_Bullet : public Component {
public:
    void Initialize(float displayDuaration, Spawn_Pool_Bullet_Controller& poolManager) {
        _displayDuaration = displayDuaration;
        _poolManager = poolManager;
    }
    // Puts it there, and ends whatever move it was making.
    void Display(Vec2 objPostition) {
        object().set_local_position(objPostition);
        stop_all_routines();
    }

    Ref<Spawn_Pool_Bullet_Controller> _poolManager;
    float _displayDuaration = 0;
};
