// The seven-day gift: a reward for each day in a row, round and round, and back to the first after a missed day. The
// third and the seventh day give a chest key until the row has once gone past them.
#pragma once

#include <vector>

#include "foundation/base_ui.h"

class Canvas_Home;
class CoinEffect;
class Item_Daily_Gift;
class Reward_Flight;
enum class Status_Collect_Daily;

class UI_Daily_Gift final : public Base_UI {
public:
    static UI_Daily_Gift& Build(Object& object, const Canvas_Home& canvas);

    void _Btn_Close_OnClick() override;

private:
    static constexpr int kVideoFactor = 3;

    void on_disable() override;
    void OnReadyOpenUI() override;
    void Play_Anim_Close_UI() override;

    void Load_Data();
    void Show_Days();
    void Update_Status_Button();
    int Get_Day() const;
    Status_Collect_Daily Get_Status(int day) const;
    bool Is_Key_Day() const;

    void _Btn_Claim_OnClick();
    void _Btn_Claim_Ads_OnClick();
    void On_Ready_Claim(bool is_Ads);
    void Give_Key(Vec2 from, Action done);
    void Give_Currency(int factor, Vec2 from, Action done);

    void Close_And_Go_On();
    static void Check_Show_Spin();

    int m_Current_Claimed_Day_Index = 0;  // of today's gift; it keeps growing from row to row
    bool m_Today_Claimed = false;
    Tween m_Tween_Close;

    std::vector<Ref<Item_Daily_Gift>> m_Item_Daily;
    Ref<Object> m_Btn_Claim, m_Btn_Claim_Ads, m_Obj_Come_Back;
    Ref<Animator> m_Anim_Popup;
    Ref<Reward_Flight> m_Reward_Flight;
    Ref<CoinEffect> m_Rare_Key_Effect, m_Legendary_Key_Effect;
};
