// What every night shares, read once: the timings of assets/data/match.json, the maps of assets/maps/ and the
// defenders' numbers.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "defences/defence_numbers.h"
#include "foundation/data/content_problems.h"
#include "match/map/map_layout.h"

class Table_Node;

// The maps of one mode, by name.
struct Data_Map {
    // The list wraps round.
    const std::string& Get_Prefap_Map(Type_Map type_Map) const;

    std::vector<std::string> m_All_Prefap_Map;
};

struct Match_Content {
    // Reads the application's own assets.
    Match_Content();
    // Whatever is wrong with them ends up in `problems`; nothing is thrown.
    explicit Match_Content(const std::filesystem::path& assets);

    // Throws when that map could not be read.
    const Map_Layout& Get_Map(Type_Mode_Gameplay mode, Type_Map type_Map) const;

    Content_Problems problems;

    int m_Time_Spawn_Boss_Start_Game = 0;  // seconds to find a bed
    int m_Time_Delay_Each_Wave = 0;        // seconds between a wave's release and the next count-down
    // The minutes left at which the forced-attack variant turns every monster on the human, descending.
    std::map<Type_Level, std::vector<int>> m_Data_AB_Count_Down;
    // From the feet of a large monster that faces right to the centre of its close-up.
    std::vector<Vec2> m_Delta_Pos_Boss_Die_V1;

    std::map<std::string, Map_Layout> m_All_Layouts;  // by name
    std::map<Type_Mode_Gameplay, Data_Map> m_All_Maps;

    Defence_Numbers defences;

private:
    void Read_Timings(const Table_Node& root);
    void Read_Maps(const Table_Node& lists, const std::filesystem::path& folder);
};

const Match_Content& match_content();
