/*
 * Checks particle effects from their JSON to the screen. make writes an effect file and attaches
 * it to a new object, which starts it playing without a call to play. Tests then step the
 * application and count quads or read pixels from a shot of the scene.
 */
#include "engine/graphics/particles.h"

#include <gmock/gmock.h>

#include "engine/engine_test.h"
#include "engine/graphics/effect.h"
#include "engine/graphics/graphics_test.h"

namespace engine {
namespace {

class ParticlesTest : public GraphicsTest {
protected:
    Particles& make(std::string_view json) {
        // A fresh name for each effect keeps a test that makes several from reusing an earlier
        // file.
        const std::string name = std::to_string(++made_);
        replace_file(assets.path() / "effects" / (name + ".json"), json);
        return create_object(name).add<Particles>(name);
    }

private:
    int made_ = 0;
};

TEST_F(ParticlesTest, DoneRunsOnceAfterTheDurationInGameOrRealTime) {
    int game_done = 0, real_done = 0;
    Particles& game = make(R"({"duration": 0.5, "emitters": [{"sprite": "a/red"}]})");
    game.play([&] { game_done += 100; });
    // A second play replaces the first callback. Had both run, game_done would end at 101.
    game.play([&] { ++game_done; });
    make(R"({"duration": 0.5, "real_time": true, "emitters": [{"sprite": "a/red"}]})").play([&] { ++real_done; });

    clock().set_time_scale(0);
    run_frames(40);
    EXPECT_EQ(real_done, 1);
    EXPECT_EQ(shoot().quads, 1) << "the other is frozen";
    clock().set_time_scale(1);
    // 28 frames are 0.47 seconds, just short of the duration, so the 40 frozen frames must not
    // have counted.
    run_frames(28);
    EXPECT_EQ(game_done, 0);
    run_frames(60);
    EXPECT_EQ(game_done, 1);
    EXPECT_FALSE(game.playing());
}

TEST_F(ParticlesTest, ALoopIsSteadyAcrossCyclesAndDiesAwayWhenStopped) {
    Particles& loop = make(R"({"duration": 1, "loop": true, "emitters": [
        {"sprite": "a/red", "rate": 10, "life": 1.5}, {"sprite": "b/blue"}]})");
    run_frames(3603);
    // Ten particles a second living 1.5 seconds make 15, plus one from the other emitter. The 3
    // frames beyond a full minute keep the samples between births, which come every 6 frames, and
    // 12 samples span more than one cycle.
    for (int step = 0; step < 12; ++step, run_frames(6)) EXPECT_EQ(shoot().quads, 15 + 1);

    loop.stop();
    run_frames(60);
    // After one second only particles born in the last half second before the stop are left: 10 *
    // 0.5 = 5.
    EXPECT_EQ(shoot().quads, 5);
    run_frames(60);
    EXPECT_EQ(shoot().quads, 0);
}

TEST_F(ParticlesTest, FliesFromItsObjectUnlessItLeavesATrail) {
    Particles& particles = make(R"({"duration": 2, "emitters": [
        {"sprite": "a/red", "direction": 0, "speed": 200, "gravity": -800},
        {"sprite": "b/blue", "trail": true}]})");
    shoot();
    particles.object().set_position({0, 600 / kPixelsPerUnit});
    run_frames(60);
    shoot();
    // After one second the red particle has moved 200 right and fallen 800 / 2 = 400 from the
    // object's new height of 600. The trail's particle stays where it was born.
    EXPECT_EQ(seen_at(200, 200), kRed);
    EXPECT_EQ(seen_at(0, 0), kBlue);
}

TEST_F(ParticlesTest, LeavesTheGamesDiceAlone) {
    // A copy, so both generators give the same next number only if the effect's random speeds drew
    // nothing from the game's.
    Random before = random();
    make(R"({"emitters": [{"sprite": "a/red", "burst": 9, "speed": [10, 90]}]})").play();
    run_frames(5);
    EXPECT_EQ(shoot().quads, 9);
    EXPECT_EQ(random().next(), before.next());
}

TEST_F(ParticlesTest, AMalformedEffectSaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"emitters": [{"sprite": "a/none"}]})", "a/none"},
        {R"({"emitters": [{"sprite": "a/red", "sped": 3}]})", "sped"},
        {R"({"emitters": [{"sprite": "a/red", "alpha_over_life": []}]})", "alpha_over_life"},
        {R"({"duration": 0, "emitters": [{"sprite": "a/red"}]})", "duration"},
        {"{", ".json"},
    };
    for (const auto& bad : cases) {
        // The fault must surface when the effect is attached, before anything is drawn.
        EXPECT_THAT([&] { make(bad.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(bad.second)));
    }
}

using ShippedEffects = EngineTest;

TEST_F(ShippedEffects, AllLoad) {
    for (const auto& file : std::filesystem::directory_iterator(app.asset_path("effects"))) {
        EXPECT_NO_THROW(Effect::load(file.path()));
    }
}

}  // namespace
}  // namespace engine
