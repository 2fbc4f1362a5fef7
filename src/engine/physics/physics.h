#pragma once

#include <memory>

#include "engine/physics/collider.h"

class b2DynamicTree;

namespace engine {

/// Keeps the running colliders in a tree and finds their contacts. Only colliders that moved or were switched on are
/// looked at, so still ones cost nothing.
class Physics {
public:
    Physics();
    ~Physics();

    void add(Collider& collider);
    void remove(Collider& collider);
    void note_move(Collider& collider);

    /// The shape's offset is its world position.
    Hits overlap(const Collider::Circle& circle, LayerMask layers);
    Hits overlap(const Collider::Box& box, LayerMask layers);

    void raise_trigger_events();

private:
    class Shape;

    struct Event {
        Ref<Collider> listener, other;
        bool enter;
    };

    static Shape shape_of(const Collider& collider);
    Hits overlap(const Shape& shape, LayerMask layers);
    template <class Wanted>
    void find_overlaps(const Shape& shape, Wanted wanted);
    void refresh_tree();
    void update_contacts(Collider& collider);
    void queue_events(Collider& a, Collider& b, bool enter);

    std::unique_ptr<b2DynamicTree> tree_;
    std::vector<Ref<Collider>> stale_, changed_;
    std::vector<Collider*> found_;
    std::vector<Event> events_, events_now_;
};

}  // namespace engine
