// A device for the backpack, on sale for blood. The first repair station is free, as the shop's second lesson.
#pragma once

#include "foundation/data/device_types.h"
#include "foundation/data/value_records.h"
#include "screens/home/shop/shop_tile.h"

struct Data_Item_Shop_Turret;

class Item_Shop_Turret final : public Shop_Tile {
public:
    static Item_Shop_Turret& Build(Object& object, Type_Turret device);
    explicit Item_Shop_Turret(const Data_Item_Shop_Turret& record);

    void Update_UI() override;
    // While it is on, the device is free.
    void Show_Tut_Buy_Item(bool is_Show_Tut);

private:
    void _Btn_Item_On_Click();
    void Finish_Lesson();

    Type_Turret m_Type_Turret;
    Model_Type_Money m_Model_Price;
    bool m_Is_Show_Tut = false;
    Ref<Label> m_Txt_Price, m_Txt_Number;
    Ref<Object> m_Obj_Bg_InActive, m_Obj_Number_On, m_Obj_Number_Off, m_Tut_UI_Hand_Buy_Repair;
    Ref<Animator> m_Anim_Goods;
};
