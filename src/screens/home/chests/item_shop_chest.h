// A chest on the shop's first tab. It sells its key, and opens with it; the common one also has keys for free.
#pragma once

#include <string>
#include <string_view>

#include "foundation/data/model_name.h"
#include "foundation/data/value_records.h"
#include "screens/home/shop/shop_tile.h"

class UI_Detail_Shop_Chest;
struct Data_Info_Chest;
struct Data_Info_Key;

class Item_Shop_Chest final : public Shop_Tile {
public:
    static Item_Shop_Chest& Build(Object& object, Type_Chest_Rank rank, UI_Detail_Shop_Chest& odds);
    explicit Item_Shop_Chest(Type_Chest_Rank rank);

    void Update_UI() override;
    Type_Chest_Rank Get_Type_Chest_Rank() const;
    // The name of the chest whose rank is named in `text`, or nothing.
    static Model_Name CompileName_Chest(std::string_view text);

private:
    bool Is_Common() const { return Get_Type_Chest_Rank() == Type_Chest_Rank::Common_Chest; }
    Type_Key_Chest_Rank Key() const;
    Model_Type_Money Key_Price() const;
    void Update_Lesson();

    void _Btn_Item_OnClick();
    void _Btn_Key_Onclick();
    void Ads_Bonus_Key();
    void _Btn_Item_On_Click();

    const Data_Info_Chest& m_Data_Info_Chest;
    const Data_Info_Key& m_Data_Info_Key;
    Ref<UI_Detail_Shop_Chest> m_UI_Detail_Skill_Tree;
    Ref<Label> m_Txt_Price, m_Txt_Key_Chest, m_Txt_Remaining_Times;
    Ref<Object> m_Btn_Value_Gem, m_Obj_Bg_Normal_InActive, m_Btn_Value_Key_Chest, m_Layout_Ads, m_Obj_Tut_Hand;
    Ref<Animator> m_Anim_Chest;
    bool flag = false;  // the lesson's hand is on
};
