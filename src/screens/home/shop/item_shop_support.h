// A booster on sale for gems. The first door shield is free, as the shop's first lesson.
#pragma once

#include "foundation/data/device_types.h"
#include "foundation/data/value_records.h"
#include "screens/home/shop/shop_tile.h"

struct Data_Item_Support;

class Item_Shop_Support final : public Shop_Tile {
public:
    static Item_Shop_Support& Build(Object& object, Type_Item_Support booster);
    explicit Item_Shop_Support(Type_Item_Support booster);

    void Update_UI() override;
    static bool Check_Condition_Tut_Home_Buy_Item_Door();

private:
    bool Is_Free() const;
    Model_Type_Money Price() const;
    void _Btn_Item_OnClick();

    Type_Item_Support m_Type_Item_Support;
    const Data_Item_Support& m_Data_Item_Support;
    Ref<Label> m_Txt_Price, m_Txt_Number;
    Ref<Object> m_Obj_Bg_InActive, m_Obj_Tut_Hand;
    Ref<Animator> m_Anim_Goods;
};
