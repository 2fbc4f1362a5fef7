/*
 * Keeps the scene tree consistent while objects are switched, moved, re-parented and given
 * components. Changes of activity spread down the tree first and run hooks afterwards, whereas
 * world transforms are only marked stale and worked out when next read. Destruction is merely
 * queued with the World, and new components wait in its list until the outermost build scope
 * closes.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/scene/world.h"

namespace engine {

Object::~Object() = default;

void Object::set_active(bool active) {
    if (active == active_self_) return;
    active_self_ = active;
    if (parent_) parent_->notify(&Component::on_children_changed);
    refresh_activity();
}

// Every flag is settled before any hook runs, so a hook sees the whole tree in its new state and may change it again.
void Object::refresh_activity() {
    // The World's one list serves as a stack. A hook that changes activity again appends its own
    // entries behind these and trims them off before returning. Indices are used because such an
    // append may move the storage.
    std::vector<Component*>& affected = app().world().affected_;
    const std::size_t first = affected.size();
    spread_activity(affected);
    const std::size_t end = affected.size();
    for (std::size_t i = first; i < end; ++i) affected[i]->refresh();
    affected.resize(first);
}

void Object::spread_activity(std::vector<Component*>& affected) {
    const bool active = active_self_ && !dying_ && (!parent_ || parent_->active_);
    // An unchanged object ends the descent, since those below it depend on nothing above but its
    // activity.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        if (!active) component->stop_all_routines();
        affected.push_back(component.get());
    }
    for (Object* below : children_) below->spread_activity(affected);
}

void Object::destroy() {
    // The flag keeps an object from being queued twice, however often this is called.
    if (!std::exchange(doomed_, true)) app().world().doomed_.push_back(*this);
}

void Object::destroy_after(float seconds) {
    tween::delay(*this, seconds, [this] { destroy(); });
}

void Object::destroy_children() {
    // Only queues the children, so the list being walked does not change.
    for (Object* below : children_) below->destroy();
}

Object& Object::add_child(std::string name, Vec2 local_position) {
    Object& added = create_object(std::move(name), this);
    added.local_position_ = local_position;
    return added;
}

Ref<Object> Object::find(std::string_view name) const {
    for (Object* below : children_) {
        if (below->name_ == name) return below;
        if (const Ref<Object> deeper = below->find(name)) return deeper;
    }
    return {};
}

bool Object::is_below(const Object& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->is_below(ancestor));
}

void Object::set_parent(Ref<Object> parent, Keep keep) {
    // Putting an object below itself would close a loop, and every walk up or down the tree would
    // then never end.
    if (parent && (parent.get() == this || parent->is_below(*this))) {
        throw std::logic_error("'" + name_ + "' cannot be put below itself");
    }
    // Read while the old parent is still linked; afterwards the same local position would mean
    // another place.
    const Vec2 world_position = position();
    unlink();
    link(parent.get());
    mark_moved();
    if (keep == Keep::WorldPosition) set_position(world_position);
    notify_tree(&Component::on_parent_changed);
    refresh_activity();
}

std::vector<Object*>& Object::siblings() const {
    return parent_ ? parent_->children_ : app().world().roots_;
}

void Object::link(Object* parent) {
    parent_ = parent;
    siblings().push_back(this);
    if (parent_) parent_->notify(&Component::on_children_changed);
}

void Object::unlink() {
    // Relies on the parent still being the old one, which selects the list to erase from. The
    // pointer is replaced only by link.
    std::erase(siblings(), this);
    if (parent_) parent_->notify(&Component::on_children_changed);
}

int Object::sibling_index() const {
    const std::vector<Object*>& list = siblings();
    return static_cast<int>(std::ranges::find(list, this) - list.begin());
}

void Object::set_sibling_index(int index) {
    std::vector<Object*>& list = siblings();
    std::erase(list, this);
    // The clamp comes after the erase, so the list is one shorter. Of three siblings two remain,
    // and an index of 5 becomes 2, the end.
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
    if (parent_) parent_->notify(&Component::on_children_changed);
}

void Object::set_local_position(Vec2 position) {
    if (std::exchange(local_position_, position) != position) mark_moved();
}

void Object::set_position(Vec2 position) {
    // The parent's inverse turns the world position into a local one; for a root the two are the
    // same.
    set_local_position(parent_ ? parent_->world_transform().inverse() * position : position);
}

void Object::set_scale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) mark_moved();
}

void Object::set_rotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) mark_moved();
}

void Object::mark_moved() {
    // An object already marked has everything below it marked too, so the walk can stop, and
    // on_moved comes once until the transform is read again.
    if (std::exchange(moved_, true)) return;
    notify(&Component::on_moved);
    for (Object* below : children_) below->mark_moved();
}

void Object::update_world_transform() const {
    // Reading the parent's transform brings all stale ancestors up to date first, so no object is
    // fresh below a stale one.
    world_transform_ = parent_ ? parent_->world_transform() * local_transform() : local_transform();
    moved_ = false;
}

void Object::notify(void (Component::*notice)()) {
    for (const auto& component : components_) (*component.*notice)();
}

void Object::notify_tree(void (Component::*notice)()) {
    notify(notice);
    for (Object* below : children_) below->notify_tree(notice);
}

void Object::attach(std::unique_ptr<Component> component, std::uint8_t ticks) {
    // Outside a template this is the outermost scope. It closes when the function returns, after
    // the component has its object and its owner, and the hooks run then.
    const BuildScope scope;
    component->object_ = this;
    component->ticks_ = ticks;
    app().world().unbuilt_.push_back(component.get());
    components_.push_back(std::move(component));
}

Object& create_object(std::string name, Ref<Object> parent) {
    return app().world().create(std::move(name), parent.get());
}

BuildScope::BuildScope() {
    ++app().world().build_depth_;
}

BuildScope::~BuildScope() {
    World& world = app().world();
    // Nested scopes only count: a spawn within a spawn goes from 1 to 2 and back, and building
    // finishes when the outer one reaches 0.
    if (--world.build_depth_ == 0) world.finish_building();
}

}  // namespace engine
