/*
 * Keeps one app-open advert in hand and passes its events and revenue to the sink. InitOpenApp()
 * has to come first, as LoadAppOpen() does nothing without a sink. Each load answers in
 * On_Loaded(), which stores the advert and connects it to On_Event(); a close or a failed show
 * there starts the next load.
 */
#include "services/ads/open_app_ad.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "services/outside/back_ends.h"
#include "services/outside/while_alive.h"

namespace Root_AD_Qlt {
namespace {

constexpr auto kKind = TyperAds::TYPE_REV_AD::AD_REV_AOA_ADMOD;
constexpr int kMaxEmptyReloads = 2;

}  // namespace

void OpenAppAD::InitOpenApp(std::string key_openads, engine::Object& _bgAoa, IEventAdManager& _event) {
    _adUnitId = std::move(key_openads);
    _bgAOA = _bgAoa;
    _eventAdManager = _event;
    LoadAppOpen();
}

void OpenAppAD::LoadAppOpen() {
    if (!_eventAdManager) return;
    // Both endings of a show rely on this line to take away the background that Opened switched
    // on.
    _bgAOA->set_active(false);
    // The test matters when a second load is asked for during the same event: moving an empty
    // pointer would destroy the spent advert while its event is still running.
    if (_appOpenAd) m_Spent_Ad = std::move(_appOpenAd);
    Back_Ends::Mobile_Ads().Load_App_Open(_adUnitId, While_Alive(*this, std::bind_front(&OpenAppAD::On_Loaded, this)));
}

// An error is not retried here. An answer with neither error nor advert reloads at once, and the
// third such answer is let go.
void OpenAppAD::On_Loaded(std::unique_ptr<App_Open_Ad> advert, const std::optional<std::string>& error) {
    if (error) {
        engine::log::info("No app-open advert: {}", *error);
    } else if (advert) {
        _appOpenAd = std::move(advert);
        _appOpenAd->on_event.connect(*this, &OpenAppAD::On_Event);
        _appOpenAd->on_paid.connect(*this, [this](const Ad_Value& value) {
            _eventAdManager->OnPaidNetwork(TyperAds::AD_NETWORK::ADMOD, kKind, value.millionths, "", "", "",
                                           value.currency);
        });
    } else if (CountADLoadAOA < kMaxEmptyReloads) {
        ++CountADLoadAOA;
        LoadAppOpen();
    }
}

void OpenAppAD::ShowAppOpenAds_Admod() {
    if (_appOpenAd) {
        _appOpenAd->Show();
    } else if (_eventAdManager) {
        LoadAppOpen();
        _eventAdManager->AdClose(kKind);  // the manager already counts the advert as showing
    }
}

void OpenAppAD::On_Event(App_Open_Event event) {
    switch (event) {
        case App_Open_Event::Opened:
            _bgAOA->set_active(true);
            _eventAdManager->AdShowed(kKind);
            break;
        case App_Open_Event::Closed:
            LoadAppOpen();
            _eventAdManager->AdClose(kKind);
            break;
        case App_Open_Event::Show_Failed:
            _eventAdManager->AdShowFailed(kKind);
            LoadAppOpen();
            break;
    }
}

}  // namespace Root_AD_Qlt
