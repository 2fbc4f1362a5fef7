// The settings popup: music, sound, vibration and the language.
#pragma once

#include "foundation/base_ui.h"

class UI_Setting;

// The two languages, in a panel that drops from the language button.
class Language_Dropdown final : public Base_UI {
public:
    static Language_Dropdown& Build(Object& object, UI_Setting& owner);

private:
    void OnReadyOpenUI() override { Update_All_BG_Btn(); }

    void _Btn_English_OnCLick();
    void _Btn_Vietnamese_OnCLick();
    void Update_All_BG_Btn();

    Ref<UI_Setting> m_UI_Setting;
    Ref<Object> m_Bg_Btn_English, m_Bg_Btn_Vietnamese;  // the highlights
};

class UI_Setting final : public Base_UI {
public:
    static UI_Setting& Build(Object& object);

    void _Btn_Close_OnClick() override;
    // Opens the drop-down, or closes it.
    void _Btn_Change_Language_OnClick();
    void Update_Label_Language();

private:
    // What a row shows in each state.
    struct Switch {
        void Show(bool is_On) const;

        Ref<Object> on, off;
    };

    void OnReadyOpenUI() override;
    void Play_Anim_Close_UI() override;

    void _Btn_Music_OnClick();
    void _Btn_Sound_OnClick();
    void _Btn_Vibration_OnClick();
    void Update_UI_Music();
    void Update_UI_Sound();
    void Update_UI_Vibration();
    static void Notify_Change_Language();

    Ref<Animator> m_Anim_Popup;
    Switch m_Music, m_Sound, m_Vibration;
    Ref<Language_Dropdown> m_Language_Dropdown;
    Ref<Label> m_Txt_Language;
    Ref<Image> m_Flag;
};
