// The backpack: the devices bought in the shop, each of which can be put on an empty tile for nothing.
#pragma once

#include "foundation/base_ui.h"

class UI_Packback final : public Base_UI {
public:
    static UI_Packback& Build(Object& object);

    // Whether the player has a repair station to learn the backpack with, and room for it.
    static bool Is_Lesson_Due(Type_Player owner);

    using Base_UI::Open_UI;
    void Open_UI(Base_Turret& base_Turret, Type_Player type_Player) override;

    void _Btn_Building_On_Click();
    void _Btn_Close_Inter_OnClick();
    // The card has taken the device from the stock and counted it.
    void On_Buy_Turret_Success(Type_Turret kind);
    // False once the tile is gone or the match is over.
    bool Can_Build() const;

private:
    void OnReadyOpenUI() override;

    Ref<Widget> m_List;
    Vec2 m_Full_Size;  // of the list; it scrolls when the cards need more
    Ref<ScrollView> m_Scroll;
    Ref<Object> m_Parent_Item, m_Obj_Nothings;

    Ref<Base_Turret> m_Base_Turret;
    Type_Player m_Type_Player = Type_Player::None;
};
