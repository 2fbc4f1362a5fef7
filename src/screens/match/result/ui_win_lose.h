// The end of a night. It freezes the match, records the result, and offers the rewards as they are or tripled for a
// video. A claim leaves them pending, for the home scene to credit.
#pragma once

#include "foundation/base_ui.h"
#include "foundation/my_utils.h"

class UI_Win_Lose final : public Base_UI {
public:
    static UI_Win_Lose& Build(Object& object);

    using Base_UI::Open_UI;
    void Open_UI(Status_Win_Lose status_Win_Lose) override;

    void _Btn_Claim_OnClick();
    void _Btn_Claim_Ads_OnClick();
    Status_Win_Lose Get_Status_Win_Lose() const { return m_Status_Win_Lose; }
    bool Check_Is_Win() const;

private:
    void OnReadyOpenUI() override;
    void on_create() override;

    // A win as one of the guests: the only result that pays in full and completes a level.
    bool Is_Guests_Win() const;
    void Work_Out_Rewards();
    void Show_Rewards() const;

    void Log_Result() const;
    void Check_Complete_Daily_Quest() const;
    void Complete_Level() const;
    static void CheckTut(bool isWin);

    void Update_Icon_Title() const;
    void Show_Hero() const;
    void Show_Claim_Buttons();
    void Start_Show_Progress_Ads();

    void On_Video_Done(bool is_Watched);
    void Claim(int multiplier);
    void Log_Fire_Base_Ads() const;
    static void On_Close();

    Model_Image_Language m_Sprite_Character_Win, m_Sprite_Character_Lose, m_Sprite_Vampire_Win, m_Sprite_Vampire_Lose;
    Sprite m_Sprite_Wolf, m_Sprite_Castle;
    Ref<Image> m_Icon_Title, m_Background, m_Progress_ADS_Coin;
    Ref<Object> m_Layout_Win, m_Layout_Lose, m_Layout_Bonus, m_BG_No_Ads, m_Obj_Btn_Claim, m_Obj_Progress;
    Ref<Label> m_Txt_Value_Coin, m_Txt_Value_Blood, m_Txt_Value_Money_FirstTime, m_Txt_Value_EXP_FirstTime;
    Ref<Animator> m_Anim_Btn_Ads;
    Ref<Rig> m_Hero;

    Status_Win_Lose m_Status_Win_Lose{};
    bool m_Is_First_Win = false;
    int m_Coin_Reward = 0;  // gems
    int m_Blood_Reward = 0;
    int m_Money_Reward = 0;  // more blood, paid for a first win
    int m_Exp_Reward = 0;
    bool m_Is_Lock_Click = false;
};
