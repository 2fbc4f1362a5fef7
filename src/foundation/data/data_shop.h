// What the home scene sells and gives away: packs, boosters, backpack devices, the daily gift and the wheel.
#pragma once

#include <vector>

#include "foundation/data/model_name.h"
#include "foundation/data/table_lookup.h"
#include "foundation/data/value_records.h"

struct Model_Pack {
    Type_Pack type_Pack{};
    std::vector<Model_Reward> list_Reward;
};

struct Data_Shop {
    std::vector<Model_Pack> all_Packs;  // by pack number; a number that is not sold has no rewards

    const Model_Pack& Get_Model_Pack(Type_Pack type_Pack) const { return Exact_Entry(all_Packs, type_Pack); }
};

struct Data_Item_Support {
    Type_Item_Support m_Type_Item_Support{};
    Model_Name m_Name, m_Des;
    int m_Price = 0;  // gems
    float m_CD = 0;   // seconds for which it acts and its button is locked
};

struct Data_Item_Support_Manager {
    std::vector<Data_Item_Support> m_All_Item_Supports;

    const Data_Item_Support& Get_Data_Item_Support(Type_Item_Support booster) const {
        return Wrapped_Entry(m_All_Item_Supports, booster);
    }
};

struct Data_Item_Shop_Turret {
    Type_Turret m_Type_Turret = Type_Turret::None;
    Model_Type_Money m_Price;

    const Model_Type_Money& Get_Price() const { return m_Price; }
};

struct Data_Item_Shop_Turret_Manager {
    std::vector<Data_Item_Shop_Turret> m_All_Item_Shop_Turrets;  // by kind; a kind that is not sold reads None
    std::vector<Type_Turret> m_All_Turret;                       // the kinds sold, in shop and backpack order

    const Data_Item_Shop_Turret& Get_Data_Item_Shop_Turret(Type_Turret type) const {
        return Exact_Entry(m_All_Item_Shop_Turrets, type);
    }
};

// Which days and sectors pay gems and which pay blood is fixed by their screens.
struct Data_Free_Rewards {
    std::vector<int> m_Reward_Day_1_6;       // the amounts of all seven days
    std::vector<float> m_Data_Rate_Rewards;  // the wheel's chances in percent, by sector
    std::vector<int> m_Data_Rewards;         // the wheel's amounts, by sector
};
