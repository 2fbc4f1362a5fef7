// The dispatcher, singletons, channels and the panel protocol.
#include "foundation/base_ui.h"
#include "foundation/bool_global_variable.h"
#include "foundation/update_manager.h"
#include "support/game_test.h"

namespace {

using engine::create_object;
using Framework = FoundationTest;

// Runs whatever action a test hands it on each tick, so a test can record the order, throw, or add
// more tickers from inside the loop.
struct Ticker : Umbrith::Base_Update {
    explicit Ticker(Action action) : tick(std::move(action)) {}
    void Loop_Update() override { tick(); }
    Action tick;
};

Ticker& Add_Ticker(Action tick) {
    return create_object("Ticker").add<Ticker>(std::move(tick));
}

TEST_F(Framework, TheDispatcherTicksLastFirstWhetherHiddenOrFailing) {
    std::string order;
    Ticker& a = Add_Ticker([&] { order += 'A'; });
    Ticker& b = Add_Ticker([] { throw std::runtime_error("broken"); });
    Add_Ticker([&] {
        // The order is empty only on the first tick, so D is added once, while the dispatcher is
        // in the middle of its round. D must wait for the next frame and then goes first, as the
        // newest.
        if (order.empty()) Add_Ticker([&] { order += 'D'; });
        order += 'C';
    });
    a.object().set_active(false);
    // A second registration of the same object must not make it tick twice: A appears once in each
    // frame.
    Umbrith::Update_Manager::Instance->Register_Update(a);

    run_frames(1);
    EXPECT_EQ(order, "CA");
    EXPECT_EQ(logged("Update_Manager : broken"), 1);

    b.object().destroy();
    run_frames(2);
    // One frame of CA, then two of DCA.
    EXPECT_EQ(order, "CADCADCA");
    expected_failures = 2;
}

TEST_F(Framework, AnObjectWaitsForTheDispatcherToExist) {
    Umbrith::Update_Manager::Instance->object().destroy();
    run_frames(1);
    int ticks = 0;
    Add_Ticker([&] { ++ticks; });
    run_seconds(1);
    create_object("Dispatcher").add<Umbrith::Update_Manager>();
    // Gives the waiting ticker time to find the new dispatcher. The count is then reset, so that 3
    // frames must give exactly 3 ticks.
    run_seconds(0.2f);
    ticks = 0;
    run_frames(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Framework, ASecondCopyOfASingletonDestroysItself) {
    struct Service : Singleton<Service> {};
    const Ref<Service> first = create_object("First").add<Service>();
    const Ref<Service> second = create_object("Second").add<Service>();
    run_frames(1);
    // A Ref turns false once its object is destroyed, so this shows that the second copy is gone.
    EXPECT_FALSE(second);
    EXPECT_TRUE(first && Service::Instance == first);
    change_scene();
    EXPECT_FALSE(Service::instanceExists());
}

TEST_F(Framework, AFailingListenerCostsThoseAfterItOneNotice) {
    Bool_Global_Variable channel;
    std::string heard;
    channel.OnValueChanged.connect(app(), [&] {
        heard += 'a';
        if (heard == "a") throw std::runtime_error("deaf");
    });
    channel.OnValueChanged.connect(app(), [&] { heard += 'b'; });
    channel.Set_Value(true);
    channel.Set_Value(true);
    // The first Set_Value reaches a, which throws before b is called. The second sets the same
    // value again and still notifies both.
    EXPECT_EQ(heard, "aab");
    EXPECT_EQ(logged("Error Bool_Global_Variable : deaf"), 1);
    expected_failures = 1;
}

struct Panel : Base_UI {
    void OnReadyOpenUI() override { calls += "fill "; }
    void OnThemeChange() override { calls += "theme "; }
    // The panel must still be active while it tidies up, so closing has to call this before it
    // hides the object.
    void Perpare_Before_Close_UI() override { calls += object().active() ? "tidy " : "too late "; }
    std::string calls;
};

TEST_F(Framework, APanelFillsOncePerShowingAndClosesWhilePaused) {
    Object& object = create_object("Panel");
    object.set_active(false);
    Panel& panel = object.add<Panel>();
    panel.Open_UI();
    panel.Open_UI();
    // Opening only asks for the fill, which waits for the next frame, so two calls in a row end in
    // a single fill.
    EXPECT_EQ(panel.calls, "");
    run_frames(1);
    panel.Close_UI();
    panel.Open_UI();
    // Once the first fill is done, closing and opening again act at once, without a frame between
    // them, and the theme is not applied a second time.
    EXPECT_EQ(panel.calls, "fill theme tidy fill ");

    // With game time stopped, the closing animation must run on real time. It ends between 0.4 and
    // 0.6 seconds.
    engine::clock().set_time_scale(0);
    panel._Btn_Close_With_Anim_OnClick();
    run_seconds(0.4f);
    EXPECT_TRUE(object.active());
    run_seconds(0.2f);
    EXPECT_FALSE(object.active());
}

}  // namespace
