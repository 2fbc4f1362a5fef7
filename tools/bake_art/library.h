// The sheets under the art folder, read on demand: shaded, their sprites listed, and their ids made unique so that
// any of them can be drawn together in one self-contained SVG document.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "shading.h"
#include "support.h"

namespace bake {

/// A rectangle in art pixels about a sprite's pivot, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

struct Symbol {
    std::string id;
    std::string element;  ///< Its id in a composed document.
    std::string atlas;
    Box native;
    double scale = 1;  ///< Texels per art pixel.
    std::optional<std::array<double, 4>> slice;

    /// Markup that draws the symbol stretched over a rectangle and clipped to it.
    std::string placed(Box where) const;
};

struct Sheet {
    std::string name;
    Path file;
    pugi::xml_document document;
    std::vector<Symbol> symbols;
    std::map<std::string, pugi::xml_node> elements;
};

class Library {
public:
    explicit Library(const Path& art_folder);

    std::vector<std::string> sheet_names() const;
    const Sheet& sheet(const std::string& name);

    /// A document of `body`, which may use the sheet's symbols, with every definition that they reach.
    std::string compose(const Sheet& sheet, int width, int height, std::string_view body);

private:
    void read(Sheet& sheet) const;
    void gather(const Sheet& user, const std::string& element, std::set<std::string>& seen, std::ostream& out);

    Shading shading_;
    std::map<std::string, Path> files_;
    std::map<std::string, Sheet> sheets_;
};

}  // namespace bake
