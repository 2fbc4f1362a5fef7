// The only door from the game to its adverts. It applies the game's own rules (the test switch, the grace of a
// player's first days) and leaves the choice of network to the ad manager.
#pragma once

#include <functional>

class Ads_Controller {
public:
    Ads_Controller() = delete;

    // How often a screen that offers a video asks again whether there is one.
    static constexpr float kVideoCheckSeconds = 0.25f;

    static bool Is_Avable_Video();
    // As above, but without asking whether the device is online.
    static bool Is_Avable_Video_Alone();
    // `action` hears true when the reward was earned, false when the video was skipped, failed or never came. The
    // answer can take many frames, so capture Refs. A network that grants a reward after it has closed the video
    // sends true after false; the local video answers exactly once.
    static void Show_Video_Reward(std::function<void(bool)> action);

    // Both run `status` exactly once: after the advert, or at once when none is shown.
    static void Show_Intertital(bool isInGame, bool isWin, std::function<void()> status);
    static void Show_IntertitalClose(std::function<void()> status);

    static void Show_Banner(bool IsCollapse);
    static void Hide_Banner();
    static void Show_Mrec(bool IsPosition);
    static void Hide_Mrec();

    // Opens the store's review prompt if the coming match is one of those that the remote list names.
    static void Show_Rate_App();
};
