#pragma once

#include "engine/scene/component.h"

namespace engine {

class Widget;

/// Arranges the widgets of its object's children in a row, a column or a grid, skipping hidden ones. It moves them and
/// leaves their sizes alone, and does so at the end of a frame in which one was added, hidden, shown or resized.
class Layout final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    struct Settings {
        Kind kind = Kind::Row;
        Vec2 spacing;
        Vec2 padding;  ///< On each side.
        /// Where the children gather when there is room to spare: (0, 0) is the lower left, (1, 1) the upper right.
        Vec2 align{0.5f, 0.5f};
        int columns = 1;  ///< Of a grid, whose cells are as large as its largest child.
        bool fit_width = false;
        bool fit_height = false;
        /// Scales the object down when its children are wider than its widget.
        bool shrink = false;
    };

    explicit Layout(const Settings& settings) : settings_(settings) {}

    const Settings& settings() const { return settings_; }
    void set_settings(const Settings& settings);

    void invalidate();
    /// Arranges the children now.
    void rebuild();
    /// Rebuilds every running layout that is out of date.
    static void settle_all();

private:
    void on_enable() override { invalidate(); }
    void on_children_changed() override { invalidate(); }

    /// The room that `children` take together, `cell` being the size of the largest.
    Vec2 measure(const std::vector<Widget*>& children, Vec2 cell) const;
    void arrange(const std::vector<Widget*>& children, Vec2 cell, const Rect& block) const;

    Settings settings_;
    bool queued_ = false;
};

}  // namespace engine
