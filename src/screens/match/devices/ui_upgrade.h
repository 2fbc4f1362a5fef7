// The popup of one of the player's own devices: upgrade it, for a price or for a video, or remove it. The match runs on
// behind it, so the device may be gone by the time a card is chosen.
#pragma once

#include <array>

#include "foundation/base_ui.h"
#include "screens/match/devices/item_upgrade.h"

class UI_Upgrade final : public Base_UI {
public:
    static UI_Upgrade& Build(Object& object);

    using Base_UI::Open_UI;
    // `model_Info_Turret` is the next level, and `price_Curr` the price of the present one.
    void Open_UI(Base_Turret& base_Turret, Type_Player type_Player, const Model_Info_Turret& model_Info_Turret,
                 Model_Price price_Curr) override;

    void Btn_Upgrade_Item_OnClick(Type_Item_Upgrade type);
    void Remove_Item_Success();
    void Upgrade_Item_Success();
    void Set_Star(bool is_Earned);
    void Set_Is_Ready_Clickable() { m_Is_Ready_Clickable = true; }

    // A tap beside the popup.
    void _Btn_Close_OnClick() override;
    void _Btn_Close_Inter_OnClick();

private:
    static constexpr int kMostStars = 3;

    void OnReadyOpenUI() override;
    void on_disable() override;

    // Reads the device's next level and present price afresh, so that the cards offer what a tap now would buy.
    void Follow_Device();
    void Stop_Following();
    void Show_Cards();
    Item_Upgrade& Show_Card(int index) const;
    void Update_Video_Card();
    void Upgrade_By_Price();
    void Upgrade_By_Video();
    void On_Video_Done(Ref<Base_Turret> device, bool is_Watched);

    Ref<Group> m_Canvas;
    Ref<Label> m_Txt_Title;
    std::array<Ref<Item_Upgrade>, 2> m_All_Item_Upgrade;

    Ref<Base_Turret> m_Curr_Turret;
    Type_Player m_Type_Player = Type_Player::None;
    Type_Character m_Type_Character{};
    Model_Info_Turret m_Model_Info_Turret;
    Model_Price m_Price_Curr;
    bool m_Is_Ready_Clickable = false;
    int Turret_Bed_Star = 1;
};
