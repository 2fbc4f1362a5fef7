/*
 * Holds an icon on a target by copying its position at each Loop_Update, one step above the
 * sorting order passed in.
 */
#include "match/models/ammor_follow.h"

#include "engine/graphics/sprite_renderer.h"
#include "match/layers.h"

Ammor_Follow& Ammor_Follow::Build(Object& object) {
    object.set_name("Ammor_Follow");
    auto& self = object.add<Ammor_Follow>();
    self.m_Ammor_Icon = object.add<SpriteRenderer>(engine::sprite("marks/armour"), Order::kFigure + 1);
    return self;
}

void Ammor_Follow::Loop_Update(int order_In_Layer) {
    // Without a target the icon keeps its last place and order.
    if (!m_Target_Follow) return;
    object().set_position(m_Target_Follow->position());
    m_Ammor_Icon->set_sorting_order(order_In_Layer + 1);
}
