/*
 * Plays cut-out figures. RigSystem::update moves each running rig's playhead, which raises events
 * and completions, while draw later works out the bones from that playhead and the fade. Listeners
 * may change the rig in the middle of an update, so take_ marks every change of clip or data and
 * advance stops when it sees a new value.
 */
#include "engine/animation/rig.h"

#include <utility>

#include "engine/application.h"
#include "engine/graphics/painter.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Keeps an update finite when a clip is stretched over no time at all.
constexpr Ticks kMostLoopsPerUpdate = 64;

}  // namespace

float Rig::Playhead::progress() const {
    return clip ? static_cast<float>(time) / static_cast<float>(length()) : 0;
}

BonePose Rig::Playhead::pose(const RigData& data, std::size_t bone) const {
    const BonePose& rest = data.bones[bone].rest;
    return clip ? clip->bones[bone].apply(rest, progress()) : rest;
}

Rig::Rig(std::string_view name, std::string_view clip) {
    set_data(rig_data(name));
    play(clip, true);
}

void Rig::set_data(const RigData& data) {
    data_ = &data;
    // The skin and both playheads point into the old data, so they must go with it.
    skin_ = nullptr;
    playing_ = fading_ = {};
    fade_left_ = 0;
    ++take_;
}

bool Rig::set_skin(std::string_view name) {
    if (!data_ || !data_->skins.contains(name)) return false;
    skin_ = &data_->skins.find(name)->second;
    return true;
}

bool Rig::play(std::string_view name, bool loop) {
    const RigClip* next = find_clip(name);
    if (!next) return false;
    // A clip that has had no update yet was never seen, so any fade goes on from the one before it.
    if (playing_.time > 0) {
        fading_ = playing_;
        fade_left_ = data_->cross_fade;
    }
    playing_ = {next, 0};
    loop_ = loop;
    finished_ = false;
    next_event_ = 0;
    ++take_;
    return true;
}

std::optional<float> Rig::duration(std::string_view name) const {
    const RigClip* found = find_clip(name);
    return found ? std::optional(found->duration) : std::nullopt;
}

void Rig::on_enable() {
    Drawable::on_enable();
    app().state<RigSystem>().add(*this);
}

void Rig::update() {
    if (app().held() && !runs_while_held()) return;
    const float seconds = real_time_ ? clock().unscaled_delta() : clock().delta();
    // The fade ignores time_scale_: at scale 2 the clip runs twice as fast, but the cross-fade
    // takes as long as before.
    fade_left_ = std::max(fade_left_ - seconds, 0.f);
    if (playing_.clip && !finished_) advance(seconds * time_scale_);
}

void Rig::advance(float seconds) {
    const Ticks length = playing_.length();
    const Ticks step = std::min(to_ticks(seconds), kMostLoopsPerUpdate * length);
    if (step == 0) return;
    // The time may now lie several loops ahead, and the loop below works it off. With a looping 1
    // s clip, an event at 0.5 and a step of 2.2 s from the start, event and completed are each
    // raised twice and the playhead ends at 0.2.
    playing_.time += step;

    const std::vector<RigClip::Event>& events = playing_.clip->events;
    const auto goes_on = [this, take = take_] { return take == take_ && running() && !object().doomed(); };
    do {
        if (next_event_ < events.size()) {
            // Progress can exceed 1 here, so an event at the very end is still raised before
            // completed.
            if (events[next_event_].at > playing_.progress()) return;
            event.emit(events[next_event_++].name);
        } else {
            if (playing_.time < length) return;
            finished_ = !loop_;
            playing_.time = loop_ ? playing_.time - length : length;
            next_event_ = 0;
            // Raised after the playhead is settled, so that a listener's play is not overwritten.
            completed.emit();
        }
    } while (!finished_ && goes_on());
}

void Rig::place_bones() const {
    placed_.resize(data_->bones.size());
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const RigBone& bone = data_->bones[i];
        BonePose pose = playing_.pose(*data_, i);
        // The weight of the old pose falls from 1 to 0: with a cross-fade of 0.2 s and 0.05 s left
        // it is a quarter. A fade can only be left when cross_fade is above 0, so the division
        // holds.
        if (fade_left_ > 0) pose = BonePose::mix(pose, fading_.pose(*data_, i), fade_left_ / data_->cross_fade);
        // Parents stand earlier in the list, so theirs is already placed.
        const PlacedBone parent = bone.parent ? placed_[*bone.parent] : PlacedBone{{}, 1};
        placed_[i] = {parent.transform * pose.about(bone.pivot), parent.alpha * std::clamp(pose.alpha, 0.f, 1.f)};
    }
}

Sprite Rig::sprite_of(std::size_t part) const {
    const Sprite worn = skin_ ? (*skin_)[part] : data_->parts[part].sprite;
    // A clip's sprite track wins over the skin, and the skin over the part's own sprite.
    return playing_.clip ? playing_.clip->sprites[part].sample(playing_.progress(), worn) : worn;
}

void Rig::draw(Painter& painter) const {
    if (!data_) return;
    const Painter::Scope scope(painter);
    const Paint whole = paint();
    painter.set_transform(painter.transform() * Affine::from({0, 0}, 0, Vec2{flipped_ ? -1 : 1, 1} * data_->scale));
    place_bones();
    for (std::size_t i = 0; i < data_->parts.size(); ++i) {
        const RigPart& part = data_->parts[i];
        const PlacedBone& bone = placed_[part.bone];
        if (bone.alpha == 0) continue;
        const Color color = part.paint.color * whole.color;
        painter.draw_piece(sprite_of(i), bone.transform * Affine::from(part.at),
                           {color.with_alpha(color.a * bone.alpha), part.paint.blend, whole.flash});
    }
}

void RigSystem::add(Rig& rig) {
    // A rig switched off and on again between two updates is still in the list; the mark keeps it
    // from being updated twice.
    if (!std::exchange(rig.listed_, true)) rigs_.push_back(rig);
}

void RigSystem::update() {
    // By index, for listeners may switch more rigs on; those wait for the next update.
    for (std::size_t i = 0, count = rigs_.size(); i < count; ++i) {
        Rig* rig = rigs_[i].get();
        if (rig && rig->running()) guarded("Rig event: ", [rig] { rig->update(); });
    }
    std::erase_if(rigs_, [](const Ref<Rig>& rig) {
        // The mark goes together with the place in the list, or on_enable could never add the rig
        // again.
        if (rig) rig->listed_ = rig->running();
        return !rig || !rig->listed_;
    });
}

}  // namespace engine
