// The build menu of an empty tile: the devices on sale, on tabs. The match runs on behind it. While the tutorial asks
// for a device, the menu is locked onto that one.
#pragma once

#include <vector>

#include "foundation/base_ui.h"

class Item_Build;
class Item_Tab_Build;

class UI_Build final : public Base_UI {
public:
    static UI_Build& Build(Object& object);

    using Base_UI::Open_UI;
    void Open_UI(Base_Turret& base_Turret, Type_Player type_Player) override;

    void Btn_Tab_OnClick(Type_Tab_Buy_Turret tab);
    void _Btn_Packback_On_Click();
    // A tap beside the menu.
    void _Btn_Close_OnClick() override;
    void _Btn_Close_Inter_OnClick();
    // The card has taken the price and counted the device.
    void On_Buy_Turret_Success(Type_Turret kind);

    // A gift may be built on the tile while the menu is open.
    bool Has_Tile() const;
    // The device that the tutorial is asking for, or None.
    Type_Turret Get_Lesson_Device() const;
    Type_Player Get_Type_Player() const { return m_Type_Player; }
    bool Get_Is_Ready_Clickable() const { return m_Is_Ready_Clickable; }
    void Set_Is_Ready_Clickable() { m_Is_Ready_Clickable = true; }

private:
    void OnReadyOpenUI() override;

    void Update_UI_Tab();
    void Update_Data_Tab();
    bool Check_Condition_Tut(Type_Turret kind) const;
    void Update_Backpack_Hint() const;

    std::vector<Ref<Item_Tab_Build>> m_All_Tab;
    std::vector<Ref<Item_Build>> m_All_Item_Builds;
    Ref<Object> m_Obj_Btn_Packback, m_Obj_Btn_Close, m_Pos_Tut_Hand;
    Ref<Animator> m_Anim_Btn_Backpack;

    Ref<Base_Turret> m_Base_Turret;
    Type_Player m_Type_Player = Type_Player::None;
    Type_Character m_Type_Character{};  // the tile's, which outlasts the tile
    Type_Tab_Buy_Turret m_Tab_Selected = Type_Tab_Buy_Turret::Tab_Basic;
    bool m_Is_Ready_Clickable = false;
};
