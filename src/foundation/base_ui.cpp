/*
 * Opening activates the panel's object and fills it once per showing; closing runs the hook before
 * it deactivates the object.
 */
#include "foundation/base_ui.h"

#include "foundation/sound_controller.h"

namespace {

constexpr float kCloseAnimationSeconds = 0.5f;

}  // namespace

void Base_UI::Open_UI() {
    isUIOpening = false;
    object().set_active(true);
    // Before on_start has run, filling is left to it; if activation has just run it, isUIOpening
    // stops a second fill.
    if (isStart) OnReadyStart();
}

void Base_UI::on_start() {
    isStart = true;
    OnReadyStart();
    OnThemeChange();
}

void Base_UI::OnReadyStart() {
    if (!std::exchange(isUIOpening, true)) OnReadyOpenUI();
}

void Base_UI::Close_UI() {
    Perpare_Before_Close_UI();
    object().set_active(false);
}

void Base_UI::_Btn_Close_OnClick() {
    SoundController::Play_Sound_Backs();
    Close_UI();
}

void Base_UI::_Btn_Close_With_Anim_OnClick() {
    SoundController::Play_Sound_Backs();
    Play_Anim_Close_UI();
    after(kCloseAnimationSeconds, [this] { Close_UI(); }).real_time();
}
