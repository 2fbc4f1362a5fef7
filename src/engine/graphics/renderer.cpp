/*
 * Renders the stage through a painter, and fits the canvas into targets of any shape. draw_frame()
 * clears the device, opens the painter's frame with the letterbox and the time, lets the stage
 * draw and returns the statistics. A screenshot takes the same path on a software device kept in
 * the application's state.
 */
#include "engine/graphics/renderer.h"

#include "engine/application.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/software_device.h"
#include "engine/graphics/stage.h"

namespace engine {
namespace {

/// Kept from one screenshot to the next, along with the pages that it has loaded.
struct Darkroom {
    // Must stay declared before the renderer, which holds a reference to it and so has to be built
    // after it and destroyed before it.
    SoftwareDevice device{0, 0};
    Renderer renderer{device};
};

}  // namespace

Renderer::Renderer(RenderDevice& device) : device_(device), painter_(device, app().state<Atlas>()) {}

Painter::Statistics Renderer::draw_frame(Vec2 target_size) {
    const Ref<Camera> camera = Camera::main();
    device_.clear(to_rgba(camera ? camera->background() : Camera::kDefaultBackground));
    painter_.begin_frame(letterbox(target_size), static_cast<double>(clock().frame()) / kUpdatesPerSecond);
    app().state<Stage>().draw(painter_);
    return painter_.end_frame();
}

namespace {

struct CanvasShape {
    Vec2 size = kCanvasSize;
};

}  // namespace

Vec2 canvas_for(Vec2 target_size) {
    const Vec2 target = glm::max(target_size, Vec2{1});
    // With a canvas of 1080 x 1920, a 540 x 1000 target gives a height of 2000, if the tallest
    // canvas allows it. A wider target stays at the lower limit and gets bars at its sides.
    const float height = kCanvasSize.x * target.y / target.x;
    return {kCanvasSize.x, std::clamp(height, kCanvasSize.y, kTallestCanvas.y)};
}

Vec2 canvas_size() {
    return app().state<CanvasShape>().size;
}

void set_canvas_size(Vec2 size) {
    app().state<CanvasShape>().size = size;
}

Rect letterbox(Vec2 target_size) {
    const Vec2 canvas = canvas_for(target_size);
    const Vec2 room = glm::max(target_size, Vec2{1}) / canvas;
    const Vec2 size = canvas * std::min(room.x, room.y);
    // The quarter keeps a margin that rounding left just under a whole number from dropping a
    // pixel: 49.9999 gives 50, while 50.5 still gives 50.
    const Vec2 corner = glm::floor((target_size - size) / 2.0f + 0.25f);
    return {corner, corner + size};
}

Screenshot take_screenshot(int width, int height) {
    Darkroom& darkroom = app().state<Darkroom>();
    darkroom.device.resize(width, height);
    const Painter::Statistics statistics = darkroom.renderer.draw_frame(Vec2(width, height));
    return {darkroom.device.target(), statistics};
}

}  // namespace engine
