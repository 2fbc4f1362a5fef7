/*
 * Checks the life of objects and components: the order of their hooks, delayed destruction,
 * inherited activity, scene changes, signals and pools. Most tests add probes, which write each
 * hook they receive into one journal, then run frames and compare what take_lines() returns.
 * Reading the journal empties it, so each comparison covers what happened since the last one.
 * Creation and enabling show up at once outside a spawn, while starts and destruction need a frame
 * to run.
 */
#include <gmock/gmock.h>

#include "engine/engine_test.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTest : public EngineTest {
protected:
    struct Probe : Component {
        // The journal is shared, since probes may still be destroyed after the fixture's own
        // members are gone, and on_destroy writes to it.
        explicit Probe(std::shared_ptr<std::vector<std::string>> journal) : lines(std::move(journal)) {}
        void note(const char* hook) { lines->push_back(object().name() + " " + hook); }
        void on_create() override { note("create"); }
        void on_enable() override { note("enable"); }
        void on_disable() override { note("disable"); }
        void on_destroy() override { note("destroy"); }
        void on_start() override {
            note("start");
            if (at_start) at_start();
        }

        std::shared_ptr<std::vector<std::string>> lines;
        Action at_start;
    };

    Probe& probe(std::string name, Ref<Object> parent = {}) {
        return create_object(std::move(name), parent).add<Probe>(lines_);
    }
    std::vector<std::string> take_lines() { return std::exchange(*lines_, {}); }

private:
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(SceneTest, HooksWaitForTheTemplateAndAllCreationComesBeforeAnyStart) {
    Ref<Object> hidden;
    spawn([&](Object& root) {
        // Set while the template is being built, before a can start. The probe it makes, late, is
        // created in the middle of the starts and must start after b.
        probe("a", root).at_start = [&] { probe("late"); };
        hidden = probe("hidden", root).object();
        hidden->set_active(false);
        probe("b", root);
        EXPECT_THAT(take_lines(), IsEmpty());
    });
    // An object that is inactive when the template is finished gets no hooks at all, not even
    // create.
    EXPECT_THAT(take_lines(), ElementsAre("a create", "a enable", "b create", "b enable"));

    // Starts have to come even while the game's time stands still.
    clock().set_time_scale(0);
    run_frames(2);
    EXPECT_THAT(take_lines(), ElementsAre("a start", "late create", "late enable", "b start", "late start"));

    // It was never created as far as its hooks go, so its destruction is silent too.
    hidden->destroy();
    run_frames(1);
    EXPECT_THAT(take_lines(), IsEmpty());
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndReferencesStayDead) {
    const Ref<Object> parent = probe("parent").object();
    const Ref<Probe> child = probe("child", parent);
    run_frames(1);
    take_lines();

    child->object().destroy();
    parent->destroy();
    // A second request must not add a second set of hooks.
    parent->destroy();
    EXPECT_TRUE(child && child->object().active());
    run_frames(1);
    // Every disable comes before the first destroy, and in both rounds the child goes before its
    // parent.
    EXPECT_THAT(take_lines(), ElementsAre("child disable", "parent disable", "child destroy", "parent destroy"));

    // A new object may take over the storage of the old ones, but the old references must not come
    // to mean it.
    probe("takes the freed slots");
    EXPECT_FALSE(parent);
    EXPECT_THROW(child->enabled(), DeadReference);
}

TEST_F(SceneTest, ActivityIsInheritedAndReparentingKeepsTheWorldPosition) {
    Object& holder = create_object("holder");
    holder.set_position({10, 0});
    holder.set_scale(2);
    holder.set_rotation(90);
    holder.set_active(false);
    Object& item = probe("item").object();
    item.set_position({10, 4});
    take_lines();

    item.set_parent(holder);
    EXPECT_THAT(take_lines(), ElementsAre("item disable"));
    // The item is (0, 4) from the holder. Turned back by 90 degrees that is (4, 0), and halved for
    // the scale of 2 it is (2, 0). With the holder at the origin the same local position gives (0,
    // 4).
    EXPECT_NEAR(glm::distance(item.local_position(), Vec2(2, 0)), 0, 1e-5);
    holder.set_position({0, 0});
    EXPECT_NEAR(glm::distance(item.position(), Vec2(0, 4)), 0, 1e-5);
    // The item is already under the holder, so this would close a loop.
    EXPECT_THROW(holder.set_parent(item), std::logic_error);
}

TEST_F(SceneTest, AHeldSceneWaitsAndOnlyPersistentObjectsSurviveIt) {
    app.scenes().add("next", [&] { probe("new"); });
    probe("old");
    probe("kept").object().keep_across_scenes();
    bool scene_timer_ran = false;
    // Tied to the scene that is current before the load. The two seconds run below are longer than
    // its delay of 1, so it would fire if it outlived that scene.
    tween::delay(app.scenes().current(), 1, [&] { scene_timer_ran = true; });

    app.scenes().load("next", Scenes::Activation::Held);
    run_frames(3);
    EXPECT_EQ(app.scenes().progress(), Scenes::kReadyProgress);
    // Drops the lines of the old scene's creation, so what follows is the change alone. The kept
    // probe must add nothing to it.
    take_lines();

    app.scenes().activate();
    run_seconds(2);
    EXPECT_THAT(take_lines(), ElementsAre("old disable", "old destroy", "new create", "new enable", "new start"));
    EXPECT_TRUE(app.world().find("kept"));
    EXPECT_FALSE(scene_timer_ran);
}

TEST_F(SceneTest, AFailingHookIsCountedAndTheOthersStillRun) {
    class Ticker : public Component {
    public:
        Action tick;

    private:
        void on_update() override { tick(); }
    };
    int ticks = 0;
    // Using an empty reference throws, so this hook fails on each frame.
    create_object("bad").add<Ticker>().tick = [] { Ref<Object>()->destroy(); };
    Ticker& good = create_object("good").add<Ticker>();
    good.tick = [&] { ++ticks; };
    good.set_enabled(false);
    // Switching it off and on must not register it twice, or it would tick more than once a frame.
    good.set_enabled(true);
    run_frames(3);
    EXPECT_EQ(ticks, 3);
    // One failure for each of the three frames.
    expected_failures = 3;
}

TEST_F(SceneTest, ListenersMayChangeDuringANoticeAndDieWithTheirOwner) {
    Signal<int> signal;
    std::string heard;
    Object& first = create_object("first");
    Object& second = create_object("second");
    Object& third = create_object("third");
    signal.connect(first, [&](int depth) {
        heard += 'a';
        // The running listener removes itself and goes on using its captures, so its function has
        // to last until it returns.
        signal.disconnect(first);
        signal.disconnect(second);
        signal.connect(app, [&](int) { heard += 'd'; });
        if (depth == 0) signal.emit(1);
    });
    signal.connect(second, [&](int) { heard += 'b'; });
    signal.connect(third, [&](int) { heard += 'c'; });
    signal.emit(0);
    // The outer notice gives a, and the nested one reaches c and the new d. Back in the outer one
    // c is still told, but d, connected while it was under way, is not, and b was removed before
    // its turn.
    EXPECT_EQ(std::exchange(heard, ""), "acdc");

    third.destroy();
    run_frames(1);
    signal.emit(0);
    EXPECT_EQ(heard, "d");
}

TEST_F(SceneTest, APoolReusesWhatWasGivenBackOnce) {
    Pool<Component> pool([](Object& object) -> Component& { return object.add<Component>(); }, create_object("pool"));
    Component& item = pool.take({1, 1});
    pool.give_back(item);
    // If the second return counted, the item would be idle twice and both takes below would hand
    // out the same one.
    pool.give_back(item);
    EXPECT_EQ(&pool.take({2, 2}), &item);
    EXPECT_EQ(item.position(), Vec2(2, 2));
    EXPECT_NE(&pool.take({}), &item);
}

TEST_F(SceneTest, APoolKeepsNoMoreIdleThanItsBound) {
    Object& parent = create_object("pool");
    Pool<Component> pool([](Object& object) -> Component& { return object.add<Component>(); }, parent, 2);
    // References rather than pointers, so that the one the pool destroys can be seen to be dead.
    std::vector<Ref<Component>> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(pool.take({}));
    for (const Ref<Component>& item : taken) pool.give_back(*item);
    // The surplus item is destroyed at the end of a frame.
    run_frames(1);
    EXPECT_TRUE(taken[0] && taken[1]);
    EXPECT_FALSE(taken[2]);
    // The item given back last is taken first.
    EXPECT_EQ(&pool.take({}), taken[1].get());
    EXPECT_EQ(&pool.take({}), taken[0].get());
}

}  // namespace
}  // namespace engine
