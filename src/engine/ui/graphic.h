#pragma once

#include "engine/graphics/drawable.h"
#include "engine/ui/widget.h"

namespace engine {

/// What a canvas draws in the rectangle of its object's widget.
class Graphic : public Drawable {
public:
    Graphic() : Drawable(Role::Widget) {}

    Widget& widget() const {
        if (!widget_) widget_ = &Widget::of(object());
        return *widget_;
    }

private:
    void on_create() override { widget(); }

    mutable Widget* widget_ = nullptr;  // of the same object, so it lives exactly as long
};

}  // namespace engine
