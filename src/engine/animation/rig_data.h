// What a cut-out figure is made of and how it moves, as read from assets/rigs/ (see docs/art.md).
// Everything here is in art pixels with y up and in degrees counter-clockwise, like the rest of the engine.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/paint.h"
#include "engine/graphics/sprite.h"
#include "engine/time/ease.h"

namespace engine {

/// A value that changes over a clip. Keys are in order, at fractions of the clip's length.
template <class T>
struct Track {
    struct Key {
        float at = 0;
        T value{};
        std::optional<Ease> ease;  ///< How this key is reached; with none the value jumps.
    };
    std::vector<Key> keys;

    T sample(float progress, T untouched) const {
        if (keys.empty()) return untouched;
        const auto next = std::ranges::upper_bound(keys, progress, {}, &Key::at);
        if (next == keys.begin()) return next->value;
        const Key& last = *std::prev(next);
        if constexpr (requires { last.value* progress; }) {
            if (next != keys.end() && next->ease) {
                return glm::mix(last.value, next->value,
                                eased(*next->ease, (progress - last.at) / (next->at - last.at)));
            }
        }
        return last.value;
    }
};

/// How a bone is moved, turned and scaled about its pivot.
struct BonePose {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;

    static BonePose mix(const BonePose& from, const BonePose& to, float t);
    Affine about(Vec2 pivot) const;
};

struct RigBone {
    std::string name;
    std::optional<std::size_t> parent;  ///< Always an earlier bone.
    Vec2 pivot{0, 0};                   ///< In the space of the whole drawing, before any bone has moved.
    BonePose rest;
};

struct RigPart {
    std::string name;
    std::size_t bone = 0;
    Sprite sprite;
    Vec2 at{0, 0};  ///< Where the sprite's pivot goes, in the same space as the bones' pivots.
    Paint paint;
};

struct RigClip {
    struct Event {
        float at = 0;  ///< A fraction of the clip's length.
        std::string name;
    };
    struct BoneTracks {
        Track<Vec2> position, scale;
        Track<float> rotation, alpha;

        BonePose apply(const BonePose& rest, float progress) const;
    };

    std::string name;
    float duration = 1;
    std::vector<Event> events;           ///< In order.
    std::vector<BoneTracks> bones;       ///< One for each bone of the rig.
    std::vector<Track<Sprite>> sprites;  ///< One for each part of the rig.

    int count_events(std::string_view event) const;
};

struct RigData {
    using Skin = std::vector<Sprite>;  ///< One for each part.

    std::string name;
    float scale = 1;
    float cross_fade = 0;  ///< Seconds over which one clip gives way to the next.
    std::vector<RigBone> bones;
    std::vector<RigPart> parts;  ///< Back to front.
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, RigClip, std::less<>> clips;

    /// Null when there is no clip of exactly that name.
    const RigClip* find_clip(std::string_view clip) const;
    std::optional<std::size_t> find_bone(std::string_view bone) const;

    /// Where a bone's pivot is at rest, in world units from the rig's origin. Throws when there is no such bone.
    Vec2 anchor(std::string_view bone) const;
};

/// The rig in assets/rigs/NAME.json, read on first use and valid as long as the application.
/// Throws, naming the file and the fault, when it is missing or broken.
const RigData& rig_data(std::string_view name);

/// The names of all rigs, sorted. The bases that they extend, in sub-folders, are not rigs themselves.
std::vector<std::string> rig_names();

}  // namespace engine
