// The cover over a match that is being built: it stays up for a few seconds at least, fills its bar to the end of that
// time once the match is ready, and then runs what it was opened with.
#include "defences/devices/ground_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/room/room_controller.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/devices/ui_build.h"
#include "screens/match/loading/ui_loading.h"
#include "support/match_test.h"

namespace {

constexpr float kShortest = 5.5f;  // seconds that the cover stays up at least, whatever is drawn
constexpr float kLongest = 8;

class LoadingCoverTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        start_night();
    }

    static UI_Loading& cover() { return *Canvas_In_Game::Instance->Get_UI_Loading(); }
    static bool is_up() { return cover().object().active(); }
    static float bar() { return cover().object().find("Progress")->find("Fill")->get<Image>()->fill(); }
    static std::string label() { return cover().object().find("Label_Loading")->get<Label>()->text(); }
};

TEST_F(LoadingCoverTest, TheBarAndLabelFollowTheStages) {
    using enum Status_Loading_In_Game;
    const struct {
        Status_Loading_In_Game stage;
        float fill;
        const char* label;
    } stages[]{{Loading, 0.1f, "Loading"},
               {Joining_Room, 0.15f, "Joining room"},
               {Wait_Other_player, 0.2f, "Joining room"},
               {Complete, 0.25f, "Joining room"}};
    cover().Open_UI(Action{});
    for (const auto& stage : stages) {
        Canvas_In_Game::Set_Status_Loading(stage.stage);
        EXPECT_FLOAT_EQ(bar(), stage.fill) << Enum_Name(stage.stage);
        EXPECT_EQ(label(), stage.label) << Enum_Name(stage.stage);
    }
}

TEST_F(LoadingCoverTest, AnEarlyMatchWaitsOutTheLeastTimeWithTheBarRunningOn) {
    int runs = 0;
    cover().Open_UI([&runs] { ++runs; });
    run_seconds(2);
    Canvas_In_Game::Set_Status_Loading(Status_Loading_In_Game::Complete);
    cover().Close_UI();
    run_seconds(1);
    const float after_One = bar();
    EXPECT_GT(after_One, 0.25f);
    EXPECT_LT(after_One, 1);

    cover().Close_UI();
    run_frames(1);
    EXPECT_NEAR(bar(), 0.25f, 0.02f) << "a second request starts the run again";
    run_seconds(kShortest - 3.1f);
    EXPECT_TRUE(is_up());
    EXPECT_EQ(runs, 0);

    float last_Shown = 0;
    ASSERT_TRUE(run_until(
        [&last_Shown] {
            if (is_up()) last_Shown = bar();
            return !is_up();
        },
        kLongest - kShortest + 0.1f));
    EXPECT_GT(last_Shown, 0.98f) << "the bar is full as the least time ends";
    EXPECT_FLOAT_EQ(bar(), 1);
    EXPECT_EQ(label(), "Joining room") << "closing keeps the last stage's label";
    EXPECT_EQ(runs, 1);
    run_seconds(kLongest);
    EXPECT_EQ(runs, 1);
}

TEST_F(LoadingCoverTest, ALateRequestClosesAtOnceEvenOverAFrozenMatch) {
    int runs = 0;
    for (const float time_Scale : {1.f, 0.f}) {
        engine::clock().set_time_scale(time_Scale);
        cover().Open_UI([&runs] { ++runs; });
        run_seconds(kLongest + 0.1f);
        EXPECT_TRUE(is_up()) << "the cover waits to be asked";
        cover().Close_UI();
        EXPECT_FALSE(is_up()) << "at time scale " << time_Scale;
        EXPECT_FLOAT_EQ(bar(), 1) << "at time scale " << time_Scale;
    }
    EXPECT_EQ(runs, 2);

    cover().Open_UI();
    cover().Close_UI();
    ASSERT_TRUE(run_until([] { return !is_up(); }, kLongest + 0.1f));
    EXPECT_EQ(runs, 2) << "an opening without an action runs none";
    engine::clock().set_time_scale(1);
}

// A cover raised again and asked to close at once (a video that answers straight away) runs its bar over the whole of
// its new least time, not what the last opening's clock left of it.
TEST_F(LoadingCoverTest, ACloseAsItReopensRunsTheBarOverTheNewTime) {
    cover().Open_UI();
    run_seconds(kLongest + 0.1f);
    cover().Close_UI();
    ASSERT_FALSE(is_up());

    cover().Open_UI();
    cover().Close_UI();
    run_seconds(1);
    EXPECT_LT(bar(), 0.25f + 0.75f / kShortest + 0.02f);
    run_seconds(kShortest - 1.5f);
    EXPECT_TRUE(is_up());
    EXPECT_LT(bar(), 1);
}

// While it is up the map's touch layer is hidden, and the map takes no tap; as it closes, the map takes them again.
TEST_F(LoadingCoverTest, WhileUpItTakesTheMapsTouchAway) {
    const Room_Controller& room = go_to_bed();
    const Vec2 tile = room.Get_Free_Grounds().at(0)->position();
    const auto tap_Opens_Build_Menu = [&] {
        tap_map(tile);
        run_seconds(0.5f);
        const bool opened = is_showing("UI_Build");
        if (opened) Canvas_In_Game::Instance->Get_UI_Build()->Close_UI();
        return opened;
    };
    ASSERT_TRUE(is_showing("Touch"));
    ASSERT_TRUE(tap_Opens_Build_Menu());

    cover().Open_UI();
    run_frames(1);
    EXPECT_FALSE(is_showing("Touch"));
    cover().Close_UI();
    ASSERT_TRUE(run_until([] { return !is_up(); }, kLongest + 0.1f));
    EXPECT_TRUE(is_showing("Touch"));
    EXPECT_TRUE(tap_Opens_Build_Menu());

    // Nothing else need lie over the map for the hidden layer to keep its taps away.
    Canvas_In_Game::Instance->m_Obj_Touch->set_active(false);
    EXPECT_FALSE(tap_Opens_Build_Menu());
}

}  // namespace
