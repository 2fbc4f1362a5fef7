// The scene tree's node, and the functions that make new ones.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/scene/component.h"

namespace engine {

/// A bit for each layer, 0 to 31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{};
constexpr LayerMask mask_of(int layer) {
    return LayerMask{1} << layer;
}

/// A named node with a transform, children and components. The World owns every object; all others hold a Ref.
class Object final : public Tracked {
public:
    ~Object() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    /// Unique within the application, and rising in creation order.
    std::uint64_t id() const { return id_; }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    /// Whether this object and all above it are switched on.
    bool active() const { return active_; }
    bool active_self() const { return active_self_; }
    void set_active(bool active);

    /// Destroys the object and its children at the end of the frame; until then they read as alive.
    void destroy();
    void destroy_after(float seconds);
    void destroy_children();
    /// Whether this object, or one above it, will be gone at the end of the frame.
    bool doomed() const { return doomed_ || (parent_ && parent_->doomed()); }

    /// Lets the whole tree that this object is in survive scene changes.
    void keep_across_scenes() { root().persistent_ = true; }

    /// Lets this object and its children go on while the application is held.
    void set_runs_while_held(bool runs) { runs_while_held_ = runs; }
    bool runs_while_held() const override { return runs_while_held_ || (parent_ && parent_->runs_while_held()); }

    // Tree

    Ref<Object> parent() const { return parent_; }
    Object& root() { return parent_ ? parent_->root() : *this; }
    /// In drawing order. Adding or re-parenting a child invalidates the span.
    std::span<Object* const> children() const { return children_; }
    int child_count() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const { return *children_.at(index); }
    Object& add_child(std::string name, Vec2 local_position = {});
    /// The first object of that name below this one, depth first.
    Ref<Object> find(std::string_view name) const;
    bool is_below(const Object& ancestor) const;

    enum class Keep { WorldPosition, LocalPosition };
    /// Makes this the last child of `parent`, or a root when that is empty. Local scale and rotation stay as they are.
    void set_parent(Ref<Object> parent, Keep keep = Keep::WorldPosition);
    int sibling_index() const;
    /// An index past the end means last.
    void set_sibling_index(int index);

    // Transform

    Vec2 local_position() const { return local_position_; }
    void set_local_position(Vec2 position);
    Vec2 position() const { return world_transform().origin; }
    void set_position(Vec2 position);
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 scale);
    void set_scale(float scale) { set_scale(Vec2{scale}); }
    /// Degrees counter-clockwise, relative to the parent.
    float rotation() const { return rotation_; }
    void set_rotation(float degrees);
    /// Breaks ties in sorting order: the greater depth is drawn behind.
    float depth() const { return depth_; }
    void set_depth(float depth) { depth_ = depth; }
    float world_depth() const { return parent_ ? parent_->world_depth() + depth_ : depth_; }

    Affine local_transform() const { return Affine::from(local_position_, rotation_, scale_); }
    const Affine& world_transform() const {
        if (moved_) update_world_transform();
        return world_transform_;
    }

    // Components

    /// Adds a component. Its hooks run at once, or, inside a template, when the template has finished.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), Component::ticks_of<T>());
        return added;
    }

    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// The nearest T on this object or above it.
    template <class T>
    Ref<T> get_above() const {
        const Ref<T> own = get<T>();
        return own || !parent_ ? own : parent_->get_above<T>();
    }

    /// The first T on this object or below it, active or not.
    template <class T>
    Ref<T> get_below() const {
        Ref<T> found = get<T>();
        for (auto next = children_.begin(); !found && next != children_.end(); ++next) found = (*next)->get_below<T>();
        return found;
    }

    /// Calls `visit(T&)` for every T on this object and below it, active or not.
    template <class T, class Visit>
    void for_each(Visit&& visit) const {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (T* match = dynamic_cast<T*>(components_[i].get())) visit(*match);
        }
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->for_each<T>(visit);
    }

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

private:
    friend class World;

    Object(std::string name, std::uint64_t id) : name_(std::move(name)), id_(id) {}

    void attach(std::unique_ptr<Component> component, std::uint8_t ticks);
    std::vector<Object*>& siblings() const;
    void link(Object* parent);
    void unlink();
    void notify(void (Component::*notice)());
    void notify_tree(void (Component::*notice)());
    void mark_moved();
    void update_world_transform() const;
    void refresh_activity();
    void spread_activity(std::vector<Component*>& affected);

    mutable Affine world_transform_;
    mutable bool moved_ = true;  // when set, it is set on every object below too
    bool active_self_ = true;
    bool active_ = true;
    bool doomed_ = false;
    bool dying_ = false;  // its last hooks are running; it can no longer be active
    bool persistent_ = false;
    bool runs_while_held_ = false;
    int layer_ = 0;
    Vec2 local_position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float depth_ = 0;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
    std::uint64_t id_;
    std::size_t storage_index_ = 0;
};

/// A new empty object in the current scene, under `parent` when there is one.
Object& create_object(std::string name, Ref<Object> parent = {});

/// While one of these exists, new components wait for their hooks; they get them, in the order they were added, when
/// the outermost scope ends. This is what lets a template bind every field before any hook runs.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

/// A function that dresses an empty object (name, components, children) and returns its chief component.
template <class T>
using Template = std::function<T&(Object&)>;

/// Makes an object from a template, at a world position or else at its parent's origin, and returns what the template
/// returns.
template <class Build>
decltype(auto) spawn(Build&& build, Ref<Object> parent = {}, std::optional<Vec2> position = {}) {
    const BuildScope scope;
    Object& object = create_object({}, parent);
    if (position) object.set_position(*position);
    return build(object);
}

}  // namespace engine
