// The start-up loader that ships. Its bar is a timer, not real progress: it fills in eased segments whose sizes and
// durations the settings bound. It does not wait for the consent step.
#pragma once

#include <vector>

#include "foundation/prelude.h"

class LoadingManager : public Component {
public:
    static inline Ref<LoadingManager> loadingManager;

    static LoadingManager& Build(Object& object);

    // Hold the bar while a consent form is on screen.
    void CMPStarted();
    void CMPFinished();
    void PauseLoading() { loadingTween.pause(); }
    void ResumeLoading() { loadingTween.resume(); }

private:
    struct SegmentData {
        int percentage;
        float duration;  // seconds
    };

    void on_create() override { loadingManager = this; }
    void on_start() override;

    void Plan_Segments();
    void Start_Segment();
    void Show_Progress(float percent);
    void Offer_Adverts(int percent);

    Ref<Slider> loadingSlider;
    Ref<Label> progressText;

    std::vector<SegmentData> loadingSegments;
    std::size_t currentSegmentIndex = 0;
    int currentProgress = 0;  // percent, at the start of the running segment
    Tween loadingTween;
    bool isCMPActive = false;
    bool isAppOpenAdActive = false;
    bool isBannerShown = false;
    bool isAppOpenAdShown = false;
};
