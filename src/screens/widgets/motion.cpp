/*
 * Turns each stock motion into a curve, a duration plus a function from time to pose, and plays it
 * through the object's animator. Add_Motion registers a recipe under a state name; when that state
 * plays, a linear tween feeds 0 to 1 into the curve and writes the result to the object's one
 * shared pose. Easing therefore belongs in the curves. Buttons get a separate pose for being
 * pressed.
 */
#include "screens/widgets/motion.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "foundation/components/button_ui_base.h"
#include "screens/widgets/theme.h"

namespace kit {
namespace {

using engine::eased;
using engine::Pose;

/// The pose at each moment of a motion, `t` running from 0 to 1.
struct Curve {
    float seconds;
    bool loops;
    // A plain function pointer, so the lambdas in Curve_Of cannot capture anything.
    Pose::Values (*at)(float t);
};

/// Rises from 0 to 1 as `t` goes from `from` to `to`.
float Ramp(float t, float from, float to) {
    // Also runs backwards when `from` is the larger: Ramp(t, 1, 0.6) is 1 up to 0.6, 0.5 at 0.8
    // and 0 at 1. The two bounds must differ, or it divides by zero.
    return std::clamp((t - from) / (to - from), 0.f, 1.f);
}

// Takes whole turns, not radians: 0.25 gives 1.
float Sine(float turns) {
    return std::sin(turns * 2 * std::numbers::pi_v<float>);
}

/// From 0 to 1 and back, gently.
float Swell(float t) {
    // The quarter turn makes it start and end at 0 with its peak of 1 at 0.5, so looping motions
    // built on it join without a jump.
    return 0.5f - 0.5f * Sine(t + 0.25f);
}

Curve Curve_Of(Motion motion) {
    using V = Pose::Values;
    switch (motion) {
        case Motion::Rest:
            break;
        case Motion::Pop:
            return {0.28f, false, [](float t) { return V{.scale = eased(Ease::OutBack, t)}; }};
        case Motion::Open:
            // Grows from 0.7 to 1.08 by 0.6 of the time, then settles at 1.
            return {0.22f, false, [](float t) {
                        const float grow = eased(Ease::OutQuad, Ramp(t, 0, 0.6f));
                        const float settle = eased(Ease::InOutSine, Ramp(t, 0.6f, 1));
                        return V{.scale = 0.7f + 0.38f * grow - 0.08f * settle, .alpha = Ramp(t, 0, 0.4f)};
                    }};
        case Motion::Close:
            // InBack dips below zero at first, so the panel swells a little before it shrinks to
            // 0.5. It stays opaque for the first 0.18 s.
            return {0.3f, false,
                    [](float t) { return V{.scale = 1 - 0.5f * eased(Ease::InBack, t), .alpha = Ramp(t, 1, 0.6f)}; }};
        case Motion::Fade_In:
            return {0.2f, false, [](float t) { return V{.alpha = t}; }};
        case Motion::Fade_Out:
            return {0.4f, false, [](float t) { return V{.alpha = 1 - t}; }};
        case Motion::Bump:
            return {0.25f, false, [](float t) { return V{.scale = 1 + 0.2f * Swell(t)}; }};
        case Motion::Rise:
            return {1.2f, false, [](float t) {
                        return V{.offset = {0, 60 * eased(Ease::OutQuad, t)}, .alpha = Ramp(t, 1, 0.42f)};
                    }};
        case Motion::Toast:
            // Fades in within 0.1 s and reaches full size at 0.22 s. From 1.7 s it rises by 50
            // while fading out.
            return {2, false, [](float t) {
                        return V{.offset = {0, 50 * Ramp(t, 0.85f, 1)},
                                 .scale = 0.6f + 0.4f * eased(Ease::OutBack, Ramp(t, 0, 0.11f)),
                                 .alpha = Ramp(t, 0, 0.05f) * Ramp(t, 1, 0.85f)};
                    }};
        case Motion::Pulse:
            return {1.1f, true, [](float t) { return V{.scale = 1 + 0.08f * Swell(t)}; }};
        case Motion::Bob:
            return {1.4f, true, [](float t) { return V{.offset = {0, 10 * Sine(t)}}; }};
        case Motion::Spin:
            return {14, true, [](float t) { return V{.degrees = -360 * t}; }};
        case Motion::Wiggle:
            // The ramp squeezes the swell into the first 0.35 of the loop: it rattles for 0.7 s at
            // five swings a second, then rests for 1.3 s.
            return {2, true, [](float t) { return V{.degrees = 12 * Sine(10 * t) * Swell(Ramp(t, 0, 0.35f))}; }};
        case Motion::Blink:
            return {1, true, [](float t) { return V{.alpha = 1 - 0.7f * Swell(t)}; }};
        case Motion::Poke:
            return {0.8f, true, [](float t) { return V{.offset = {30 * Swell(t), 0}, .scale = 1 + 0.06f * Swell(t)}; }};
    }
    // Rest ends here, with a curve of no length at the default pose.
    return {0, false, [](float) { return V{}; }};
}

/// The pose that an object's motions share. Switching the animator off puts it back at rest.
class Motion_Pose final : public Pose {
public:
    Animator::Recipe Recipe(Curve curve) {
        return [this, curve](Animator& animator) {
            // Sets the first frame at once, so a motion such as Pop does not show the old pose
            // before its tween advances.
            values = curve.at(0);
            const Tween run =
                tween::value(*this, 0, 1, curve.seconds, [this, curve](float t) { values = curve.at(t); });
            return run.ease(Ease::Linear).loops(curve.loops ? engine::kForever : 1).on_kill([this, &animator] {
                // Goes back to rest when the animator has stopped. If it is still running, the
                // pose is left alone, since all states write to the same values.
                if (!animator.running()) values = {};
            });
        };
    }

private:
    void on_disable() override { values = {}; }
};

class Press_Pose final : public ButtonUIBase {
public:
    explicit Press_Pose(engine::Button& button) : ButtonUIBase(button, kPressedScale) {}

private:
    static constexpr float kPressedScale = 0.94f;

    // Small art still takes a whole fingertip.
    void on_start() override {
        Widget& widget = Widget::of(object());
        // Measured on the longer side: a widget 40 short of kTouchSize gets 20 all round, and a
        // larger one gets 0.
        widget.set_tap_margin(std::max((kTouchSize - std::max(widget.size().x, widget.size().y)) / 2, 0.f));
    }
};

}  // namespace

Animator& Animator_Of(Object& object) {
    const Ref<Animator> animator = object.get<Animator>();
    // An animator that is already there keeps its own clock setting.
    return animator ? *animator : object.add<Animator>().set_real_time(true);
}

void Add_Motion(Object& object, Motion motion, std::string state) {
    Animator& animator = Animator_Of(object);
    const Ref<Motion_Pose> known = object.get<Motion_Pose>();
    Motion_Pose& pose = known ? *known : object.add<Motion_Pose>();
    // "Idle" is defined before the requested state, so a caller who passes "Idle" with another
    // motion replaces the rest pose.
    if (!known) animator.define("Idle", pose.Recipe(Curve_Of(Motion::Rest)));
    animator.define(state, pose.Recipe(Curve_Of(motion)));
    // Later motions leave the entry alone. The name is moved here because this is its last use.
    if (!known) animator.set_entry(std::move(state));
}

engine::Button& Make_Pressable(Object& object) {
    // An existing button is returned as it is, without a press pose being added.
    if (const Ref<engine::Button> known = object.get<engine::Button>()) return *known;
    engine::Button& button = object.add<engine::Button>();
    object.add<Press_Pose>(button);
    return button;
}

}  // namespace kit
