// The devices: their names, numbers, prices and requirements by level, and the tabs of the build menu.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/model_name.h"
#include "foundation/data/table_lookup.h"
#include "foundation/data/value_records.h"

// One level of one device. Past the last level it repeats the last name and price and has no numbers.
struct Model_Info_Turret {
    int level = 0;
    Type_Turret type_Turret = Type_Turret::None;
    Model_Name model_Names;
    std::string description_EN, description_VI;
    std::optional<Model_Skill> model_Skills;
    Model_Price price_Upgrades;
    std::optional<Model_Requirement> requirement_Upgrades;
};

// Entry 0 of each list is the device as built; entry n is level n and what it takes to get there.
struct Data_Info_Turret {
    Type_Turret type_Turret = Type_Turret::None;
    std::vector<Model_Name> model_Names;
    std::string description_EN, description_VI;
    std::vector<Model_Skill> model_Skills;
    std::vector<Model_Price> m_All_Price_Upgrades;
    std::vector<Model_Requirement> m_Requirement_Upgrades;
    std::vector<int> m_Data_Energy;  // the power that a bed or a turret pays Sami, by level

    const Model_Price& Get_Price_By_Level(int level) const { return Clamped_Entry(m_All_Price_Upgrades, level); }
};

namespace My_Utils {
Model_Info_Turret Get_Data_Info_Turret(const Data_Info_Turret& definition, int level);
}

struct Data_Info_Turret_Manager {
    std::vector<Data_Info_Turret> m_All_Info_Turrets;

    const Data_Info_Turret& Get_Definition(Type_Turret type) const { return Wrapped_Entry(m_All_Info_Turrets, type); }
    Model_Info_Turret Get_Data_Info_Turret(Type_Turret type, int level) const {
        return My_Utils::Get_Data_Info_Turret(Get_Definition(type), level);
    }
};

struct Model_Tab_Buy_Turret {
    Type_Turret type_Turret = Type_Turret::None;
    Type_Buy_Turret type_Buy_Turret = Type_Buy_Turret::Unlimited;
    int number_Limited = 0;  // before perks
    const Data_Info_Turret* data_Info_Turret = nullptr;
};

struct Data_Tab_Buy_Turret {
    std::vector<Model_Tab_Buy_Turret> m_All_Data_In_Tab;

    const std::vector<Model_Tab_Buy_Turret>& Get_All_Data_In_Tab() const { return m_All_Data_In_Tab; }
    int Get_Count_Data() const { return static_cast<int>(m_All_Data_In_Tab.size()); }
    // Null outside the tab.
    const Model_Tab_Buy_Turret* Get_Model_Tab_Buy_Turret(int index) const;
};

struct Data_Tab_Buy_Turret_Manager {
    std::vector<Data_Tab_Buy_Turret> m_All_Tab;

    const Data_Tab_Buy_Turret& Get_Data_Tab(Type_Tab_Buy_Turret tab) const { return Wrapped_Entry(m_All_Tab, tab); }
    // The first entry of that kind in any tab, or null.
    const Model_Tab_Buy_Turret* Find_Entry(Type_Turret type) const;
    int Get_Number_Limit(Type_Turret type) const;
    Type_Buy_Turret Get_Type_Buy_Turret(Type_Turret type) const;
};
