// The rows of a level sheet, and the level table that they make.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// `SL` monsters of one kind that come together, `Time` seconds into the night.
struct Model_Item_Vampire_Json {
    std::string Vampire;
    int SL = 0;
    int Time = 0;
    int Level_Jump = 0;
};

struct Model_Item_Level_Json {
    int Id_Level = 0;  // from 1
    std::string Mode;  // the difficulty
    int Sum_Time = 0;  // seconds
    int Map = 0;       // from 1
    int Level_Start = 0;
    std::string Shadow;  // the monster on the level's tile
    int Fake_Number = 0;
    std::vector<Model_Item_Vampire_Json> Data_Vampire;

    void Add_Data_Vampire(std::vector<Model_Item_Vampire_Json> groups) { Data_Vampire = std::move(groups); }
};

// The flat form: one row for each monster group, with the level's columns repeated.
struct Model_Item_Level_Json_V1 : Model_Item_Level_Json, Model_Item_Vampire_Json {};

// Reads a sheet of either form, as a list or as {"Items": [...]}, into levels 1, 2, 3... Throws, naming the row.
std::vector<Model_Item_Level_Json> Read_Level_Rows(const std::string& reply);

// The levels in the form of assets/data/levels_*.json. A sheet has no names, so they are taken from `current`.
nlohmann::ordered_json Make_Level_Table(const std::vector<Model_Item_Level_Json>& levels, bool is_Challenge_Mode,
                                        const nlohmann::ordered_json& current);
