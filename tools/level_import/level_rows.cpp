/*
 * Turns a sheet's reply into checked levels, and those into the JSON table of a mode.
 * Read_Level_Rows parses the reply, gathers its rows by level id through Add_Row, and returns the
 * levels in order of id without gaps. Make_Level_Table then relies on that order, because it
 * matches levels to the current table by position. The column readers throw with the column's
 * name, and Read_Level_Rows puts the row's number in front.
 */
#include "level_rows.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/storage/json_reading.h"
#include "foundation/data/data_info_level.h"
#include "foundation/save/json_helper.h"
#include "http_get.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kLargestNumber = 1'000'000;
// Make_Level writes one entry per monster, so this also bounds how far a single group can swell
// the table.
constexpr int kLargestGroup = 50;

// Sheet services send every cell as text, or else as a number.
int Number(const Json& row, const char* column, int least, int most = kLargestNumber) {
    // A missing column becomes null and then empty text, which fails to parse and is refused
    // below.
    const Json cell = row.value(column, Json());
    const std::string text = cell.is_string() ? cell.get<std::string>() : cell.is_number() ? cell.dump() : "";
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole cell must be used up: "30" and 30 pass, but "2.5", "30 " and 30.0 stop early and
    // are refused, as is a number too large for an int.
    if (error != std::errc() || end != text.data() + text.size() || number < least || number > most) {
        throw std::runtime_error(fmt::format("{} must be a whole number from {} to {}", column, least, most));
    }
    return number;
}

int Number_Or_Zero(const Json& row, const char* column) {
    // Only a missing column or an empty text counts as zero; a null cell goes on to Number and is
    // refused.
    return row.value(column, Json("")) == "" ? 0 : Number(row, column, 0);
}

// Returns the name as text once it is known to convert, which lets Make_Level dereference the
// conversion of Mode unchecked.
template <class E>
std::string Member_Name(const Json& row, const char* column) {
    const Json cell = row.value(column, Json());
    if (!cell.is_string() || !Enum_From_Name<E>(cell.get<std::string>())) {
        throw std::runtime_error(fmt::format("{} is not a name that the game knows", column));
    }
    return cell;
}

Model_Item_Vampire_Json Read_Group(const Json& row) {
    return {Member_Name<Type_Player>(row, "Vampire"), Number(row, "SL", 1, kLargestGroup), Number(row, "Time", 0),
            Number_Or_Zero(row, "Level_Jump")};
}

Model_Item_Level_Json Read_Level_Columns(const Json& row) {
    return {.Id_Level = Number(row, "Id_Level", 1),
            .Mode = Member_Name<Type_Level>(row, "Mode"),
            .Sum_Time = Number(row, "Sum_Time", 1),
            .Map = Number(row, "Map", 1),
            .Level_Start = Number_Or_Zero(row, "Level_Start"),
            .Shadow = Member_Name<Type_Player>(row, "Shadow"),
            .Fake_Number = Number_Or_Zero(row, "Fake_Number")};
}

void Add_Row(const Json& row, std::map<int, Model_Item_Level_Json>& levels) {
    if (!row.contains("Data_Vampire")) {
        const Model_Item_Level_Json_V1 flat{Read_Level_Columns(row), Read_Group(row)};
        // In the flat form each row carries one group and repeats its level's columns. The first
        // row of an id creates the level; later ones are checked in full but add only their group.
        levels.try_emplace(flat.Id_Level, flat).first->second.Data_Vampire.push_back(flat);
        return;
    }
    Model_Item_Level_Json level = Read_Level_Columns(row);
    std::vector<Model_Item_Vampire_Json> groups;
    for (const Json& group : row["Data_Vampire"]) groups.push_back(Read_Group(group));
    level.Add_Data_Vampire(std::move(groups));
    // A nested row holds its whole level, so here a second row with the same id is an error and
    // not a further group.
    if (!levels.emplace(level.Id_Level, level).second) throw std::runtime_error("its Id_Level is used twice");
}

std::vector<Json> Parse_Rows(const std::string& reply) {
    // A sheet's rows are objects in a list, which may be wrapped in one more object. The reply's size is bounded where
    // it is received.
    constexpr engine::JsonBounds kRowBounds{.largest_bytes = kLargestReply, .deepest = 8};
    try {
        engine::RepeatedMembers repeated;
        const Json root = engine::parse_json<Json>(reply, &repeated, kRowBounds);
        // A sheet may well have two columns of one name; the last is read, as it always was, and said.
        if (!repeated.empty()) {
            engine::log::warn("{}", engine::printable(fmt::format("the reply names a member more than once, and the "
                                                                  "last is read: {}",
                                                                  fmt::join(repeated, ", "))));
        }
        return root.is_array() ? root.get<std::vector<Json>>() : root.get<Json_Helper::Wrapper<Json>>().Items;
    } catch (const std::exception& error) {
        // The parser's message can quote bytes of the reply, so it is made printable before it is
        // passed on.
        throw std::runtime_error(engine::printable(fmt::format("the reply is not a list of rows: {}", error.what())));
    }
}

// 125 seconds with a jump of 1 gives "2:05+1", and 30 with none gives "0:30". Minutes are not
// carried into hours: 3600 gives "60:00".
std::string Clock_Text(int seconds, int level_Jump = 0) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60) + (level_Jump > 0 ? fmt::format("+{}", level_Jump) : "");
}

Json Make_Level(const Model_Item_Level_Json& level, bool is_Challenge_Mode, const Json& name) {
    Data_Info_Level usual;
    usual.Add_Data_Player(*Enum_From_Name<Type_Level>(level.Mode), is_Challenge_Mode);

    Json row{{"name", name},
             {"map", fmt::format("Map_{}", level.Map)},
             {"length", Clock_Text(level.Sum_Time)},
             {"difficulty", level.Mode},
             {"start_level", level.Level_Start},
             {"shown", level.Shadow}};
    if (is_Challenge_Mode) row["survivors"] = level.Fake_Number;
    // Indexing creates the missing objects on the way. The JSON type keeps insertion order, so the
    // order of these statements is the order of members in the table.
    row["players"][level.Mode] = usual.Get_Count_Player();
    for (const Model_Item_Vampire_Json& group : level.Data_Vampire) {
        // A group of 2 at 30 seconds adds "0:30" twice. Groups of the same monster share one list,
        // and a level without groups gets no "monsters" member.
        for (int i = 0; i < group.SL; ++i)
            row["monsters"][group.Vampire].push_back(Clock_Text(group.Time, group.Level_Jump));
    }
    return row;
}

}  // namespace

std::vector<Model_Item_Level_Json> Read_Level_Rows(const std::string& reply) {
    std::map<int, Model_Item_Level_Json> by_Id;
    int number = 0;
    for (const Json& row : Parse_Rows(reply)) {
        ++number;
        try {
            Add_Row(row, by_Id);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("row {}: {}", number, error.what()));
        }
    }

    std::vector<Model_Item_Level_Json> levels;
    for (auto& [id, level] : by_Id) {
        // The map yields ids in ascending order and none is below 1, so a mismatch is a gap: with
        // ids 1 and 3, one level is stored when 3 comes up, and level 2 is reported.
        if (id != std::ssize(levels) + 1)
            throw std::runtime_error(fmt::format("level {} has no row", levels.size() + 1));
        levels.push_back(std::move(level));
    }
    return levels;
}

// The names come from the current table, since the sheet's rows supply none; unequal counts are
// refused because names are paired by position. Each level is replaced whole, so nothing else in
// its old entry survives, while members outside "levels" are kept.
Json Make_Level_Table(const std::vector<Model_Item_Level_Json>& levels, bool is_Challenge_Mode, const Json& current) {
    const Json& named = current.at("levels");
    if (levels.size() != named.size()) {
        throw std::runtime_error(
            fmt::format("the sheet has {} levels, but the mode has {}", levels.size(), named.size()));
    }
    // Working on a copy keeps `named`, which refers into `current`, unchanged while the levels are
    // overwritten.
    Json table = current;
    for (std::size_t i = 0; i < levels.size(); ++i)
        table["levels"][i] = Make_Level(levels[i], is_Challenge_Mode, named[i].at("name"));
    return table;
}
