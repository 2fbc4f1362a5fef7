/*
 * Searches the object tree for what a target names and works out where a tap would reach it.
 * Find_Path takes the target apart and walks the tree through Collect, and Find_Visible keeps the
 * matches that pass the visibility test. Points on widgets are then tried against the engine's hit
 * test, so a target can be found and still not be tappable. Nothing is remembered between calls:
 * each one reads the tree as it stands.
 */
#include "playtest/target.h"

#include <nlohmann/json.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"

namespace {

using engine::Rect;
using Objects = std::vector<Ref<Object>>;

Rect Whole_Screen() {
    return Rect::around({}, engine::canvas_size());
}

bool Is_On_Screen_Canvas(const Object& object) {
    const Ref<Canvas> canvas = object.get_above<Canvas>();
    return canvas && canvas->on_screen();
}

// Looks at the object's own components and ignores those not running. Visible_Rect asks this of
// each ancestor too, which is how a faded parent hides its children.
bool Is_Faded_Out(const Object& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        const auto* group = dynamic_cast<const Group*>(component.get());
        const auto* pose = dynamic_cast<const engine::Pose*>(component.get());
        return component->running() && ((group && group->alpha() <= 0) || (pose && pose->values.alpha <= 0));
    });
}

// The part of an object of a screen canvas that can be seen, in canvas pixels.
std::optional<Rect> Visible_Rect(Object& object) {
    // A zero determinant means that the object is scaled to nothing along some axis.
    if (object.world_transform().determinant() == 0) return std::nullopt;
    const Ref<Widget> widget = object.get<Widget>();
    Rect seen = widget ? widget->canvas_rect() : Rect::around(Canvas::to_pixels(object.position()), {});
    const auto cut_to = [&seen](const Rect& window) {
        // Without an overlap the result is turned inside out, and the last line of the function
        // relies on that: 0 to 10 cut to 20 to 30 gives min 20 and max 10.
        seen = {glm::max(seen.min, window.min), glm::min(seen.max, window.max)};
    };
    cut_to(Whole_Screen());
    // Starts at the object itself, so its own fade and clip count as well.
    for (Ref<Object> above = object; above; above = above->parent()) {
        if (Is_Faded_Out(*above)) return std::nullopt;
        if (above->get<engine::Clip>()) cut_to(above->get<Widget>()->canvas_rect());
    }
    // Equal edges pass, so that something of no size still counts as seen.
    return seen.min.x <= seen.max.x && seen.min.y <= seen.max.y ? std::optional(seen) : std::nullopt;
}

bool Is_Visible(Object& object) {
    return object.active() && (!Is_On_Screen_Canvas(object) || Visible_Rect(object));
}

// Without tags, on one line and trimmed.
std::string Plain_Text(std::string_view rich) {
    std::string plain;
    for (std::size_t i = 0; i < rich.size(); ++i) {
        const std::string_view rest = rich.substr(i);
        const auto opens = [rest](std::string_view tag) { return rest.starts_with(tag); };
        const bool is_tag = std::ranges::any_of(std::array{"<b>", "</b>", "<color=", "</color>", "<sprite="}, opens);
        // An opening without a closing bracket stays in the text. The position found counts from
        // `i`, so the sum lands on the bracket and the loop steps past it.
        if (is_tag && rest.find('>') != rest.npos) {
            i += rest.find('>');
        } else if (rich[i] != ' ' && rich[i] != '\n') {
            plain += rich[i];
        } else if (!plain.empty() && plain.back() != ' ') {
            // A run of spaces and newlines becomes one space, and none is put at the start, so at
            // most one is left to remove at the end.
            plain += ' ';
        }
    }
    if (plain.ends_with(' ')) plain.pop_back();
    return plain;
}

std::string Text_Of(const Object& object) {
    // A label that is stopped or faded out falls through to the world text. One whose style has no
    // tags is returned untouched, with its spaces and line breaks.
    if (const Ref<Label> label = object.get<Label>(); label && label->running() && label->alpha() > 0) {
        return label->style().tags ? Plain_Text(label->text()) : label->text();
    }
    const Ref<WorldText> text = object.get<WorldText>();
    return text && text->running() ? Plain_Text(text->text()) : "";
}

bool Matches(std::string_view pattern, std::string_view text) {
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // Tries ever longer runs for the star: "a*c" on "abcc" compares "c" with "bcc", "cc" and then
    // "c". The end of the text is included, so "a*" matches "a".
    for (std::size_t from = star; from <= text.size(); ++from) {
        if (Matches(pattern.substr(star + 1), text.substr(from))) return true;
    }
    return false;
}

template <class Test>
void Collect(std::span<Object* const> siblings, const Test& test, Objects& found) {
    for (Object* object : siblings) {
        // An inactive object hides its whole branch. A match does not stop the descent, so matches
        // inside it are found too, after it.
        if (!object->active()) continue;
        if (test(*object)) found.push_back(object);
        Collect(object->children(), test, found);
    }
}

template <class Test>
Objects Find_Visible(std::span<Object* const> siblings, const Test& test) {
    Objects found;
    Collect(
        siblings, [&](Object& object) { return test(object) && Is_Visible(object); }, found);
    return found;
}

Objects Find_Texts(std::span<Object* const> siblings, std::string_view pattern) {
    return Find_Visible(siblings, [pattern](const Object& object) {
        const std::string text = Text_Of(object);
        return !text.empty() && Matches(pattern, text);
    });
}

Objects Find_Path(std::span<Object* const> siblings, std::string_view path) {
    // Quotes are handled before slashes, so a quoted text may contain a slash.
    if (path.size() > 1 && path.front() == '"' && path.back() == '"') {
        return Find_Texts(siblings, path.substr(1, path.size() - 2));
    }
    const std::size_t slash = path.find('/');
    const auto named = [name = path.substr(0, slash)](const Object& object) { return Matches(name, object.name()); };
    if (slash == path.npos) {
        Objects found = Find_Visible(siblings, named);
        return found.empty() ? Find_Texts(siblings, path) : found;
    }
    Objects parents, found;
    // Parents need only be active, not visible: one that lies off the screen can still lead to a
    // child in sight.
    Collect(siblings, named, parents);
    for (const Ref<Object>& parent : parents) {
        std::ranges::copy(Find_Path(parent->children(), path.substr(slash + 1)), std::back_inserter(found));
    }
    return found;
}

// Whether a tap that lands on `hit` is one on `object`: on a part of it, or on the button that it is a part of.
bool Reaches(Widget& hit, const Object& object) {
    if (&hit.object() == &object || hit.object().is_below(object)) return true;
    const Ref<Object> handler = engine::PointerRouter::target_of(hit);
    // This lets a label on a button count when the hit lands on the button's background. A scroll
    // view is left out, since a tap on the list is no tap on an item in it.
    return handler && object.is_below(*handler) && !handler->get<ScrollView>();
}

std::optional<Vec2> Find_Widget_Tap_Point(Object& object) {
    const std::optional<Rect> seen = Visible_Rect(object);
    if (!seen) return std::nullopt;
    // No hit test is made for a widget of no size; its place is taken as it is.
    if (seen->size() == Vec2{}) return seen->center();
    // The middle first; then near the edges, where a backdrop shows round its popup.
    for (const float y : {0.5f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.04f, 0.96f}) {
            // The fractions apply to the visible part: if that runs from 0 to 200, the columns
            // tried are 100, 8 and 192.
            const Vec2 point = seen->min + seen->size() * Vec2{x, y};
            const Ref<Widget> hit = Canvas::hit_test(point);
            if (hit && Reaches(*hit, object)) return point;
        }
    }
    return std::nullopt;
}

Vec2 Screen_Point(const Object& object) {
    if (Is_On_Screen_Canvas(object) || !Camera::main()) return Canvas::to_pixels(object.position());
    return Camera::main()->world_to_screen(object.position());
}

}  // namespace

std::optional<Vec2> Parse_Point(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == text.npos) return std::nullopt;
    // No spaces are skipped, so "120, -300" is no point and is looked up as a name instead.
    const auto x = Parse_Number<float>(text.substr(0, comma)), y = Parse_Number<float>(text.substr(comma + 1));
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

Objects Find_Targets(std::string_view target) {
    return Find_Path(app().world().roots(), target);
}

std::optional<Vec2> Find_Tap_Point(Object& object) {
    if (Is_On_Screen_Canvas(object)) return Find_Widget_Tap_Point(object);
    const Vec2 point = Screen_Point(object);
    // An object of the map can be reached only where no widget lies over it.
    return Whole_Screen().contains(point) && !Canvas::hit_test(point) ? std::optional(point) : std::nullopt;
}

std::optional<Vec2> Find_Tap_Point(std::string_view target) {
    if (const std::optional<Vec2> point = Parse_Point(target)) {
        // A point off the screen ends here, without a search for an object of that name.
        return Whole_Screen().contains(*point) ? point : std::nullopt;
    }
    for (const Ref<Object>& object : Find_Targets(target)) {
        // The first match with a reachable point wins, so covered ones before it do no harm.
        if (const std::optional<Vec2> point = Find_Tap_Point(*object)) return point;
    }
    return std::nullopt;
}

std::string Explain_Untappable(std::string_view target) {
    const Objects found = Find_Targets(target);
    if (found.empty()) return "it is not in sight";
    // Explains the first match alone, at its own position, even when several were tried.
    const Vec2 point = Screen_Point(*found.front());
    if (const Ref<Widget> hit = Canvas::hit_test(point)) return "the tap would land on " + Path_Of(hit->object());
    return Whole_Screen().contains(point) ? "it takes no taps" : "it is off the screen";
}

std::vector<Tappable> Find_Tappables() {
    const auto answers_taps = [](const Object& object) {
        const Ref<engine::PointerHandler> handler = object.get<engine::PointerHandler>();
        const Ref<Button> button = object.get<Button>();
        // Something without a Button passes on its running handler; a button must be interactable
        // as well.
        return handler && handler->running() && !handler.as<ScrollView>() && (!button || button->interactable());
    };
    std::vector<Tappable> tappables;
    for (const Ref<Object>& object : Find_Visible(app().world().roots(), answers_taps)) {
        // Drops what is visible but covered.
        if (const std::optional<Vec2> point = Find_Tap_Point(*object)) tappables.push_back({object, *point});
    }
    return tappables;
}

std::vector<Ref<Label>> Find_Visible_Labels() {
    std::vector<Ref<Label>> labels;
    for (const Ref<Object>& object : Find_Targets("\"*\"")) {
        // The quoted star also finds world texts; objects without a label are passed over.
        if (const Ref<Label> label = object->get<Label>()) labels.push_back(label);
    }
    return labels;
}

std::string Path_Of(const Object& object) {
    const Ref<Object> parent = object.parent();
    // Stops one level below the root, so B in A under the root gives "A/B", while the root itself
    // gives its own name.
    return parent && parent->parent() ? Path_Of(*parent) + "/" + object.name() : object.name();
}

std::string Describe_Screen() {
    using Json = nlohmann::ordered_json;
    Json texts = Json::array(), tappables = Json::array();
    for (const Ref<Object>& object : Find_Targets("\"*\"")) texts.push_back(Text_Of(*object));
    for (const Tappable& tappable : Find_Tappables()) {
        tappables.push_back({{"path", Path_Of(*tappable.object)},
                             {"at", fmt::format("{:.0f},{:.0f}", tappable.point.x, tappable.point.y)}});
    }
    const Json screen{{"scene", app().scenes().current_name()}, {"texts", texts}, {"tappable", tappables}};
    // Broken UTF-8 in a name or text is replaced, where the default would throw; the indent of -1
    // keeps everything on one line.
    return screen.dump(-1, ' ', false, Json::error_handler_t::replace);
}
