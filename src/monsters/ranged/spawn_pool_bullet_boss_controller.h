// The pool of the ranged monsters' bullets.
#pragma once

#include "defences/bullets/bullet_pool.h"
#include "monsters/ranged/bullet_controller_boss.h"

class Spawn_Pool_Bullet_Boss_Controller
    : public Bullet_Pool<Spawn_Pool_Bullet_Boss_Controller, Bullet_Controller_Boss> {};
