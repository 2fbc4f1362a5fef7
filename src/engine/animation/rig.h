#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/rig_data.h"
#include "engine/graphics/drawable.h"
#include "engine/scene/signal.h"

namespace engine {

/// A cut-out figure playing one clip at a time, in the world or under a canvas. An update only moves the playhead and
/// raises events; the pose is worked out when the figure is drawn.
class Rig : public Drawable {
public:
    Rig() = default;
    /// Shows the named rig, looping `clip` when one is given.
    explicit Rig(std::string_view name, std::string_view clip = {});

    /// Null until a rig is set; the figure then shows nothing and knows no clip.
    const RigData* data() const { return data_; }
    /// Stands the new figure at rest, in its own skin. Time scale, tint and flip stay.
    void set_data(const RigData& data);
    /// False, and nothing changes, when there is no such skin.
    bool set_skin(std::string_view name);

    /// Starts the clip from its beginning. False, and nothing changes, when there is no such clip.
    /// A clip that does not loop stays on its last pose.
    bool play(std::string_view name, bool loop);
    bool has_clip(std::string_view name) const { return find_clip(name) != nullptr; }
    /// In seconds at time scale 1; empty when there is no such clip.
    std::optional<float> duration(std::string_view name) const;

    /// Empty while the figure is at rest.
    std::string_view clip() const { return playing_.clip ? std::string_view(playing_.clip->name) : std::string_view(); }
    bool looping() const { return loop_; }
    /// From 0 to 1 through the current loop.
    float progress() const { return playing_.progress(); }

    /// Multiplies the speed of this and all later clips.
    float time_scale() const { return time_scale_; }
    void set_time_scale(float scale) { time_scale_ = scale; }
    /// Ignores the game's time scale, as a figure on a frozen screen must.
    void set_real_time(bool real_time) { real_time_ = real_time; }

    /// Figures are drawn facing right.
    bool flipped() const { return flipped_; }
    void set_flipped(bool flipped) { flipped_ = flipped; }

    void draw(Painter& painter) const override;

    // A listener may play another clip, or hide or destroy the figure: what was still due from the old clip is dropped.

    /// Each named event of the clip, once a loop, also when an update jumps over it.
    Signal<std::string_view> event;
    /// The end of each loop, or of a clip that does not loop.
    Signal<> completed;

private:
    friend class RigSystem;

    struct Playhead {
        const RigClip* clip = nullptr;
        Ticks time = 0;

        Ticks length() const { return to_ticks(clip->duration); }
        float progress() const;
        BonePose pose(const RigData& data, std::size_t bone) const;
    };
    struct PlacedBone {
        Affine transform;
        float alpha = 1;
    };

    void on_enable() override;

    const RigClip* find_clip(std::string_view name) const { return data_ ? data_->find_clip(name) : nullptr; }
    void update();
    void advance(float seconds);
    void place_bones() const;
    Sprite sprite_of(std::size_t part) const;

    const RigData* data_ = nullptr;
    const RigData::Skin* skin_ = nullptr;
    Playhead playing_;
    Playhead fading_;  // frozen where it was left
    std::size_t next_event_ = 0;
    unsigned take_ = 0;  // counts the starts of clips, so that a listener's change is noticed
    float time_scale_ = 1;
    float fade_left_ = 0;
    bool loop_ = false;
    bool finished_ = false;
    bool real_time_ = false;
    bool flipped_ = false;
    bool listed_ = false;
    mutable std::vector<PlacedBone> placed_;  // scratch of draw
};

/// Updates every running rig, in the order they were switched on.
class RigSystem {
public:
    void add(Rig& rig);
    void update();

private:
    std::vector<Ref<Rig>> rigs_;
};

}  // namespace engine
