#pragma once

#include "engine/graphics/render_device.h"

namespace engine {

/// Draws into a bitmap, with the filtering and blending of a graphics card, so that a picture of the game can be
/// taken where there is no display.
class SoftwareDevice final : public RenderDevice {
public:
    SoftwareDevice(int width, int height) : target_(width, height) {}

    std::unique_ptr<Texture> create_texture(Bitmap bitmap) override;
    void clear(Rgba color) override;
    void draw(const Texture& texture, Blend blend, std::span<const Quad> quads) override;

    void resize(int width, int height) { target_ = Bitmap(width, height); }
    const Bitmap& target() const { return target_; }

private:
    Bitmap target_;
};

}  // namespace engine
