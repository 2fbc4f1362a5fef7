/*
 * Stands in for the advert networks with objects that answer without going online. A rewarded
 * video becomes a card on screen, and how the card ends decides the reward. Requests for the other
 * adverts report failure through the signals and callbacks that their interfaces provide. Those
 * answers go through Later, so the caller has returned before they arrive, whereas a video's
 * reward and close are raised directly when its card ends.
 */
#include "engine/scene/object.h"
#include "services/local/deferred.h"
#include "services/local/local_back_ends.h"
#include "services/local/ui_video_card.h"
#include "services/outside/mediation_network.h"
#include "services/outside/mobile_ads_network.h"
#include "services/outside/native_ad_library.h"

namespace {

Network_Identity Local_Identity() {
    return {.platform = "local", .attribution_source = "local"};
}

class Local_Mediation final : public Mediation_Network, Deferred {
public:
    Network_Identity Identity() const override { return Local_Identity(); }
    // No answer of this class depends on metadata, consent or pausing, so these setters drop what
    // they get.
    void Set_Metadata(std::string_view, std::string_view) override {}
    void Set_Consent(bool) override {}
    void Set_Paused(bool) override {}

    void Initialize(std::string_view) override {
        // Set at once, so Is_Video_Available is already true in the frames before the Available
        // event arrives.
        m_Is_Started = true;
        Report(on_video, Video_Event::Available);
    }

    void Load_Banner() override { Report(on_banner, Banner_Event::Load_Failed); }
    void Set_Banner_Visible(bool) override {}

    void Load_Interstitial() override { Report(on_interstitial, Interstitial_Event::Load_Failed); }
    // Agrees with the load, which fails each time. A show that is tried all the same still gets an
    // event, so its caller is not left waiting.
    bool Is_Interstitial_Ready() const override { return false; }
    void Show_Interstitial() override { Report(on_interstitial, Interstitial_Event::Show_Failed); }

    bool Is_Video_Available() const override { return m_Is_Started; }

    // Asked again while its card is up, it lets that card answer the newer request.
    void Show_Video() override {
        // A repeated call raises no second Opened event.
        if (m_Card) return;
        m_Card = engine::spawn(UI_Video_Card::Build);
        m_Card->on_ended.connect(*this, [this](bool finished) {
            // Cleared before the events, so a listener that asks for another video gets a new card
            // instead of being stopped by the check above.
            m_Card = nullptr;
            // The reward comes before the close, so it is known by the time a listener handles
            // Closed. A card that was not finished raises Closed alone.
            if (finished) on_video.emit(Video_Event::Rewarded);
            on_video.emit(Video_Event::Closed);
        });
        Report(on_video, Video_Event::Opened);
    }

private:
    // Serves the video, banner and interstitial signals alike. The signal is captured by reference
    // and the event by value, since the emit happens after this call has returned.
    template <class Event>
    void Report(engine::Signal<Event>& signal, Event event) {
        Later([&signal, event] { signal.emit(event); });
    }

    bool m_Is_Started = false;
    engine::Ref<UI_Video_Card> m_Card;
};

// Its load ends with false, so there is no picture for the position and visibility calls to act
// on.
class Empty_Rectangle final : public Rectangle_View, Deferred {
public:
    void Load() override {
        Later([this] { on_load_ended.emit(false); });
    }
    void Move_To(int, int) override {}
    void Set_Visible(bool) override {}
};

class Local_Mobile_Ads final : public Mobile_Ads_Network, Deferred {
public:
    // Passes the engine's pause changes on as app states: a pause becomes Background, its end
    // Foreground.
    Local_Mobile_Ads() {
        engine::app().pause_changed.connect(
            *this, [this](bool paused) { on_app_state.emit(paused ? App_State::Background : App_State::Foreground); });
    }

    Network_Identity Identity() const override { return Local_Identity(); }
    // Nothing is ever placed or withheld here, so the canvas stands in for the screen and English for the language.
    Ad_Screen Screen() const override { return {.width = 1080, .height = 1920}; }
    std::string System_Language() const override { return "en"; }

    void Initialize(std::function<void()> done) override { Later(std::move(done)); }

    // The advert pointer is null on every load, with the reason as text beside it, so the answer
    // must test the pointer before using it.
    void Load_App_Open(std::string_view, App_Open_Answer answer) override {
        Later([answer] { answer(nullptr, "no fill"); });
    }

    // Hands out a real object, never null. The failure shows only when its Load is called.
    std::unique_ptr<Rectangle_View> Create_Rectangle(std::string_view, int, int) override {
        return std::make_unique<Empty_Rectangle>();
    }
};

// Each load and each show ends in a failure notice, and Is_Loaded agrees with them. The layout,
// timing and unit settings are accepted and dropped.
class Empty_Native_Ad final : public Native_Ad, Deferred {
public:
    void Set_Unit(std::string_view) override {}
    void Set_Layout(std::array<bool, 3>, std::string_view) override {}
    void Set_Close_Button_Size(std::string_view) override {}
    void Set_Automatic(bool) override {}
    void Set_Reload_Time(std::chrono::milliseconds) override {}

    void Load() override { Report(Native_Notice::Load_Failed); }
    bool Is_Loaded() const override { return false; }
    void Show() override { Report(Native_Notice::Show_Failed); }
    void Set_Visible(bool) override {}
    void Dismiss() override {}

private:
    void Report(Native_Notice notice) {
        Later([this, notice] { on_notice.emit(notice); });
    }
};

// Creating an advert needs no delayed answer, hence no Deferred base here. The format makes no
// difference to what is created.
class Local_Native_Ads final : public Native_Ad_Library {
public:
    std::unique_ptr<Native_Ad> Create(Native_Format) override { return std::make_unique<Empty_Native_Ad>(); }
};

}  // namespace

// Each call makes a new object that the caller owns, with its own started flag and card.
std::unique_ptr<Mediation_Network> Local_Back_Ends::Make_Mediation() {
    return std::make_unique<Local_Mediation>();
}

std::unique_ptr<Mobile_Ads_Network> Local_Back_Ends::Make_Mobile_Ads() {
    return std::make_unique<Local_Mobile_Ads>();
}

std::unique_ptr<Native_Ad_Library> Local_Back_Ends::Make_Native_Ads() {
    return std::make_unique<Local_Native_Ads>();
}
