/*
 * Creates objects, runs their components' hooks and destroys them in stages. Hooks may add work
 * while a list is being walked, so the loops go by index: finish_building releases newly built
 * components, enlist puts components on the start and tick lists, and run_start_hooks and run_tick
 * walk those. Destruction goes through doomed_, which destroy_doomed empties.
 */
#include "engine/scene/world.h"

#include "engine/application.h"

namespace engine {

World::World() = default;
World::~World() = default;

Ref<Object> World::find(std::string_view name) const {
    for (Object* root : roots_) {
        if (root->name() == name) return root;
        if (const Ref<Object> below = root->find(name)) return below;
    }
    return {};
}

Object& World::create(std::string name, Object* parent) {
    Object& object = *objects_.emplace_back(new Object(std::move(name), ++last_id_));
    object.storage_index_ = objects_.size() - 1;
    object.active_ = !parent || parent->active_;
    object.link(parent);
    return object;
}

void World::finish_building() {
    // A hook reached through refresh may build more and come back here. If the outer call has
    // claimed 3 entries and 2 are added, the inner call handles entries 3 and 4 and cuts the list
    // back to 3 before the outer one goes on.
    const std::size_t first = std::exchange(unbuilt_claimed_, unbuilt_.size());
    const std::size_t end = unbuilt_.size();
    // All are released first: a hook that activates an object made later in the same template must reach its hooks.
    for (std::size_t i = first; i < end; ++i) unbuilt_[i]->building_ = false;
    for (std::size_t i = first; i < end; ++i) unbuilt_[i]->refresh();
    unbuilt_.resize(first);
    unbuilt_claimed_ = first;
}

void World::enlist(Component& component) {
    if (!component.started_) unstarted_.push_back(component);
    for (int tick = 0; tick < Component::kTickCount; ++tick) {
        if (component.ticks_ & ~component.listed_ticks_ & 1 << tick) ticking_[tick].push_back(component);
    }
    component.listed_ticks_ = component.ticks_;
}

void World::run_start_hooks() {
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        // Setting started_ before the hook lets a component that is listed twice start only once.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        component->run_hook(&Component::on_start);
    }
    unstarted_.clear();
}

void World::run_tick(Component::Tick tick, void (Component::*hook)()) {
    std::vector<Ref<Component>>& list = ticking_[tick];
    std::erase_if(list, [tick](const Ref<Component>& component) {
        if (component && !component->running_) component->listed_ticks_ &= ~(1 << tick);
        return !component || !component->running_;
    });
    const bool held = app().held();
    // The count is fixed, so components enlisted by a hook wait for the next pass. An earlier hook
    // may have switched a component off, hence the second test of running_.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        if (component.running_ && component.started_ && (!held || component.runs_while_held()))
            component.run_hook(hook);
    }
}

// Objects that go together are all disabled, then all told, then all freed, so their last hooks can still use each
// other.
void World::destroy_doomed() {
    // Disabling goes before the next telling: if A's hook dooms C while B waits, C is disabled
    // first, then B and C are told.
    for (std::size_t disabled = 0, told = 0; told < doomed_.size();) {
        const bool disabling = disabled < doomed_.size();
        Object& object = *doomed_[disabling ? disabled++ : told++];
        if (disabling) {
            object.dying_ = true;
            object.refresh_activity();
        } else {
            run_destroy_hooks(object);
        }
    }
    for (const Ref<Object>& object : doomed_) {
        // Freeing a parent takes its children along, so a child that was doomed as well may be
        // gone by now.
        if (!object) continue;
        object->unlink();
        free(*object);
    }
    doomed_.clear();
}

void World::run_destroy_hooks(Object& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (std::exchange(component.created_, false)) component.run_hook(&Component::on_destroy);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) run_destroy_hooks(*object.children_[i]);
}

void World::free(Object& object) {
    for (Object* child : std::exchange(object.children_, {})) free(*child);
    // Read only after the children are freed: each removal moves the last object into the gap, and
    // that may have been this one.
    const std::size_t index = object.storage_index_;
    std::swap(objects_[index], objects_.back());
    objects_[index]->storage_index_ = index;
    objects_.pop_back();
}

void World::destroy_all(Sweep sweep) {
    // The last hooks may make new objects, so sweep until a pass finds nothing.
    while (true) {
        for (Object* root : roots_) {
            if (sweep == Sweep::Everything || !root->persistent_) root->destroy();
        }
        if (doomed_.empty()) return;
        destroy_doomed();
    }
}

}  // namespace engine
