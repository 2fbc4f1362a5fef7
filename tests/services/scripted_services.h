// Outside services that do nothing by themselves: they note what they were asked, and a test plays their answers.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "services/outside/analytics_service.h"
#include "services/outside/attribution_service.h"
#include "services/outside/consent_service.h"
#include "services/outside/mediation_network.h"
#include "services/outside/mobile_ads_network.h"
#include "services/outside/native_ad_library.h"
#include "services/outside/remote_config_service.h"
#include "services/outside/review_service.h"

// The full-screen adverts that were put on screen, in order.
using Shown_Adverts = std::vector<std::string>;

// The test fills served and plays answer; the game then activates, and Get finds the new values.
// Until Activate is called, a change to served is not seen.
struct Scripted_Remote_Config : Remote_Config_Service {
    void Set_Defaults(Remote_Values given) override { defaults = std::move(given); }
    // Only keeps the callback. It is not cleared when played, so a test can answer the same fetch
    // again with other values; a new fetch replaces it.
    void Fetch(std::chrono::seconds, std::function<void(bool)> done) override {
        ++fetches;
        answer = std::move(done);
    }
    // Replaces the whole set instead of merging, so a key that is no longer served falls back to
    // its default.
    void Activate() override { active = served; }
    std::string Get(std::string_view key) const override {
        // A key in neither set makes at throw, so a value without a default shows up as a failure.
        return (active.contains(key) ? active : defaults).at(std::string(key));
    }

    Remote_Values defaults, served, active;
    std::function<void(bool)> answer;
    int fetches = 0;
};

// Both steps store their callback and wait. A test plays updated first and form_dismissed
// afterwards, and may change stored in between, as a player's answer would.
struct Scripted_Consent : Consent_Service {
    void Reset() override { stored.clear(); }
    void Update(bool, Done done) override { updated = std::move(done); }
    void Show_Form_If_Required(Done done) override { form_dismissed = std::move(done); }
    bool Can_Request_Ads() const override { return can_request; }
    // Gives no value for a key that was never stored, which differs from an empty answer. The
    // map's std::less<> lets find take the string_view without making a string.
    std::optional<std::string> Stored_Answer(std::string_view key) const override {
        const auto answer = stored.find(key);
        return answer != stored.end() ? std::optional(answer->second) : std::nullopt;
    }

    // Consent for ten purposes and 755 vendors, the least length that still holds the 755th
    // vendor. It replaces earlier answers, legitimate interests included.
    void Store_Agreement() {
        stored = {{"IABTCF_PurposeConsents", std::string(10, '1')}, {"IABTCF_VendorConsents", std::string(755, '1')}};
    }

    std::map<std::string, std::string, std::less<>> stored;
    Done updated, form_dismissed;
    bool can_request = true;
};

struct Scripted_Mediation : Mediation_Network {
    // The log belongs to someone else and must outlive this object. Sharing one among the networks
    // keeps the order of adverts across them.
    explicit Scripted_Mediation(Shown_Adverts& log) : shown(log) {}

    Network_Identity Identity() const override { return {"mediation", "mediation_source"}; }
    void Set_Metadata(std::string_view, std::string_view) override {}
    void Initialize(std::string_view) override { ++initialisations; }
    void Set_Consent(bool given) override { consent = given; }
    void Set_Paused(bool) override {}
    void Load_Banner() override { ++banner_loads; }
    void Set_Banner_Visible(bool visible) override { banner_visible = visible; }
    void Load_Interstitial() override { ++interstitial_loads; }
    bool Is_Interstitial_Ready() const override { return interstitial_ready; }
    // Notes the advert and sends no event, so for the game it stays open until a test emits its
    // closing.
    void Show_Interstitial() override { shown.push_back("interstitial"); }
    bool Is_Video_Available() const override { return video_available; }
    void Show_Video() override { shown.push_back("video"); }

    Shown_Adverts& shown;
    // Empty until the game passes on a decision, so a test can tell silence from a refusal.
    std::optional<bool> consent;
    int initialisations = 0, banner_loads = 0, interstitial_loads = 0;
    // Set by tests. Showing an advert does not clear its flag, so it stays ready until a test says
    // otherwise.
    bool banner_visible = false, interstitial_ready = false, video_available = false;
};

struct Scripted_Mobile_Ads : Mobile_Ads_Network {
    struct App_Open : App_Open_Ad {
        explicit App_Open(Shown_Adverts& log) : shown(log) {}
        void Show() override { shown.push_back("app-open"); }
        Shown_Adverts& shown;
    };

    struct Rectangle : Rectangle_View {
        void Load() override {}
        void Move_To(int x, int y) override { position = {x, y}; }
        void Set_Visible(bool now) override { visible = now; }
        std::pair<int, int> position;
        bool visible = false;
    };

    explicit Scripted_Mobile_Ads(Shown_Adverts& log) : shown(log) {}

    Network_Identity Identity() const override { return {"mobile", "mobile_source"}; }
    Ad_Screen Screen() const override { return {1080, 1920, 160}; }
    std::string System_Language() const override { return language; }
    void Initialize(std::function<void()> done) override { initialised = std::move(done); }
    void Load_App_Open(std::string_view, App_Open_Answer answer) override {
        ++app_open_loads;
        app_open_answer = std::move(answer);
    }
    // The caller owns the view. The rectangle pointer only watches the latest one and is valid for
    // as long as its owner keeps it.
    std::unique_ptr<Rectangle_View> Create_Rectangle(std::string_view, int x, int y) override {
        auto view = std::make_unique<Rectangle>();
        view->position = {x, y};
        rectangle = view.get();
        return view;
    }

    // Answers the waiting load with a new advert, so a load must have been asked for first. The
    // stored answer is emptied before it is called: each load is filled once, and a new load asked
    // for within the call keeps its own answer. The reference returned is valid only while the
    // receiver keeps the advert.
    App_Open& Fill_App_Open() {
        auto advert = std::make_unique<App_Open>(shown);
        App_Open& filled = *advert;
        std::exchange(app_open_answer, {})(std::move(advert), std::nullopt);
        return filled;
    }

    Shown_Adverts& shown;
    std::string language = "en";
    std::function<void()> initialised;
    App_Open_Answer app_open_answer;
    int app_open_loads = 0;
    Rectangle* rectangle = nullptr;
};

struct Scripted_Native_Ads : Native_Ad_Library {
    struct Slot : Native_Ad {
        explicit Slot(Scripted_Native_Ads& maker) : library(maker) {}
        // Cuts off as many characters as the prefix has, without comparing them:
        // "nightlatch-banner-1" becomes "banner-1". An id shorter than those eleven characters
        // throws.
        void Set_Unit(std::string_view id) override {
            unit = id.substr(std::string_view("nightlatch-").size());
            // A slot can be found only from here on. The map does not own it, and a later advert
            // with the same unit takes its place.
            library.slots[unit] = this;
        }
        void Set_Layout(std::array<bool, 3>, std::string_view where) override { position = where; }
        void Set_Close_Button_Size(std::string_view) override {}
        void Set_Automatic(bool) override {}
        void Set_Reload_Time(std::chrono::milliseconds time) override { reload_time = time; }
        void Load() override { ++loads; }
        bool Is_Loaded() const override { return loaded; }
        // Notes the unit's own name, so that in the shared log one native advert can be told from
        // another.
        void Show() override { library.shown.push_back(unit); }
        void Set_Visible(bool) override {}
        void Dismiss() override {}

        Scripted_Native_Ads& library;
        std::string unit, position;
        std::chrono::milliseconds reload_time{};
        int loads = 0;
        bool loaded = false;
    };

    explicit Scripted_Native_Ads(Shown_Adverts& log) : shown(log) {}

    std::unique_ptr<Native_Ad> Create(Native_Format) override {
        // Null plays the missing library. The flag is read at each call, so clearing it lets a
        // later attempt succeed.
        return missing ? nullptr : std::make_unique<Slot>(*this);
    }
    // Throws for a unit that was never set up, so a test fails there instead of reading a null
    // pointer.
    Slot& operator[](const std::string& unit) { return *slots.at(unit); }

    Shown_Adverts& shown;
    std::map<std::string, Slot*> slots;  // by unit identifier, less its prefix
    bool missing = false;
};

struct Scripted_Analytics : Analytics_Service {
    void Check_Dependencies(std::function<void(Dependency_Status)>) override {}
    void Enable_Collection() override {}
    std::string Sign_Up_Method() const override { return {}; }
    void Set_User_Property(std::string_view, std::string_view) override {}
    // Names add up over the whole test, while the parameters are overwritten by each event.
    void Log_Event(std::string_view name, const std::vector<Event_Parameter>& given) override {
        events.emplace_back(name);
        parameters = given;
    }
    void Shut_Down() override {}

    std::vector<std::string> events;
    std::vector<Event_Parameter> parameters;  // of the last event
};

struct Scripted_Attribution : Attribution_Service {
    // Keeps the revenue beside its token, with no value where the event carried none.
    void Track_Event(std::string_view token, const std::optional<Revenue>& revenue) override {
        events.emplace_back(token, revenue);
    }
    void Track_Ad_Revenue(const Ad_Revenue_Record& record) override { records.push_back(record); }

    std::vector<std::pair<std::string, std::optional<Revenue>>> events;
    std::vector<Ad_Revenue_Record> records;
};

struct Scripted_Review : Review_Service {
    // Keeps the callback without calling it, so a test can check that it is empty to see that no
    // review was requested.
    void Request(std::function<void(std::optional<Ticket>)> done) override { answer = std::move(done); }
    void Launch(const Ticket& ticket) override { launched.push_back(ticket); }

    std::function<void(std::optional<Ticket>)> answer;
    std::vector<Ticket> launched;
};
