#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// Art is measured in the pixels of the 1080 x 1920 canvas; a tile of the world is this many of them.
inline constexpr float kPixelsPerUnit = 108.0f;

/// The edges of a nine-slice picture that keep their size when it is stretched, in art pixels.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Where a picture lies in the atlas. Rectangles are in art pixels about the pivot, y up.
struct SpriteData {
    std::string name;
    Rect bounds;   ///< The native rectangle.
    Rect trimmed;  ///< The part of it that is not transparent, which is all that the page holds.
    Rect uv;       ///< `trimmed` on its page, from 0 to 1 with y down.
    Borders borders;
    float density = 1;  ///< Texels per art pixel on the full-resolution page.
    int page = 0;
};

/// A picture of the atlas: a cheap value, valid as long as the application. An empty one draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteData& data) : data_(&data) {}

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view name() const { return data_ ? std::string_view(data_->name) : std::string_view(); }
    /// The native rectangle in art pixels about the pivot, y up.
    Rect bounds() const { return data_ ? data_->bounds : Rect{}; }
    Vec2 size() const { return bounds().size(); }
    Borders borders() const { return data_ ? data_->borders : Borders{}; }
    bool is_sliced() const {
        const Borders edge = borders();
        return edge.left + edge.top + edge.right + edge.bottom > 0;
    }
    const SpriteData* data() const { return data_; }

private:
    const SpriteData* data_ = nullptr;
};

/// The sprite named "sheet/id". Throws when there is none.
Sprite sprite(std::string_view name);
/// The sprite named "sheet/id", or an empty one.
Sprite find_sprite(std::string_view name);

}  // namespace engine
