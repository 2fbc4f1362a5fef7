/*
 * Shoots the loading screen, the wait for a video and the video card once per service tip,
 * dismissing each card before the next is shown.
 */
#include "playtest/gallery/areas.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ads_controller.h"
#include "services/service_content.h"

void Service_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    gallery.Shoot("loading", 0.65f);
    game.Until_No("LoadingManager");

    // The local video is always ready, so nothing in play brings the wait up.
    Object& wait = *Root_AD_Qlt::AdManager::Instance->object().find("Loading_Ads");
    wait.set_active(true);
    gallery.Shoot("video-wait");
    game.Tap("Btn_X_Ads");

    // Counts from 1 to match the page names: three tips give video-1 to video-3.
    for (std::size_t tip = 1; tip <= service_content().tips.size(); ++tip) {
        Ads_Controller::Show_Video_Reward({});
        gallery.Shoot(fmt::format("video-{}", tip), 1.4f);
        game.Tap("Btn_Skip");
        game.Until_No("UI_Video_Card");
    }
}
