// The shop: chests, gems and blood on one tab, boosters and backpack devices on the other. It remembers who opened it,
// and goes back there when it closes.
#pragma once

#include <array>
#include <vector>

#include "foundation/base_ui.h"

class Canvas_Home;
class Item_Shop;
class Item_Shop_Turret;
class Reward_Flight;
class Shop_Tile;
class UI_Shop;
struct Model_Pack;

// One of the shop's tabs: its button and its page.
struct Tab_Shop {
    void Set_Active(bool is_active) const;
    void _Btn_Tab_OnClick() const;

    Ref<UI_Shop> m_UI_Shop;
    Type_Tab_Shop_Update_V070 m_Type_Tab_Shop{};
    Ref<Object> m_Obj_Btn_Active_Tab;
    Ref<ScrollView> page;
};

class UI_Shop final : public Base_UI {
public:
    // How far down its page each section begins, in pixels.
    static constexpr float kGemsOffset = 1200;
    static constexpr float kBloodOffset = 2100;
    static constexpr float kRepairStationOffset = 2700;  // somewhere in view

    static UI_Shop& Build(Object& object, const Canvas_Home& canvas);

    using Base_UI::Open_UI;
    // With `is_Buy_Coin` the page slides to the section of `type_Money`. `prev_UI` is the first opener when the shop
    // is opened on itself, else None.
    void Open_UI(From_UI prev_UI, From_UI from_UI, Type_Tab_Shop_Update_V070 type_Tab_Shop, Type_Money type_Money,
                 bool is_Buy_Coin) override;
    // Refills every tile.
    void OnReadyOpenUI() override;
    void _Btn_Close_OnClick() override;

    void On_Change_Tab(Type_Tab_Shop_Update_V070 type_Tab_Shop);
    void On_Item_Shop_Click(Item_Shop& item_Shop, const Model_Pack& model_Pack);

    // Spotlights the characters' tab when a lesson has ended here.
    void Show_Tut_Back();
    void Update_UI_Item_Turret_Repair();

private:
    void Build_Tab_Buttons(Object& screen);
    void Build_Treasure_Page(ScrollView& page, Reward_Flight& flight);
    void Build_Item_Page(ScrollView& page);

    void on_start() override;
    void Perpare_Before_Close_UI() override;

    ScrollView& Page() const { return *m_Layout_Tab.at(To_Int(m_Curr_Tab)).page; }
    void Scroll_To_Currency(Type_Money type_Money);
    void Scroll_To_Start();
    void Slide_Page(float offset, float seconds);
    void Rewind_Page();
    void Update_UI_Content();
    void Update_UI_Tab();
    void Check_Tut_Buy_Turret();
    void Update_Status_Bg_No_Ads();

    From_UI m_From_UI = From_UI::UI_Home;
    From_UI m_Prev_UI = From_UI::None;
    Type_Tab_Shop_Update_V070 m_Curr_Tab = Type_Tab_Shop_Update_V070::NONE;

    std::array<Tab_Shop, 2> m_Layout_Tab;
    std::vector<Ref<Shop_Tile>> m_All_Tiles;
    Ref<Item_Shop> m_Item_Free_Gem;
    Ref<Item_Shop_Turret> m_Item_Shop_Turret_Repair_Station;
    Ref<Object> m_Tut_UI_Hand_Tab_Turret;
    Tween m_Tween_Slide;
};
