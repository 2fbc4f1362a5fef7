/*
 * Tracks which colliders touch, using a Box2D dynamic tree for the rough search and Box2D's shape
 * test for the exact answer. Switching on or moving a collider merely puts it on two lists: one
 * for its box in the tree, which is brought up to date before a search, and one for its contacts,
 * which wait for raise_trigger_events. That call compares old contacts with new ones, queues the
 * differences as events and then emits them. Searches share one result buffer, so a result lasts
 * until the next search.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <variant>

#include "engine/core/log.h"

namespace engine {
namespace {

b2Vec2 to_box2d(Vec2 v) {
    return {v.x, v.y};
}

bool contains(const std::vector<Collider*>& list, const Collider* collider) {
    return std::ranges::find(list, collider) != list.end();
}

}  // namespace

/// A circle or a box, placed in the world.
class Physics::Shape {
public:
    Shape(Vec2 center, float radius) : place_(to_box2d(center), b2Rot(0)) {
        shape_.emplace<b2CircleShape>().m_radius = radius;
    }

    // `right` is the box's own x axis in the world, and its length does not matter: {1, 0} gives
    // an angle of 0, {0, 2} a quarter turn.
    Shape(Vec2 center, Vec2 size, Vec2 right) : place_(to_box2d(center), b2Rot(std::atan2(right.y, right.x))) {
        b2PolygonShape& box = shape_.emplace<b2PolygonShape>();
        box.SetAsBox(size.x / 2, size.y / 2);
        box.m_radius = 0;  // no skin: a box is exactly as large as it says
    }

    b2AABB bounds() const {
        b2AABB box;
        shape().ComputeAABB(&box, place_, 0);
        return box;
    }

    bool overlaps(const Shape& other) const {
        return b2TestOverlap(&shape(), 0, &other.shape(), 0, place_, other.place_);
    }

private:
    const b2Shape& shape() const {
        return std::visit([](const b2Shape& held) -> const b2Shape& { return held; }, shape_);
    }

    std::variant<b2CircleShape, b2PolygonShape> shape_;
    b2Transform place_;
};

Physics::Physics() : tree_(std::make_unique<b2DynamicTree>()) {}
Physics::~Physics() = default;

// The lengths of the transform's axes are its scale. A circle stays round under uneven scale by
// taking the larger side: radius 1 is stored as size 2 x 2, a scale of 3 by 1 makes that 6 x 2,
// and the radius becomes 3.
Physics::Shape Physics::shape_of(const Collider& collider) {
    const Affine& world = collider.object().world_transform();
    const Vec2 size = collider.size_ * Vec2{glm::length(world.x), glm::length(world.y)};
    const Vec2 center = world * collider.offset_;
    return collider.round_ ? Shape(center, std::max(size.x, size.y) / 2) : Shape(center, size, world.x);
}

void Physics::add(Collider& collider) {
    collider.proxy_ = tree_->CreateProxy(shape_of(collider).bounds(), &collider);
    note_move(collider);
}

void Physics::remove(Collider& collider) {
    tree_->DestroyProxy(std::exchange(collider.proxy_, b2_nullNode));
    // Contacts are held on both sides as plain pointers, so each partner has to drop this collider
    // here. The exits wait in the queue until the next raise_trigger_events.
    for (Collider* other : collider.contacts_) {
        std::erase(other->contacts_, &collider);
        queue_events(collider, *other, false);
    }
    collider.contacts_.clear();
}

// The flags keep a collider from being listed twice however often it moves. There are two because
// a query in mid-step empties the first list, while the contacts still have to be looked at later.
void Physics::note_move(Collider& collider) {
    if (!std::exchange(collider.stale_, true)) stale_.push_back(collider);
    if (!std::exchange(collider.changed_, true)) changed_.push_back(collider);
}

void Physics::refresh_tree() {
    for (const Ref<Collider>& collider : stale_) {
        if (!collider) continue;
        // Cleared even for a collider that has been switched off, or its next note_move would not
        // list it again.
        collider->stale_ = false;
        if (collider->proxy_ != b2_nullNode)
            tree_->MoveProxy(collider->proxy_, shape_of(*collider).bounds(), b2Vec2_zero);
    }
    stale_.clear();
}

template <class Wanted>
void Physics::find_overlaps(const Shape& shape, Wanted wanted) {
    // The tree keeps its boxes larger than asked for and compares only boxes, so each candidate
    // still needs the exact shape test. Returning true keeps the search going.
    struct Search {
        Physics& physics;
        const Shape& shape;
        Wanted wanted;

        bool QueryCallback(int proxy) {
            auto* candidate = static_cast<Collider*>(physics.tree_->GetUserData(proxy));
            if (wanted(*candidate) && shape.overlaps(shape_of(*candidate))) physics.found_.push_back(candidate);
            return true;
        }
    } search{*this, shape, wanted};

    found_.clear();
    tree_->Query(&search, shape.bounds());
    // The tree reports in an order that depends on its layout; sorting by id makes results and
    // events repeatable.
    std::ranges::sort(found_, {}, [](const Collider* found) { return found->object().id(); });
}

Hits Physics::overlap(const Collider::Circle& circle, LayerMask layers) {
    return overlap(Shape(circle.offset, circle.radius), layers);
}

Hits Physics::overlap(const Collider::Box& box, LayerMask layers) {
    return overlap(Shape(box.offset, box.size, {1, 0}), layers);
}

Hits Physics::overlap(const Shape& shape, LayerMask layers) {
    refresh_tree();
    find_overlaps(shape, [&](const Collider& other) { return layers & mask_of(other.object().layer()); });
    return {found_.begin(), found_.end()};
}

// Colliders on the same object are left out, which also rules out the collider itself. With
// contacts {A, B} and found {B, C}, A gets an exit, C an enter and B nothing. The partner's list
// is changed at the same time, so when the partner is looked at in the same round the pair is
// already known and raises nothing twice.
void Physics::update_contacts(Collider& collider) {
    find_overlaps(shape_of(collider), [&](const Collider& other) {
        return &other.object() != &collider.object() && (collider.detects(other) || other.detects(collider));
    });
    for (Collider* other : collider.contacts_) {
        if (contains(found_, other)) continue;
        std::erase(other->contacts_, &collider);
        queue_events(collider, *other, false);
    }
    for (Collider* other : found_) {
        if (contains(collider.contacts_, other)) continue;
        other->contacts_.push_back(&collider);
        queue_events(collider, *other, true);
    }
    collider.contacts_ = found_;
}

// A pair is kept when either side detects the other, but only a side that detects is told.
void Physics::queue_events(Collider& a, Collider& b, bool enter) {
    if (a.detects(b)) events_.push_back({a, b, enter});
    if (b.detects(a)) events_.push_back({b, a, enter});
}

void Physics::raise_trigger_events() {
    refresh_tree();
    for (const Ref<Collider>& collider : changed_) {
        if (!collider) continue;
        collider->changed_ = false;
        if (collider->running()) update_contacts(*collider);
    }
    changed_.clear();

    // Handlers may move colliders or switch them off, which queues new events. Those land in the
    // other vector and wait for the next call, so the one being walked does not change.
    events_now_.swap(events_);
    for (const Event& event : events_now_) {
        if (!event.listener || !event.other) continue;
        // An earlier handler may have switched one of the two off.
        if (event.enter && !contains(event.listener->contacts_, event.other.get())) continue;
        guarded("Trigger: ",
                [&] { (event.enter ? event.listener->entered : event.listener->exited).emit(*event.other); });
    }
    events_now_.clear();
}

}  // namespace engine
