// Offers a character that the player does not own, for the coming night. The very first trial is free; later ones take
// a video. Game time stands still while it is open.
#pragma once

#include "foundation/base_ui.h"

struct Data_Info_Character;
struct Character_Skill;
class StarSkillUnlocl;
class UI_Waiting_Room;

class UI_Try_Skin final : public Base_UI {
public:
    static UI_Try_Skin& Build(Object& object, UI_Waiting_Room& waiting_Room);

    using Base_UI::Open_UI;
    // Only characters can be tried.
    void Open_UI(bool is_From_UI_Waiting_Room, bool is_Character, Type_Player type_Boss, Type_Character type_Character,
                 bool is_Trying_Skin_2) override;

    void _Btn_Try_Skin_On_Click();
    void Try_Skin_Success();

private:
    struct Skill_Row {
        static Skill_Row Build(Object& list, int index);
        // A skill that the character does not have is left out.
        void Show(const Character_Skill& skill, Color color) const;

        Ref<Object> m_Layout, m_Obj_Lock;
        Ref<Image> m_Icon;
        Ref<Label> m_Txt_Label, m_Txt_Description;
    };

    void OnReadyOpenUI() override;
    void Play_Anim_Close_UI() override;
    void Perpare_Before_Close_UI() override;

    // The Try button's two backgrounds follow the offer and the adverts for as long as the popup is open.
    Routine Loop_Check_Button_Bg();
    void Update_Button_Bg() const;
    void Show_Character(const Data_Info_Character& character) const;
    void Update_Layout_Skill_2() const;
    void Update_Layout_Skill_3() const;
    // A skill is in its active colour when it is unlocked, or its character owned.
    bool Check_Color_Status_Skill_2() const;
    bool Check_Color_Status_Skill_3() const;
    Color Get_Color_Status_Skill_2(bool is_Active) const {
        return is_Active ? m_Color_Active_Skill_2 : m_Color_Inactive_Skill_2;
    }
    Color Get_Color_Status_Skill_3(bool is_Active) const { return Get_Color_Status_Skill_2(is_Active); }

    Ref<UI_Waiting_Room> m_UI_Waiting_Room;
    Ref<Animator> m_Anim_Popup;
    Ref<Image> m_Icon;
    Ref<Label> m_Txt_Name_Character, m_Txt_Price, m_Txt_Hp, m_Txt_Hp_EachLevel, m_Txt_dame, m_Txt_dame_EachLevel;
    Ref<Object> m_Icon_Video_Ads;
    Ref<Object> m_Obj_Bg_Btn_Active, m_Obj_Bg_Btn_Inactive;
    Ref<StarSkillUnlocl> _starSkillUnlocl;
    Skill_Row m_Layout_Skill_1, m_Layout_Skill_2, m_Layout_Skill_3;
    Color m_Color_Active_Skill_2, m_Color_Inactive_Skill_2;

    bool m_Is_From_UI_Waiting_Room = false;
    Type_Character m_Type_Character{};
    bool m_Is_Trying_Skin_2 = false;
    bool m_Is_Free = false;
};
