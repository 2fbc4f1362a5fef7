#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/paint.h"

namespace engine {

struct Vertex {
    Vec2 position;  ///< Pixels of the target, y down.
    Rgba color;
    Vec2 uv;
};

/// A convex quadrilateral, corners in order. A triangle repeats its last corner.
struct Quad {
    Vertex corners[4];
};

/// A picture held by a render device, sampled bilinearly. It must not outlive its device.
class Texture {
public:
    Texture(int width, int height) : width_(width), height_(height) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    virtual void write(int x, int y, const Bitmap& patch) = 0;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
};

/// All that a back end must do to show the game: hold textures and draw quads.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual std::unique_ptr<Texture> create_texture(Bitmap bitmap) = 0;
    virtual void clear(Rgba color) = 0;
    /// One draw call.
    virtual void draw(const Texture& texture, Blend blend, std::span<const Quad> quads) = 0;
};

}  // namespace engine
