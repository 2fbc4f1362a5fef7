// Adverts laid out by the publisher rather than by the network: banners, a collapsible banner and full screens.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"

enum class Native_Format { Banner, Collapsible, Full_Screen };
enum class Native_Notice { Loaded, Load_Failed, Shown, Show_Failed, Clicked, Minimized, Closed };

// One slot of one format. A setting that the format does not have is ignored.
class Native_Ad {
public:
    virtual ~Native_Ad() = default;

    virtual void Set_Unit(std::string_view unit) = 0;
    virtual void Set_Layout(std::array<bool, 3> content_zones, std::string_view action_position) = 0;
    virtual void Set_Close_Button_Size(std::string_view size) = 0;
    // Whether the slot replaces its advert by itself, and how often.
    virtual void Set_Automatic(bool automatic) = 0;
    virtual void Set_Reload_Time(std::chrono::milliseconds time) = 0;

    virtual void Load() = 0;
    virtual bool Is_Loaded() const = 0;
    virtual void Show() = 0;
    // Set_Visible keeps the loaded advert; Dismiss uses it up.
    virtual void Set_Visible(bool visible) = 0;
    virtual void Dismiss() = 0;

    engine::Signal<Native_Notice> on_notice;
    engine::Signal<const std::string&> on_paid;  // "<millionths>|<currency>"
};

class Native_Ad_Library {
public:
    virtual ~Native_Ad_Library() = default;

    // Empty when the library cannot make one.
    virtual std::unique_ptr<Native_Ad> Create(Native_Format format) = 0;
};
