/*
 * Converts between world units and canvas pixels, and keeps the enabled cameras in a list on the
 * stage whose last entry is the main one. Disabling a camera removes it wherever it stands, so the
 * one enabled before it can take over again.
 */
#include "engine/graphics/camera.h"

#include "engine/application.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/stage.h"

namespace engine {

Camera::Camera() : size_(kCanvasSize.y / 2 / kPixelsPerUnit) {}

Ref<Camera> Camera::main() {
    const auto& cameras = app().state<Stage>().cameras;
    return cameras.empty() ? Ref<Camera>() : cameras.back();
}

Affine Camera::world_to_canvas() const {
    const float pixels_per_unit = kCanvasSize.y / 2 / size_;
    // The position is multiplied by the scale because the shift applies after scaling;
    // screen_to_world undoes both.
    return Affine::from(-position() * pixels_per_unit, 0, Vec2{pixels_per_unit});
}

Vec2 Camera::screen_to_world(Vec2 point) const {
    return position() + point * (2 * size_ / kCanvasSize.y);
}

Rect Camera::view() const {
    return Rect::around(position(), canvas_size() * (2 * size_ / kCanvasSize.y));
}

void Camera::on_enable() {
    app().state<Stage>().cameras.push_back(this);
}

void Camera::on_disable() {
    std::erase_if(app().state<Stage>().cameras, [this](const Ref<Camera>& camera) { return camera.get() == this; });
}

}  // namespace engine
