// The registry of the home scene, through which its panels reach each other. It also has the duties that belong to no
// one panel: the one-second tick, the free spin's timer, the return from a match and the shortcuts to the shop.
#pragma once

#include "foundation/singleton.h"

class UI_Base;
class UI_Daily_Gift;
class UI_Daily_Quest;
class UI_Home;
class UI_Info_Skin;
class UI_Not_Enough_Gem;
class UI_Popup_Chest;
class UI_Refill_Energy;
class UI_Select_Level;
class UI_Select_Level_Challenge_Mode;
class UI_Select_Level_Story;
class UI_Setting;
class UI_Shop;
class UI_Skill_Tree;
class UI_Spin;
class UI_User_Info;
class UI_Waiting_Room;
class UIStoryMission;

// Build fills all the panel references before it returns, and the getters dereference them without
// a check. A panel that is handed the canvas while Build is still running may therefore keep the
// reference to it, but must not ask for a panel that is built further down.
class Canvas_Home final : public Singleton<Canvas_Home> {
public:
    // Turns a bare object into the whole scene: it adds the canvas and this component, then hangs
    // each panel below as a child.
    static Canvas_Home& Build(Object& object);

    UI_Home& Get_UI_Home() const { return *m_UI_Home; }
    UI_Info_Skin& Get_UI_Info_Skin() const { return *m_UI_Info_Skin; }
    UI_Select_Level& Get_UI_Select_Level() const { return *m_UI_Select_Level; }
    UI_Select_Level_Challenge_Mode& Get_UI_Select_Level_Challenge_Mode() const {
        return *m_UI_Select_Level_Challenge_Mode;
    }
    UI_Select_Level_Story& Get_UI_Level_Story_Mode() const { return *m_UI_Select_Level_Story_Mode; }
    UI_Waiting_Room& Get_UI_Waiting_Room() const { return *m_UI_Waiting_Room; }
    UI_Skill_Tree& Get_UI_Skill_Tree() const { return *m_UI_Skill_Tree; }
    UI_Setting& Get_UI_Setting() const { return *m_UI_Setting; }
    UI_Refill_Energy& Get_UI_Refill_Energy() const { return *m_UI_Refill_Energy; }
    UI_Daily_Gift& Get_UI_Daily_Gift() const { return *m_UI_Daily_Gift; }
    UI_Shop& Get_UI_Shop() const { return *m_UI_Shop; }
    UI_Not_Enough_Gem& Get_UI_Not_Enough_Gem() const { return *m_UI_Not_Enough_Gem; }
    UI_Spin& Get_UI_Spin() const { return *m_UI_Spin; }
    UI_Daily_Quest& Get_UI_Daily_Quest() const { return *m_UI_Daily_Quest; }
    UI_Popup_Chest& Get_m_UI_Popup_Chest() const { return *m_UI_Popup_Chest; }
    UI_User_Info& Get_UI_User_Info() const { return *m_UI_User_Info; }
    UI_Base& Get_UI_Base() const { return *m_UI_Base; }
    UIStoryMission& Get_UI_Story_Mission() const { return *m_UI_Story_Mission; }

    // Static, so the question can be asked without a home scene at hand.
    static bool Is_Free_Spin_Due();
    // Marks the free spin available when it is due, and otherwise restarts its countdown.
    void Check_Time_Spin();
    void Reset_Label_Btn_Spin();
    void Notify_Update_Skin_Character();

    void _Btn_Shop_On_Click();
    void _Btn_Shop_Money_On_Click();
    void _Btn_Shop_Pack_On_Click();
    void _Btn_Shop_Item_On_Click();
    void _Btn_Shop_From_Perk_On_Click();
    void _Btn_Shop_Character_On_Click();
    void _Btn_Shop_Home_On_Click();
    void _Btn_Shop_Chest_On_Click();

    // Written by Build. They are public because other classes also reach panels through them
    // directly, as the character tiles do with `Instance->m_UI_Info_Skin`.
    Ref<UI_Home> m_UI_Home;
    Ref<UI_Info_Skin> m_UI_Info_Skin;
    Ref<UI_Select_Level> m_UI_Select_Level;
    Ref<UI_Select_Level_Challenge_Mode> m_UI_Select_Level_Challenge_Mode;
    Ref<UI_Select_Level_Story> m_UI_Select_Level_Story_Mode;
    Ref<UI_Waiting_Room> m_UI_Waiting_Room;
    Ref<UI_Skill_Tree> m_UI_Skill_Tree;
    Ref<UI_Setting> m_UI_Setting;
    Ref<UI_Refill_Energy> m_UI_Refill_Energy;
    Ref<UI_Daily_Gift> m_UI_Daily_Gift;
    Ref<UI_Shop> m_UI_Shop;
    Ref<UI_Not_Enough_Gem> m_UI_Not_Enough_Gem;
    Ref<UI_Spin> m_UI_Spin;
    Ref<UI_Daily_Quest> m_UI_Daily_Quest;
    Ref<UI_Popup_Chest> m_UI_Popup_Chest;
    Ref<UI_User_Info> m_UI_User_Info;
    Ref<UI_Base> m_UI_Base;
    Ref<UIStoryMission> m_UI_Story_Mission;

    // The frame's counters, for rewards to fly to.
    struct Counter {
        // Both members come from the same counter node in Build_Counters: the picture to aim at
        // and the text beside it.
        Ref<Object> icon;
        Ref<Label> amount;
    };
    // Filled before the first page is built, so a panel may already read them in its own Build.
    Counter m_Gem_Counter, m_Blood_Counter, m_Energy_Counter;

private:
    // 4 x 60 x 60 = 14400 seconds, or four hours.
    static constexpr int m_Total_Time_Count_Down = 4 * 60 * 60;  // seconds between free spins

    void on_start() override;
    void on_update() override;
    void on_disable() override;

    // Has to run before the pages are built, because it fills the three Counter members.
    void Build_Counters(Object& frame);
    // Dereferences m_UI_Home, so the hub must have been built and stored first.
    void Build_Tabs(Object& frame);

    void Loop_Time_Update_In_Home();
    void Delay_Show_Collect_Reward_Win_Lose();
    void Make_Counter();

    Tween m_Counter_Timer;
    // This label and the next belong to other panels, the wheel and the hub. Build copies the
    // references as soon as each of the two exists, so that the canvas can reach both texts of the
    // one countdown.
    Ref<Label> m_Value_Time_Count_Down_In_UI_Spin;
    Ref<Label> m_Value_Time_Count_Down_In_UI_Home;
};
