// One card of the device choice: the device, its stats with the bonus of the human's rank, and what it costs.
#pragma once

#include <vector>

#include "foundation/data/device_types.h"
#include "foundation/prelude.h"

class Item_Stat_Upgrade;
class UI_Select_Turret;

enum class Type_Item_Select_Turret { Free, Ads };

struct Model_Item_Select_Turret {
    Type_Item_Select_Turret m_Type_Item{};
    Type_Turret m_Type_Turret{};
    int m_Level = 0;
};

class Item_Select_Turret : public Component {
public:
    static Item_Select_Turret& Build(Object& object);

    void Set_Data(UI_Select_Turret& panel, const Model_Item_Select_Turret& offer);
    const Model_Item_Select_Turret& Get_Offer() const { return m_Model_Item_Select_Turret; }

    void _Btn_Item_On_Click();

private:
    Ref<UI_Select_Turret> m_UI_Select_Turret;
    Model_Item_Select_Turret m_Model_Item_Select_Turret;
    Ref<Image> m_Icon;
    Ref<Label> m_Txt_Name;
    std::vector<Ref<Item_Stat_Upgrade>> m_All_Item_Stat;
    Ref<Object> m_Obj_Ads, m_Obj_Free;
};
