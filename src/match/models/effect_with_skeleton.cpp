/*
 * Plays a fire clip once on a child rig, then destroys the whole object, child included, after a
 * fixed delay.
 */
#include "match/models/effect_with_skeleton.h"

#include "engine/animation/rig.h"
#include "match/layers.h"

Effect_With_Skeleton& Effect_With_Skeleton::Build(Object& object) {
    object.set_name("Effect_With_Skeleton");
    auto& self = object.add<Effect_With_Skeleton>();
    self.m_Anim = object.add_child("Explosion").add<Rig>("fire-explosion");
    self.m_Anim->set_sorting_order(Order::kEffect);
    return self;
}

void Effect_With_Skeleton::Play_Animation_Explosion_Fire(float range) {
    // Doubling turns the radius into a width: a range of 1.5 gives a scale of 3.
    m_Anim->object().set_scale(2 * range);
    m_Anim->play("explode", false);
    object().destroy_after(m_Time_Destroy);
}
