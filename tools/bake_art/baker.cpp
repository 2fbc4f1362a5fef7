/*
 * Runs the bake in stages: lay_out composes one SVG per sheet and hands its sprites to their
 * atlases, the drawings are rasterised, the atlases packed, and the results merged into
 * index.json. The cache works by file name: a picture or record carries a hash of its inputs in
 * its name, so one that exists under the wanted name can be reused. The order of the stages
 * matters, since packing reads the pictures and the index needs the pages of all atlases.
 */
#include "baker.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "atlas.h"
#include "library.h"
#include "shelf.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr int kPictureWidth = 2048;
/// Raise it with any change to how pages are packed, so that cached atlases are packed again.
constexpr int kPackingVersion = 1;

/// A sheet laid out for one run of the rasteriser. The picture is named after the document's hash.
struct Drawing {
    std::string svg;
    Path picture;
};

using Atlases = std::map<std::string, std::vector<DrawnSprite>>;

// Gives at least one texel, so that a tiny sprite still has an area to divide by: 0.2 pixels at
// scale 1 round to 0 and become 1.
int texels(double pixels, double scale) {
    return std::max(1, static_cast<int>(std::lround(pixels * scale)));
}

Drawing lay_out(Library& library, const Sheet& sheet, const Path& cache, Atlases& atlases) {
    Shelf shelf(kPictureWidth);
    std::vector<Area> areas;
    std::string body;
    for (const Symbol& symbol : sheet.symbols) {
        const Area area =
            shelf.place(texels(symbol.native.width, symbol.scale), texels(symbol.native.height, symbol.scale));
        body += symbol.placed({1.0 * area.x, 1.0 * area.y, 1.0 * area.width, 1.0 * area.height});
        areas.push_back(area);
    }
    Drawing drawing;
    drawing.svg = library.compose(sheet, shelf.width(), shelf.height(), body);
    drawing.picture = cache / fmt::format("{}-{}.png", sheet.name, content_hash(drawing.svg));
    // This needs a second pass, because the picture's name holds the hash of the whole document,
    // which is known only once all symbols are placed.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const Symbol& symbol = sheet.symbols[i];
        atlases[symbol.atlas].push_back({sheet.name + "/" + symbol.id, symbol, drawing.picture, areas[i]});
    }
    return drawing;
}

void draw_if_changed(const Drawing& drawing) {
    if (fs::exists(drawing.picture)) return;
    // Drawn under another name and renamed when done, so that an interrupted run leaves no partial
    // picture that the check above would accept.
    const Path draft = drawing.picture.string() + ".draft";
    rasterise(drawing.svg, draft);
    fs::rename(draft, drawing.picture);
}

/// A picture's name covers all that its sheet says, so the pictures and sprite names decide an atlas.
Path record_of(const std::string& atlas, const std::vector<DrawnSprite>& sprites, const Path& cache) {
    std::string inputs = std::to_string(kPackingVersion);
    for (const DrawnSprite& sprite : sprites) inputs += sprite.name + sprite.picture.filename().string();
    return cache / fmt::format("{}-{}.json", atlas, content_hash(inputs));
}

std::set<Path> page_files(const nlohmann::json& index, const Path& output) {
    std::set<Path> files;
    for (const auto& page : index.at("pages")) {
        for (const auto& file : page.at("files")) files.insert(output / file.get<std::string>());
    }
    return files;
}

nlohmann::json pack_if_changed(const Atlases::value_type& atlas, const Path& output, const Path& record) {
    if (fs::exists(record)) {
        nlohmann::json index = nlohmann::json::parse(read_file(record));
        // The record lies in the cache but its pages in the output folder, so a page deleted there
        // has to be noticed; the atlas is then packed again.
        if (std::ranges::all_of(page_files(index, output), [](const Path& file) { return fs::exists(file); }))
            return index;
    }
    nlohmann::json index = write_atlas(atlas.first, atlas.second, output);
    write_file(record, index.dump());
    return index;
}

nlohmann::json merge(std::vector<nlohmann::json> parts) {
    nlohmann::json index = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    for (nlohmann::json& part : parts) {
        // Each part numbers its pages from 0, so they move up by the pages merged so far: after a
        // part with 2 pages, page 0 becomes 2. The shift must come before this part's own pages
        // are added.
        for (auto& sprite : part["sprites"]) sprite["page"] = sprite["page"].get<std::size_t>() + index["pages"].size();
        index["sprites"].update(part["sprites"]);
        for (const auto& page : part["pages"]) index["pages"].push_back(page);
    }
    return index;
}

// Paths are compared as spelled, so `current` must be built from the same `folder`.
void remove_stale(const Path& folder, const std::string& extension, const std::set<Path>& current) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension && !current.contains(entry.path())) fs::remove(entry.path());
    }
}

}  // namespace

void bake_all(const Path& art_folder, const Path& output, const Path& cache) {
    fs::create_directories(output);
    fs::create_directories(cache);

    Library library(art_folder);
    Atlases atlases;
    std::vector<Drawing> drawings;
    std::set<Path> pictures;
    for (const std::string& name : library.sheet_names()) {
        const Sheet& sheet = library.sheet(name);
        // A sheet without symbols draws nothing itself, though other sheets can still refer to its
        // elements.
        if (sheet.symbols.empty()) continue;
        drawings.push_back(lay_out(library, sheet, cache, atlases));
        pictures.insert(drawings.back().picture);
    }
    remove_stale(cache, ".png", pictures);
    parallel_for(drawings.size(), [&](std::size_t i) { draw_if_changed(drawings[i]); });

    // Old records go first: one that outlived an interrupted bake would vouch for pages that have since changed.
    std::vector<Path> records;
    for (const auto& [name, sprites] : atlases) records.push_back(record_of(name, sprites, cache));
    remove_stale(cache, ".json", {records.begin(), records.end()});
    // `records` and `parts` follow the order of the map, so one index means the same atlas in all
    // three. Each job writes only its own element.
    std::vector<nlohmann::json> parts(atlases.size());
    parallel_for(parts.size(), [&](std::size_t i) {
        parts[i] = pack_if_changed(*std::next(atlases.begin(), static_cast<std::ptrdiff_t>(i)), output, records[i]);
    });

    const nlohmann::json index = merge(std::move(parts));
    remove_stale(output, ".png", page_files(index, output));
    write_file(output / "index.json", index.dump());
}

}  // namespace bake
