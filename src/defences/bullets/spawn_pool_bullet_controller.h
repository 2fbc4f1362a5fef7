// The pool of the turrets' bullets.
#pragma once

#include "defences/bullets/bullet_controller.h"
#include "defences/bullets/bullet_pool.h"

class Spawn_Pool_Bullet_Controller : public Bullet_Pool<Spawn_Pool_Bullet_Controller, Bullet_Controller> {};
