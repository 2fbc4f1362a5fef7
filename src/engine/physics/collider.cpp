/*
 * Hands a collider's own changes on to the application's Physics state and wraps its overlap
 * queries as free functions. Moves matter only while running, since enabling measures the shape
 * anew.
 */
#include "engine/physics/collider.h"

#include "engine/application.h"
#include "engine/physics/physics.h"

namespace engine {

void Collider::set_radius(float radius) {
    size_ = Vec2{radius * 2};
    on_moved();
}

void Collider::on_enable() {
    app().state<Physics>().add(*this);
}

void Collider::on_disable() {
    app().state<Physics>().remove(*this);
}

void Collider::on_moved() {
    if (running()) app().state<Physics>().note_move(*this);
}

Hits overlap_circle(Vec2 center, float radius, LayerMask layers) {
    return app().state<Physics>().overlap(Collider::Circle{radius, center}, layers);
}

Hits overlap_box(Vec2 center, Vec2 size, LayerMask layers) {
    return app().state<Physics>().overlap(Collider::Box{size, center}, layers);
}

// A circle of radius 0 tests the bare point. Hits come oldest object first and min_element keeps
// the first of equals, so a tie goes to the oldest; no hit gives null.
Ref<Collider> collider_at(Vec2 point, LayerMask layers) {
    const Hits hits = overlap_circle(point, 0, layers);
    const auto nearest = std::ranges::min_element(
        hits, {}, [&](const Ref<Collider>& hit) { return distance_squared(hit->position(), point); });
    return nearest == hits.end() ? nullptr : *nearest;
}

}  // namespace engine
