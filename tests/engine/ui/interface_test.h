#pragma once

#include "engine/engine_test.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/widget.h"

/// A screen canvas with the game frozen, since the interface must not depend on game time.
class InterfaceTest : public EngineTest {
protected:
    using Object = engine::Object;
    using Vec2 = engine::Vec2;
    using Widget = engine::Widget;

    InterfaceTest() { app.clock().set_time_scale(0); }

    static Widget& add_widget(Object& parent, Vec2 size, Vec2 position = {}) {
        Widget& widget = Widget::of(parent.add_child("Widget", position));
        widget.set_size(size);
        return widget;
    }

    /// A button that writes `mark` to `heard` when it is clicked.
    engine::Button& add_button(Object& parent, char mark, Vec2 size, Vec2 position = {}) {
        auto& button = add_widget(parent, size, position).object().add<engine::Button>();
        button.clicked.connect(app, [this, mark] { heard += mark; });
        return button;
    }

    void press(Vec2 point) {
        input.pointer_down(point);
        run_frames(1);
    }
    void move(Vec2 point) {
        input.pointer_move(point);
        run_frames(1);
    }
    void release() {
        input.pointer_up(input.pointer());
        run_frames(1);
    }
    /// Returns what was heard.
    std::string tap(Vec2 point) {
        heard.clear();
        press(point);
        release();
        return heard;
    }

    engine::Input& input = engine::input();
    Object& canvas = engine::Canvas::build(engine::create_object("Canvas")).object();
    std::string heard;
};
