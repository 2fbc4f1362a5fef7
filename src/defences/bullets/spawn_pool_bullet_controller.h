// The pool of the turrets' bullets.
#pragma once

#include "defences/bullets/bullet_controller.h"
#include "defences/bullets/bullet_pool.h"

class Spawn_Pool_Bullet_Controller : public Bullet_Pool<Spawn_Pool_Bullet_Controller, Bullet_Controller> {
public:
    static constexpr float displayLength = 1;  // seconds a bullet shows after it is taken

    Bullet_Controller& Create_Bullet(Vec2 position) {
        Bullet_Controller& bullet = Bullet_Pool::Create_Bullet(position);
        bullet.Taken_From_Pool(displayLength);
        return bullet;
    }
};
