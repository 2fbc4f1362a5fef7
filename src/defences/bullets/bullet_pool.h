// Base of the scene's services that reuse the bullets of one kind.
#pragma once

#include "engine/scene/pool.h"
#include "foundation/singleton.h"

template <class Service, class Bullet>
class Bullet_Pool : public Singleton<Service> {
public:
    static Service& Build(Object& object) {
        object.set_name("Bullets");
        Service& service = object.add<Service>();
        service.m_Pool = {Bullet::Build, object};
        return service;
    }

    // Shown, at a world position, and as its last flight left it.
    Bullet& Create_Bullet(Vec2 position) { return m_Pool.take(position); }
    // A bullet gives itself back when it ends. Twice is harmless.
    void ReturnDamageLabelToPool(Bullet& bullet) { m_Pool.give_back(bullet); }

private:
    engine::Pool<Bullet> m_Pool;
};
