/*
 * Shows or hides a button's grey cover by polling whether a video is available, and words the
 * reason when there is none. The polling starts when the component is enabled and stops when it is
 * disabled.
 */
#include "screens/widgets/no_video.h"

#include "foundation/save/util_game.h"
#include "screens/widgets/words.h"
#include "services/ads/ads_controller.h"

No_Video_Cover& No_Video_Cover::Add(Object& cover) {
    // Lives on the button, not on the cover, so hiding the cover does not stop the loop that must
    // show it again.
    return cover.parent()->add<No_Video_Cover>(cover);
}

void No_Video_Cover::on_disable() {
    stop_all_routines();
    if (m_Bg_No_Ads) m_Bg_No_Ads->set_active(false);
}

Routine No_Video_Cover::Loop_Check_Video() {
    while (true) {
        // Checks before the first wait, so the cover is right as soon as the button appears.
        Loop_Check_BG_No_Ads();
        co_await engine::wait::real_seconds(Ads_Controller::kVideoCheckSeconds);
    }
}

void No_Video_Cover::Loop_Check_BG_No_Ads() {
    m_Bg_No_Ads->set_active(!Ads_Controller::Is_Avable_Video());
}

void Write_Why_No_Video(Label& label) {
    // The connection is tested first, so being offline is named as the reason even though no video
    // is available either.
    if (!UtilGame::IsConnectionNetwork()) {
        kit::Set_Words(label, {"No internet connection!", "Không có kết nối Internet!"});
    } else if (!Ads_Controller::Is_Avable_Video_Alone()) {
        kit::Set_Words(label, {"Video not available!", "Video không có sẵn!"});
    }
}
