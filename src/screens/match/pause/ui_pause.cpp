/*
 * Opening the popup stops the game clock and hides the joystick, and the hook before closing
 * undoes both. Continue just closes; Home drops the tried skin, then closes and loads the home
 * scene from the advert's callback.
 */
#include "screens/match/pause/ui_pause.h"

#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "services/ads/ads_controller.h"
#include "services/outside/while_alive.h"

void UI_Pause::OnReadyOpenUI() {
    engine::clock().set_time_scale(0);
    // Read before the joystick is hidden, so that closing brings back only one that was showing.
    is_Btn_Joystick_Active = m_Obj_Btn_Joystick->active_self();
    m_Obj_Btn_Joystick->set_active(false);
    Ads_Controller::Show_Banner(true);
}

void UI_Pause::Perpare_Before_Close_UI() {
    if (is_Btn_Joystick_Active) m_Obj_Btn_Joystick->set_active(true);
    engine::clock().set_time_scale(1);
}

void UI_Pause::_Btn_Continue_On_Click() {
    SoundController::Play_Sound_Clicks();
    Close_UI();
}

void UI_Pause::_Btn_Home_On_Click() {
    DataSaved::Set_Try_Skin_Character_Equipped_Home(Type_Character::None);
    SoundController::Play_Sound_Backs();
    Ads_Controller::Show_Intertital(false, false, While_Alive(*this, [this] {
                                        Close_UI();
                                        app().scenes().load(Enum_Name(Type_Scene::Home));
                                    }));
}
