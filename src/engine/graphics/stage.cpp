/*
 * Keeps the list of drawables and draws the visible ones in order each frame. Each drawable stores
 * its slot in the list, so it can be removed or marked without a search. draw() works out which
 * part of the world is seen, line_up() refreshes the entries that moved, drops what is out of view
 * and sorts the rest, and each one is then drawn under its own view and transform. Bounds are
 * cached in world units between moves.
 */
#include "engine/graphics/stage.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "engine/graphics/painter.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
const Rect kEverywhere{{-kFar, -kFar}, {kFar, kFar}};

Affine art_to_world(const Drawable& drawable) {
    const Affine& world = drawable.object().world_transform();
    // Only the axes are scaled; the origin is already a place in the world.
    return {world.x / kPixelsPerUnit, world.y / kPixelsPerUnit, world.origin};
}

// Walks from the object itself up to the root. Another drawable with the Subtree role on the same
// object counts as well, but the drawable does not count for itself.
bool is_under_canvas(const Drawable& drawable) {
    for (const Object* object = &drawable.object(); object; object = object->parent().get()) {
        for (const auto& component : object->components()) {
            const auto* other = dynamic_cast<const Drawable*>(component.get());
            if (other && other != &drawable && other->role() == Drawable::Role::Subtree) return true;
        }
    }
    return false;
}

/// One drawable that fails does not spoil the frame; art that cannot be read ends the program.
void draw_guarded(const Drawable& drawable, Painter& painter) {
    try {
        drawable.draw(painter);
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        // Logged and swallowed, so the remaining turns are still drawn.
        report_failure("Drawing: ", failure);
    }
}

}  // namespace

void Stage::add(Drawable& drawable) {
    drawable.stage_slot_ = static_cast<int>(entries_.size());
    entries_.push_back({.drawable = &drawable});
}

void Stage::remove(Drawable& drawable) {
    // The last entry fills the gap, so removal takes constant time but changes the order of the
    // list. The moved drawable learns its new slot first; when the removed one is itself the last,
    // these steps change nothing. Its own slot is cleared at the end because it is needed until
    // then.
    entries_.back().drawable->stage_slot_ = drawable.stage_slot_;
    entries_[drawable.stage_slot_] = entries_.back();
    entries_.pop_back();
    drawable.stage_slot_ = Drawable::kOffStage;
}

void Stage::mark_reparented(const Drawable& drawable) {
    Entry& entry = entries_[drawable.stage_slot_];
    // Both flags are needed: line_up() only refreshes entries that have moved, and refresh() only
    // then looks at the parents.
    entry.was_reparented = entry.has_moved = true;
}

void Stage::draw(Painter& painter) {
    const Affine canvas_view = Affine::from({}, 0, Vec2{kPixelsPerUnit});
    const Ref<Camera> camera = Camera::main();
    const Affine world_view = camera ? camera->world_to_canvas() : canvas_view;

    // The canvas rectangle is taken back through the camera's view, so that bounds can be compared
    // in world units.
    line_up(world_view.inverse().bounds(Rect::around({}, canvas_size())));
    for (const Turn& turn : turns_) {
        const Painter::Scope scope(painter);
        painter.set_view(turn.on_screen ? canvas_view : world_view);
        painter.set_transform(art_to_world(*turn.drawable));
        draw_guarded(*turn.drawable, painter);
    }
}

void Stage::refresh(Entry& entry) {
    const Drawable& drawable = *entry.drawable;
    if (std::exchange(entry.was_reparented, false)) entry.is_under_canvas = is_under_canvas(drawable);
    // The move flag stays set, so the bounds are worked out as soon as the drawable is no longer
    // under a canvas.
    if (entry.is_under_canvas) return;
    // Reading the transform is also what makes the object report its next move.
    const Affine transform = art_to_world(drawable);
    const std::optional<Rect> local = drawable.on_screen() ? std::nullopt : drawable.local_bounds();
    // Without local bounds, or on the screen rather than in the world, a drawable is never culled.
    entry.bounds = local ? transform.bounds(*local) : kEverywhere;
    entry.has_moved = false;
}

void Stage::line_up(const Rect& view) {
    turns_.clear();
    for (Entry& entry : entries_) {
        if (entry.has_moved) refresh(entry);
        if (entry.is_under_canvas || !entry.bounds.overlaps(view)) continue;
        const Drawable& drawable = *entry.drawable;
        const Object& object = drawable.object();
        turns_.push_back(
            {drawable.on_screen(), drawable.sorting_order(), -object.world_depth(), object.id(), &drawable});
    }
    // Ties go by creation, so that two things of one order never swap from frame to frame.
    std::ranges::sort(turns_, {}, [](const Turn& turn) {
        // World before screen, then lower sorting order, then greater depth first, as the depth
        // was negated. The pointer settles ties between drawables of one object, which
        // std::ranges::sort alone would leave in no fixed order.
        return std::tie(turn.on_screen, turn.sorting_order, turn.nearness, turn.object_id, turn.drawable);
    });
}

}  // namespace engine
