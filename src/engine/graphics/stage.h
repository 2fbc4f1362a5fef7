#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"

namespace engine {

/// Knows every enabled drawable, and draws those in view in their order. Bounds are kept in one array and worked out
/// again only for what has moved, so a tile that lies still costs four comparisons a frame, and nothing is done at all
/// while nobody draws.
class Stage {
public:
    void add(Drawable& drawable);
    void remove(Drawable& drawable);
    void mark_moved(const Drawable& drawable) { entries_[drawable.stage_slot_].has_moved = true; }
    void mark_reparented(const Drawable& drawable);

    /// Draws the world as the main camera sees it, then all that is on the screen.
    void draw(Painter& painter);

    /// Enabled cameras, the latest last.
    std::vector<Ref<Camera>> cameras;

private:
    struct Entry {
        Rect bounds;
        Drawable* drawable = nullptr;
        bool has_moved = true;
        bool was_reparented = true;
        bool is_under_canvas = false;
    };

    /// In the order of drawing.
    struct Turn {
        bool on_screen;
        int sorting_order;
        float nearness;
        std::uint64_t object_id;
        const Drawable* drawable;
    };

    static void refresh(Entry& entry);
    void line_up(const Rect& view);

    std::vector<Entry> entries_;
    std::vector<Turn> turns_;
};

}  // namespace engine
