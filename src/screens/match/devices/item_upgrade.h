// A card of the upgrade popup: a device's next level for a price or for a video, or its removal for a refund. The build
// menu's card is made from it. While it shows, its button follows the player's purse.
#pragma once

#include "screens/match/devices/device_face.h"

class UI_Upgrade;

enum class Type_Item_Upgrade { Upgrade_Normal, Upgrade_By_Ads, Remove_Item };

class Item_Upgrade : public Component {
public:
    static Item_Upgrade& Build(Object& object);
    // What removing a device of that price gives back.
    static Model_Price Get_Refund(Model_Price price) { return {price.price_Coin / 2, price.price_Energy / 2}; }
    // Only a bed is held to its requirement.
    static bool Is_Requirement_Met(Type_Player owner, const Model_Info_Turret& info);

    void Set_Data(UI_Upgrade& uI_Upgrade, const Model_Info_Turret& info, Type_Character character);
    void Set_Data_Upgrade_By_Ads(UI_Upgrade& uI_Upgrade, const Model_Info_Turret& info, Type_Character character);
    void Set_Data_Remove(UI_Upgrade& uI_Upgrade, Model_Price price);

    // The bed turret's card is taller, and has stars.
    void Star_Onslaught() { m_Obj_Stars->set_active(true); }
    void Star_Onslaught_Inactive() { m_Obj_Stars->set_active(false); }
    void Star_Acive(int stars);
    void Change_W_H_Item() { Set_Height(kHeight); }
    void Change_W_H_Item_Onslaught() { Set_Height(kOnslaughtHeight); }

    void _Btn_Upgrade_Item_OnClick();

protected:
    // For layouts: makes the face and the price button, and returns the button.
    Button& Assemble(float height, const char* name_Button);

    virtual void On_Ready_Update_UI();
    // Whether this is the device that the tutorial is asking for.
    virtual bool Check_Condition_Tut() const;
    virtual bool Check_Can_Buy_Or_Upgrade_Item() const;

    // After the character's discount; nothing during its lesson or under the free-upgrade perk.
    Model_Price Get_Price_To_Pay() const;

    Device_Face m_Face;
    Ref<Object> m_Obj_Anim_Tut_Hand;
    Model_Info_Turret m_Model_Info_Turret;
    Type_Character m_Type_Character{};

private:
    static constexpr float kHeight = Device_Face::kMenuHeight;
    static constexpr float kOnslaughtHeight = 400;

    void on_enable() override;
    void on_disable() override;

    void Set_Data_Upgrade(Type_Item_Upgrade type, UI_Upgrade& uI_Upgrade, const Model_Info_Turret& info,
                          Type_Character character);
    void Config_Dame_Bonus_Total();
    Stat_Bonus Config_Dame_HP_Bonus() const;
    Model_Price Get_Price() const;

    void Fill_Upgrade();
    void Fill_Remove();
    void Show_Button(Model_Price listed, Model_Price shown) const;
    void Show_Ornaments() const;
    void Show_Shortfall() const;
    void On_Data_Coin_Energy_Change();
    void Set_Height(float height) const;

    Ref<UI_Upgrade> m_UI_Upgrade;
    Ref<Object> m_Obj_Price_Coin, m_Obj_Price_Energy, m_Obj_Price_Ads, m_Obj_No_Refund;
    Ref<Label> m_Txt_Price_Coin, m_Txt_Price_Energy, m_Txt_Level;
    Ref<Object> m_Obj_In_Active_Btn, m_Bg_Ads_Btn, m_Bg_Remove_Btn;  // over the button's own, green, face
    Ref<Animator> m_Anim_Btn_Ads;
    Ref<Object> m_Obj_Level, m_Obj_Smoke, m_Obj_Stars;
    std::vector<Ref<Image>> m_Star_List;

    Type_Item_Upgrade type_Item_Upgrade = Type_Item_Upgrade::Upgrade_Normal;
    Model_Price m_Reward_After_Remove;
    float m_Dame_Total = 0;  // what the earlier stars have added
    float m_Hp_Total = 0;
};
