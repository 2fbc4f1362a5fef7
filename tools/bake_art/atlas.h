// Trims drawn sprites and packs them into pages, each written at full, half and quarter resolution.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "bitmap.h"
#include "library.h"

namespace bake {

/// Where a symbol is in the picture of its sheet.
struct DrawnSprite {
    std::string name;
    Symbol symbol;
    Path picture;
    Area area;
};

/// Writes the pages into `folder` and returns their part of the index, with pages numbered from 0.
nlohmann::json write_atlas(const std::string& name, const std::vector<DrawnSprite>& sprites, const Path& folder);

}  // namespace bake
