// The character details. The normal view shows, sells, lends and equips a character; the upgrade view raises its level,
// stars and skills.
#pragma once

#include <array>

#include "foundation/base_ui.h"
#include "screens/home/characters/skill_views.h"

class Character_Growth;
class Character_Stage;
class Layout_Skin;
struct Data_Info_Character;

class UI_Info_Skin final : public Base_UI {
public:
    static UI_Info_Skin& Build(Object& object);

    using Base_UI::Open_UI;
    // With `isHome` the figure greets the player even when it is already on stage.
    void Open_UI(bool is_Character, Type_Player type_Boss, Type_Character type_Character, bool isHome) override;
    // Goes back to the saved skin and refills the page.
    void OnReadyOpenUI() override;
    void _Btn_Close_OnClick() override;

    // Previews the other skin; nothing is saved.
    void Swap_Skin();
    // The shop, which was opened over this page, is closing.
    void Return_From_Shop();
    // Turns the page into that of the monster it was opened for.
    void Update_Content_Boss();
    // For a button whose feature is not out yet.
    void ButtonComingSoon();

private:
    // What both views show of the character.
    struct Summary {
        Ref<Label> name, damage, health, level;
        Ref<Image> level_Bar;
        Ref<StarSkillUnlocl> stars;
    };

    void Build_Normal_View(Object& view);
    void Build_Skill_Badges(Object& view);
    void Build_Description(Object& view, Summary& summary);
    void Build_Buttons(Object& view);
    void Build_Upgrade_View(Object& view);
    void Build_Upgrade_Panel(Object& room, Summary& summary);

    void on_enable() override;
    void on_disable() override;
    void Remove_Listener();
    void Listener_Live_Data_Update_Skin_Character() { OnReadyOpenUI(); }
    void Perpare_Before_Close_UI() override;

    const Data_Info_Character& Definition() const;
    bool Is_Owned() const;
    static void Report_Shortage(Type_Money currency);

    // The page
    void Init_Check_Using_Skill_2();
    void Update_Content();
    void Update_Content_Character();
    void Update_UI_Name_Des();
    void Update_UI_Layout_Price(Status_Item_Shop_Character trial, Model_Type_Money price);
    void State_Item_Button(bool is_For_Sale);
    void Update_Tut_Hand();
    void OnOffUINormal(bool isActive);
    void Update_Type(bool is_Next);
    void Turn_Page(bool is_Next);
    void LoopAnimUpgrade();
    Tween AnimUpgrade();

    // The normal view
    void _Btn_Buy_On_Click();
    void On_Buy_Item_Success();
    void Watch_Ads_Use_Once_Time_Character();
    void _Btn_Pick_On_Click();
    void _Btn_Unlock_On_Click();
    void _Btn_Next_OnClick() { Turn_Page(true); }
    void _Btn_Prev_On_Click() { Turn_Page(false); }
    void ButtonUpgrade();
    // `indexSkill` counts from 1.
    void SelectSkill(int indexSkill);
    void SetSkillDesStatus(bool status);

    // The upgrade view
    void Update_Level(const Character_Growth& growth);
    void Update_Upgrade_Button(const Character_Growth& growth);
    void UpdateStatusSkill();
    void SkillsActive();
    void _Btn_Back_On_Click();
    void _Btn_Buy_Update_Lv_On_Click();
    void On_Buy_Update_Lv_Success(const Character_Growth& before);
    void _Btn_Buy_Skill_2_On_Click();
    void _Btn_Buy_Skill_3_On_Click();
    // Says whether the skill was bought. `index` counts from 0.
    bool Buy_Skill(int index);
    void CheckNoti();

    bool m_Is_Character = true;
    Type_Player m_Type_Boss = Type_Player::None;
    Type_Character m_Type_Character{};
    Model_Type_Money m_Price;
    bool m_Is_Using_Skill_2 = false;  // the second skin is on show
    int skillCur = 0;                 // the skill that the bubble describes; 0 for none

    Ref<Character_Stage> m_Stage;
    Ref<Object> m_Normal_View, m_Upgrade_View;
    std::array<Summary, 2> m_Summaries;

    Ref<Layout_Skin> m_Layout_Skin;
    Ref<Image> m_Icon_Rank, m_Icon_Skill_1, m_Icon_Price;
    Ref<Label> m_Txt_Label_Rank_Character, m_Txt_Description, m_Txt_Des_Skill_1, m_Txt_Price;
    Ref<Object> m_Layout_Level, m_Layout_Button, m_Layout_Button_ADS;
    Ref<Object> m_Obj_Btn_Btn_Buy, m_BG_Buy_Inactive, m_Obj_Btn_Btn_Pick, m_Obj_Btn_Btn_Picked, m_Obj_Btn_Btn_Unlock;
    Ref<Object> m_Obj_Btn_Btn_Buy_Ads, m_Obj_Btn_Btn_Pick_Ads, m_Obj_Btn_Btn_Picked_Ads;
    Ref<Object> m_Layout_Upgrade, buttonUpgradeAnim, m_Obj_Tut_Hand, m_Obj_Tut_Hand2;
    std::array<Skill_Badge, Character_Skill::kMost> skills;
    Ref<Object> skillDes;
    Ref<Label> txtDesSkill;

    Ref<Label> m_Txt_dame_EachLevel, m_Txt_Hp_EachLevel, m_Txt_Upgrade, m_Txt_Level_Rank_Character;
    Ref<Image> m_Icon_Upgrade_Price;
    Ref<Object> m_BG_Buy_Inactive_Upgrade;
    std::array<Skill_Row, Character_Skill::kMost> skillsUpgrade;

    Tween repeatingTween, _tweenDes;
};
