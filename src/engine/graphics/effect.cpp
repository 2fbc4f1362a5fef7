/*
 * Turns effect files into Effect values and caches them by name in the application's state. Each
 * JSON object is wrapped in Fields, which converts a value by the type of its target and removes
 * it, so that whatever remains is reported as unknown. The effect's own duration and looping are
 * read first, because the emitters' defaults and checks depend on them. Errors gain context on the
 * way out: first the field, then the file.
 */
#include "engine/graphics/effect.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/application.h"
#include "engine/graphics/rich_text.h"

namespace engine {
namespace {

using nlohmann::json;

/// How far an object that leaves a trail is assumed to travel at most, in art pixels a second.
constexpr float kTrailSpeed = 1000;

// The fallback for plain types. The overloads below win for their own types, and must stay above
// the list version and Fields, whose calls find them by ordinary lookup.
template <typename T>
void convert(const json& value, T& result) {
    value.get_to(result);
}

void convert(const json& value, Vec2& result) {
    result = {value.at(0).get<float>(), value.at(1).get<float>()};
}

void convert(const json& value, Sprite& result) {
    result = sprite(value.get<std::string>());
}

void convert(const json& value, Emitter::Range& result) {
    // A lone number serves as both ends, so 5 gives 5 to 5. A pair may come in either order: [30,
    // 10] gives 10 to 30.
    const auto end = [&](int index) { return (value.is_array() ? value.at(index) : value).get<float>(); };
    result = {std::min(end(0), end(1)), std::max(end(0), end(1))};
}

void convert(const json& value, Color& result) {
    const auto color = parse_color(value.get<std::string>());
    if (!color) throw std::runtime_error(value.dump() + " is not a colour");
    result = to_color(*color);
}

void convert(const json& value, Emitter::Shape& result) {
    // The order must match Emitter::Shape, as the index is cast straight to it: "ring" is at 2,
    // which is Shape::Ring.
    constexpr std::string_view kNames[] = {"point", "circle", "ring", "box"};
    const auto* name = std::ranges::find(kNames, value.get<std::string>());
    if (name == std::end(kNames)) throw std::runtime_error(value.dump() + " is not a shape");
    result = static_cast<Emitter::Shape>(name - kNames);
}

/// A single value stands for a list of one.
template <typename T>
void convert(const json& value, std::vector<T>& result) {
    // Refusing an empty list means that each list field holds at least one item, which reach_of
    // needs to take the maximum of size_over_life.
    if (value.is_array() && value.empty()) throw std::runtime_error("the list is empty");
    result.clear();
    for (const json& item : value.is_array() ? value : json::array({value})) convert(item, result.emplace_back());
}

/// Takes the fields of an object one by one, so that any left over are known to be misspelt.
class Fields {
public:
    explicit Fields(json object) : rest_(std::move(object)) {}

    // Returns false and leaves the default in `result` when the key is absent. The field is
    // removed only after it has been converted.
    template <typename T>
    bool take(const char* key, T& result) {
        if (!rest_.contains(key)) return false;
        try {
            convert(rest_[key], result);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("\"{}\": {}", key, error.what()));
        }
        rest_.erase(key);
        return true;
    }

    // Removes the field only if it holds exactly this word; otherwise it stays for a later `take`
    // to read as another type.
    bool take_word(const char* key, const char* word) { return rest_.value(key, json()) == word && rest_.erase(key); }

    void expect_no_more() const {
        if (!rest_.empty()) throw std::runtime_error(fmt::format("unknown field \"{}\"", rest_.begin().key()));
    }

private:
    json rest_;
};

Emitter read_emitter(const json& object, const Effect& effect) {
    Emitter emitter;
    Fields fields(object);
    if (!fields.take("sprite", emitter.sprites)) throw std::runtime_error("an emitter has no \"sprite\"");
    fields.take("fps", emitter.fps);
    if (bool additive = false; fields.take("additive", additive) && additive) emitter.blend = Blend::Additive;

    fields.take("burst", emitter.burst);
    fields.take("rate", emitter.rate);
    fields.take("delay", emitter.delay);
    // An emitter that gives neither a burst nor a rate still shows one particle per cycle.
    if (emitter.burst <= 0 && emitter.rate <= 0) emitter.burst = 1;
    if (emitter.delay < 0 || emitter.delay >= effect.duration)
        throw std::runtime_error("\"delay\" is outside the cycle");
    if (!fields.take("life", emitter.life)) {
        // Without a "life", particles last for the whole cycle of a loop, or for what remains of a
        // single run: duration 2 with delay 0.5 gives 1.5. In a loop, a burst without a rate
        // becomes lasting instead of being born again each cycle.
        emitter.is_lasting = effect.loops && emitter.rate <= 0;
        const float life = effect.loops ? effect.duration : effect.duration - emitter.delay;
        emitter.life = {life, life};
    }

    fields.take("offset", emitter.offset);
    fields.take("shape", emitter.shape);
    fields.take("extent", emitter.extent);
    // The word has to be tried before the range: "outward" would fail to convert to numbers. Once
    // it is taken, the range keeps its default of 0 to 360.
    emitter.is_outward = fields.take_word("direction", "outward");
    fields.take("direction", emitter.direction);
    fields.take("speed", emitter.speed);
    fields.take("gravity", emitter.gravity);
    fields.take("drag", emitter.drag);
    fields.take("orbit", emitter.orbit);
    fields.take("trail", emitter.leaves_trail);

    fields.take("rotation", emitter.rotation);
    fields.take("spin", emitter.spin);
    fields.take("align", emitter.is_aligned);
    fields.take("size", emitter.size);
    fields.take("color", emitter.colors);
    fields.take("size_over_life", emitter.size_over_life);
    fields.take("alpha_over_life", emitter.alpha_over_life);
    fields.take("color_over_life", emitter.color_over_life);
    fields.expect_no_more();
    return emitter;
}

// Adds up the largest value of each part as if all pushed the same way. Speed 100, gravity 50,
// life 2 and a picture radius of 8 at size 1.5 give 200 + 100 + 12 = 312, before offset and
// extent. A trail adds 1000 * 2 more.
float reach_of(const Emitter& emitter) {
    const auto largest = [](Emitter::Range range) { return std::max(std::abs(range.low), std::abs(range.high)); };
    float radius = 0;
    for (const Sprite picture : emitter.sprites) {
        // The distance to the picture's centre plus half its diagonal holds at every rotation. A
        // picture of 6 by 8 centred on the origin has a radius of 5.
        radius = std::max(radius, glm::length(picture.bounds().center()) + glm::length(picture.size()) / 2);
    }
    const float life = emitter.life.high;
    const float speed = largest(emitter.speed) + (emitter.leaves_trail ? kTrailSpeed : 0);
    return glm::length(emitter.offset) + glm::length(emitter.extent) + speed * life +
           largest(emitter.gravity) * life * life / 2 +
           radius * largest(emitter.size) * std::ranges::max(emitter.size_over_life);
}

Effect read_effect(json root) {
    Effect effect;
    Fields fields(std::move(root));
    fields.take("duration", effect.duration);
    fields.take("loop", effect.loops);
    fields.take("real_time", effect.is_real_time);
    fields.take("order", effect.sorting_order);
    // Checked before the emitters are read, because a delay must lie from 0 up to, but not
    // including, the duration.
    if (effect.duration <= 0) throw std::runtime_error("\"duration\" must be above 0");

    std::vector<json> emitters;
    if (!fields.take("emitters", emitters)) throw std::runtime_error("it has no \"emitters\"");
    fields.expect_no_more();
    for (const json& object : emitters) {
        const Emitter& emitter = effect.emitters.emplace_back(read_emitter(object, effect));
        effect.longest_life = std::max(effect.longest_life, emitter.life.high);
        effect.reach = std::max(effect.reach, reach_of(emitter));
    }
    return effect;
}

// A map's entries stay where they are when others are added, so the references that `effect` hands
// out survive later loads. The transparent comparison lets a string_view be looked up without
// making a string.
struct EffectLibrary {
    std::map<std::string, Effect, std::less<>> by_name;
};

}  // namespace

Effect Effect::load(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("cannot open the effect {}", path.string()));
    try {
        // Failures inside nest their messages, as in: the effect ... is malformed: "sprite": there
        // is no sprite named "...".
        return read_effect(json::parse(file));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("the effect {} is malformed: {}", path.string(), error.what()));
    }
}

const Effect& effect(std::string_view name) {
    auto& effects = app().state<EffectLibrary>().by_name;
    if (const auto found = effects.find(name); found != effects.end()) return found->second;
    // The file is loaded before the entry is made, so a failed load caches nothing and the next
    // call tries again.
    return effects.emplace(name, Effect::load(app().asset_path(fmt::format("effects/{}.json", name)))).first->second;
}

}  // namespace engine
