/*
 * Keeps the loading overlay up until two things have happened: a randomly chosen least time has
 * run out, and the owner has called Close_UI. Both lead to Check_Close_Loading, and the later one
 * closes the overlay. Until then the reported stages move the bar, and the action given to Open_UI
 * runs during closing.
 */
#include "screens/match/loading/ui_loading.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/my_utils.h"
#include "services/ads/ads_controller.h"

namespace {

constexpr float kShortestSeconds = 5.5f;
constexpr float kLongestSeconds = 8;
// How full the bar is at each stage.
constexpr std::array kStageFill{0.1f, 0.15f, 0.2f, 0.25f};

}  // namespace

void UI_Loading::Open_UI(Action action) {
    m_Action_Loading_Done = std::move(action);
    Open_UI();
}

void UI_Loading::OnReadyOpenUI() {
    m_Obj_Touch->set_active(false);
    Ads_Controller::Show_Mrec(true);
    m_Time_Loading = engine::random().range(kShortestSeconds, kLongestSeconds);
    m_Curr_Time = 0;
    m_Is_Ready_Close_Loading = m_Is_Load_Data_Game_Done = false;
    m_Tween_Loading_After.kill();
    m_Tween_Delay_Check_Loading.kill();
    // Runs from 0 to the least time over that same time, so m_Curr_Time is the number of real
    // seconds gone by.
    m_Tween_Delay_Check_Loading =
        tween::value(*this, 0, m_Time_Loading, m_Time_Loading, [this](float seconds) { m_Curr_Time = seconds; })
            .ease(Ease::Linear)
            .real_time()
            .on_complete([this] {
                m_Is_Ready_Close_Loading = true;
                Check_Close_Loading();
            });
    // The dots loop without end, so an earlier routine has to be stopped before another starts.
    stop_all_routines();
    start_routine(Play_Aim_Loading());
}

void UI_Loading::Set_Status_Loading(Status_Loading_In_Game status) {
    // The status is the index, so its values have to stay within the four stages.
    Show_Progress(kStageFill.at(To_Int(status)));
    m_Label_Loading->set_text(status == Status_Loading_In_Game::Loading
                                  ? My_Utils::Get_Content_By_Language("Loading", "Đang tải")
                                  : My_Utils::Get_Content_By_Language("Joining room", "Đang vào phòng"));
}

void UI_Loading::Show_Progress(float share) {
    m_Progress->set_fill(share);
    const engine::Rect bar = m_Progress->widget().rect();
    m_Obj_Runners->set_local_position({std::lerp(bar.min.x, bar.max.x, share), bar.max.y});
}

Routine UI_Loading::Play_Aim_Loading() {
    constexpr std::string_view kDots = "...";
    // Shows 0, 1, 2 and 3 dots, then begins again at 0.
    for (std::size_t shown = 0;; shown = (shown + 1) % (kDots.size() + 1)) {
        m_Anim_Label_Loading->set_text(kDots.substr(0, shown));
        co_await engine::wait::real_seconds(m_Speed_Anim);
    }
}

void UI_Loading::Close_UI() {
    m_Is_Load_Data_Game_Done = true;
    Check_Close_Loading();
}

void UI_Loading::Check_Close_Loading() {
    if (!m_Is_Load_Data_Game_Done) return;
    if (m_Is_Ready_Close_Loading) {
        // The label stays as the last stage left it, also for the result screen's cover, which reports none.
        Show_Progress(1);
        Base_UI::Close_UI();
        return;
    }
    // The owner is done early, so the bar glides from 0.25 to full in the time left: with 6
    // seconds chosen and 4 gone, that takes 2. The other tween then closes the overlay.
    m_Tween_Loading_After.kill();
    m_Tween_Loading_After = tween::value(*this, kStageFill.back(), 1, m_Time_Loading - m_Curr_Time,
                                         [this](float share) { Show_Progress(share); })
                                .ease(Ease::Linear)
                                .real_time();
}

void UI_Loading::Perpare_Before_Close_UI() {
    m_Obj_Touch->set_active(true);
    // The member is emptied before the call, so the action runs once and may itself set a new one.
    if (const Action done = std::exchange(m_Action_Loading_Done, {})) done();
}

void UI_Loading::on_disable() {
    Ads_Controller::Hide_Mrec();
    m_Tween_Delay_Check_Loading.kill();
    m_Tween_Loading_After.kill();
}
