/*
 * Builds a contact sheet as one string of SVG: each chosen symbol gets a cell from a shared Shelf
 * and adds its patch, drawing and label to the body. The shelf's width and height are final only
 * after the last placement, so the body has to be complete before the document is composed and
 * rasterised.
 */
#include "preview.h"

#include <cmath>

#include "library.h"
#include "shelf.h"

namespace bake {
namespace {

constexpr int kRowWidth = 1600;
constexpr int kMargin = 6;
constexpr int kLabelHeight = 18;
constexpr int kLetterWidth = 7;

Path art_folder_of(const Path& sheet_file) {
    // Made absolute first, or a bare file name would have no parents to climb.
    for (Path folder = std::filesystem::absolute(sheet_file); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (std::filesystem::exists(folder / "palette.json")) return folder;
    }
    fail("{}: no palette.json in any folder above it", sheet_file.string());
}

std::string labelled(const Symbol& symbol, double zoom, Shelf& shelf) {
    const double width = symbol.native.width * zoom;
    const double height = symbol.native.height * zoom;
    // An estimate of 7 pixels a letter keeps long ids apart: 20 letters need 140, so a symbol 100
    // wide gets a cell of 152 with its margins and sits centred in it.
    const int label_width = kLetterWidth * static_cast<int>(symbol.id.size());
    const Area cell = shelf.place(std::max(static_cast<int>(std::ceil(width)), label_width) + 2 * kMargin,
                                  static_cast<int>(std::ceil(height)) + kLabelHeight + 2 * kMargin);
    const double middle = cell.x + cell.width / 2.0;
    const Box box{std::floor(middle - width / 2), 1.0 * cell.y + kMargin, width, height};
    return fmt::format(
        R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#3A4080" stroke="none"/>{})"
        R"(<text x="{}" y="{}" font-family="Lato" font-size="14" text-anchor="middle" fill="#E6DDF7" stroke="none">{}</text>)",
        box.x, box.y, width, height, symbol.placed(box), middle, box.y + height + kLabelHeight - 2, symbol.id);
}

}  // namespace

void write_preview(const Path& sheet_file, const Path& png, double zoom, const std::string& only) {
    Library library(art_folder_of(sheet_file));
    const Sheet& sheet = library.sheet(sheet_file.stem().string());
    Shelf shelf(kRowWidth);
    std::string body = R"(<rect width="100%" height="100%" fill="#2A2F63" stroke="none"/>)";
    for (const Symbol& symbol : sheet.symbols) {
        // An empty `only` is found at the start of any id, so without the option the whole sheet
        // is shown.
        if (symbol.id.find(only) != std::string::npos) body += labelled(symbol, zoom, shelf);
    }
    rasterise(library.compose(sheet, shelf.width(), shelf.height(), body), png);
}

}  // namespace bake
