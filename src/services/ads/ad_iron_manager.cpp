/*
 * Drives the mediation network's banner, interstitial and rewarded video, and passes its events on
 * to the event manager, analytics and attribution. InitLoadAds has to come first, because it
 * supplies the event manager and the overlay that later steps use without a test. Banner and
 * interstitial are loaded ahead and retried after failures, while a video is merely asked for and,
 * if need be, awaited. A show call parks its callback in a field, from which the network's later
 * events take it to answer the caller.
 */
#include "services/ads/ad_iron_manager.h"

#include <utility>

#include "engine/application.h"
#include "engine/scene/object.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/handle_fire_base.h"
#include "services/outside/analytics_service.h"
#include "services/outside/back_ends.h"
#include "services/service_content.h"

namespace Root_AD_Qlt {
namespace {

using Attribution = TyperAds::AD_TYPER_QLT;

constexpr auto kInterstitial = TyperAds::TYPE_REV_AD::AD_REV_INTER_IRONSOURCE;
constexpr auto kVideo = TyperAds::TYPE_REV_AD::AD_REV_VIDEOREWARD_IRONSOURCE;
constexpr int kMaxLoadRetries = 3;
// Five seconds' worth of fixed steps, spent at one a frame.
constexpr int kVideoWaitFrames = 250;

Mediation_Network& Network() {
    return Back_Ends::Mediation();
}

void Log_Total(std::string_view name) {
    Back_Ends::Analytics().Log_Event(name, {});
}

void Log_Opened(std::string_view name) {
    if (HandleFireBase::Instance) HandleFireBase::Instance->LogEventWithString(name, "");
}

void Attribute_If_Analytics_Runs(Attribution kind) {
    if (HandleFireBase::Instance) AdManager::LogAdjustEvent(kind);
}

}  // namespace

void AdIronManager::on_create() {
    engine::app().pause_changed.connect(*this, [](bool paused) { Network().Set_Paused(paused); });
}

void AdIronManager::InitLoadAds(bool isConsent, IEventAdManager& eventAd, engine::Object& _loadObject) {
    _eventAdManager = eventAd;
    _loadingAds = _loadObject;
    try_LoadInteritial = 0;
    Mediation_Network& network = Network();
    // The exchange hands back the old value, so the block runs on the first call alone. The
    // handlers are connected before Initialize, so that they are in place for whatever it reports.
    if (!std::exchange(isInitIronSource, true)) {
        network.on_banner.connect(*this, &AdIronManager::On_Banner);
        network.on_interstitial.connect(*this, &AdIronManager::On_Interstitial);
        network.on_video.connect(*this, &AdIronManager::On_Video);
        network.on_impression.connect(*this, &AdIronManager::On_Impression);
        for (const auto& [key, value] : service_content().ad_Accounts.mediation_metadata)
            network.Set_Metadata(key, value);
        network.Initialize(service_content().ad_Accounts.mediation_key);
    }
    network.Set_Consent(isConsent);
    LoadBanner_Ironsource();
    LoadInterstitial_Ironsource();
}

void AdIronManager::Next_Frame(engine::Action action) {
    engine::app().post(*this, std::move(action));
}

void AdIronManager::On_Impression(const Mediation_Impression& impression) {
    // An impression without a revenue figure is not reported. One with a figure goes out as type
    // NONE, since the format is not told apart here.
    if (!impression.revenue) return;
    _eventAdManager->OnPaidNetwork(TyperAds::AD_NETWORK::IRONSOURCE, TyperAds::TYPE_REV_AD::NONE, *impression.revenue,
                                   impression.network, impression.unit, impression.placement, "USD");
}

// Banner

void AdIronManager::LoadBanner_Ironsource() {
    Network().Load_Banner();
    // Each load, retries included, leaves the banner hidden until ShowBanner_Ironsource is called.
    HideBanner_Ironsource();
}

void AdIronManager::ShowBanner_Ironsource() {
    Network().Set_Banner_Visible(true);
}

void AdIronManager::HideBanner_Ironsource() {
    Network().Set_Banner_Visible(false);
}

void AdIronManager::On_Banner(Banner_Event event) {
    switch (event) {
        case Banner_Event::Loaded:
            try_CountBanner = 0;
            IsLoadBanner_Ironsource = true;
            break;
        case Banner_Event::Load_Failed:
            IsLoadBanner_Ironsource = false;
            // Failures one to three in a row each load again, and the fourth gives up. A
            // successful load sets the count back to 0.
            if (++try_CountBanner <= kMaxLoadRetries) LoadBanner_Ironsource();
            break;
        case Banner_Event::Screen_Presented:
            Log_Total("ADS_BANNER_TOTAL");
            break;
    }
}

// Interstitial

bool AdIronManager::IsInterstitialReady() const {
    return Network().Is_Interstitial_Ready();
}

void AdIronManager::LoadInterstitial_Ironsource() {
    if (!IsInterstitialReady()) Network().Load_Interstitial();
}

void AdIronManager::ShowInterstitial_IronSource(engine::Action _completeShow) {
    _onCompleteInteritial = std::move(_completeShow);
    if (IsInterstitialReady()) {
        Network().Show_Interstitial();
        try_LoadInteritial = 0;
    } else {
        Complete_Interstitial();
        LoadInterstitial_Ironsource();
    }
}

// A network may report both a failure and a close for one show.
void AdIronManager::Complete_Interstitial() {
    // Emptying the field before the call leaves a second report nothing to run, and lets the
    // callback ask for another interstitial without its new action being wiped.
    if (const engine::Action complete = std::exchange(_onCompleteInteritial, {})) complete();
}

void AdIronManager::On_Interstitial(Interstitial_Event event) {
    switch (event) {
        case Interstitial_Event::Ready:
            try_LoadInteritial = 0;
            _eventAdManager->AdLoaded(kInterstitial);
            AdManager::LogAdjustEvent(Attribution::AD_INTERSTITIAL_LOAD);
            break;
        case Interstitial_Event::Load_Failed:
            // The limit is the banner's, but the load is posted instead of being started inside
            // the network's event. After the fourth failure nothing is loaded until the next show
            // request or InitLoadAds.
            if (++try_LoadInteritial <= kMaxLoadRetries) Next_Frame([this] { LoadInterstitial_Ironsource(); });
            _eventAdManager->AdLoadFailed(kInterstitial);
            break;
        case Interstitial_Event::Opened:
            _eventAdManager->AdShowed(kInterstitial);
            Log_Opened(HandleFireBase::AD_INTERSTITIAL_OPEN);
            AdManager::LogAdjustEvent(Attribution::AD_INTERSTITIAL_SHOW);
            break;
        case Interstitial_Event::Clicked:
            _eventAdManager->AdClicked(kInterstitial);
            break;
        case Interstitial_Event::Show_Succeeded:
            Log_Total("ADS_INTERTITAL_TOTAL");
            break;
        case Interstitial_Event::Show_Failed:
            _eventAdManager->AdShowFailed(kInterstitial);
            Complete_Interstitial();
            LoadInterstitial_Ironsource();
            break;
        case Interstitial_Event::Closed:
            _eventAdManager->AdClose(kInterstitial);
            Complete_Interstitial();
            Next_Frame([this] { LoadInterstitial_Ironsource(); });
            Attribute_If_Analytics_Runs(Attribution::AD_INTERSTITIAL_CLOSE);
            break;
    }
}

// Rewarded video

bool AdIronManager::IsRewardedVideoAvailable() const {
    return Network().Is_Video_Available();
}

void AdIronManager::ShowVideoReward_IronSource(std::function<void(bool)> _rewardCompleted) {
    // Left running, the wait of an earlier request would start a video, or answer false, on behalf
    // of the new one.
    End_Wait();
    onComplete = std::move(_rewardCompleted);
    m_Is_Video_Declined = false;
    watchVideoSucc = false;
    ++m_Video_Request;
    if (IsRewardedVideoAvailable()) {
        Start_Video();
    } else {
        _loadingAds->set_active(true);
        _timerOutVideoReward = start_routine(Wait_For_Video());
    }
}

engine::Routine AdIronManager::Wait_For_Video() {
    // The wait is counted in frames, so its length follows the frame rate: about 4.2 seconds at 60
    // frames a second, 8.3 at 30.
    for (int frame = 0; frame < kVideoWaitFrames; ++frame) {
        co_await engine::wait::frame();
        if (IsRewardedVideoAvailable()) {
            Start_Video();
            co_return;
        }
    }
    _loadingAds->set_active(false);
    Decline_Video();
}

void AdIronManager::Start_Video() {
    // From here on a close or a failed show counts against this request. While it is still
    // waiting, such events are passed over, as it has no video of its own yet.
    watchVideoSucc = true;
    _loadingAds->set_active(false);
    Network().Show_Video();
}

void AdIronManager::End_Wait() {
    _timerOutVideoReward.stop();
    _loadingAds->set_active(false);
}

void AdIronManager::StopLoadingAds() {
    End_Wait();
    Decline_Video();
}

void AdIronManager::Grant_Video() {
    End_Wait();
    // Emptying onComplete keeps a second reward event from answering again, and the lambda's own
    // copy outlives a new request. A false answer does not stand in the way, so a caller may hear
    // false and then true.
    if (auto answer = std::exchange(onComplete, {})) Next_Frame([answer] { answer(true); });
}

void AdIronManager::Decline_Video() {
    // The flag silences a second false, while onComplete stays filled for a late reward.
    if (!onComplete || std::exchange(m_Is_Video_Declined, true)) return;
    const auto answer = onComplete;  // it may ask for the next video
    answer(false);
}

// Waits a frame, because the reward can arrive just behind the close.
void AdIronManager::Settle_Closed_Video() {
    if (!watchVideoSucc) return;
    // If the reward follows the close before this runs, Grant_Video has emptied onComplete and
    // Decline_Video does nothing; without a reward it answers false. If request 5 has replaced
    // request 4 meanwhile, the numbers differ and the new one is left alone.
    Next_Frame([this, request = m_Video_Request] {
        if (request == m_Video_Request) Decline_Video();
    });
}

void AdIronManager::On_Video(Video_Event event) {
    switch (event) {
        case Video_Event::Available:
            _eventAdManager->AdLoaded(kVideo);
            Attribute_If_Analytics_Runs(Attribution::AD_VIDEO_LOAD);
            break;
        case Video_Event::Unavailable:
            _eventAdManager->AdLoadFailed(kVideo);
            break;
        case Video_Event::Opened:
            _eventAdManager->AdShowed(kVideo);
            Log_Opened(HandleFireBase::AD_REWAREDVIDEO_OPEN);
            Attribute_If_Analytics_Runs(Attribution::AD_VIDEO_SHOW);
            break;
        case Video_Event::Clicked:
            _eventAdManager->AdClicked(kVideo);
            break;
        case Video_Event::Show_Failed:
            _eventAdManager->AdShowFailed(kVideo);
            if (watchVideoSucc) Decline_Video();
            break;
        case Video_Event::Rewarded:
            _eventAdManager->AdOnRewarded(kVideo);
            Grant_Video();
            Log_Total("ADS_REWARDVIDEO_TOTAL");
            Attribute_If_Analytics_Runs(Attribution::AD_VIDEO_REWARD);
            break;
        case Video_Event::Closed:
            _eventAdManager->AdClose(kVideo);
            Settle_Closed_Video();
            break;
    }
}

}  // namespace Root_AD_Qlt
