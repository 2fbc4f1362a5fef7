// One tile of the character grid: portrait, rank, stars, and the price or the cards collected.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/home_types.h"
#include "foundation/prelude.h"

class StarSkillUnlocl;

class Item_Shop_Home final : public Component {
public:
    static Item_Shop_Home& Build(Object& object);

    // Neither redraws.
    void Set_Type_Character(Type_Character type_Character);
    void Set_Type_Boss(Type_Player type_Boss);
    Type_Character Get_Type_Character() const { return m_Type_Character; }

    // Redraws, unless the tile has yet to start.
    void Update_State_Data();
    void Label_Ads_True() { m_Label_ADS->set_active(true); }
    void Label_Ads_False() { m_Label_ADS->set_active(false); }
    void Label_Chest_True(int card);
    void Label_Chest_False() { m_Label_Chest->set_active(false); }
    void Reset_Bg_HighLight() { m_BG_Highlight->set_active(false); }

private:
    void on_start() override;
    void on_disable() override { m_Tween_Scale.kill(); }

    void On_Ready_Update_UI();
    void Update_UI_Character();
    void Update_UI_Boss();
    void CheckUiCard(Type_Rank_Character rank);
    void Update_Label_New();
    void Update_Tut_Hand();
    void Show_Price(int price, Type_Money type_Money);
    void Squeeze(float scale);
    void _On_Item_Click();
    void Button_Shop_Pack();

    bool is_Start = false;
    bool m_Is_Character = true;
    Type_Character m_Type_Character = Type_Character::None;
    Type_Player m_Type_Boss = Type_Player::None;

    Ref<Image> m_Icon, imgCard, mLayoutIcon, m_Icon_Price;
    Ref<Label> m_Txt_Price, m_Txt_Value_Card;
    Ref<StarSkillUnlocl> m_Layout_Star;
    Ref<Object> m_BG_Highlight, m_Layout_Lock, m_Label_Chest, m_Label_ADS, m_Label_New;
    Ref<Object> m_Obj_Tut_Hand;
    Ref<Object> m_Face;  // all that shrinks under the finger; the place to tap keeps its size
    Tween m_Tween_Scale, m_Tween_Press;
};
