#pragma once

#include <limits>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Reuses objects made from one template. Idle ones wait, inactive, under the pool's parent object; beyond
/// `most_idle` of them, what is given back is destroyed instead.
template <class T>
class Pool {
public:
    static constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

    Pool() = default;
    Pool(Template<T> build, Object& parent, std::size_t most_idle = kUnbounded)
        : build_(std::move(build)), parent_(parent), most_idle_(most_idle) {}

    /// An idle object or else a new one, active and at `position`.
    T& take(Vec2 position) {
        while (!idle_.empty() && !idle_.back()) idle_.pop_back();
        if (idle_.empty()) return spawn(build_, *parent_, position);
        T& item = *idle_.back();
        idle_.pop_back();
        item.object().set_position(position);
        item.object().set_active(true);
        return item;
    }

    /// Giving back what is already idle does nothing.
    void give_back(T& item) {
        if (!item.object().active_self()) return;
        item.object().set_active(false);
        if (idle_.size() >= most_idle_) return item.object().destroy();
        if (item.object().parent() != parent_) item.object().set_parent(parent_);
        idle_.push_back(item);
    }

private:
    Template<T> build_;
    Ref<Object> parent_;
    std::vector<Ref<T>> idle_;
    std::size_t most_idle_ = kUnbounded;
};

}  // namespace engine
