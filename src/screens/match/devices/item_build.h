// The build menu's cards and tabs. A card sells one device at its first level.
#pragma once

#include "screens/match/devices/item_upgrade.h"

class UI_Build;

enum class Status_Item { Active, In_Active };

class Item_Build final : public Item_Upgrade {
public:
    static Item_Build& Build(Object& object, UI_Build& uI_Build);

    // A card whose `is_Show` is false is covered, and takes no taps.
    void Set_Data(Type_Character type_Character, const Model_Tab_Buy_Turret& entry, bool is_Show);
    void _Btn_Item_OnClick();

private:
    void On_Ready_Update_UI() override;
    bool Check_Condition_Tut() const override;
    bool Check_Can_Buy_Or_Upgrade_Item() const override;
    bool Is_Capped() const;

    Ref<UI_Build> m_UI_Build;
    Ref<Object> m_Layout_Inactive;
    Device_Limit m_Limit;
    bool m_Is_Show = true;
};

class Item_Tab_Build final : public Component {
public:
    static Item_Tab_Build& Build(Object& bar, UI_Build& uI_Build, Type_Tab_Buy_Turret tab);

    Type_Tab_Buy_Turret Get_Type_Tab() const { return m_Type_Tab; }
    void Update_Status(Status_Item status) const;
    void _Btn_Tab_OnClick();

private:
    Ref<UI_Build> m_UI_Build;
    Ref<Object> m_Obj_Selected, m_Obj_UnSelected;
    Type_Tab_Buy_Turret m_Type_Tab{};
};
