/*
 * Parses the JSON art index into page picture paths and sprite records, then answers lookups by
 * name from a map built once all the records are in place. The pictures are checked for existence
 * but not opened. The free functions go through the atlas kept in the application's state: one
 * hands back an empty sprite for an unknown name, the other throws.
 */
#include "engine/graphics/atlas.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/application.h"

namespace engine {
namespace {

using nlohmann::json;
using Four = std::array<float, 4>;

/// The index keeps the drawings' convention of y pointing down.
Rect read_art_rect(const json& value) {
    // Negating y swaps top and bottom: y 10 with height 30 spans 10 to 40 downwards, which becomes
    // -40 to -10 upwards.
    const auto [x, y, width, height] = value.get<Four>();
    return {{x, -y - height}, {x + width, -y}};
}

SpriteData read_sprite(const std::string& name, const json& value, const json& pages) {
    SpriteData data;
    data.name = name;
    data.page = value.at("page");
    data.bounds = read_art_rect(value.at("native"));
    data.trimmed = read_art_rect(value.at("quad"));
    data.density = value.at("scale");

    const json& page = pages.at(data.page);
    const Vec2 page_size{page.at("width").get<float>(), page.at("height").get<float>()};
    const auto [x, y, width, height] = value.at("texels").get<Four>();
    // Dividing by the page's size turns texels into fractions of the page, so the same numbers
    // serve its smaller levels too.
    data.uv = {Vec2{x, y} / page_size, Vec2{x + width, y + height} / page_size};

    const auto [left, top, right, bottom] = value.value("slice", Four{});
    data.borders = {left, top, right, bottom};
    return data;
}

}  // namespace

Atlas::Atlas() : Atlas(app().asset_path("art/index.json")) {}

Atlas::Atlas(const std::filesystem::path& index) {
    std::ifstream file(index);
    if (!file) throw FatalError(fmt::format("cannot open the art index {}", index.string()));
    try {
        const json root = json::parse(file);
        for (const json& page : root.at("pages")) {
            Page& files = pages_.emplace_back();
            for (int level = 0; level < kLevels; ++level) {
                files[level] = index.parent_path() / page.at("files").at(level).get<std::string>();
                if (!exists(files[level]))
                    throw FatalError(fmt::format("the picture {} is missing", files[level].string()));
            }
        }
        for (const auto& [name, value] : root.at("sprites").items()) {
            sprites_.push_back(read_sprite(name, value, root.at("pages")));
        }
    } catch (const json::exception& error) {
        throw FatalError(fmt::format("the art index {} is malformed: {}", index.string(), error.what()));
    }
    // The keys are views of the names inside sprites_, so the map is filled after that vector has
    // stopped growing. Adding to the vector later could move the names and leave the keys
    // dangling.
    for (const SpriteData& data : sprites_) by_name_.emplace(data.name, Sprite(data));
}

Sprite Atlas::find(std::string_view name) const {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? Sprite() : found->second;
}

Sprite find_sprite(std::string_view name) {
    return app().state<Atlas>().find(name);
}

Sprite sprite(std::string_view name) {
    if (const Sprite found = find_sprite(name)) return found;
    throw std::out_of_range(fmt::format("there is no sprite named \"{}\"", name));
}

}  // namespace engine
