// The advert network that serves the app-open advert and the medium rectangle.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"
#include "services/outside/network_identity.h"

enum class App_State { Background, Foreground };
enum class App_Open_Event { Opened, Closed, Show_Failed };

struct Ad_Value {
    double millionths = 0;
    std::string currency;
};

struct Ad_Screen {
    int width = 0;  // pixels
    int height = 0;
    float dpi = 160;
};

// One loaded app-open advert; it shows once.
class App_Open_Ad {
public:
    virtual ~App_Open_Ad() = default;
    virtual void Show() = 0;

    engine::Signal<App_Open_Event> on_event;
    engine::Signal<const Ad_Value&> on_paid;
};

// A medium rectangle on the screen. Positions are density-independent pixels from the top left.
class Rectangle_View {
public:
    virtual ~Rectangle_View() = default;
    virtual void Load() = 0;
    virtual void Move_To(int x, int y) = 0;
    virtual void Set_Visible(bool visible) = 0;

    engine::Signal<bool> on_load_ended;  // true when it filled
    engine::Signal<const Ad_Value&> on_paid;
};

class Mobile_Ads_Network {
public:
    // An answer may hold neither an advert nor an error.
    using App_Open_Answer = std::function<void(std::unique_ptr<App_Open_Ad>, const std::optional<std::string>& error)>;

    virtual ~Mobile_Ads_Network() = default;

    virtual Network_Identity Identity() const = 0;
    virtual Ad_Screen Screen() const = 0;
    // The system's language as a two-letter code, which need not be the one the player chose.
    virtual std::string System_Language() const = 0;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load_App_Open(std::string_view unit, App_Open_Answer answer) = 0;
    virtual std::unique_ptr<Rectangle_View> Create_Rectangle(std::string_view unit, int x, int y) = 0;

    engine::Signal<App_State> on_app_state;
};
