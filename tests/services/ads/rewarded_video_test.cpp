/*
 * Checks how a request for a rewarded video is answered when the video is watched, cut short,
 * fails, never arrives or is declined. Each test runs at time scales 1 and 0, so waiting must go
 * by frames and not by game time. Ask() collects the answers, and the tests emit the video events
 * by hand.
 */
#include "engine/ui/button.h"
#include "services/services_test.h"

namespace {

using enum Video_Event;

// The parameter is the time scale: offers are also made on frozen screens.
class RewardedVideo : public ServicesTest, public testing::WithParamInterface<float> {
protected:
    RewardedVideo() { engine::clock().set_time_scale(GetParam()); }

    void Ask() {
        // Starts a fresh list, so the answers checked later belong to the latest request.
        answers.clear();
        Ads_Controller::Show_Video_Reward([this](bool rewarded) { answers.push_back(rewarded); });
    }

    Object& Overlay() { return *AdManager::Instance->object().find("Loading_Ads"); }

    std::vector<bool> answers;
};

INSTANTIATE_TEST_SUITE_P(TimeScale, RewardedVideo, testing::Values(1.f, 0.f));

TEST_P(RewardedVideo, EveryEndingIsAnsweredOnce) {
    const struct {
        std::vector<Video_Event> events;
        bool expected;
    } cases[] = {
        {{Opened, Rewarded, Closed}, true}, {{Opened, Closed, Rewarded}, true},
        {{Opened, Closed}, false},          {{Show_Failed}, false},
        {{Show_Failed, Closed}, false},
    };
    Start_Adverts();
    mediation.video_available = true;
    for (const auto& c : cases) {
        Ask();
        for (const Video_Event event : c.events) mediation.on_video.emit(event);
        // Leaves a few frames for the decision that follows a close.
        run_frames(5);
        EXPECT_THAT(answers, ElementsAre(c.expected)) << "case " << &c - cases;
        EXPECT_FALSE(AdManager::Instance->Get_Is_Showing_Inter());
    }
    EXPECT_THAT(analytics.events, testing::IsSupersetOf({"AD_REWAREDVIDEO_OPEN", "ADS_REWARDVIDEO_TOTAL"}));
}

TEST_P(RewardedVideo, ARewardLongAfterTheCloseStillCounts) {
    Start_Adverts();
    mediation.video_available = true;
    Ask();
    mediation.on_video.emit(Closed);
    run_frames(5);
    mediation.on_video.emit(Rewarded);
    run_frames(1);
    // The close was already answered with false, and the late reward adds a second answer, so a
    // caller must cope with both.
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_P(RewardedVideo, AnOldCloseDoesNotAnswerTheNextRequest) {
    Start_Adverts();
    mediation.video_available = true;
    // Asks again from inside the first answer. The second video gets no events of its own, so an
    // answer to it could only come from the first one's close.
    Ads_Controller::Show_Video_Reward([this](bool) { Ask(); });
    mediation.on_video.emit(Rewarded);
    mediation.on_video.emit(Closed);
    run_frames(5);
    EXPECT_THAT(shown, ElementsAre("video", "video"));
    EXPECT_THAT(answers, IsEmpty());
}

TEST_P(RewardedVideo, TheWaitTimesOutAfter250Frames) {
    Start_Adverts();
    Ask();
    // No video is available, so the overlay keeps waiting and is still up one frame short of the
    // limit.
    run_frames(249);
    EXPECT_TRUE(Overlay().active());
    EXPECT_THAT(answers, IsEmpty());
    run_frames(100);
    EXPECT_FALSE(Overlay().active());
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_P(RewardedVideo, AVideoInTheLastFrameIsNoTimeOut) {
    Start_Adverts();
    Ask();
    run_frames(249);
    // Arrives just before the limit, so it must be shown and not be cut off by the time-out.
    mediation.video_available = true;
    run_frames(10);
    EXPECT_THAT(shown, ElementsAre("video"));
    EXPECT_FALSE(Overlay().active());
    EXPECT_THAT(answers, IsEmpty());
}

TEST_P(RewardedVideo, ClosingTheOverlayDeclines) {
    Start_Adverts();
    Ask();
    run_frames(10);
    Overlay().find("Btn_X_Ads")->get<Button>()->clicked.emit();
    // A video that turns up after the refusal must stay unseen, and 300 frames go past the
    // time-out to show that it adds no second answer.
    mediation.video_available = true;
    run_frames(300);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_FALSE(Overlay().active());
}

TEST_P(RewardedVideo, WithoutANetworkTheAnswerIsImmediate) {
    // There is no manager yet, and the answer must come within the call, as no frames are run.
    Ask();
    EXPECT_THAT(answers, ElementsAre(false));

    Create_Manager();
    remote.answer(false);
    Ask();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(AdManager::Instance->Get_Is_Showing_Inter());

    // In test mode a video counts as available and the reward is granted at once, although the
    // remote answer failed.
    RootManager::Instance->isTestAD = true;
    EXPECT_TRUE(Ads_Controller::Is_Avable_Video());
    Ask();
    EXPECT_THAT(answers, ElementsAre(true));
}

}  // namespace
