/*
 * Builds a rig on an inactive object, which Play_Anim turns on and sets looping. The loop has no
 * end of its own, so whoever shows the shield must also hide it.
 */
#include "match/models/anim_shied_safeguard.h"

#include "engine/animation/rig.h"
#include "match/layers.h"

Anim_Shied_Safeguard& Anim_Shied_Safeguard::Build(Object& object) {
    object.set_name("Anim_Shied_Safeguard");
    object.set_active(false);
    auto& self = object.add<Anim_Shied_Safeguard>();
    self.m_Anim_Shield_Safeguard = object.add<Rig>("shield");
    self.m_Anim_Shield_Safeguard->set_sorting_order(Order::kEffect);
    return self;
}

void Anim_Shied_Safeguard::Play_Anim() {
    object().set_active(true);
    m_Anim_Shield_Safeguard->play("loop", true);
}
