/*
 * Plans paths over the mesh baked last and walks agents along them. Setting a destination refills
 * the corners and resets the index of the next one, which the frame's move then carries forward. A
 * surface must be baked first.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/application.h"
#include "engine/scene/object.h"

namespace engine {

void NavSurface::bake(const WalkGrid& grid) {
    mesh_.emplace(grid);
    app().state<Navigation>().surface_ = *this;
}

void NavAgent::on_create() {
    app().state<Navigation>().agents_.push_back(*this);
}

void NavAgent::set_destination(Vec2 goal) {
    if (!running()) return;
    app().state<Navigation>().mesh().find_path(position(), goal, corners_);
    next_ = 0;
}

void NavAgent::steer_towards(Vec2 point) {
    // A push that only just misses a doorway is led into it; any longer way round would feel like losing control.
    constexpr float kLongestDetour = 1.6f;
    set_destination(point);
    float length = 0;
    for (Vec2 from = position(); const Vec2& corner : corners_)
        length += glm::distance(std::exchange(from, corner), corner);
    // With the point 1 away, a path of 1.5 is kept, but one of 2 gives way to a slide.
    if (length > kLongestDetour * glm::distance(position(), point)) {
        set_destination(app().state<Navigation>().mesh().slide(position(), point));
    }
}

void NavAgent::advance(float seconds) {
    Vec2 place = position();
    // With gaps of 2 and 4, a stride of 5 passes the first corner and spends the remaining 3
    // towards the second, which stays next.
    for (float stride = speed_ * seconds; has_path(); ++next_) {
        const float gap = glm::distance(place, corners_[next_]);
        place = move_towards(place, corners_[next_], stride);
        if (gap > stride) break;
        stride -= gap;
    }
    object().set_position(place);
}

void Navigation::move_agents() {
    erase_dead(agents_);
    for (const Ref<NavAgent>& agent : agents_) {
        if (agent->has_path()) agent->advance(clock().delta());
    }
}

}  // namespace engine
