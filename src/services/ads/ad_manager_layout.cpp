/*
 * Builds the advert service as one object tree: the manager, its two network managers, and a
 * canvas for the overlays that cover the screen. Both overlays start hidden. InitAdManager later
 * hands the loading overlay to one network manager and the plain backdrop to the other, so the
 * references stored here must be set before that.
 */
#include "engine/ui/canvas.h"
#include "screens/widgets/kit.h"
#include "services/ads/ad_admod_manager.h"
#include "services/ads/ad_iron_manager.h"
#include "services/ads/ad_layers.h"
#include "services/ads/ad_manager.h"

namespace Root_AD_Qlt {

AdManager& AdManager::Build(Object& object) {
    object.set_name("AdManager");
    auto& self = object.add<AdManager>();
    self._adIronManager = object.add_child("AdIronManager").add<AdIronManager>();
    self._adAdmodManager = spawn(AdAdmodManager::Build, object);

    Object& canvas = object.add_child("Ad_Canvas");
    Canvas::build(canvas, Ad_Layers::kOverlays);
    self._bg_AOA = kit::Solid(canvas, "Bg_AOA", kit::kNight).Fill().Blocks_Taps().Hidden();

    const auto overlay = kit::Box(canvas, "Loading_Ads").Fill().Hidden();
    self._loadingAds = overlay;
    kit::Dimmer(overlay);
    const auto panel = kit::Panel(overlay, "Panel").Size(640, 520).Animate(kit::Motion::Open);
    const auto ring = kit::Picture(panel, "Ring", "video-card/ring-back").Top(80);
    kit::Picture(ring, "Spinner", "video-card/spinner").Animate(kit::Motion::Spin);
    kit::Icon(ring, "Icon", "icons/video", 110).Animate(kit::Motion::Pulse);
    kit::Text(panel, "Txt_Waiting", {"Loading video...", "Đang tải video..."}, kit::kButtonType).Ink().Bottom(90);
    // Kept on the manager because on_start connects its click handler.
    self.btn_X_ads = kit::Close_Button(panel, "Btn_X_Ads");
    return self;
}

}  // namespace Root_AD_Qlt
