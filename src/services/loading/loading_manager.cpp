/*
 * Runs the start-up bar through a chain of tweens and then loads the home scene. The segments are
 * all drawn at start; when the tween of one completes, it records the progress reached, rests a
 * little and starts the next. Every tween step goes through Show_Progress, which also offers the
 * adverts and pauses the tween while a form or the start advert is up.
 */
#include "services/loading/loading_manager.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/settings.h"
#include "services/ads/ad_manager.h"
#include "services/loading/loading_screen.h"
#include "services/outside/while_alive.h"

using Root_AD_Qlt::AdManager;

namespace {

constexpr float kMinRestSeconds = 0.3f;  // after each segment
constexpr float kMaxRestSeconds = 1.5f;
constexpr int kRectanglePercent = 10;
constexpr int kStartAdvertPercent = 85;

}  // namespace

void LoadingManager::on_start() {
    Show_Progress(0);
    Plan_Segments();
    Start_Segment();
}

void LoadingManager::Plan_Segments() {
    const Loading_Settings& bounds = settings().loading;
    engine::Random& random = engine::cosmetic_random();
    // The sizes add up to exactly 100, as the last is cut to what is left: after 40 and 35, a draw
    // of 30 becomes 25. The loop relies on draws above zero to reach its end.
    for (int left = 100; left > 0; left -= loadingSegments.back().percentage) {
        loadingSegments.push_back(
            {std::min(left, random.range(bounds.minSegmentPercentage, bounds.maxSegmentPercentage)),
             random.range(bounds.minSegmentTime, bounds.maxSegmentTime)});
    }
}

void LoadingManager::Start_Segment() {
    if (currentSegmentIndex == loadingSegments.size()) {
        start_routine(Loading_Screen::Load(Loading_Screen::kHomeScene));
        return;
    }
    const SegmentData segment = loadingSegments[currentSegmentIndex];
    const int target = currentProgress + segment.percentage;
    loadingTween = tween::value(*this, currentProgress, target, segment.duration,
                                [this](float percent) { Show_Progress(percent); });
    loadingTween.ease(Ease::InOutSine).on_complete([this, target] {
        // The next segment starts from the whole-number target, not from the last float shown, so
        // no rounding builds up.
        currentProgress = target;
        ++currentSegmentIndex;
        after(engine::cosmetic_random().range(kMinRestSeconds, kMaxRestSeconds), [this] { Start_Segment(); });
    });
}

void LoadingManager::Show_Progress(float percent) {
    // Cuts the fraction off, so 84.9 reads as 84% and has not reached the start advert's mark.
    const int whole = static_cast<int>(percent);
    loadingSlider->set_value(percent / 100);
    progressText->set_text(fmt::format("{}%", whole));
    Offer_Adverts(whole);
    // Comes after the offer, because that call may just have set isAppOpenAdActive.
    if (isCMPActive || isAppOpenAdActive) PauseLoading();
}

void LoadingManager::Offer_Adverts(int percent) {
    const Ref<AdManager> adverts = AdManager::Instance;
    if (!adverts || !adverts->IsInitDataAdmod()) return;
    // The exchange is reached only from the mark on, so the rectangle is requested once although
    // this runs at every step.
    if (percent >= kRectanglePercent && !std::exchange(isBannerShown, true)) adverts->ShowBanner_Mrec(false);
    if (percent < kStartAdvertPercent || isAppOpenAdShown) return;
    adverts->HideBanner_Mrec();
    // Without a ready advert each later step asks again, and the bar runs on meanwhile.
    if (!adverts->IsAOA_Ready_AllNetWork()) return;
    // Both flags are set before the call, so the callback finds them set whenever it comes.
    isAppOpenAdShown = true;
    isAppOpenAdActive = true;
    adverts->ShowAOA_AllNetwork(While_Alive(*this, [this] {
        isAppOpenAdActive = false;
        ResumeLoading();
    }));
}

void LoadingManager::CMPStarted() {
    isCMPActive = true;
    PauseLoading();
}

void LoadingManager::CMPFinished() {
    isCMPActive = false;
    ResumeLoading();
}
