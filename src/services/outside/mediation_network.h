// The advert network that serves the bottom banner, interstitials and rewarded videos.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"
#include "services/outside/network_identity.h"

enum class Banner_Event { Loaded, Load_Failed, Screen_Presented };
enum class Interstitial_Event { Ready, Load_Failed, Opened, Clicked, Show_Succeeded, Show_Failed, Closed };
enum class Video_Event { Available, Unavailable, Opened, Clicked, Show_Failed, Rewarded, Closed };

struct Mediation_Impression {
    std::optional<double> revenue;  // US dollars
    std::string network;
    std::string unit;
    std::string placement;
};

class Mediation_Network {
public:
    virtual ~Mediation_Network() = default;

    virtual Network_Identity Identity() const = 0;
    virtual void Set_Metadata(std::string_view key, std::string_view value) = 0;
    virtual void Initialize(std::string_view application_key) = 0;
    virtual void Set_Consent(bool given) = 0;
    virtual void Set_Paused(bool paused) = 0;

    virtual void Load_Banner() = 0;
    virtual void Set_Banner_Visible(bool visible) = 0;

    virtual void Load_Interstitial() = 0;
    virtual bool Is_Interstitial_Ready() const = 0;
    virtual void Show_Interstitial() = 0;

    // The network keeps a video loaded by itself.
    virtual bool Is_Video_Available() const = 0;
    virtual void Show_Video() = 0;

    engine::Signal<Banner_Event> on_banner;
    engine::Signal<Interstitial_Event> on_interstitial;
    engine::Signal<Video_Event> on_video;
    engine::Signal<const Mediation_Impression&> on_impression;
};
