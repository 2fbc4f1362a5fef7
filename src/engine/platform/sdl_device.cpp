/*
 * Draws textured quads into a window through SDL's renderer. A bitmap becomes a texture once, each
 * draw then sends a batch of quads that share a texture and a blend mode, and present shows the
 * result. The index list needed to split quads into triangles is kept between draws and grows to
 * the largest batch so far.
 */
#include "engine/platform/sdl_device.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer& renderer, int columns, int rows)
        : Texture(columns, rows),
          handle_(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, columns, rows),
                  SDL_DestroyTexture) {
        if (!handle_) throw FatalError(fmt::format("cannot make a {} x {} texture: {}", columns, rows, SDL_GetError()));
        SDL_SetTextureScaleMode(handle(), SDL_ScaleModeLinear);
    }

    void write(int x, int y, const Bitmap& patch) override {
        const SDL_Rect area{x, y, patch.width, patch.height};
        // SDL wants the length of a row in bytes: a patch 16 pixels wide has rows of 16 * 4 = 64.
        // The rows have to follow each other without padding.
        SDL_UpdateTexture(handle(), &area, patch.pixels.data(), patch.width * static_cast<int>(sizeof(Rgba)));
    }

    SDL_Texture* handle() const { return handle_.get(); }

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle_;
};

// The batching hint is read when a renderer is made, so it has to be set first. The software
// fallback is not asked to wait for the display, so present may then return at once.
SDL_Renderer* create_renderer(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (auto* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return renderer;
    if (auto* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE)) return renderer;
    throw FatalError(fmt::format("cannot draw in the window: {}", SDL_GetError()));
}

}  // namespace

SdlDevice::SdlDevice(SDL_Window& window) : renderer_(create_renderer(window), SDL_DestroyRenderer) {}

std::unique_ptr<Texture> SdlDevice::create_texture(Bitmap bitmap) {
    auto texture = std::make_unique<SdlTexture>(*renderer_, bitmap.width, bitmap.height);
    texture->write(0, 0, bitmap);
    return texture;
}

void SdlDevice::clear(Rgba color) {
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_.get());
}

// The texture has to come from this device's create_texture, as the cast below does not check it.
void SdlDevice::draw(const Texture& texture, Blend blend, std::span<const Quad> quads) {
    if (quads.empty()) return;
    const int count = static_cast<int>(quads.size());
    // Each quad is two triangles that share the diagonal from corner 0 to corner 2; quad 2 starts
    // at vertex 8 and gets 8, 9, 10, 8, 10, 11. The pattern does not depend on the quads'
    // contents, so only missing entries are added and a smaller batch uses the front of the list.
    for (int quad = static_cast<int>(indices_.size()) / 6; quad < count; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * quad + corner);
    }

    SDL_Texture* handle = static_cast<const SdlTexture&>(texture).handle();
    SDL_SetTextureBlendMode(handle, blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // SDL reads the quads in place, stepping from vertex to vertex by kStride. That works only
    // while a Quad is exactly four vertices without padding and Rgba is as large as SDL's colour.
    static_assert(sizeof(Rgba) == sizeof(SDL_Color) && sizeof(Quad) == 4 * sizeof(Vertex));
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = quads.front().corners[0];
    SDL_RenderGeometryRaw(renderer_.get(), handle, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride, 4 * count,
                          indices_.data(), 6 * count, sizeof(int));
}

void SdlDevice::present() {
    SDL_RenderPresent(renderer_.get());
}

// Measured in pixels of the output, which can be more than the window's size on a high-density
// display.
Vec2 SdlDevice::target_size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return Vec2(width, height);
}

const char* SdlDevice::name() const {
    // Zeroed first, so the name is null if SDL cannot fill it in.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    return info.name;
}

}  // namespace engine
