// Reads rig files. They are written in the space of the SVG sheets (y down, clockwise), which is turned over here.
#include <nlohmann/json.hpp>

#include "engine/animation/rig_data.h"
#include "engine/application.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Deeper than any real chain of bases, bones or copied clips; only a cycle gets this far.
constexpr int kDeepestChain = 32;

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    // The message need not name the rig, for rig_data catches it and puts the file in front.
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// A misspelt key stops the load instead of being quietly ignored.
void allow_only(const Json& object, std::initializer_list<std::string_view> keys) {
    for (const auto& entry : object.items()) {
        if (std::ranges::find(keys, entry.key()) == keys.end()) fail("unknown key \"{}\"", entry.key());
    }
}

const Json& member_or_empty(const Json& object, const char* key) {
    // Static, so that the returned reference stays valid and callers can loop over a missing
    // member without a check.
    static const Json empty = Json::object();
    return object.contains(key) ? object[key] : empty;
}

/// `entry` merged over the one that it names under `key`, and so on up the chain.
Json inherit(const Json& entry, const char* key, const auto& look_up, int depth = 0) {
    if (!entry.contains(key)) return entry;
    // Without this limit, two entries that name each other would recurse without end.
    if (depth == kDeepestChain) fail("\"{}\" goes round in a circle", key);
    Json merged = inherit(look_up(entry[key].get<std::string>()), key, look_up, depth + 1);
    // Objects merge key by key, a null removes a key, and a list replaces the inherited one whole:
    // a file that gives its own "parts" gets none of its base's. The naming key itself stays in
    // the result, which is why allow_only must accept "extends" and "like".
    merged.merge_patch(entry);
    return merged;
}

Json read_document(const std::string& name) {
    return Json::parse(read_file(app().asset_path("rigs/" + name + ".json")));
}

// Each of these reads a value that starts at `first` in a list.
float read_number(const Json& list, std::size_t first) {
    return list.at(first).get<float>();
}
float read_angle(const Json& list, std::size_t first) {
    // Clockwise in the file, counter-clockwise in the engine: 30 becomes -30.
    return -read_number(list, first);
}
Vec2 read_pair(const Json& list, std::size_t first) {
    // Keeps the sign of y, as a scale needs; turning it over would mirror the bone.
    return {read_number(list, first), read_number(list, first + 1)};
}
Vec2 read_point(const Json& list, std::size_t first) {
    // Turns y over: [3, 4] becomes (3, -4).
    return read_pair(list, first) * Vec2{1, -1};
}

Vec2 point_or_origin(const Json& object, const char* key) {
    return object.contains(key) ? read_point(object[key], 0) : Vec2{0, 0};
}

Color read_color(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') fail("\"{}\" is not a #RRGGBB colour", text);
    return Color::rgb(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

std::optional<Ease> read_ease(const std::string& name) {
    if (name == "smooth") return Ease::InOutSine;
    if (name == "linear") return Ease::Linear;
    if (name == "in") return Ease::InQuad;
    if (name == "out") return Ease::OutQuad;
    if (name == "back") return Ease::OutBack;
    if (name != "hold") fail("unknown ease \"{}\"", name);
    // Only "hold" gets here; a key without an ease makes Track jump to its value.
    return {};
}

float read_fraction(const Json& key, float earliest) {
    const float at = read_number(key, 0);
    // Equal fractions are allowed. Two keys at 0.5 make a sudden change there: the track heads for
    // the first and goes on from the second.
    if (at < earliest || at > 1) fail("{} is out of order, or not between 0 and 1", key.dump());
    return at;
}

template <class Read>
auto read_track(const Json& keys, Read read_value) {
    Track<std::invoke_result_t<Read, const Json&, std::size_t>> track;
    for (const Json& key : keys) {
        const float at = read_fraction(key, track.keys.empty() ? 0 : track.keys.back().at);
        // A key is a fraction, its value and perhaps an ease. The size check keeps the sprite in
        // [0.5, "arm"] from being taken for an ease, while [0.5, "arm", "hold"] does name one.
        const bool names_ease = key.size() > 2 && key.back().is_string();
        track.keys.push_back(
            {at, read_value(key, 1), read_ease(names_ease ? key.back().get<std::string>() : "smooth")});
    }
    return track;
}

class RigReader {
public:
    explicit RigReader(const std::string& name) : document_(inherit(read_document(name), "extends", read_document)) {
        rig_.name = name;
    }

    // The order matters: parts look up bones, and skins and clips need one entry for each part.
    // Callable only on an expiring reader, because the finished rig is moved out of it.
    RigData read() && {
        allow_only(document_, {"extends", "sheet", "scale", "cross_fade", "bones", "parts", "skins", "clips"});
        rig_.scale = document_.value("scale", 1.0f);
        rig_.cross_fade = document_.value("cross_fade", 0.0f);
        // Added first, and even when the file does not list it, since every chain of parents ends
        // here.
        add_bone("root");
        // The Json type sorts its keys by name, so a bone can come up before its parent; add_bone
        // then fetches the parent first.
        for (const auto& bone : member_or_empty(document_, "bones").items()) add_bone(bone.key());
        // A bare string is short for a part with only a sprite: "arm" stands for {"sprite":
        // "arm"}.
        for (const Json& part : document_.at("parts")) add_part(part.is_string() ? Json{{"sprite", part}} : part);
        for (const auto& skin : member_or_empty(document_, "skins").items()) add_skin(skin.key(), skin.value());
        const Json& clips = member_or_empty(document_, "clips");
        for (const auto& clip : clips.items()) {
            add_clip(clip.key(),
                     inherit(clip.value(), "like", [&](const std::string& name) { return clips.at(name); }));
        }
        return std::move(rig_);
    }

private:
    Sprite read_sprite(const std::string& name) const {
        // Lets a skin or a clip leave a part without a picture.
        if (name.empty()) return {};
        const bool names_sheet = name.find('/') != std::string::npos;
        // In a rig "hero" that names no sheet, "arm" becomes "hero/arm", while "common/arm" is
        // taken as it is.
        return sprite(names_sheet ? name : document_.value("sheet", rig_.name) + "/" + name);
    }

    std::size_t bone_index(const std::string& name) const {
        const std::optional<std::size_t> index = rig_.find_bone(name);
        if (!index) fail("no bone \"{}\"", name);
        return *index;
    }

    std::size_t part_index(const std::string& name) const {
        const auto found = std::ranges::find(rig_.parts, name, &RigPart::name);
        if (found == rig_.parts.end()) fail("no part \"{}\"", name);
        return static_cast<std::size_t>(found - rig_.parts.begin());
    }

    /// Adds the bone, after its ancestors, unless it is there already.
    std::size_t add_bone(const std::string& name, int depth = 0) {
        if (const auto index = rig_.find_bone(name)) return *index;
        const Json& all = member_or_empty(document_, "bones");
        if (name != "root" && !all.contains(name)) fail("no bone \"{}\"", name);
        if (depth == kDeepestChain) fail("bone \"{}\" is its own ancestor", name);

        // The root may have an entry too, to set its rest pose, but a parent given there is not
        // used.
        const Json& entry = member_or_empty(all, name.c_str());
        allow_only(entry, {"parent", "pivot", "position", "rotation", "scale", "alpha"});
        RigBone bone;
        bone.name = name;
        // The parent is pushed during this call, before the bone itself, which gives the order
        // that Rig::place_bones relies on. The bone is built in a local because a reference into
        // rig_.bones could be left dangling by that push.
        if (name != "root") bone.parent = add_bone(entry.value("parent", "root"), depth + 1);
        bone.pivot = point_or_origin(entry, "pivot");
        bone.rest.position = point_or_origin(entry, "position");
        bone.rest.rotation = -entry.value("rotation", 0.0f);
        if (entry.contains("scale")) bone.rest.scale = read_pair(entry["scale"], 0);
        bone.rest.alpha = entry.value("alpha", 1.0f);
        rig_.bones.push_back(std::move(bone));
        return rig_.bones.size() - 1;
    }

    void add_part(const Json& entry) {
        allow_only(entry, {"sprite", "name", "bone", "at", "additive", "color"});
        const auto picture = entry.at("sprite").get<std::string>();
        RigPart& part = rig_.parts.emplace_back();
        part.name = entry.value("name", picture);
        // The name falls back to the picture and the bone to the name, so a part with only the
        // sprite "arm" hangs on the bone "arm", which must exist.
        part.bone = bone_index(entry.value("bone", part.name));
        part.sprite = read_sprite(picture);
        part.at = point_or_origin(entry, "at");
        part.paint.color = read_color(entry.value("color", "#FFFFFF"));
        part.paint.blend = entry.value("additive", false) ? Blend::Additive : Blend::Normal;
    }

    void add_skin(const std::string& name, const Json& entry) {
        RigData::Skin& skin = rig_.skins[name];
        // Starting from the parts' own sprites gives a skin one entry for each part, as
        // Rig::sprite_of indexes it without a check.
        for (const RigPart& part : rig_.parts) skin.push_back(part.sprite);
        for (const auto& swap : entry.items()) skin[part_index(swap.key())] = read_sprite(swap.value());
    }

    void add_clip(const std::string& name, const Json& entry) {
        allow_only(entry, {"like", "duration", "events", "bones", "sprites"});
        RigClip& clip = rig_.clips[name];
        clip.name = name;
        clip.duration = entry.at("duration").get<float>();
        // Rig divides by the length in ticks, so a duration that rounds to none is refused here.
        if (to_ticks(clip.duration) == 0) fail("clip \"{}\" has no length", name);

        for (const Json& event : member_or_empty(entry, "events")) {
            const float at = read_fraction(event, clip.events.empty() ? 0 : clip.events.back().at);
            clip.events.push_back({at, event.at(1).get<std::string>()});
        }
        // Bones that the clip does not mention keep empty tracks and so stay at rest; the same
        // goes for sprites below.
        clip.bones.resize(rig_.bones.size());
        for (const auto& bone : member_or_empty(entry, "bones").items()) {
            const Json& tracks = bone.value();
            allow_only(tracks, {"position", "scale", "rotation", "alpha"});
            clip.bones[bone_index(bone.key())] = {read_track(member_or_empty(tracks, "position"), read_point),
                                                  read_track(member_or_empty(tracks, "scale"), read_pair),
                                                  read_track(member_or_empty(tracks, "rotation"), read_angle),
                                                  read_track(member_or_empty(tracks, "alpha"), read_number)};
        }
        clip.sprites.resize(rig_.parts.size());
        for (const auto& part : member_or_empty(entry, "sprites").items()) {
            clip.sprites[part_index(part.key())] = read_track(
                part.value(), [this](const Json& key, std::size_t first) { return read_sprite(key.at(first)); });
        }
    }

    const Json document_;
    RigData rig_;
};

struct RigLibrary {
    std::map<std::string, RigData, std::less<>> rigs;
};

}  // namespace

const RigData& rig_data(std::string_view name) {
    auto& rigs = app().state<RigLibrary>().rigs;
    // A map's entries never move, so the references handed out stay valid as more rigs are read.
    if (const auto known = rigs.find(name); known != rigs.end()) return known->second;
    try {
        // The rig is read in full before it is stored, so a failed read leaves no entry and the
        // next call tries again.
        return rigs.emplace(name, RigReader(std::string(name)).read()).first->second;
    } catch (const std::exception& fault) {
        fail("rigs/{}.json: {}", name, fault.what());
    }
}

std::vector<std::string> rig_names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(app().asset_path("rigs"))) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // The directory is listed in no particular order.
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
