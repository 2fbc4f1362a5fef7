// The button of one booster. It shows the saved stock, greys out while firing would be useless, and holds the booster's
// channel of the human's slot on until its count-down ends.
#pragma once

#include "foundation/data/device_types.h"
#include "foundation/prelude.h"

class Item_Support : public Component {
public:
    static constexpr float kSize = 150;

    static Item_Support& Build(Object& object, Type_Item_Support type);

    Type_Item_Support Get_Type_Item_Support() const { return m_Type_Item_Support; }
    void _Btn_Item_OnClick();
    bool Check_Can_Click() const;
    void Update_UI();

private:
    void on_enable() override;
    void on_disable() override;

    void Loop_Time();
    void On_Ready_Actice_Skill();
    void End_Skill();
    void Set_Channel(bool is_On) const;

    Type_Item_Support m_Type_Item_Support{};
    Ref<Image> m_Progress;
    Ref<Object> m_Layout_Number, m_Layout_Plus, m_Bg_Not_Click;
    Ref<Label> m_Txt_Value;
    bool m_Is_Disable_Click = false;  // the booster is running
    Tween m_Tween_Update_Progress;
};
