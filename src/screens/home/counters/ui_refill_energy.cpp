/*
 * Offers a refill to a player who has run out of energy, and holds the interrupted action
 * meanwhile. With_Energy decides between running the action and opening the popup with it. Both
 * refills save the new energy, log an event and close the popup, and the one by video then resumes
 * the action.
 */
#include "screens/home/counters/ui_refill_energy.h"

#include <fmt/format.h>
#include "screens/home/counters/show_energy_number.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/animations.h"
#include "foundation/my_extensions.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/notices/ui_notice.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_event.h"

void UI_Refill_Energy::With_Energy(Action action) {
    if (DataSaved::Get_Sum_Energy() > 0 || DataSaved::Get_Is_Energy_Infinity()) return action();
    Canvas_Home::Instance->m_UI_Refill_Energy->Open_UI(std::move(action));
}

void UI_Refill_Energy::Open_UI(Action action_Watch_Ads_Success) {
    // Replaces whatever an earlier opening left, even with an empty action, so an old one can't
    // run after this refill.
    m_Action_Watch_Ads_Success = std::move(action_Watch_Ads_Success);
    Open_UI();
}

void UI_Refill_Energy::OnReadyOpenUI() {
    MyExtensions::Set_Text(m_Txt_Price_Coin, m_Price_Coin);
    m_Txt_Meter->set_text(fmt::format("{}/{}", DataSaved::Get_Sum_Energy(), RootManager::Get_Max_Energy()));
    // Cast before dividing, because whole numbers would give 0 for 3 out of 5 where the meter
    // needs 0.6.
    m_Meter->set_fill(static_cast<float>(DataSaved::Get_Sum_Energy()) /
                      static_cast<float>(RootManager::Get_Max_Energy()));
}

void UI_Refill_Energy::Play_Anim_Close_UI() {
    Animations::Play_Animation_Close(m_Anim_Popup);
}

void UI_Refill_Energy::_Btn_Refill_By_Coin() {
    SoundController::Play_Sound_Clicks();
    // Comes before the price check, so that a full meter costs no gems.
    if (Is_Energy_Full()) return;
    if (DataSaved::Get_Sum_Coin() < m_Price_Coin) return UI_Notice::Play_Anim_Not_Enough_Gems();
    DataSaved::Decrease_Coin(m_Price_Coin, true);
    DataSaved::Set_Energy(RootManager::Get_Max_Energy(), true);
    Firebase_Event::Log_Event_BUY_ENERGY_DIAMOND();
    Close_UI();
}

void UI_Refill_Energy::_Btn_Refill_By_Ads() {
    SoundController::Play_Sound_Clicks();
    if (Is_Energy_Full()) return;
    if (!Ads_Controller::Is_Avable_Video()) return UI_Notice::Play_Anim_Not_Connects();
    // The result arrives later, so the callback holds a Ref and tests it before it touches the
    // popup.
    Ads_Controller::Show_Video_Reward([self = Ref<UI_Refill_Energy>(*this)](bool is_Earned) {
        if (is_Earned && self) self->On_Video_Watched();
    });
}

void UI_Refill_Energy::On_Video_Watched() {
    DataSaved::Increase_Energy(1, true);
    Firebase_Event::Log_Event_ADS_ENERGY_REWARD();
    Close_UI();
    // Runs a copy, so an action that opens this popup again can replace the member without
    // destroying the function being run.
    if (const Action action = m_Action_Watch_Ads_Success) action();
}
