/*
 * Checks the two ways of learning about overlaps: a sensor's entered and exited signals, which
 * arrive as frames run, and queries, which answer at once. Boxes are 1 x 1, so each reaches 0.5
 * from its position.
 */
#include "engine/physics/collider.h"

#include "engine/engine_test.h"

namespace engine {
namespace {

class ColliderTest : public EngineTest {
protected:
    static Collider& box(std::string name, Vec2 position, int layer) {
        Object& object = create_object(std::move(name));
        object.set_position(position);
        object.set_layer(layer);
        return object.add<Collider>(Collider::Box{{1, 1}});
    }

    std::string step() {
        // Three frames are run so that a notice repeated on later frames would show up in the
        // text.
        run_frames(3);
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(ColliderTest, TriggersFireForStillMovedAndReenabledColliders) {
    Object& carrier = create_object("carrier");
    Collider& sensor = carrier.add_child("sensor").add<Collider>(Collider::Circle{0.4f}, mask_of(1));
    sensor.entered.connect(app, [&](Collider& other) { heard += "+" + other.object().name(); });
    sensor.exited.connect(app, [&](Collider& other) { heard += "-" + other.object().name(); });
    // Its left edge is at 0.3, inside the sensor's radius of 0.4.
    Collider& near = box("near", {0.8f, 0}, 1);
    box("far", {5, 0}, 1);
    box("other layer", {0, 0}, 2);

    EXPECT_EQ(step(), "+near");
    EXPECT_EQ(step(), "");
    near.set_enabled(false);
    near.set_enabled(true);
    // Though near is back before the next frame, both the exit and the entry are reported.
    EXPECT_EQ(step(), "-near+near");
    carrier.set_position({5, 0});
    EXPECT_EQ(step(), "-near+far");
    carrier.destroy();
    EXPECT_EQ(step(), "");
}

TEST_F(ColliderTest, QueriesSeeMovesAtOnceAndHonourTheMask) {
    Collider& a = box("a", {0, 0}, 1);
    Collider& b = box("b", {9, 9}, 2);
    b.object().set_position({0.8f, 0});

    EXPECT_EQ(overlap_box({0.4f, 0}, {1, 1}), (Hits{a, b}));
    EXPECT_EQ(overlap_circle({0, 0}, 1, mask_of(2)), Hits{b});
    // The nearest corner of a, (-0.5, -0.5), is 0.28 away, so the circle misses it although its
    // bounding square would not.
    EXPECT_EQ(overlap_circle({-0.7f, -0.7f}, 0.25f), Hits{});
    // Both boxes cover this point, a up to 0.5 and b from 0.3, and b is the one given.
    EXPECT_EQ(collider_at({0.45f, 0}).get(), &b);
    EXPECT_FALSE(collider_at({0, 0.51f}));
}

}  // namespace
}  // namespace engine
