// The skin row of the character details. Its button concerns the skin on show; its picture is of the other skin, and a
// tap on that swaps them.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/value_records.h"
#include "foundation/prelude.h"

class UI_Info_Skin;

class Layout_Skin final : public Component {
public:
    static Layout_Skin& Build(Object& object, UI_Info_Skin& details);

    // `price_unlock` is in gems.
    void Set_Data(Type_Character type_Character, bool is_Skin_2, int price_unlock);

private:
    void On_Ready_Update_UI();
    bool Has_Second_Skin() const { return m_Type_Character <= Type_Character::Scientist; }
    void Update_Status_Item();

    void _Btn_Change_Skin_On_Click();
    void _Btn_Buy_On_Click();
    void _Btn_Equipped_OnClick();

    Ref<UI_Info_Skin> m_UI_Info_Skin;
    Type_Character m_Type_Character{};
    bool m_Is_Skin_2 = false;
    Status_Item_Shop_Character m_Status_Item{};
    Model_Type_Money m_Price;

    Ref<Image> m_Icon_Character;
    Ref<Label> m_Txt_Price;
    Ref<Object> m_Layout_Button, m_Obj_Btn_Buy, m_Obj_Btn_Equip, m_Obj_Btn_Equipped;
    Ref<Object> m_BG_In_Active_Btn_Buy;
};
