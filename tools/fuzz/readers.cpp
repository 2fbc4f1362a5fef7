#include "fuzz/readers.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/graphics/text_block.h"
#include "engine/storage/files.h"
#include "engine/storage/json_bounds.h"
#include "foundation/data/reading/table_readers.h"
#include "foundation/prelude.h"
#include "foundation/save/encryption_utility.h"
#include "foundation/save/game_data.h"
#include "foundation/settings.h"
#include "level_import/http_get.h"
#include "level_import/level_rows.h"
#include "match/map/check_maps.h"
#include "match/map/map_layout.h"
#include "match/match_content.h"
#include "support/map_shapes.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestJson = engine::JsonBounds{}.largest_bytes;
// A wide object that a harness starts from. The widest within the bounds is read by the tests and the benchmarks; as a
// first input it held the settings and the replies to a few dozen inputs a second, and one past the old limit of the
// inputs' length reaches the same code.
constexpr std::size_t kWideSeed = std::size_t{128} << 10;

void Require(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(rule);
}

Sample Load_Sample(const fs::path& asset) {
    return {asset.filename(), engine::read_file(app().asset_path(asset.string()))};
}

// Not replace_file, which waits for the disk.
fs::path Write_Sample(const fs::path& folder, const Sample& sample) {
    fs::remove(folder / sample.name);
    std::ofstream(folder / sample.name, std::ios::binary) << sample.text;
    return folder / sample.name;
}

// One object of as many members as `room` holds, each named once, after `prefix` and before `suffix`.
std::string Widest_Object(std::string_view prefix, std::size_t room, std::string_view suffix) {
    constexpr std::string_view kLetters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
    std::string text(prefix);
    text += '{';
    for (std::size_t i = 0; text.size() + 8 + suffix.size() < room; ++i) {
        text += fmt::format(R"("{}{}{}":0,)", kLetters[i / 4096 % 64], kLetters[i / 64 % 64], kLetters[i % 64]);
    }
    text.back() = '}';
    return text.append(suffix);
}

// The profile's reader may throw anything: its caller moves the file aside.
bool Read_Profile(const Sample& sample) {
    GameData profile;
    try {
        profile = GameData::From_Json(sample.name == "file" ? EncryptionUtility::Decrypt(sample.text) : sample.text);
    } catch (const std::exception&) {
        return false;
    }
    Require(GameData::From_Json(profile.To_Json()) == profile, "an accepted profile changes when it is saved again");
    return true;
}

// Profiles beyond the game's rules, which the reader brings within them: numbers at the ends of their range, ids of
// nothing, many keys and a long list, each kept under the harness's longest input.
std::vector<Sample> Profiles_Beyond_The_Rules() {
    using Json = nlohmann::ordered_json;
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kManyKeys = 4000;
    constexpr int kLongList = 10'000;
    const Json huge = {{"xpUser", kMost},          {"xpRewardInGame", kMost},    {"bossKilled", kMost},
                       {"characterUnlock", kMost}, {"levelUnlockStory", kMost},  {"indexNotiStoryClaim", kMost},
                       {"gemNext", kLeast},        {"monneyNextUpdate", kLeast}, {"nightUnlock", kLeast}};
    const Json no_Ids = {{"curUnlockIcon", -1},
                         {"curUnlockTitle", -1},
                         {"characterUnlock", -1},
                         {"tryCharacter", -1},
                         {"statusWinLoseTitle", -1},
                         {"skill2OfCharacterUnlock", {{"keys", {-1, 0}}, {"values", {true, true}}}},
                         {"cardNoti", {{"keys", {-1, 0}}, {"values", {kLeast, kMost}}}},
                         {"listLevelCompleteMission", Json::array({Json{{"key", -1}, {"mission", {-1, -1, -1}}}})}};
    Json keys = Json::array();
    Json marks = Json::array();
    for (int key = 0; key < kManyKeys; ++key) {
        keys.push_back(kManyKeys - key);
        marks.push_back(key % 2 == 0);
    }
    Json ids = Json::array();
    for (int i = 0; i < kLongList; ++i) ids.push_back(i % (GameData::kIcons + 2) - 1);
    const Json many_Keys = {{"isSelectLevelNotiMission", {{"keys", keys}, {"values", marks}}}};
    const Json long_List = {{"titleNew", ids}, {"avatarNew", ids}, {"typeBoss", std::vector<bool>(kLongList / 10)}};
    return {{"huge", huge.dump()},
            {"no_ids", no_Ids.dump()},
            {"many_keys", many_Keys.dump()},
            {"long_list", long_List.dump()}};
}

Reader Profile_Reader(const fs::path&) {
    GameData veteran;
    veteran.stringNameUser = "Đức \"the\" bat";
    veteran.titleNew = veteran.avatarNew = {1, 5};
    veteran.levelIndexStory = veteran.levelUnlockStory = GameData::kStoryLevels - 1;
    std::vector<Sample> samples{{"new", GameData().To_Json()},
                                {"veteran", veteran.To_Json()},
                                {"file", EncryptionUtility::Encrypt(veteran.To_Json())}};
    std::ranges::move(Profiles_Beyond_The_Rules(), std::back_inserter(samples));
    return {.samples = samples,
            .mutator = {Input_Shape::Json, {"=", "\n"}},
            .read = Read_Profile,
            .hostile = {{"new", Widest_Object("", kWideSeed, "")},
                        {"new", R"({"xpUser": 450, "stringNameUser": "a", "xpUser": 99, "xpUser": 2.5})"},
                        {"file", EncryptionUtility::Encrypt(Widest_Object("", kWideSeed, ""))}},
            .longest = GameData::Longest_File() + std::string_view("file\n").size()};
}

Reader Settings_Reader(const fs::path& scratch) {
    const auto read = [scratch](const Sample& sample) {
        try {
            Load_Settings(app().asset_path("settings.json"), Write_Sample(scratch, sample));
            return true;
        } catch (const engine::FatalError&) {
            return false;
        }
    };
    // Every shipped setting but the one that an override may not hold.
    nlohmann::json every = nlohmann::json::parse(Load_Sample("settings.json").text);
    every.erase("profile_key");
    const Sample overrides{"settings.json",
                           R"({"online": false, "remote_values": {"a": 1, "b": "text", "c": [true]}})"};
    // Remote numbers beyond their ranges are ignored when they are fetched, so start-up takes them.
    std::string long_List = "1";
    for (int i = 0; i < 1000; ++i) long_List += ",1";
    const nlohmann::json beyond = {{"remote_values",
                                    {{"Max_Energy", 2147483647},
                                     {"AD_TIMER_INTER", -1},
                                     {"Time_Full_Level_pencent", "0"},
                                     {"banner_time_reload", "-2147483648"},
                                     {"level_show_rate", long_List}}}};
    const Sample remote_Numbers{"settings.json", beyond.dump()};
    Reader reader{{{"settings.json", every.dump(4)}, overrides, remote_Numbers}, {Input_Shape::Json}, read};
    for (const char* hostile : {
             R"({"root": {"main_levels": 2147483647, "challenge_levels": 10000000}})",
             R"({"loading": {"max_segment_seconds": 1e38}})",
             R"({"loading": {"min_segment_seconds": 3, "max_segment_seconds": 2}})",
             R"({"loading": {"min_segment_percent": 50, "max_segment_percent": 20}})",
             R"({"profile_key": "0123456789abcdef0123456789abcdef"})",
             "{\"\xFF\xFE\": true}",
         }) {
        reader.refused.push_back({"settings.json", hostile});
    }
    reader.refused.push_back({"settings.json", overrides.text + std::string("\0", 1) + overrides.text});
    // The library kept the last of two, and every saved key ends with the id.
    reader.refused.push_back({"settings.json", R"({"online": false, "root": {}, "online": true})"});
    reader.refused.push_back({"settings.json", R"({"application_id": " "})"});
    reader.refused.push_back({"settings.json", R"({"application_id": ")" + std::string(1000, 'x') + R"("})"});
    reader.refused.push_back({"settings.json", Widest_Object("", kWideSeed, "")});
    reader.hostile.push_back({"settings.json", Widest_Object(R"({"remote_values": )", kWideSeed, "}")});
    reader.longest = kLongestJson + std::string_view("settings.json\n").size();
    return reader;
}

// A table is read after the shipped ones that it leans on, and without the rest.
void Read_Table(std::string_view name, const fs::path& folder, Content& tables) {
    const Table_File& file = *std::ranges::find(Get_Table_Files(), name, &Table_File::name);
    if (!file.after.empty()) Read_Table(file.after, app().asset_path("data"), tables);
    Table_Node::Read_File(folder / name, tables.problems, [&](const Table_Node& root) { file.read(root, tables); });
}

Reader Table_Reader(const fs::path& scratch) {
    std::vector<Sample> samples;
    for (const Table_File& file : Get_Table_Files()) samples.push_back(Load_Sample(fs::path("data") / file.name));
    const auto read = [scratch](const Sample& sample) {
        Write_Sample(scratch, sample);
        Content tables(scratch / "nothing");
        tables.problems = {};
        Read_Table(sample.name, scratch, tables);
        return !tables.problems.Has_Broken_Rule();
    };
    Reader reader{samples, {Input_Shape::Json}, read};
    for (const Sample& table : samples) {
        reader.refused.push_back({table.name, table.text + std::string("\0", 1) + table.text});
        std::string bad_Key = table.text;
        bad_Key.insert(bad_Key.find('"') + 1, "\xFF");
        reader.refused.push_back({table.name, bad_Key});
    }
    // A member named twice is read as its last, and a wide object as fast as a plain one.
    std::string named_Twice = samples.front().text;
    named_Twice.insert(named_Twice.find('{') + 1, R"("about": "named twice", )");
    reader.hostile.push_back({samples.front().name, named_Twice});
    reader.hostile.push_back({samples.front().name, Widest_Object("", kWideSeed, "")});
    reader.longest = kLongestJson + 64;  // and a table's name
    return reader;
}

// Shapes of map files that once fooled the reader, or slowed it down, each in place of `sample`.
std::vector<Sample> Hostile_Maps(const Sample& sample) {
    const std::size_t theme_End = sample.text.find('\n');
    std::string padded = sample.text, stray = sample.text;
    padded.insert(theme_End, map_shapes::kThemePadding, ' ');
    stray[sample.text.find('.')] = '\0';
    return {{sample.name, padded},
            {sample.name, std::string(kUtf8Mark) + sample.text},
            {sample.name, "\xFF\xFE" + sample.text},
            {sample.name, stray},
            {sample.name, std::string("theme\0", 6) + sample.text.substr(theme_End)},
            {sample.name, map_shapes::Grid(map_shapes::Slowest_Shapes().front().second)}};
}

Reader Map_Reader(const fs::path&) {
    std::vector<Sample> samples;
    for (const auto& [name, map] : match_content().m_All_Layouts)
        samples.push_back(Load_Sample("maps/" + name + ".txt"));
    const auto read = [](const Sample& sample) {
        // The rules need a navigation mesh, which takes many times as long as the reading.
        constexpr std::size_t kOneCheckedIn = 20;
        Content_Problems problems;
        const Map_Layout map = Read_Map_Layout(sample.name, sample.text, problems);
        if (problems.Has_Broken_Rule()) return false;
        if (std::hash<std::string>()(sample.text) % kOneCheckedIn == 0) Check_Map(map, problems);
        return true;
    };
    return {.samples = samples,
            .mutator = {Input_Shape::Grid, {"\n", "\r\n", "\t", " "}},
            .read = read,
            .hostile = Hostile_Maps(samples.front()),
            .longest = Map_Bounds::kLongestText + 1 + 64};  // and a map's name
}

// Any bytes are a text, so none is refused.
bool Read_Text(const Sample& sample) {
    const engine::Rect box = engine::Rect::around({}, {400, 120});
    for (const bool tags : {true, false}) {
        engine::TextBlock block;
        block.set_style({.min_size = tags ? 18.f : 0.f, .tags = tags});
        block.set_box(box.size());
        block.set_text(sample.text);
        Require(block.character_count() <= std::ssize(sample.text), "a text has more characters than bytes");
        for (const int index : {0, block.character_count() / 2, block.character_count()}) {
            const Vec2 reach = block.caret(box, index) + block.bounds(box).size();
            Require(std::isfinite(reach.x + reach.y), "a text has no finite place");
        }
    }
    return true;
}

Reader Text_Reader(const fs::path&) {
    return {
        {{"price", "<b>Upgrade</b> for <color=#FFC53D>120</color> <sprite=0>\nand <color=red>4 <sprite=1></color>"},
         {"nested", "<color=#F00><b><color=#11223344>Cửa sắt</color> đã bị phá</b></color> 夜 🦇"},
         {"plain", "The monster is at your door, and 2 < 3 > 1."}},
        {Input_Shape::Free,
         {"<b>", "</b>", "<color=", "</color>", "<color=#", "<sprite=", "<sprite=-1>", "<sprite=2147483648>",
          "<sprite=999>", "<", ">", " ", "\n", "\r", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE1", "\u0301"}},
        Read_Text};
}

// A sheet's reply, in either form: the flat rows as a list, and a level to a row inside {"Items": [...]}.
Reader Reply_Reader(const fs::path&) {
    using Json = nlohmann::ordered_json;
    const Json groups = {{{"Vampire", "Goblin_Melee_Normal_Boss"}, {"SL", 2}, {"Time", "30"}, {"Level_Jump", ""}},
                         {{"Vampire", "Boss_Dracula"}, {"SL", "1"}, {"Time", 125}, {"Level_Jump", 1}}};
    Json flat = Json::array();
    Json nested = Json::array();
    for (int id = 1; id <= 3; ++id) {
        Json level = {{"Id_Level", id}, {"Mode", "Hard"},           {"Sum_Time", "240"},
                      {"Map", 2},       {"Shadow", "Boss_Dracula"}, {"Fake_Number", id}};
        for (const Json& group : groups) {
            Json row = level;
            row.update(group);
            flat.push_back(row);
        }
        level["Data_Vampire"] = groups;
        nested.push_back(level);
    }
    const auto read = [](const Sample& sample) {
        try {
            return !Read_Level_Rows(sample.text).empty();
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    Json repeated = flat;
    repeated[0]["Id_Level"] = 7;  // a sheet may have two columns of one name: the last is read
    std::string repeated_Text = repeated.dump();
    repeated_Text.insert(2, R"("Id_Level": 1, )");
    return {.samples = {{"rows", flat.dump()}, {"items", Json{{"Items", nested}}.dump(2)}},
            .mutator = {Input_Shape::Json},
            .read = read,
            .hostile = {{"rows", repeated_Text}, {"rows", "[" + Widest_Object("", kWideSeed, "") + "]"}},
            .longest = kLargestReply + std::string_view("items\n").size()};
}

}  // namespace

const std::map<std::string, Reader_Maker>& All_Readers() {
    static const std::map<std::string, Reader_Maker> kReaders{
        {"profile", Profile_Reader}, {"settings", Settings_Reader}, {"tables", Table_Reader},
        {"maps", Map_Reader},        {"text", Text_Reader},         {"replies", Reply_Reader}};
    return kReaders;
}
