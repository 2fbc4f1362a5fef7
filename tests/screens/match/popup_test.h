// A night whose popups are found and tapped as a journey would, with the targets of playtest/target.h.
#pragma once

#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "playtest/target.h"
#include "support/match_test.h"

class PopupTest : public MatchTest {
    static engine::Affine Posed(const Object& object) {
        const engine::Affine local = object.local_transform();
        const Ref<engine::Pose> pose = object.get<engine::Pose>();
        if (!pose || !pose->running()) return local;
        const engine::Pose::Values& moved = pose->values;
        return local * engine::Affine::from(moved.offset, moved.degrees, Vec2{moved.scale});
    }

protected:
    void start_in_bed(const Night& night = {}) {
        start_night(night);
        go_to_bed();
    }

    static bool sees(std::string_view target) { return !Find_Targets(target).empty(); }

    // Waits for the target to come within reach.
    void press(std::string_view target, float patience = 0) {
        if (!run_until([&] { return Find_Tap_Point(target).has_value(); }, patience)) {
            throw std::runtime_error(std::string(target) + " cannot be tapped");
        }
        tap(*Find_Tap_Point(target));
    }

    void skip_video() {
        press("UI_Video_Card/Btn_Skip", 3);
        run_seconds(0.5f);
    }

    void watch_video() {
        ASSERT_TRUE(run_until([] { return sees("UI_Video_Card"); }, 2));
        ASSERT_TRUE(run_until([] { return !sees("UI_Video_Card"); }, 10));
        run_frames(2);
    }

    // A popup hand's poke, back and forth.
    static constexpr int kPokeFrames = 48;

    // Everything each target finds, in the order given.
    static std::vector<Ref<Object>> all_of(std::span<const std::string> targets) {
        std::vector<Ref<Object>> found;
        for (const std::string& target : targets) std::ranges::copy(Find_Targets(target), std::back_inserter(found));
        return found;
    }
    static std::vector<Ref<Object>> all_of(std::initializer_list<std::string> targets) {
        return all_of(std::span(targets.begin(), targets.size()));
    }

    // Where a label's letters are drawn, in canvas pixels.
    static engine::Rect text_rect(const Label& label) {
        const engine::Rect bounds = label.object().world_transform().bounds(label.text_bounds());
        return {Canvas::to_pixels(bounds.min), Canvas::to_pixels(bounds.max)};
    }

    // Where a widget is drawn, in canvas pixels, with the motions of it and of everything above it: a hand's poke moves
    // its picture and nothing that the layout or a tap sees.
    static engine::Rect drawn_rect(const Object& object) {
        engine::Affine drawn = Posed(object);
        for (Ref<Object> above = object.parent(); above; above = above->parent()) drawn = Posed(*above) * drawn;
        const engine::Rect bounds = drawn.bounds(object.get<Widget>()->rect());
        return {Canvas::to_pixels(bounds.min), Canvas::to_pixels(bounds.max)};
    }

    // Neither widget's rectangle lies over the other's.
    static testing::AssertionResult apart(const Object& one, const Object& other) {
        const engine::Rect a = one.get<Widget>()->canvas_rect(), b = other.get<Widget>()->canvas_rect();
        if (!a.overlaps(b)) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("{} ({}, {} to {}, {}) overlaps {} ({}, {} to {}, {})", Path_Of(one), a.min.x, a.min.y,
                              a.max.x, a.max.y, Path_Of(other), b.min.x, b.min.y, b.max.x, b.max.y);
    }
    // The same for two targets, each seen once.
    static testing::AssertionResult apart(std::string_view one, std::string_view other) {
        const auto first = Find_Targets(one), second = Find_Targets(other);
        if (first.size() != 1 || second.size() != 1) {
            return testing::AssertionFailure() << one << " and " << other << " are not each seen once";
        }
        return apart(*first[0], *second[0]);
    }
};
