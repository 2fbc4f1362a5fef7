/*
 * Loads SVG sheets and composes self-contained documents from them. The constructor only maps
 * names to files; a sheet is read at first use, when its symbols are listed, its shading expanded,
 * and its ids and references prefixed with sheet names. A reference in one tree can then lead into
 * another sheet, and compose follows such links through gather, which loads further sheets as it
 * meets them. Sheets stay in a std::map, so references to them hold while others are added.
 */
#include "library.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

/// Joins a sheet's name to one of its ids. No sheet name contains it.
constexpr std::string_view kScope = "..";

std::string scoped(std::string_view sheet, std::string_view id) {
    return fmt::format("{}{}{}", sheet, kScope, id);
}

/// Visits children before their parent, so that the visitor may replace the element it is given.
void for_each_element(pugi::xml_node node, const auto& visit) {
    for (pugi::xml_node child = node.first_child(); child;) {
        // Taken first, because the visitor may replace `child` in the tree.
        const pugi::xml_node next = child.next_sibling();
        if (child.type() == pugi::node_element) for_each_element(child, visit);
        child = next;
    }
    visit(node);
}

/// The "#id" or "sheet.svg#id" that an attribute points at, as a view into its value; empty if there is none.
std::string_view reference_in(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href")) return value;
    const std::size_t url = value.find("url(");
    if (url == std::string_view::npos) return {};
    const std::string_view rest = value.substr(url + 4);
    return rest.substr(0, rest.find(')'));
}

// In a sheet "hero", "#leg" becomes "#hero..leg", "url(#glow)" becomes "url(#hero..glow)", and
// "props.svg#wheel" becomes "#props..wheel". A reference without "#" is refused.
void scope_ids(pugi::xml_node element, const std::string& sheet) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "id") attribute = scoped(sheet, attribute.value()).c_str();

        const std::string_view reference = reference_in(attribute);
        if (reference.empty()) continue;
        const std::size_t hash = reference.find('#');
        if (hash == std::string_view::npos) fail("\"{}\" names no id", reference);
        const std::string owner = hash == 0 ? sheet : Path(reference.substr(0, hash)).stem().string();
        // Edited in a copy, since `reference` is a view into the attribute's own value.
        std::string value = attribute.value();
        value.replace(value.find(reference), reference.size(), "#" + scoped(owner, reference.substr(hash + 1)));
        attribute = value.c_str();
        // The root that compose writes declares only the SVG namespace, so the xlink prefix would
        // be unknown there.
        if (name == "xlink:href") attribute.set_name("href");
    }
}

// Commas count as spaces. A missing attribute reads as empty text and so fails like a short one,
// while text after the fourth number is ignored.
std::array<double, 4> four_numbers(pugi::xml_node symbol, const char* attribute) {
    std::string text = symbol.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, 4> numbers{};
    for (double& number : numbers) {
        if (!(stream >> number))
            fail("symbol \"{}\": {} needs four numbers", symbol.attribute("id").value(), attribute);
    }
    return numbers;
}

Symbol describe(pugi::xml_node node, const Sheet& sheet) {
    // The symbol's own attribute wins, then its parent's. With neither, the atlas is named after
    // the sheet's folder and the scale is 1.
    const auto inherited = [&](const char* name) {
        return node.attribute(name) ? node.attribute(name) : node.parent().attribute(name);
    };
    const auto [x, y, width, height] = four_numbers(node, "viewBox");
    Symbol symbol;
    symbol.id = node.attribute("id").value();
    symbol.element = scoped(sheet.name, symbol.id);
    symbol.atlas = inherited("data-atlas").as_string(sheet.file.parent_path().filename().c_str());
    symbol.native = {x, y, width, height};
    symbol.scale = inherited("data-scale").as_double(1);
    if (node.attribute("data-slice")) symbol.slice = four_numbers(node, "data-slice");
    if (symbol.id.empty()) fail("a symbol has no id");
    if (width <= 0 || height <= 0 || symbol.scale <= 0) fail("symbol \"{}\" has no size", symbol.id);
    return symbol;
}

/// The root's presentation attributes, with round joins and caps unless it says otherwise.
std::string inherited_style(pugi::xml_node root) {
    // Attributes found on the root overwrite these two. The map keeps names sorted, so the text,
    // and with it the hash in a picture's name, does not depend on the order of attributes.
    std::map<std::string, std::string> style = {{"stroke-linejoin", "round"}, {"stroke-linecap", "round"}};
    for (pugi::xml_attribute attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("stroke") || name.starts_with("fill") || name.starts_with("font") || name == "color") {
            style[attribute.name()] = attribute.value();
        }
    }
    std::string text;
    for (const auto& [name, value] : style) text += fmt::format(R"( {}="{}")", name, value);
    return text;
}

}  // namespace

// The native box becomes the view box, and switching off the aspect ratio lets it fill a rectangle
// whose sides were rounded to whole texels.
std::string Symbol::placed(Box where) const {
    return fmt::format(
        R"(<svg x="{}" y="{}" width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"><use href="#{}"/></svg>)",
        where.x, where.y, where.width, where.height, native.x, native.y, native.width, native.height, element);
}

Library::Library(const Path& art_folder) : shading_(art_folder / "palette.json") {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art_folder)) {
        if (entry.path().extension() != ".svg") continue;
        // Names have to be unique over all subfolders, as a reference between sheets is resolved
        // by the file's name alone.
        const auto [other, is_new] = files_.emplace(entry.path().stem().string(), entry.path());
        if (!is_new) fail("{} has the same name as {}", entry.path().string(), other->second.string());
    }
}

std::vector<std::string> Library::sheet_names() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : files_) names.push_back(name);
    return names;
}

const Sheet& Library::sheet(const std::string& name) {
    if (!files_.contains(name)) fail("there is no sheet {}.svg", name);
    const auto [entry, is_new] = sheets_.try_emplace(name);
    Sheet& found = entry->second;
    if (!is_new) return found;
    found.name = name;
    found.file = files_.at(name);
    try {
        read(found);
    } catch (const std::runtime_error& error) {
        fail("{}: {}", found.file.string(), error.what());
    }
    return found;
}

void Library::read(Sheet& sheet) const {
    const std::string text = read_file(sheet.file);
    if (const pugi::xml_parse_result parsed = sheet.document.load_string(text.c_str()); !parsed) {
        const std::string_view before = std::string_view(text).substr(0, static_cast<std::size_t>(parsed.offset));
        fail("line {}: {}", 1 + std::ranges::count(before, '\n'), parsed.description());
    }
    const pugi::xml_node root = sheet.document.document_element();
    // Listed before the passes below, which rename the symbol elements and prefix the ids:
    // describe needs both as written.
    for (pugi::xml_node node : root.children("symbol")) sheet.symbols.push_back(describe(node, sheet));

    int shaded = 0;
    // Shading runs before scoping, so that any ids and references it puts in the tree are prefixed
    // as well. The numbers restart in each sheet, and the prefix tells them apart.
    for_each_element(root, [&](pugi::xml_node element) {
        if (element.attribute("data-shade")) shading_.expand(element, fmt::format("shade.{}", shaded++));
    });
    for_each_element(root, [&](pugi::xml_node element) {
        // As a group, a symbol is drawn in place and unclipped wherever it is used.
        if (std::string_view(element.name()) == "symbol") element.set_name("g");
        // Copied, because scope_ids changes the attribute. The element is then filed under its
        // scoped id, by which gather looks it up.
        const std::string id = element.attribute("id").value();
        scope_ids(element, sheet.name);
        if (!id.empty() && !sheet.elements.emplace(scoped(sheet.name, id), element).second) {
            fail("the id \"{}\" is used twice", id);
        }
    });
}

// Writes the definition of an element, then does the same for what it refers to, in whichever
// sheet that is. Marking the element as seen on entry ends circular references.
void Library::gather(const Sheet& user, const std::string& element, std::set<std::string>& seen, std::ostream& out) {
    if (!seen.insert(element).second) return;
    const std::size_t split = element.find(kScope);
    const std::string owner_name = element.substr(0, split);
    // The file is checked first, so that an unknown sheet is reported here with the file that
    // refers to it, not by sheet().
    if (!files_.contains(owner_name) || !sheet(owner_name).elements.contains(element)) {
        fail("{}: {}.svg#{} does not exist", user.file.string(), owner_name, element.substr(split + kScope.size()));
    }
    const Sheet& owner = sheet(owner_name);
    const pugi::xml_node definition = owner.elements.at(element);
    definition.print(out, "", pugi::format_raw);

    // Printing wrote the nested elements too, so their ids are marked before any reference is
    // followed; otherwise a link from one part of the definition to another would print that part
    // again.
    for_each_element(definition, [&](pugi::xml_node node) { seen.insert(node.attribute("id").value()); });
    for_each_element(definition, [&](pugi::xml_node node) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view reference = reference_in(attribute);
            if (!reference.empty()) gather(owner, std::string(reference.substr(1)), seen, out);
        }
    });
}

std::string Library::compose(const Sheet& sheet, int width, int height, std::string_view body) {
    std::ostringstream definitions;
    // Shared by the sheet's symbols, so that a definition one of them refers to is not written
    // again when the next refers to it.
    std::set<std::string> seen;
    for (const Symbol& symbol : sheet.symbols) gather(sheet, symbol.element, seen, definitions);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"{}><defs>{}</defs>{}</svg>)",
                       width, height, inherited_style(sheet.document.document_element()), definitions.str(), body);
}

}  // namespace bake
