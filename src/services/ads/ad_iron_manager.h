// The adapter of the mediation network. It keeps a banner and an interstitial loaded, sees a rewarded video through
// to its answer, and turns the network's events into reports.
#pragma once

#include <functional>

#include "services/ads/i_event_ad_manager.h"
#include "services/outside/mediation_network.h"

namespace Root_AD_Qlt {

class AdIronManager : public engine::Component {
public:
    // May be called again; the network itself is started only once.
    void InitLoadAds(bool isConsent, IEventAdManager& eventAd, engine::Object& _loadObject);
    bool Is_Initialised() const { return isInitIronSource; }

    bool Is_BannerLoaded_Ironsource() const { return IsLoadBanner_Ironsource; }
    void ShowBanner_Ironsource();
    void HideBanner_Ironsource();

    bool IsInterstitialReady() const;
    // `_completeShow` runs once: when the advert closes or fails, or at once when none is ready.
    void ShowInterstitial_IronSource(engine::Action _completeShow);

    bool IsRewardedVideoAvailable() const;
    // Shows a video, waiting a few seconds behind the overlay when none is there yet. Replaces an unanswered request.
    void ShowVideoReward_IronSource(std::function<void(bool)> _rewardCompleted);
    // Gives up the wait and answers false.
    void StopLoadingAds();

private:
    void on_create() override;

    void LoadBanner_Ironsource();
    void LoadInterstitial_Ironsource();
    void On_Banner(Banner_Event event);
    void On_Interstitial(Interstitial_Event event);
    void On_Video(Video_Event event);
    void On_Impression(const Mediation_Impression& impression);
    void Complete_Interstitial();

    engine::Routine Wait_For_Video();
    void Start_Video();
    void End_Wait();
    void Grant_Video();
    void Decline_Video();
    void Settle_Closed_Video();
    void Next_Frame(engine::Action action);

    engine::Ref<IEventAdManager> _eventAdManager;
    engine::Ref<engine::Object> _loadingAds;
    bool isInitIronSource = false;

    bool IsLoadBanner_Ironsource = false;
    int try_CountBanner = 0;
    int try_LoadInteritial = 0;
    engine::Action _onCompleteInteritial;

    // Kept after a false answer: some networks grant the reward only after they have closed the video.
    std::function<void(bool)> onComplete;
    bool m_Is_Video_Declined = false;
    bool watchVideoSucc = false;  // the pending request has started a video
    int m_Video_Request = 0;      // counts requests, so that a late event cannot answer a newer one
    engine::RoutineHandle _timerOutVideoReward;
};

}  // namespace Root_AD_Qlt
