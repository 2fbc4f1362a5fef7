/*
 * Runs the settings popup and its language drop-down. A tap on a switch has SoundController flip
 * the setting, and the row is then redrawn from DataSaved, so no copy of the state is kept here. A
 * language picked in the drop-down goes through the popup's own language handler, which closes the
 * list and announces the change.
 */
#include "screens/home/settings/ui_setting.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/animations.h"
#include "foundation/language_manager.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "foundation/sound_controller.h"

void Language_Dropdown::_Btn_English_OnCLick() {
    SoundController::Play_Sound_Clicks();
    // The switch comes before the redraw, because the highlights and the button's label read the
    // language back from DataSaved.
    Language_Manager::Instance->UseEnglish();
    Update_All_BG_Btn();
    // The list is open when one of its entries is tapped, so this toggle closes it and then tells
    // the listeners.
    m_UI_Setting->_Btn_Change_Language_OnClick();
}

void Language_Dropdown::_Btn_Vietnamese_OnCLick() {
    SoundController::Play_Sound_Clicks();
    Language_Manager::Instance->UseVietNamese();
    Update_All_BG_Btn();
    m_UI_Setting->_Btn_Change_Language_OnClick();
}

void Language_Dropdown::Update_All_BG_Btn() {
    const bool is_Lang_VI = DataSaved::Is_Vietnamese_Lang();
    m_Bg_Btn_English->set_active(!is_Lang_VI);
    m_Bg_Btn_Vietnamese->set_active(is_Lang_VI);
    m_UI_Setting->Update_Label_Language();
}

void UI_Setting::Switch::Show(bool is_On) const {
    on->set_active(is_On);
    off->set_active(!is_On);
}

void UI_Setting::OnReadyOpenUI() {
    Update_Label_Language();
    Update_UI_Music();
    Update_UI_Sound();
    Update_UI_Vibration();
    // The popup starts with the list closed, however it was left.
    m_Language_Dropdown->Close_UI();
}

void UI_Setting::Play_Anim_Close_UI() {
    m_Language_Dropdown->Close_UI();
    Animations::Play_Animation_Close(m_Anim_Popup);
}

void UI_Setting::_Btn_Close_OnClick() {
    // The count goes up before the base class handles the close.
    DataSaved::Increase_Count_Open_UI_Home();
    Base_UI::_Btn_Close_OnClick();
}

void UI_Setting::_Btn_Music_OnClick() {
    SoundController::Play_Sound_Clicks();
    SoundController::Toggle_Music_Click();
    Update_UI_Music();
}

// The click comes second, so that it is heard only when the sound has been turned on.
void UI_Setting::_Btn_Sound_OnClick() {
    SoundController::Toggle_Sound_Click();
    SoundController::Play_Sound_Clicks();
    Update_UI_Sound();
}

void UI_Setting::_Btn_Vibration_OnClick() {
    SoundController::Toggle_Vibration_Click();
    SoundController::Play_Sound_Clicks();
    Update_UI_Vibration();
}

void UI_Setting::_Btn_Change_Language_OnClick() {
    SoundController::Play_Sound_Clicks();
    if (m_Language_Dropdown->object().active_self()) {
        m_Language_Dropdown->Close_UI();
    } else {
        m_Language_Dropdown->Open_UI();
    }
    // Sent when the list opens as well as when it closes, so a listener must cope with a call that
    // brings no new language.
    Notify_Change_Language();
}

void UI_Setting::Notify_Change_Language() {
    Language_Manager::Changed().emit();
}

void UI_Setting::Update_UI_Music() {
    m_Music.Show(DataSaved::Get_Status_Music());
}

void UI_Setting::Update_UI_Sound() {
    m_Sound.Show(DataSaved::Get_Status_Sound());
}

void UI_Setting::Update_UI_Vibration() {
    m_Vibration.Show(DataSaved::Get_Status_Vibration());
}

void UI_Setting::Update_Label_Language() {
    // Each text is paired with its own language, so the label names the one in use.
    m_Txt_Language->set_text(My_Utils::Get_Content_By_Language("English", "Tiếng Việt"));
    m_Flag->set_sprite(engine::sprite(DataSaved::Is_Vietnamese_Lang() ? "icons/flag-vi" : "icons/flag-en"));
}
