// Trigger shapes and overlap queries. Nothing is ever pushed: colliders only report what they touch.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace engine {

/// A circle or a box on its object's layer. It follows the object's transform, and takes part while it is running.
class Collider : public Component {
public:
    struct Circle {
        float radius;
        Vec2 offset;
    };
    struct Box {
        Vec2 size;
        Vec2 offset;
    };

    /// It raises its signals for colliders on the layers in `detects`; by default it is only there to be found.
    explicit Collider(Circle circle, LayerMask detects = 0)
        : size_(circle.radius * 2), offset_(circle.offset), detects_(detects), round_(true) {}
    explicit Collider(Box box, LayerMask detects = 0) : size_(box.size), offset_(box.offset), detects_(detects) {}

    float radius() const { return size_.x / 2; }
    void set_radius(float radius);

    /// Raised after a fixed step, also between two colliders that never move. Switching either one off and on makes
    /// them meet afresh. No exit is raised for a collider that has been destroyed.
    Signal<Collider&> entered;
    Signal<Collider&> exited;

private:
    friend class Physics;

    void on_enable() override;
    void on_disable() override;
    void on_moved() override;

    bool detects(const Collider& other) const { return detects_ & mask_of(other.object().layer()); }

    Vec2 size_;
    Vec2 offset_;
    LayerMask detects_;
    bool round_ = false;

    int proxy_ = -1;        // its place in the tree, while running
    bool stale_ = false;    // the tree has not heard of its last move
    bool changed_ = false;  // its contacts have not been looked at since
    std::vector<Collider*> contacts_;
};

/// What a query found, oldest object first.
using Hits = std::vector<Ref<Collider>>;

Hits overlap_circle(Vec2 center, float radius, LayerMask layers = kAllLayers);
Hits overlap_box(Vec2 center, Vec2 size, LayerMask layers = kAllLayers);
/// Of the colliders under `point`, the one whose object is nearest to it.
Ref<Collider> collider_at(Vec2 point, LayerMask layers = kAllLayers);

}  // namespace engine
