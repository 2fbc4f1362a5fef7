// A card of the backpack: one kind of device, and how many of it the player owns.
#pragma once

#include "screens/match/devices/device_face.h"

class UI_Packback;

class Item_Packback final : public Component {
public:
    static Item_Packback& Build(Object& object);

    void Set_Data(Type_Player type_Player, UI_Packback& uI_Packback, Type_Turret kind);
    void _Btn_Item_OnClick();

private:
    void Check_Tut() const;

    Ref<UI_Packback> m_UI_Packback;
    Device_Face m_Face;
    Device_Limit m_Limit;
    Ref<Label> m_Txt_Amount;
    Ref<Object> m_BG_InActive_Btn, m_Pos_Tut_Hand;
    Ref<Animator> m_Anim_Btn_Build;

    Type_Player m_Type_Player = Type_Player::None;
    Type_Turret m_Type_Turret = Type_Turret::None;
};
