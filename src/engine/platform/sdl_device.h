#pragma once

#include <vector>

#include "engine/graphics/render_device.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

/// Draws in a window through SDL's renderer: on the graphics card where there is one, and in software otherwise.
class SdlDevice final : public RenderDevice {
public:
    /// Throws FatalError.
    explicit SdlDevice(SDL_Window& window);

    std::unique_ptr<Texture> create_texture(Bitmap bitmap) override;
    void clear(Rgba color) override;
    void draw(const Texture& texture, Blend blend, std::span<const Quad> quads) override;

    void present();
    /// In real pixels, of which a HiDPI window has more than its size says.
    Vec2 target_size() const;
    const char* name() const;

private:
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    std::vector<int> indices_;  ///< Two triangles to a quad, for as many quads as a call has ever had.
};

}  // namespace engine
