/*
 * Drives the start-up bar from a single coroutine. Each turn draws a random wait and step, offers
 * the adverts, moves the bar unless it is held, and sleeps. Past the leave mark it stores a flag
 * in the save and loads the home scene. The public setters only change flags that a later turn
 * reads, while the start advert's callback ends the loop by moving the progress to 1.
 */
#include "services/loading/ui_loading_start_game.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/save/util_game.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ads_controller.h"
#include "services/loading/loading_screen.h"
#include "services/outside/while_alive.h"

using Root_AD_Qlt::AdManager;

namespace {

struct Span {
    float min, max;
    float Draw() const { return engine::cosmetic_random().range(min, max); }
};

constexpr float kFirstWaitSeconds = 1.5f;
constexpr Span kWaitSeconds{0.48f, 1.65f};
// If the draws are even, a step averages 0.0725 and a wait 1.065 seconds, so reaching 0.9 takes
// about 13 turns.
constexpr Span kStep{0.03125f, 0.11375f};
constexpr Span kStepWithoutRectangle{0.06f, 0.12f};
// One step can carry the bar over both marks; that run has no start advert.
constexpr float kStartAdvertProgress = 0.8f;
constexpr float kLeaveProgress = 0.9f;

}  // namespace

Routine UI_Loading_Start_Game::LoadingIE() {
    LoadingShow();
    co_await engine::wait::seconds(kFirstWaitSeconds);
    while (countLoad < kLeaveProgress) {
        const float wait = kWaitSeconds.Draw();
        float step = kStep.Draw();
        if (m_Is_Agree_CMP) {
            // Until the rectangle has shown, the bar runs a little faster.
            if (!isShowADMrec) step = kStepWithoutRectangle.Draw();
            // Must precede the start advert's offer: past that mark the rectangle is hidden again
            // in the same turn.
            Offer_Rectangle();
        }
        // Tests the progress of the turn before: a bar that goes from 0.78 to 0.88 gets its offer
        // in the next turn.
        if (countLoad > kStartAdvertProgress) Offer_Start_Advert();
        // A hold skips only the step. The loop keeps turning, so clearing the flag is enough to go
        // on.
        if (!m_Is_Stop_Loading) countLoad += step;
        LoadingProgress(countLoad);
        co_await engine::wait::seconds(wait);
    }
    UtilGame::SetDataBool(UtilGame::KEY_INSTALL, true, UtilGame::kNoChild);
    co_await Loading_Screen::LoadWithLoading(Loading_Screen::kHomeScene);
}

void UI_Loading_Start_Game::Offer_Rectangle() {
    const Ref<AdManager> adverts = AdManager::Instance;
    if (!adverts || !adverts->IsBannerLoaded_AllNetwork() || !adverts->IsInitDataAdmod()) return;
    Ads_Controller::Show_Mrec(false);
    isShowADMrec = true;
}

void UI_Loading_Start_Game::Offer_Start_Advert() {
    Ads_Controller::Hide_Mrec();
    const Ref<AdManager> adverts = AdManager::Instance;
    if (!adverts) return;
    adverts->Is_CheckAOA_Show = true;
    if (isShowADLoading || !adverts->IsAOA_Ready_AllNetWork()) return;
    isShowADLoading = true;
    m_Is_Stop_Loading = true;
    adverts->ShowAOA_AllNetwork(While_Alive(*this, [this, adverts] {
        m_Is_Stop_Loading = false;
        // This is past the leave mark, so the loop ends at its next test. The bar is redrawn here
        // because no further turn will do it.
        countLoad = 1;
        LoadingProgress(countLoad);
        adverts->Set_Is_Loading_Start_Game(false);
    }));
}

void UI_Loading_Start_Game::LoadingProgress(float progress) {
    // A last step can overshoot: 0.89 and 0.12 make 1.01, which is shown as 100%.
    progress = std::min(progress, 1.f);
    loadingSlider->set_value(progress);
    txt_loading->set_text(fmt::format("Loading...{}%", static_cast<int>(progress * 100)));
}
