// A weighted table of match gifts (gold, power or a device) and the picks made from it.
#pragma once

#include <optional>
#include <vector>

#include "foundation/data/device_types.h"

struct Model_Rate_Reward {
    Type_Turret type_Turret = Type_Turret::None;
    int level = 0;
    int rate = 0;                                          // a table's rates add up to 100
    Type_Turret type_Turret_Transfer = Type_Turret::None;  // takes this rate once this entry has been given
};

struct Data_Reward_Gift_in_Game {
    std::vector<Model_Rate_Reward> m_All_Item;

    const std::vector<Model_Rate_Reward>& Get_Data() const { return m_All_Item; }

    // One pick by weight; nothing only when the rates fall short of 100.
    std::optional<Model_Rate_Reward> Get_Random_Reward() const;
    // Up to `max_Random` different entries by weight, none of the exception's kind.
    std::vector<Model_Rate_Reward> Get_Random_Reward(int max_Random, const Model_Rate_Reward& exception) const;
    // A weighted index into `data`, or -1 when nothing in it has weight.
    static int Get_Random_Reward(const std::vector<Model_Rate_Reward>& data);
    static int Get_Max_Rate(const std::vector<Model_Rate_Reward>& data);
};
