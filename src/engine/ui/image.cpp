/*
 * Draws a sprite or a colour into a box worked out from the widget's rectangle, whole or, when
 * fill_ is below 1, cut to a bar or a dial. The cut applies to that box, so a Fit picture fills
 * over its own extent, not the widget's.
 */
#include "engine/ui/image.h"

#include "engine/graphics/painter.h"

namespace engine {

void Image::draw(Painter& painter) const {
    if (fill_ == 0 || alpha() <= 0 || (!sprite_ && mode_ != Mode::Solid)) return;
    Paint look = paint();
    look.blend = blend_;
    if (fill_ == 1) {
        draw_whole(painter, picture_box(), look);
    } else if (fill_method_ == Fill::Horizontal || fill_method_ == Fill::Vertical) {
        draw_bar(painter, picture_box(), look);
    } else {
        draw_dial(painter, picture_box(), look);
    }
}

Rect Image::picture_box() const {
    const Rect box = widget().rect();
    if (mode_ != Mode::Fit || is_sliced()) return box;
    const Vec2 room = box.size() / sprite_.size();
    // A 50 by 50 sprite in a 200 by 100 box gives room (4, 2), so it is drawn at 100 by 100.
    return Rect::around(box.center(), sprite_.size() * std::min(room.x, room.y));
}

void Image::draw_whole(Painter& painter, const Rect& box, const Paint& paint) const {
    if (mode_ == Mode::Solid) return painter.fill(box, paint.color);
    if (mode_ == Mode::Tiled) return painter.draw_tiled(sprite_, box, paint);
    painter.draw_sliced(sprite_, box, paint, mode_ == Mode::Capsule ? box.size().y / sprite_.size().y : 1);
}

// A nine-slice bar is drawn shorter, so that it keeps its far end, until its two ends meet; from there on it is cut.
void Image::draw_bar(Painter& painter, Rect box, const Paint& paint) const {
    const int along = fill_method_ == Fill::Horizontal ? 0 : 1;
    const Vec2 size = box.size();
    const float length = size[along] * fill_;
    // A sliced bar of 100 by 20 is drawn 50 long and uncut at fill 0.5; at 0.1 it is drawn 20 long
    // and clipped to 10.
    if (is_sliced()) box.max[along] = box.min[along] + std::max(length, std::min(size.x, size.y));

    Rect shown = box;
    shown.max[along] = box.min[along] + length;
    const Painter::Scope scope(painter);
    painter.clip(shown);
    draw_whole(painter, box, paint);
}

void Image::draw_dial(Painter& painter, const Rect& box, const Paint& paint) const {
    constexpr float kQuarter = 90;
    const float turn = fill_method_ == Fill::Clockwise ? -1 : 1;
    const float sweep = 360 * fill_;
    const auto rim = [&](float degrees) {
        return box.center() + direction_of(kQuarter + turn * degrees) * glm::length(box.size());
    };
    // Fill 0.625 sweeps 225 degrees, in wedges 0 to 90, 90 to 180 and 180 to 225. Rim points lie a
    // full diagonal from the centre, so the straight line between two of them 90 degrees apart
    // still passes outside the box.
    for (float from = 0; from < sweep; from += kQuarter) {
        painter.draw_wedge(sprite_, box, box.center(), rim(from), rim(std::min(from + kQuarter, sweep)), paint);
    }
}

}  // namespace engine
