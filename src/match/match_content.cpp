/*
 * Fills one shared record from two JSON files and the map files they name, and answers look-ups
 * from it. The timings and map lists come from the first file and the defenders' numbers from the
 * second. A map is found in two steps: the mode's list turns a number into a name, and the name
 * leads to the layout.
 */
#include "match/match_content.h"

#include "foundation/data/reading/table_node.h"
#include "foundation/data/table_lookup.h"

const std::string& Data_Map::Get_Prefap_Map(Type_Map type_Map) const {
    return Wrapped_Entry(m_All_Prefap_Map, type_Map);
}

Match_Content::Match_Content() : Match_Content(app().config().asset_dir) {}

Match_Content::Match_Content(const std::filesystem::path& assets) {
    Table_Node::Read_File(assets / "data/match.json", problems, [&](const Table_Node& root) {
        Read_Timings(root);
        Read_Maps(root["maps"], assets / "maps");
    });
    Table_Node::Read_File(assets / "data/defences.json", problems,
                          [&](const Table_Node& root) { defences.Read(root); });
}

void Match_Content::Read_Timings(const Table_Node& root) {
    m_Time_Spawn_Boss_Start_Game = root["seconds_to_find_a_bed"].Positive<int>();
    m_Time_Delay_Each_Wave = root["seconds_between_waves"].As<int>();
    for (const auto& [level, row] : root["forced_attack_minutes"].Rows_By<Type_Level::Easy, Type_Level::Hard>()) {
        m_Data_AB_Count_Down[level] = row.List_If_Any<int>();
        // Equal neighbours pass as well: 10, 5, 5 is accepted and 5, 10 is not. An empty list
        // counts as sorted.
        row.Require(std::ranges::is_sorted(m_Data_AB_Count_Down[level], std::greater()), "must be in descending order");
    }
    for (const auto& [monster, row] :
         root["close_up_offsets"].Rows_By<Type_Player::Boss_Dracula, Type_Player::Boss_Medusa>()) {
        // The offsets are kept by position alone, without the monster's type, so whoever reads the
        // list must count in the order of these rows.
        const std::vector<Table_Node> pair = row.Rows(2);
        m_Delta_Pos_Boss_Die_V1.emplace_back(pair[0].As<float>(), pair[1].As<float>());
    }
}

void Match_Content::Read_Maps(const Table_Node& lists, const std::filesystem::path& folder) {
    // The keys and the modes cross over: "main" fills Story, while "story" fills Story_Level.
    const std::pair<std::string_view, Type_Mode_Gameplay> modes[] = {{"main", Type_Mode_Gameplay::Story},
                                                                     {"challenge", Type_Mode_Gameplay::Challenge},
                                                                     {"story", Type_Mode_Gameplay::Story_Level}};
    for (const auto& [key, mode] : modes) {
        for (const Table_Node& row : lists[key].Rows()) {
            const std::string name = m_All_Maps[mode].m_All_Prefap_Map.emplace_back(row.As<std::string>());
            // A name may stand in several lists or twice in one. Its layout is read just once, but
            // the list has already taken the entry, so the positions in it stay as written.
            if (m_All_Layouts.contains(name)) continue;
            const std::string file = "maps/" + name + ".txt";
            if (!std::filesystem::is_regular_file(folder / (name + ".txt"))) row.Fail("there is no " + file);
            m_All_Layouts[name] = Read_Map_File(folder / (name + ".txt"), name, file, problems);
        }
    }
}

const Map_Layout& Match_Content::Get_Map(Type_Mode_Gameplay mode, Type_Map type_Map) const {
    // Either at() throws std::out_of_range: the outer one for a name without a layout, the inner
    // one for a mode without a list.
    return m_All_Layouts.at(m_All_Maps.at(mode).Get_Prefap_Map(type_Map));
}

const Match_Content& match_content() {
    return app().state<Match_Content>();
}
