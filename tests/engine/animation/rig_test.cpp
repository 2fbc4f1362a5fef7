/*
 * Checks how a Rig plays its clips and how rig files are loaded. RigTest plays two hand-built
 * clips, stepping the application by frames, and notes event names and completions in one list, so
 * their order can be compared too. RigFileTest writes JSON into a temporary asset folder and reads
 * it back through rig_data. ShippedRigs loads the real rigs.
 */
#include "engine/animation/rig.h"

#include <gmock/gmock.h>

#include "engine/engine_test.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RigTest : public EngineTest {
protected:
    RigTest() {
        data.clips["swing"] = {"swing", 1, {{0, "lift"}, {0.5f, "hit"}}, {}, {}};
        data.clips["rest"] = {"rest", 2, {}, {}, {}};
        rig->set_data(data);
        rig->event.connect(app, [this](std::string_view name) { heard.emplace_back(name); });
        rig->completed.connect(app, [this] { heard.emplace_back("end"); });
    }

    RigData data;
    Ref<Rig> rig = create_object("figure").add<Rig>();
    std::vector<std::string> heard;
};

TEST_F(RigTest, AnEventLandsOnItsFrameAndASingleClipEndsOnce) {
    rig->play("swing", false);
    run_frames(29);
    EXPECT_THAT(heard, ElementsAre("lift"));
    run_frames(1);
    EXPECT_THAT(heard, ElementsAre("lift", "hit"));
    run_seconds(3);
    EXPECT_THAT(heard, ElementsAre("lift", "hit", "end"));
    EXPECT_EQ(rig->progress(), 1);
}

TEST_F(RigTest, AnUpdateThatJumpsWholeLoopsRaisesEverythingInOrder) {
    // One update now covers 2.25 seconds: two whole loops of the 1-second clip and a quarter of
    // the third, which raises only the event at 0.
    rig->set_time_scale(2.25f * kUpdatesPerSecond);
    rig->play("swing", true);
    run_frames(1);
    EXPECT_THAT(heard, ElementsAre("lift", "hit", "end", "lift", "hit", "end", "lift"));
    EXPECT_NEAR(rig->progress(), 0.25f, 1e-4f);
}

TEST_F(RigTest, AListenerThatChangesTheClipDropsWhatWasStillDue) {
    rig->set_time_scale(3 * kUpdatesPerSecond);
    // Runs after the fixture's listener, which has already noted "lift". What is left of the
    // 3-second step must not carry over into "rest", so progress stays 0.
    rig->event.connect(app, [this](std::string_view) { rig->play("rest", true); });
    rig->play("swing", true);
    run_frames(1);
    EXPECT_THAT(heard, ElementsAre("lift"));
    EXPECT_EQ(rig->clip(), "rest");
    EXPECT_EQ(rig->progress(), 0);
}

TEST_F(RigTest, AListenerMayDestroyTheFigure) {
    rig->set_time_scale(3 * kUpdatesPerSecond);
    rig->event.connect(app, [this](std::string_view) { rig->object().destroy(); });
    rig->play("swing", true);
    run_frames(2);
    EXPECT_THAT(heard, ElementsAre("lift"));
    EXPECT_FALSE(rig);
}

TEST_F(RigTest, AnUnknownClipChangesNothing) {
    rig->play("rest", true);
    EXPECT_FALSE(rig->play("Swing", true));
    EXPECT_EQ(rig->duration("Swing"), std::nullopt);
    EXPECT_EQ(rig->clip(), "rest");
}

TEST_F(RigTest, OnlyARealTimeRigMovesInAFrozenGameAndAHiddenOneNever) {
    app.clock().set_time_scale(0);
    // play alone raises nothing: even the event at time 0 waits for an update that moves the rig.
    // The first second is stopped by the game clock, the second by the hidden object.
    rig->play("swing", true);
    run_seconds(1);
    rig->set_real_time(true);
    rig->object().set_active(false);
    run_seconds(1);
    EXPECT_THAT(heard, IsEmpty());

    // Showing the object again resumes the clip without making up the hidden second: 15 frames at
    // 60 a second give 0.25.
    for (bool active : {true, false, true}) rig->object().set_active(active);
    run_frames(15);
    EXPECT_NEAR(rig->progress(), 0.25f, 1e-4f);
}

using ShippedRigs = EngineTest;

TEST_F(ShippedRigs, AllLoad) {
    ASSERT_THAT(rig_names(), testing::Not(IsEmpty()));
    for (const std::string& name : rig_names()) EXPECT_NO_THROW(rig_data(name)) << name;
}

class RigFileTest : public testing::Test {
protected:
    void write(const std::string& name, std::string_view text) {
        std::filesystem::create_directories(app.asset_path("rigs"));
        replace_file(app.asset_path("rigs/" + name + ".json"), text);
    }

    // Must stay above app, which takes this path when constructed and has to be destroyed first.
    TemporaryFolder assets;
    Application app{{.asset_dir = assets.path()}};
};

TEST_F(RigFileTest, ARigIsMergedOverItsBaseAndTurnedYUp) {
    write("base", R"({"parts": [],
        "bones": {"a-hand": {"parent": "arm", "pivot": [216, -108]}, "arm": {"pivot": [0, -108]}},
        "clips": {"wave": {"duration": 1, "events": [[0.5, "hello"]],
                           "bones": {"arm": {"rotation": [[0, 0], [0.5, 40, "linear"], [1, 0, "hold"]]}}}}})");
    write("child", R"({"extends": "base", "scale": 0.5, "bones": {"arm": {"rotation": -90}},
        "clips": {"slow": {"like": "wave", "duration": 3}}})");
    const RigData& rig = rig_data("child");

    // Pivots are absolute, in y-down pixels. Halved and turned y-up, the arm is at (0, 54) and the
    // hand 108 to its right. The child's -90 becomes +90 and swings the hand to (0, 162), or 1.5
    // units of 108 pixels.
    EXPECT_LT(glm::distance(rig.anchor("a-hand"), Vec2{0, 1.5f}), 1e-4f);
    const RigClip& slow = rig.clips.at("slow");
    EXPECT_EQ(slow.duration, 3);
    EXPECT_EQ(slow.count_events("hello"), 1);
    const std::size_t arm = rig.find_bone("arm").value();
    // The rest angle is +90 and key angles change sign too. At 0.25 the linear key is half
    // reached: 90 - 20 = 70. At 0.9 the hold key still keeps the earlier 40: 90 - 40 = 50. So a
    // key's easing shapes the stretch that leads to it.
    EXPECT_FLOAT_EQ(slow.bones[arm].apply(rig.bones[arm].rest, 0.25f).rotation, 70);
    EXPECT_FLOAT_EQ(slow.bones[arm].apply(rig.bones[arm].rest, 0.9f).rotation, 50);
}

TEST_F(RigFileTest, AFaultIsNamedWithItsFile) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"extends": "bad"})", "circle"},
        {R"({"parts": [], "bones": {"a": {"parent": "a"}}})", "its own ancestor"},
        {R"({"parts": [], "bones": {"a": {"pivto": [0, 0]}}})", "pivto"},
        {R"({"parts": [], "clips": {"c": {"duration": 0}}})", "no length"},
        {R"({"parts": [], "clips": {"c": {"duration": 1, "bones": {"leg": {}}}}})", "no bone \"leg\""},
        {R"({"parts": [], "clips": {"c": {"duration": 1, "events": [[0.6, "a"], [0.2, "b"]]}}})", "out of order"},
    };
    // Each round reuses the name "bad" and expects its own fault, so a failed load must not be
    // remembered.
    for (const auto& [text, fault] : cases) {
        write("bad", text);
        EXPECT_THAT([] { rig_data("bad"); }, testing::ThrowsMessage<std::runtime_error>(
                                                 testing::AllOf(HasSubstr("rigs/bad.json"), HasSubstr(fault))));
    }
}

}  // namespace
}  // namespace engine
