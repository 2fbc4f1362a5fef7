#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/painter.h"

namespace engine {

/// Draws frames of the running application on a device. It must not outlive either.
class Renderer {
public:
    explicit Renderer(RenderDevice& device);

    /// `target_size` is in pixels; the canvas is letterboxed in it.
    Painter::Statistics draw_frame(Vec2 target_size);

private:
    RenderDevice& device_;
    Painter painter_;
};

/// The largest rectangle of the shape of the target's canvas (`canvas_for`) in the middle of a target, with its corner
/// on a whole pixel.
Rect letterbox(Vec2 target_size);

struct Screenshot {
    Bitmap picture;
    Painter::Statistics statistics;
};

/// The running application as a window of that size would show it now. It needs no display.
Screenshot take_screenshot(int width = 540, int height = 960);

}  // namespace engine
