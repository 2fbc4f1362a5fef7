// The part of the head-up display that the match controller drives: the night's name and clock with their opening
// animation and, in a challenge, the burn timer, the next-wave button and its bonus.
#pragma once

#include "foundation/prelude.h"

class Night_Display : public Component {
public:
    // `object` covers the screen. The two counters are hidden during the opening animation.
    static Night_Display& Build(Object& object, Object& coin_Counter, Object& energy_Counter);

    void Show_Night(int level_Index);
    void Show_Time(int seconds);
    void Play_Anim_Time_Start_Game(Action done);

    void Set_Active_Btn_Spawn_Boss_Challenge(bool is_Active);
    void Play_Anim_Higtlight_Btn_Spawn_Bosss(bool is_On);
    void Show_Wave_Seconds(int seconds);
    void Start_Fill_Amount(float seconds);
    void Show_Bonus(int coins, int energy);
    void Start_Count_Down_Burn(float seconds, Action burning);

    Signal<> next_Wave_Clicked;

private:
    void Build_Time_Panel();
    void Build_Wave_Button();
    void Build_Bonus();
    void Set_Opening(bool is_Opening);
    void Play_Anim_Highlight_Burn();
    Tween Fill_Over(Image& bar, float seconds);

    Ref<Object> m_Obj_Coin, m_Obj_Energy;
    Ref<Image> m_BG_Anim_Time;
    Ref<Object> m_Rect_Layout_Time;
    Ref<Animator> m_Anim_Layout_Time;
    Ref<Label> m_Txt_Label_Night;
    Ref<Label> m_Txt_Time_CountDown;

    Ref<Object> m_Layout_Burn;
    Ref<Image> m_Progress_Burn;
    Ref<Image> m_Icon_Burn;
    Ref<Object> m_Txt_Burning;

    Ref<Object> m_Obj_Btn_Spawn_Boss_Challenge;
    Ref<Object> m_Highlight_Btn_Spawn_Boss;
    Ref<Label> m_Txt_Time_Challenge_Count_Down;
    Ref<Image> m_Progress_Challenge_Count_Down;
    Tween m_Tween_Start_Fill_Amount;

    Ref<Object> m_Obj_Bonus;
    Ref<Label> m_Txt_Value_Coin_Bonus, m_Txt_Value_Energy_Bonus;
};
