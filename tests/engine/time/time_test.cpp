/*
 * Schedules named calls, tweens and routines, steps simulated time and checks what ran and in
 * which order. The fixture's object carries one component that owns most of the work, and
 * callbacks append letters to one shared string, so a single comparison covers both presence and
 * order. Letters pile up over a test unless the string is emptied, so later expectations include
 * earlier ones. An exclamation mark is the letter of a callback that must not run.
 */
#include "engine/engine_test.h"

namespace engine {
namespace {

class TimeTest : public EngineTest {
protected:
    Action note(char letter) {
        return [this, letter] { heard += letter; };
    }

    // Waits in real time, so it still finishes when the time scale is zero.
    Routine inner() {
        co_await wait::real_seconds(0.5f);
        heard += 'i';
    }
    // Writes "a" inside start_routine itself, "i" after half a real second and "b" a game second
    // later. Then it stays parked until a test sets `released`.
    Routine outer() {
        heard += 'a';
        co_await inner();
        co_await wait::seconds(1);
        heard += 'b';
        co_await wait::until([this] { return released; });
        co_await wait::end_of_frame();
        heard += 'c';
    }
    // Never returns: it ends only by its handle or with its object, and writes one letter per
    // load.
    Routine count_frames() {
        while (true) {
            heard += co_await wait::load([] { return 'x'; });
        }
    }
    Routine fail_later() {
        // The wait moves the throw out of start_routine and into a later frame.
        co_await wait::frame();
        throw std::runtime_error("provoked");
    }

    Object& object = create_object("object");
    Component& owner = object.add<Component>();
    std::string heard;
    bool released = false;
};

TEST_F(TimeTest, RepeatingCallsAndChainedTweensDoNotDriftOverAnHour) {
    int calls = 0, links = 0;
    // 0.125 is exact in binary, so eight calls a second make 28800 in the hour with no rounding of
    // the interval.
    owner.call_every("tick", 0.125f, 0.125f, [&] { ++calls; });
    // Each link is scheduled from the end of the one before, so any part of a frame lost at a link
    // would add up over 3600 links. The function calls itself by reference and must outlive the
    // run.
    std::function<void()> chain = [&] { owner.after(1, [&] { ++links, chain(); }); };
    chain();
    run_seconds(3600);
    EXPECT_EQ(calls, 8 * 3600);
    EXPECT_EQ(links, 3600);
}

TEST_F(TimeTest, CallsStackRunInOrderAndAreCancelledByName) {
    owner.call_later("a", 1, note('1'));
    owner.call_later("b", 1, note('2'));
    owner.call_later("a", 1, note('3'));
    owner.call_later("dropped", 1, note('!'));
    owner.call_later("dropped", 2, note('!'));
    // Cancels itself from inside its own callback, so "4" is heard once although five seconds are
    // run.
    owner.call_every("once", 1, 1, [&] {
        heard += '4';
        owner.cancel_calls("once");
    });
    // One cancel takes both calls of that name, while the two named "a" both run.
    owner.cancel_calls("dropped");
    // Named calls go on while their object is inactive.
    object.set_active(false);
    run_seconds(5);
    EXPECT_EQ(heard, "1234");
}

TEST_F(TimeTest, AtTimeScaleZeroOnlyGameTimeStandsStill) {
    clock().set_time_scale(0);
    owner.call_later("now", 0, note('n'));
    owner.call_later("later", 0.01f, note('!'));
    owner.after(0.01f, note('!'));
    owner.after(0.25f, note('r')).real_time();
    owner.start_routine(outer());
    run_seconds(5);
    // "a" comes at the start, "n" with the first frame, "r" at 0.25 and "i" at 0.5 real seconds.
    // The routine then waits for a game second that never passes.
    EXPECT_EQ(heard, "anri");
}

TEST_F(TimeTest, AHoldStopsEverythingButWhatIsMarked) {
    Object& card = create_object("card");
    // The mark is set on the card but the tween belongs to its child, so it has to reach down the
    // tree.
    card.set_runs_while_held(true);
    tween::delay(card.add_child("ring"), 0.5f, note('c')).real_time();
    // Real time alone does not get through a hold: this one is heard only after the reset.
    owner.after(0.5f, note('g')).real_time();
    Application::Hold hold = app.hold();
    run_seconds(1);
    EXPECT_EQ(heard, "c");
    EXPECT_EQ(clock().time(), 0);
    hold.reset();
    run_seconds(1);
    EXPECT_EQ(heard, "cg");
}

TEST_F(TimeTest, RoutinesWaitNestAndStop) {
    const RoutineHandle story = owner.start_routine(outer());
    run_seconds(3);
    EXPECT_EQ(heard, "aib");
    released = true;
    // One frame is enough for both the condition and the end-of-frame wait.
    run_frames(1);
    EXPECT_EQ(std::exchange(heard, ""), "aibc");
    EXPECT_FALSE(story.running());

    RoutineHandle stopped = owner.start_routine(count_frames());
    owner.start_routine(count_frames());
    run_frames(1);
    stopped.stop();
    run_frames(1);
    // Going inactive ends the second counter for good. Had it resumed, the three frames below
    // would add to the "xxx": two letters from the first frame and one from the second.
    object.set_active(false);
    object.set_active(true);
    owner.start_routine(fail_later());
    run_frames(3);
    EXPECT_EQ(heard, "xxx");
    expected_failures = 1;
}

TEST_F(TimeTest, EverythingDiesWithItsOwnerAndATweenWithItsTarget) {
    owner.call_later("call", 1, note('!'));
    // Dying with the owner is silent: not even on_kill is heard, unlike an explicit kill.
    owner.after(1, note('!')).on_kill(note('!'));
    owner.start_routine(inner());
    // The app owns this one, so only the death of its target can end it.
    tween::move(app, object, {1, 1}, 1).on_complete(note('!'));
    object.destroy();
    run_seconds(2);
    EXPECT_EQ(heard, "");
}

TEST_F(TimeTest, KillingNeverCompletesAndOldHandlesAreHarmless) {
    const Tween killed = owner.after(1, note('!')).on_kill(note('k'));
    killed.kill();
    Tween().kill();
    run_frames(1);
    const Tween reuses_the_slot = owner.after(1, note('c'));
    // A second kill through the old handle neither repeats "k" nor touches the newer tween, or "c"
    // would never be heard.
    killed.kill();
    reuses_the_slot.pause();
    run_seconds(2);
    EXPECT_EQ(heard, "k");
    reuses_the_slot.resume();
    run_seconds(1);
    EXPECT_EQ(heard, "kc");
}

TEST_F(TimeTest, ASequencePlaysItsStepsInOrderOnEveryLoop) {
    tween::sequence(owner)
        .append(tween::move_x(owner, object, 4, 1).ease(Ease::Linear))
        .join(tween::scale(owner, object, 3, 0.5f).on_complete(note('s')))
        .interval(1)
        .call(note('m'))
        .append(tween::move_x(owner, object, 2, 1).ease(Ease::Linear))
        .loops(2)
        .on_complete(note('e'));
    run_seconds(2.5f);
    // One loop lasts 3 s: the move to 4 with the scale beside it, a 1 s gap, then the move to 2.
    // At 2.5 s it is half way from 4 to 2.
    EXPECT_FLOAT_EQ(object.position().x, 3);
    run_seconds(0.75f);
    // At 3.25 s the second loop is a quarter of the way from 0 to 4, so it began at the original 0
    // and not at the 2 where the first loop ended.
    EXPECT_FLOAT_EQ(object.position().x, 1);
    run_seconds(3);
    EXPECT_EQ(object.position().x, 2);
    EXPECT_EQ(heard, "smsme");
}

TEST_F(TimeTest, YoyoComesBackToWhereItStarted) {
    object.set_position({1, 0});
    tween::rotate(owner, object, 90, 1).ease(Ease::Linear).delay(1).loops(kForever, Loop::Yoyo);
    tween::sequence(owner)
        .append(tween::move_x(owner, object, 2, 0.5f))
        .append(tween::move_x(owner, object, 5, 0.5f))
        .loops(2, Loop::Yoyo);
    run_seconds(2.5f);
    // The delay is served once: 1 s of waiting, 1 s up to 90, then half a second back to 45.
    EXPECT_FLOAT_EQ(object.rotation(), 45);
    // Played backwards, the steps undo each other in reverse order, 5 to 2 to 1, and end exactly
    // at the start.
    EXPECT_EQ(object.position().x, 1);
}

TEST(RandomTest, IntegerRangesExcludeTheTop) {
    Random random(7);
    std::array<int, 3> counts{};
    // The range gives -1, 0 or 1. A 2 would make at() throw, and the fixed seed makes the counts
    // repeatable.
    for (int i = 0; i < 3000; ++i) ++counts.at(random.range(-1, 2) + 1);
    for (const int count : counts) EXPECT_NEAR(count, 1000, 100);
    EXPECT_EQ(random.range(0, 0), 0);
}

}  // namespace
}  // namespace engine
