/*
 * Checks small interface components against a live canvas: flying coins that step a counter,
 * hopping and shrinking buttons, a tab bar and an unrolling panel. Each test builds its objects
 * under the fixture's canvas, runs frames or seconds, and compares texts, positions or scales.
 * Most of them look at an animation part of the way through as well as at its end, so the sample
 * times belong to the durations in the components and must change with them.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/components/anim_button.h"
#include "foundation/components/anim_pendrulo.h"
#include "foundation/components/button_ui_base.h"
#include "foundation/components/coin_effect.h"
#include "foundation/components/follow_scroll.h"
#include "foundation/components/ipad_area.h"
#include "foundation/components/scene_markers.h"
#include "foundation/components/test_click_anim_bottom.h"
#include "foundation/components/tile_holder.h"
#include "support/game_test.h"

namespace {

class Components : public FoundationTest {
protected:
    void SetUp() override {
        // The base comes first, as the canvas is created in what it sets up.
        FoundationTest::SetUp();
        canvas = engine::create_object("Canvas");
        Canvas::build(*canvas);
    }

    CoinEffect& add_coin_effect() {
        // The label must exist before the effect, which takes its object as the target and its
        // text as the counter. A second call would make `counter` point to a new label.
        counter = canvas->add_child("Counter", {300, 800}).add<Label>();
        return canvas->add_child("Coins").add<CoinEffect>(
            CoinEffect::Setup{.target = counter->object(), .coinUIText = counter});
    }

    Ref<Object> canvas;
    Ref<Label> counter;
};

TEST_F(Components, CoinsStepTheCounterAndLandOnTheFinalAmount) {
    struct Case {
        int start, final;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {100, 103, {"100", "101", "102", "103"}},
        {100, 125, {"100", "102", "104", "106", "108", "110", "112", "114", "116", "118", "125"}},
        {7, 7, {"7"}},
        // The step is the size of the change, so a falling amount climbs until the last coin lands.
        {10, 7, {"10", "11", "12", "7"}},
    };
    CoinEffect& effect = add_coin_effect();
    engine::clock().set_time_scale(0.1f);  // so that no two coins land in one frame
    for (const Case& c : cases) {
        int done = 0;
        effect.AddCoins(c.start, c.final, [&] { ++done; });
        std::vector<std::string> shown;
        // The frame limit turns a run that never ends into a failed check instead of a hang.
        for (int frame = 0; frame < 1200 && !done; ++frame) {
            run_frames(1);
            // Only changes are recorded, so the list does not depend on how many frames a coin
            // flies.
            if (shown.empty() || shown.back() != counter->text()) shown.push_back(counter->text());
        }
        EXPECT_EQ(done, 1) << c.start << " to " << c.final;
        EXPECT_EQ(shown, c.shown) << c.start << " to " << c.final;
    }
    // Without a done action a run ends as quietly.
    effect.AddCoins(0, 2);
    run_seconds(20);
    EXPECT_EQ(counter->text(), "2");
}

TEST_F(Components, EveryCoinRunEndsWhenThePoolRunsDryOrThePanelCloses) {
    CoinEffect& effect = add_coin_effect();
    std::vector<int> done;
    for (const int run : {1, 2, 3}) {
        // The runs overlap: 0 to 50, 50 to 100 and 100 to 150, started 0.3 s apart.
        effect.AddCoins((run - 1) * 50, run * 50, [&done, run] { done.push_back(run); });
        run_seconds(0.3f);
    }
    effect.object().set_active(false);
    run_seconds(3);
    // Each run must report once, in whatever order. The seconds run after the closing would show a
    // second report as an extra entry.
    EXPECT_THAT(done, testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(counter->text(), "150");
}

TEST_F(Components, ACoinRunEndsWhenFramesAreLongerThanAFlight) {
    int done = 0;
    // Game time runs sixty times as fast, so a single frame can step over a whole flight.
    engine::clock().set_time_scale(60);
    add_coin_effect().AddCoins(0, 10, [&] { ++done; });
    run_frames(30);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(counter->text(), "10");
}

// The coins make for where the counter stood as the effect was made, or where a target given with a run stands then;
// with no target at all, for the world's origin and not the effect.
TEST_F(Components, CoinsFlyToWhereTheirTargetStoodWhenItWasSet) {
    CoinEffect& effect = add_coin_effect();
    run_frames(1);
    const Vec2 made = counter->object().position();
    // Landed coins stay where they arrived as children of the effect, so counting those within a
    // thousandth of the point tells how many flew there.
    const auto landed = [&](const CoinEffect& coins_Of, int coins, Vec2 point) {
        run_seconds(3);
        int there = 0;
        for (const Object* coin : coins_Of.object().children()) there += glm::distance(coin->position(), point) < 1e-3f;
        EXPECT_EQ(there, coins);
    };
    // Moved after the effect was made but before the run: the coins must still go to the old
    // place.
    counter->object().set_local_position({-300, -800});
    effect.AddCoins(0, 3);
    landed(effect, 3, made);

    Object& other = canvas->add_child("Other", {500, 100});
    effect.AddCoins(false, {}, other, 0, 10);
    const Vec2 given = other.position();
    // Moved after the run began, so the point has to be read during the AddCoins call.
    other.set_local_position({});
    landed(effect, 10, given);

    // The effect stands away from the origin, or the two possible landing places could not be told
    // apart.
    CoinEffect& untargeted = canvas->add_child("Untargeted", {200, -300}).add<CoinEffect>(CoinEffect::Setup{});
    untargeted.AddCoins(0, 4);
    landed(untargeted, 4, {});
}

TEST_F(Components, AHoppingButtonDoesNotCreep) {
    Object& button = canvas->add_child("Button", {0, 50});
    button.add<AnimButton>();
    for (int showing = 0; showing < 3; ++showing) {
        button.set_active(true);
        run_seconds(0.25f);
        // A quarter of a second in, the button is on its way up, about 5.4 above its resting
        // place.
        EXPECT_NEAR(button.local_position().y, 55.4f, 0.5f);
        button.set_active(false);
        run_seconds(0.2f);
        // Hiding has to put it back to 50. Otherwise the next showing would take the raised height
        // as its start and the button would climb a little each round.
        EXPECT_NEAR(button.local_position().y, 50, 1e-3f);
    }
}

// The Play button hangs from the screen's foot, which a window of another shape moves, also in the middle of a hop.
TEST_F(Components, AHoppingButtonStaysWithItsAnchorsWhenTheWindowChangesShape) {
    Object& button = canvas->add_child("Button");
    Widget& widget = Widget::of(button);
    widget.set_anchor({0.5f, 0});
    widget.set_anchored_position({0, 50});
    button.add<AnimButton>();
    run_seconds(0.25f);
    const Vec2 before = button.position();
    Canvas::fit_to({420, 1040});
    // Checked without running a frame: the taller canvas has a lower foot, and the button follows
    // it even in the middle of a hop.
    EXPECT_LT(button.position().y, before.y - 1);
    run_seconds(2.5f);
    // At 2.75 s the button rests at its offset of 50 from the new foot, and half a second later it
    // is hopping again.
    EXPECT_NEAR(widget.anchored_position().y, 50, 1e-3f);
    run_seconds(0.5f);
    EXPECT_GT(widget.anchored_position().y, 51);
    button.set_active(false);
    // Hidden in the middle of a hop, it is back in place within the same call.
    EXPECT_NEAR(widget.anchored_position().y, 50, 1e-3f);
    // The call names no canvas, so the usual shape is put back before the test ends.
    Canvas::fit_to({1280, 1080});
}

TEST_F(Components, APressedButtonShrinksAndRecovers) {
    Object& button = canvas->add_child("Button");
    Widget::of(button).set_size({200, 200});
    // The look is given the button whose presses it follows. The reference stays good as long as
    // the object lives.
    const auto& look = button.add<ButtonUIBase>(button.add<Button>());
    run_frames(1);
    engine::input().pointer_down({});
    run_seconds(0.2f);
    EXPECT_FLOAT_EQ(look.values.scale, 0.85f);
    engine::input().pointer_up({});
    run_seconds(0.2f);
    EXPECT_FLOAT_EQ(look.values.scale, 1);

    // Let go half way down, it goes back up from where it got to.
    engine::input().pointer_down({});
    run_seconds(0.05f);
    const float reached = look.values.scale;
    EXPECT_LT(reached, 0.95f);
    engine::input().pointer_up({});
    run_frames(1);
    // The way back starts from the scale reached. Starting it from the full 0.85 would make the
    // button jump smaller first.
    EXPECT_GE(look.values.scale, reached);
    run_seconds(0.2f);
    EXPECT_FLOAT_EQ(look.values.scale, 1);
}

TEST_F(Components, APressedButtonHoldsItsSizeWhileTheGameIsFrozen) {
    Object& button = canvas->add_child("Button");
    Widget::of(button).set_size({200, 200});
    const auto& look = button.add<ButtonUIBase>(button.add<Button>());
    run_frames(1);
    engine::clock().set_time_scale(0);
    engine::input().pointer_down({});
    run_seconds(0.5f);
    // The shrinking runs on game time, so it stands still here. The press itself is not lost, and
    // the scale goes down once time moves again, with no new event.
    EXPECT_FLOAT_EQ(look.values.scale, 1);
    engine::clock().set_time_scale(1);
    run_seconds(0.2f);
    EXPECT_FLOAT_EQ(look.values.scale, 0.85f);
}

TEST_F(Components, TheTabBarOpensOnHomeAndAnimatesOnlyLaterChanges) {
    Test_Click_AnimBottom::Setup setup;
    for (int i = 0; i < 5; ++i) {
        // Tabs stand 200 apart from -400 to 400, so the middle one, index 2, is at the centre.
        Object& tab = canvas->add_child("Tab", {(i - 2) * 200.f, -800});
        setup.tabs.push_back({.imgButton = tab.add<Image>(), .iconLock = tab.add_child("Icon")});
    }
    Object& marker = canvas->add_child("Marker");
    setup.buttonSelect = marker;
    setup.imgButtonSelect = marker.add<Image>();
    auto& bar = canvas->add<Test_Click_AnimBottom>(setup);
    run_frames(1);
    EXPECT_EQ(bar.targetIndex, 2);
    // Full size after the first frame shows that the opening choice is made without an animation.
    EXPECT_EQ(marker.scale().x, 1);

    bar.TabClick(4);
    // Read right after the click with no frame between: the marker is already at its place, 15
    // above the tab, and only its scale starts low and grows.
    EXPECT_LT(glm::distance(marker.local_position(), Vec2(400, -785)), 0.01f);
    EXPECT_LT(marker.scale().x, 1);
    // The references in this setup still point to the bar's own objects. The icon returns on the
    // tab that was left and is hidden on the chosen one.
    EXPECT_TRUE(setup.tabs[2].iconLock->active());
    EXPECT_FALSE(setup.tabs[4].iconLock->active());
}

TEST_F(Components, AnUnrollingPanelGrowsItsPicturesInTurn) {
    Object& panel = canvas->add_child("Panel");
    const std::vector<Ref<Object>> pictures{panel.add_child("First"), panel.add_child("Second")};
    // They start at nothing, so any size seen later was given by the panel.
    for (const Ref<Object>& picture : pictures) picture->set_scale(0);
    panel.add<Anim_Pendrulo>(Widget::of(panel), pictures);
    run_seconds(0.9f);
    EXPECT_FLOAT_EQ(Widget::of(panel).size().y, 558.78f);
    EXPECT_GT(pictures[0]->scale().x, 0.5f);
    // At 0.9 s the first picture is more than half grown while the second has not begun. A second
    // later that one is full size too.
    EXPECT_EQ(pictures[1]->scale().x, 0);
    run_seconds(1);
    EXPECT_EQ(pictures[1]->scale().x, 1);
}

}  // namespace
