// Walking on the navigation mesh: the surface that holds a scene's mesh, and the agents that cross it.
#pragma once

#include <optional>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Holds a mesh for as long as its object lives. Agents use the surface that was baked last.
class NavSurface : public Component {
public:
    void bake(const WalkGrid& grid);

private:
    friend class Navigation;
    std::optional<NavMesh> mesh_;
};

/// Walks its object to a destination at a constant speed, in game time. Agents do not avoid each other.
class NavAgent : public Component {
public:
    explicit NavAgent(float speed) : speed_(speed) {}

    float speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }

    /// Heads for `goal`, or the nearest point that can be reached, and stops exactly there. Does nothing while the
    /// agent is not running; switching it off forgets the way.
    void set_destination(Vec2 goal);
    /// Heads straight for a nearby point and slides along any wall in between, as a steered figure should.
    void steer_towards(Vec2 point);

    bool has_path() const { return next_ < corners_.size(); }
    /// The point it is walking straight at, or its own position when it has nowhere to go.
    Vec2 next_corner() const { return has_path() ? corners_[next_] : position(); }

private:
    friend class Navigation;

    void on_create() override;
    void on_disable() override { corners_.clear(); }
    void advance(float seconds);

    float speed_;
    std::vector<Vec2> corners_;
    std::size_t next_ = 0;
};

/// Moves every agent once a frame.
class Navigation {
public:
    /// Throws when no surface is baked.
    const NavMesh& mesh() const { return surface_->mesh_.value(); }
    void move_agents();

private:
    friend class NavAgent;
    friend class NavSurface;

    Ref<NavSurface> surface_;
    std::vector<Ref<NavAgent>> agents_;
};

}  // namespace engine
