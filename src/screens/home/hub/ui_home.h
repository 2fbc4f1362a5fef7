// The hub: the three ways to play, the side buttons with their red dots, the hero and the player's own block. It also
// answers the tab bar, and offers the daily gift or the wheel by itself when the player comes home.
#pragma once

#include "foundation/base_ui.h"

class Layout_Shop_Character;
class Tutorial_Spotlight;

namespace engine {
struct RigData;
}

class UI_Home final : public Base_UI {
public:
    static UI_Home& Build(Object& object);

    void _Btn_Play_OnCLick();
    void _Btn_Challenge_Mode_On_Click();
    void _Btn_Play_Story_OnCLick();
    void _Btn_Story_Mission_On_Click();
    void _Btn_Lock_Mode_On_Click();
    void _Btn_Daily_Quest_On_Click();
    void _Btn_Spin_OnClick();
    void _Btn_Setting_OnClick();
    void _Btn_User_Info_OnClick();
    void _Btn_Daily_Gift_On_Click();
    void _Btn_Change_Mode_OnClick();
    void _Btn_Add_20_Coin_On_Click();

    // The tab bar, from the left.
    void _Btn_UI_Shop_Iap_On_Click();
    void _Btn_UI_Info_Skin_On_Click();
    void _Btn_Home_OnClick();
    void _Btn_UI_Shop_Item_On_Click();
    void _Btn_Perk_OnClick();

    // Refresh the character grid and the hero.
    void Update_UI_Shop_Character();
    void Update_UI_Shop_Character_Ads();
    void Update_Data_User_Info();
    void Update_Status_Alert_Quest();
    void Set_Status_Notice_Btn_Daily_Gift(bool is_Has_Notice);

    // Dims everything but one tab: 0 items, 1 shop, 2 characters, 3 home.
    void Show_Tut_Shop_Item(int typeTut);
    // Spotlights the tab of a shop tutorial that the last night made due.
    void Show_Due_Shop_Tutorial();
    void Reset_Tut_Shop_Item();
    void Check_UI_Tut_Shop_Item() { Reset_Tut_Shop_Item(); }
    void Button_Reset_Tut_Shop_Item() { Reset_Tut_Shop_Item(); }
    // Takes the spotlight off the characters tab or the items tab.
    void BtnObjectActive();
    // The hand on the play button.
    void Obj_Btn_Set_Active(bool is_Active);

    void Start_Check_Popup();

    void SetFromPopup(bool value) { isFromUIPopup = value; }
    bool GetFromPopup() const { return isFromUIPopup; }
    void SetFromPopupWaiting(bool value) { isFromUIPopupWaiting = value; }
    bool GetFromPopupWaiting() const { return isFromUIPopupWaiting; }
    void SetFromPopupInit(bool value) { isInit = value; }
    bool GetFromPopupInit() const { return isInit; }

    bool isPopupOpenFromButton = false;  // of the daily gift, which clears it when it closes
    bool isFromUIPopup = false;          // the waiting room was opened from the story missions
    Ref<Layout_Shop_Character> m_Layout_Shop_Character;

private:
    friend class Canvas_Home;  // lends what lies over the tab bar, and writes on the wheel's button

    // A red dot, and the button's animator that calls attention to it.
    struct Alert {
        void Show(bool is_On) const;

        Ref<Object> dot;
        Ref<Animator> animator;
    };

    // The two faces of a mode's button.
    struct Mode_Lock {
        void Show(bool is_Unlocked) const;

        Ref<Object> locked;
        Ref<Object> unlocked;
    };

    void Build_Hero(Object& parent);
    void Build_User_Block(Object& parent);
    void Build_Side_Buttons(Object& parent);
    void Build_Character_Strip(Object& parent);
    void Build_Mode_Buttons(Object& parent);

    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void on_disable() override;
    void OnReadyOpenUI() override;

    void On_Tick();
    void Check_Level();
    void Check_Mode_Locks();
    void Check_Daily_Gift();
    void Check_Alert_Skill();
    void Check_Alert_Spin();
    void Set_Status_Notice_Btn_StoryMission();
    void LevelUser();

    void Update_UI_Btn_Change_Mode_Play(bool is_From_Start);
    void Update_Animation(bool is_From_Start);
    void Update_Animation_Try_Character_Ads();
    void Show_Figure(const engine::RigData& figure, bool is_Character);

    void Check_Open_UI_Daily_Gift();
    void On_Ready_Check_Show_Popup();

    bool m_Is_Ready_Check_Popup = false;
    bool isFromUIPopupWaiting = false;  // the story difficulty last chosen is hard
    bool isInit = false;                // the player chose it, since the story picker was last closed

    Ref<Rig> m_Anim_Character;
    Ref<Object> m_Btn_Mode_Play_Player, m_Btn_Mode_Play_Boss, m_Note_Mode_Boss;
    Ref<Label> txtLevelNight, txtLevelNightStory, m_Txt_Level_Night_Challenge;
    Mode_Lock m_Challenge_Mode, m_Story_Mode;
    Ref<Label> name_User, cur_LeveL_User_Text;
    Ref<Image> avatar_User, slider_Lv_User;
    Alert m_Alert_Daily, m_Alert_Story_Mission, m_Alert_Skill, m_Alert_Spin, m_Alert_Quest;
    Ref<Label> m_Txt_Btn_Spin;
    Ref<Object> m_Obj_Btn_Tut_Hand;
    Ref<Tutorial_Spotlight> m_Spotlight;
};
