#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

class Widget;

/// Follows one press on the interface from start to end, and tells the handlers that it concerns.
class PointerRouter {
public:
    void press(Widget& hit, Vec2 point);
    void move(Vec2 point);
    void release();
    void cancel();
    void wheel(Vec2 point, float notches);

    /// The object whose handlers would get a press on `hit`.
    static Ref<Object> target_of(Widget& hit);

private:
    /// Who above the target takes the press over, if anyone.
    Ref<Object> find_thief() const;
    void begin_on(Ref<Object> target);

    Pointer pointer_;
    Ref<Widget> hit_;
    Ref<Object> target_;
};

}  // namespace engine
