/*
 * Draws a tree of objects and finds the widget under a point, by two recursive walks that mirror
 * each other: drawing goes parent first and children in order, the hit test children first and in
 * reverse. Screen canvases join a list in the application's state when enabled and leave it when
 * disabled; hit tests and resizing go through that list.
 */
#include "engine/ui/canvas.h"

#include <ranges>

#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

struct ScreenCanvases {
    std::vector<Canvas*> shown;
};

template <class T>
T* running(const Object& object) {
    T* component = object.get<T>().get();
    return component && component->running() ? component : nullptr;
}

// The first pass over the components must finish before anything is drawn, since a Group or Pose
// may come after a drawable in the list. alpha holds this object's share alone; those of its
// parents have reached the painter before the recursion.
void draw_tree(const Object& object, Affine transform, Painter& painter) {
    float alpha = 1;
    for (const auto& component : object.components()) {
        if (!component->running()) continue;
        if (const auto* group = dynamic_cast<const Group*>(component.get())) {
            alpha *= group->alpha();
        } else if (const auto* pose = dynamic_cast<const Pose*>(component.get())) {
            alpha *= pose->values.alpha;
            transform = transform * Affine::from(pose->values.offset, pose->values.degrees, Vec2{pose->values.scale});
        }
    }
    // Leaving here drops the children too, whatever their own alpha.
    if (alpha <= 0 || transform.determinant() == 0) return;

    const Painter::Scope scope(painter);
    painter.fade(alpha);
    for (const auto& component : object.components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        // Canvas itself has the Subtree role; drawing it here would enter draw_tree for the same
        // object again, without end.
        if (!drawable || !drawable->running() || drawable->role() == Drawable::Role::Subtree) continue;
        painter.set_transform(transform);
        drawable->draw(painter);
    }
    // The clip binds the children, not this object's own drawables, which are already painted.
    if (object.child_count() > 0 && running<Clip>(object)) {
        painter.set_transform(transform);
        painter.clip(object.get<Widget>()->rect());
    }
    for (const Object* child : object.children()) {
        if (child->active()) draw_tree(*child, transform * child->local_transform(), painter);
    }
}

Widget* topmost_blocker(const Object& object, Vec2 point, const Widget* assumed) {
    Widget* widget = running<Widget>(object);
    Widget* hit = nullptr;
    for (const Object* child : object.children() | std::views::reverse) {
        if (child->active()) hit = topmost_blocker(*child, point, assumed);
        if (hit) break;
    }
    // A child's hit outside the clip is void, even when it is assumed; the object's own widget is
    // still tried next.
    if (hit && running<Clip>(object) && !widget->contains(point)) hit = nullptr;
    if (!hit && widget && widget->blocks_taps() && (widget == assumed || widget->contains(point))) hit = widget;

    // A group that takes no taps voids a hit in its whole subtree, so the search goes on with what
    // lies beneath.
    const Group* group = hit ? running<Group>(object) : nullptr;
    return group && !group->takes_taps() ? nullptr : hit;
}

}  // namespace

Canvas& Canvas::build(Object& object, int sorting_order, Space space) {
    const BuildScope scope;
    object.set_scale(1 / kPixelsPerUnit);
    Widget::of(object).set_size(kCanvasSize);
    Canvas& canvas = object.add<Canvas>();
    canvas.set_sorting_order(sorting_order);
    canvas.set_on_screen(space == Space::Screen);
    return canvas;
}

Vec2 Canvas::from_map(Vec2 map_point) {
    return from_pixels(Camera::main()->world_to_screen(map_point));
}

Vec2 Canvas::to_map(Vec2 position) {
    return Camera::main()->screen_to_world(to_pixels(position));
}

std::span<Canvas* const> Canvas::on_screen_canvases() {
    std::vector<Canvas*>& shown = app().state<ScreenCanvases>().shown;
    // Equal orders fall back to the object id, higher first: (0, 3), (5, 7), (5, 9) become (5, 9),
    // (5, 7), (0, 3). The returned span views the shared list, so no screen canvas may be enabled
    // or disabled while a caller loops over it.
    std::ranges::sort(shown, std::greater{},
                      [](const Canvas* canvas) { return std::pair(canvas->sorting_order(), canvas->object().id()); });
    return shown;
}

Ref<Widget> Canvas::hit_test(Vec2 point, Ref<Widget> assumed) {
    Layout::settle_all();
    for (const Canvas* canvas : on_screen_canvases()) {
        if (Widget* hit = topmost_blocker(canvas->object(), point, assumed.get())) return hit;
    }
    return {};
}

void Canvas::fit_to(Vec2 target_size) {
    const Vec2 size = canvas_for(target_size);
    if (size == canvas_size()) return;
    set_canvas_size(size);
    // Hidden canvases are not in the list; they take the current size in on_enable.
    for (Canvas* canvas : app().state<ScreenCanvases>().shown) Widget::of(canvas->object()).set_size(size);
}

void Canvas::draw(Painter& painter) const {
    draw_tree(object(), object().world_transform(), painter);
}

void Canvas::on_enable() {
    Drawable::on_enable();
    if (!on_screen()) return;
    app().state<ScreenCanvases>().shown.push_back(this);
    Widget::of(object()).set_size(canvas_size());
}

void Canvas::on_disable() {
    Drawable::on_disable();
    std::erase(app().state<ScreenCanvases>().shown, this);
}

}  // namespace engine
