#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/sprite.h"

namespace engine {

/// The index of the baked art: where every sprite lies. It reads no picture, and so needs no renderer.
class Atlas {
public:
    /// Each level has half the resolution of the one before.
    static constexpr int kLevels = 3;
    using Page = std::array<std::filesystem::path, kLevels>;

    /// Loads the art that ships with the game.
    Atlas();
    /// Throws FatalError.
    explicit Atlas(const std::filesystem::path& index);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    Sprite find(std::string_view name) const;
    const std::vector<SpriteData>& sprites() const { return sprites_; }
    const std::vector<Page>& pages() const { return pages_; }

private:
    std::vector<Page> pages_;
    std::vector<SpriteData> sprites_;
    std::unordered_map<std::string_view, Sprite> by_name_;
};

}  // namespace engine
