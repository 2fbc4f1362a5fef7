/*
 * Owns one rectangle view and keeps its position, loaded state and revenue callback.
 * LoadBannerMrec creates the view on first use, and the show and hide calls do nothing until then.
 * setEventAdManager must come before the first paid callback, which goes through that reference.
 */
#include "services/ads/banner_mrec.h"

#include "services/outside/back_ends.h"

namespace Root_AD_Qlt {
namespace {

constexpr float kBaseDpi = 160;
constexpr float kWidthDp = 300;
constexpr float kHeightDp = 250;
constexpr float kSinkDp = 90;  // how far the rectangle reaches below the line that the lifts measure to
constexpr float kCreationLiftPixels = 250;
constexpr float kRaisedLiftPixels = 472;

}  // namespace

float BannerMrec::dpToPx(float dp) {
    return Back_Ends::Mobile_Ads().Screen().dpi * dp / kBaseDpi;
}

float BannerMrec::ConvertPixelsToDP(float pixels) {
    return pixels / (Back_Ends::Mobile_Ads().Screen().dpi / kBaseDpi);
}

void BannerMrec::Place(float lift_pixels) {
    // Sizes are worked out in pixels, then turned back into density-independent units. On a 1080
    // by 1920 screen at 320 dpi the rectangle is 600 pixels wide, so x is 240 pixels or 120 units;
    // a lift of 250 gives 1920 - 320 - 250 = 1350 pixels, so y is 675 units.
    const Ad_Screen screen = Back_Ends::Mobile_Ads().Screen();
    xPosition = static_cast<int>(ConvertPixelsToDP((screen.width - dpToPx(kWidthDp)) / 2));
    yPosition = static_cast<int>(ConvertPixelsToDP(screen.height - dpToPx(kHeightDp - kSinkDp) - lift_pixels));
}

void BannerMrec::CreateBannerMrecView() {
    Place(kCreationLiftPixels);
    _bannerView = Back_Ends::Mobile_Ads().Create_Rectangle(_adUnitId_Mrec, xPosition, yPosition);
    _bannerView->on_load_ended.connect(*this, [this](bool filled) { isLoadedMrec = filled; });
    _bannerView->on_paid.connect(*this, [this](const Ad_Value& value) {
        _eventAdManager->OnPaidNetwork(TyperAds::AD_NETWORK::ADMOD, TyperAds::TYPE_REV_AD::AD_REV_MREC_ADMOD,
                                       value.millionths, "", "", "", value.currency);
    });
}

void BannerMrec::LoadBannerMrec(std::string adUnitId) {
    _adUnitId_Mrec = std::move(adUnitId);
    // Cleared before loading, so isAviableMrec stays false until on_load_ended reports a fill.
    isLoadedMrec = false;
    if (!_bannerView) CreateBannerMrecView();
    _bannerView->Load();
    HideMrec();
}

void BannerMrec::ShowBannerMrec() {
    if (_bannerView) _bannerView->Set_Visible(true);
}

void BannerMrec::ShowMrecWithPosition() {
    if (!_bannerView) return;
    Place(kRaisedLiftPixels);
    _bannerView->Move_To(xPosition, yPosition);
    _bannerView->Set_Visible(true);
}

void BannerMrec::HideMrec() {
    if (_bannerView) _bannerView->Set_Visible(false);
}

}  // namespace Root_AD_Qlt
