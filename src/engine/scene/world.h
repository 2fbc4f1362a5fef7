#pragma once

#include <array>

#include "engine/scene/object.h"

namespace engine {

/// Owns every object, runs their start and per-frame hooks, and is the one place where they are destroyed.
class World {
public:
    World();
    ~World();

    std::span<Object* const> roots() const { return roots_; }
    std::size_t object_count() const { return objects_.size(); }
    /// The first object of that name, depth first, active or not.
    Ref<Object> find(std::string_view name) const;

    Object& create(std::string name, Object* parent);

    void run_start_hooks();
    void run_fixed_hooks() { run_tick(Component::kFixedTick, &Component::on_fixed_update); }
    void run_frame_hooks() { run_tick(Component::kFrameTick, &Component::on_update); }
    void run_late_hooks() { run_tick(Component::kLateTick, &Component::on_late_update); }

    /// Destroys what was marked during the frame, and whatever the last hooks of those objects mark.
    void destroy_doomed();

    enum class Sweep { SceneObjects, Everything };
    void destroy_all(Sweep sweep);

private:
    friend class BuildScope;
    friend class Component;
    friend class Object;

    void finish_building();
    void enlist(Component& component);
    void run_tick(Component::Tick tick, void (Component::*hook)());
    void run_destroy_hooks(Object& object);
    void free(Object& object);

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::uint64_t last_id_ = 0;

    int build_depth_ = 0;
    std::vector<Component*> unbuilt_;
    std::size_t unbuilt_claimed_ = 0;   // entries before this belong to a finish_building further up the stack
    std::vector<Component*> affected_;  // a stack of the components whose object is being switched on or off
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, Component::kTickCount> ticking_;
    std::vector<Ref<Object>> doomed_;
};

}  // namespace engine
