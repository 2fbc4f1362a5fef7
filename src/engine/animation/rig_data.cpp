/*
 * Does the arithmetic of poses and the look-ups by name. A clip's tracks are laid over a bone's
 * rest pose, and about turns the result into a transform that can be chained from parent to child.
 */
#include "engine/animation/rig_data.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

BonePose BonePose::mix(const BonePose& from, const BonePose& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::mix(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t), glm::mix(from.alpha, to.alpha, t)};
}

Affine BonePose::about(Vec2 pivot) const {
    Affine transform = Affine::from(pivot + position, rotation, scale);
    // Keeps the pivot fixed under turning and scaling: with pivot (10, 0) and a turn of 90
    // degrees, (10, 0) stays and (11, 0) goes to (10, 1).
    transform.origin -= transform.vector(pivot);
    return transform;
}

BonePose RigClip::BoneTracks::apply(const BonePose& rest, float progress) const {
    // Offsets add and factors multiply, so a bone without keys keeps its rest pose.
    return {rest.position + position.sample(progress, {0, 0}), rest.rotation + rotation.sample(progress, 0),
            rest.scale * scale.sample(progress, {1, 1}), rest.alpha * alpha.sample(progress, 1)};
}

int RigClip::count_events(std::string_view event) const {
    return static_cast<int>(std::ranges::count(events, event, &Event::name));
}

const RigClip* RigData::find_clip(std::string_view clip) const {
    const auto found = clips.find(clip);
    return found == clips.end() ? nullptr : &found->second;
}

std::optional<std::size_t> RigData::find_bone(std::string_view bone) const {
    const auto found = std::ranges::find(bones, bone, &RigBone::name);
    if (found == bones.end()) return {};
    return found - bones.begin();
}

Vec2 RigData::anchor(std::string_view bone) const {
    std::optional<std::size_t> index = find_bone(bone);
    if (!index) throw std::out_of_range(fmt::format("rig {} has no bone \"{}\"", name, bone));
    Vec2 point = bones[*index].pivot;
    // Climbs from the bone to the root, since each rest pose also moves everything below it.
    for (; index; index = bones[*index].parent) point = bones[*index].rest.about(bones[*index].pivot) * point;
    return point * scale / kPixelsPerUnit;
}

}  // namespace engine
