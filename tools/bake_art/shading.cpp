/*
 * Rewrites a marked shape as a group of flat layers that imitate light from one side. The
 * constructor loads the ink colour and the ramps, which expand then only reads. From bottom to top
 * the layers are the shade, the shifted base, the shifted highlight, the shape's own children and
 * the outline. A clip path of the same geometry holds in all but the outline, so each expansion
 * needs a clip id of its own within the document.
 */
#include "shading.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <sstream>

namespace bake {
namespace {

constexpr float kDefaultOutline = 5.0f;
constexpr float kDepthPerOutline = 1.2f;
constexpr float kLightSlant = 0.6f;  // The light comes from the top left: 3 across for every 5 down.
constexpr float kHighlightOpacity = 0.85f;

constexpr std::array<std::string_view, 5> kShapes = {"path", "rect", "circle", "ellipse", "polygon"};
constexpr std::array<std::string_view, 11> kGeometry = {"d",  "x", "y",  "width", "height", "cx",
                                                        "cy", "r", "rx", "ry",    "points"};
// These act on the finished stack and go once on the group: an opacity of 0.5 on each layer
// instead would let the shade show through the base.
constexpr std::array<std::string_view, 7> kWholeShape = {"id",   "transform", "opacity", "clip-path",
                                                         "mask", "filter",    "color"};

bool contains(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

pugi::xml_node append_geometry(pugi::xml_node parent, pugi::xml_node shape) {
    pugi::xml_node copy = parent.append_child(shape.name());
    for (pugi::xml_attribute attribute : shape.attributes()) {
        if (contains(kGeometry, attribute.name())) copy.append_copy(attribute);
    }
    // Inside a clipPath SVG obeys clip-rule and not fill-rule, so the value is given under both
    // names; otherwise an evenodd hole would be closed in the clip.
    if (shape.attribute("fill-rule")) {
        copy.append_copy(shape.attribute("fill-rule"));
        copy.append_attribute("clip-rule") = shape.attribute("fill-rule").value();
    }
    return copy;
}

pugi::xml_node append_fill(pugi::xml_node parent, pugi::xml_node shape, const std::string& colour) {
    pugi::xml_node fill = append_geometry(parent, shape);
    fill.append_attribute("fill") = colour.c_str();
    fill.append_attribute("stroke") = "none";
    return fill;
}

pugi::xml_node append_stroke(pugi::xml_node parent, pugi::xml_node shape, const std::string& colour, float width) {
    pugi::xml_node stroke = append_geometry(parent, shape);
    stroke.append_attribute("fill") = "none";
    stroke.append_attribute("stroke") = colour.c_str();
    stroke.append_attribute("stroke-width") = width;
    return stroke;
}

void shift_from_light(pugi::xml_node node, float distance) {
    node.append_attribute("transform") = fmt::format("translate({} {})", distance * kLightSlant, distance).c_str();
}

}  // namespace

Shading::Shading(const Path& palette_file) {
    try {
        const auto palette = nlohmann::json::parse(read_file(palette_file));
        palette.at("ink").get_to(ink_);
        palette.at("ramps").get_to(ramps_);
    } catch (const nlohmann::json::exception& error) {
        fail("{}: {}", palette_file.string(), error.what());
    }
}

Shading::Ramp Shading::ramp(const std::string& name_or_colours) const {
    const auto named = ramps_.find(name_or_colours);
    // A known ramp name is replaced by its text; anything else is taken as the colours themselves.
    // Both are split at white space.
    std::istringstream colours(named != ramps_.end() ? named->second : name_or_colours);
    Ramp result;
    if (!(colours >> result.light >> result.base >> result.shade)) {
        fail("data-shade=\"{}\" is neither a ramp of palette.json nor three colours", name_or_colours);
    }
    return result;
}

// The node behind `shape` is removed at the end, so a caller must not use its handle, or step on
// from it, after this call.
void Shading::expand(pugi::xml_node shape, const std::string& clip_id) const {
    if (!contains(kShapes, shape.name())) fail("data-shade is for closed shapes, not <{}>", shape.name());
    const Ramp colours = ramp(shape.attribute("data-shade").value());
    const float outline = shape.attribute("stroke-width").as_float(kDefaultOutline);
    // A stroke-width of 0 drops only the outline: the weight falls back to 5, which gives a
    // default depth of 6 and a highlight 4.5 wide.
    const float weight = outline > 0 ? outline : kDefaultOutline;
    const float depth = shape.attribute("data-depth").as_float(weight * kDepthPerOutline);

    pugi::xml_node group = shape.parent().insert_child_before("g", shape);
    for (pugi::xml_attribute attribute : shape.attributes()) {
        if (contains(kWholeShape, attribute.name())) group.append_copy(attribute);
    }
    pugi::xml_node clip = group.append_child("clipPath");
    clip.append_attribute("id") = clip_id.c_str();
    append_geometry(clip, shape);

    pugi::xml_node inside = group.append_child("g");
    inside.append_attribute("clip-path") = fmt::format("url(#{})", clip_id).c_str();
    append_fill(inside, shape, colours.shade);
    // Moving the base up and left uncovers the shade as a strip along the lower right.
    shift_from_light(append_fill(inside, shape, colours.base), -depth);
    if (colours.light != "none") {
        // At weight 5 the line moves down by 4 and covers 1.75 to 6.25 below a level top edge. At
        // the bottom edge the same shift puts it outside the shape, where the clip removes it.
        pugi::xml_node highlight = append_stroke(inside, shape, colours.light, 0.9f * weight);
        highlight.append_attribute("stroke-opacity") = kHighlightOpacity;
        shift_from_light(highlight, 0.8f * weight);
    }
    while (shape.first_child()) inside.append_move(shape.first_child());

    // Added to the group and not to `inside`, where the clip would cut off the outer half of the
    // stroke.
    if (outline > 0) append_stroke(group, shape, shape.attribute("stroke").as_string(ink_.c_str()), outline);
    shape.parent().remove_child(shape);
}

}  // namespace bake
