/*
 * Copies the shipped tables into a temporary folder, spoils them there, and checks which problems
 * Content reports when it loads that folder. The tests change files on disk and then call
 * Problems, which loads everything anew and joins the problems of one kind into text, one per
 * line. Because the untouched tables give an empty text, whatever appears after an edit was caused
 * by that edit. The shipped files are only read.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

#include "engine/engine_test.h"
#include "foundation/data/content.h"

namespace {

namespace fs = std::filesystem;

class Table_Rules : public EngineTest {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X's, so it needs a buffer it may change and
        // the X's must stay at the end. Its result points into that buffer and is copied into
        // folder before name goes away.
        std::string name = fs::temp_directory_path() / "nightlatch-tables-XXXXXX";
        folder = mkdtemp(name.data());
        Restore();
    }
    void TearDown() override { fs::remove_all(folder); }

    void Restore() {
        // Overwriting is needed because every call after the first finds the files already there.
        // Files are replaced or put back, but extra ones are not removed.
        fs::copy(app.asset_path("data"), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // The value is JSON text, so a string needs its own quotes inside the C++ literal. A pointer
    // to a member that does not exist adds it, which is how the cases plant unknown names such as
    // "neds".
    void Set(const std::string& file, const std::string& pointer, const std::string& value) {
        auto json = nlohmann::ordered_json::parse(std::ifstream(folder / file));
        json[nlohmann::ordered_json::json_pointer(pointer)] = nlohmann::ordered_json::parse(value);
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before Problems reads it.
        std::ofstream(folder / file) << json;
    }

    // One line for each problem of that kind.
    std::string Problems(Content_Problem::Kind kind = Content_Problem::Kind::Broken_Rule) {
        // A new Content each time, since an edit on disk would not show in tables loaded earlier.
        const Content tables(folder);
        std::string text;
        for (const Content_Problem& problem : tables.problems.all) {
            if (problem.kind == kind) text += problem.Describe() + "\n";
        }
        return text;
    }

    fs::path folder;
};

TEST_F(Table_Rules, ShippedTablesBreakNone) {
    EXPECT_EQ(Problems(), "");
}

TEST_F(Table_Rules, ABadValueIsNamedByFileRowAndRule) {
    // Some values sit just past a limit. 4294967296 is 2^32, one more than 32 bits can hold. The
    // free_choice rates add up to 4294967396, which would wrap round to exactly 100 in 32 bits, so
    // the sum must be kept in something wider. A weight of 48.9 makes 98.9, which must not be
    // rounded up to 99, and 51 makes 101. The name with an escape character and a line break must
    // come out escaped, so that a problem stays on one line.
    const struct {
        const char *file, *pointer, *value, *complaint;
    } kCases[] = {
        {"devices.json", "/devices/Door/levels/3/health", "0", "devices.Door.levels[3].health: must be above 0"},
        {"devices.json", "/devices/Bed/levels/2/price/gold", "4294967296",
         "levels[2].price.gold: must be a whole number"},
        {"devices.json", "/devices/Bed/levels/1/neds", "\"Door\"",
         "devices.Bed.levels[1]: \"neds\" means nothing here"},
        {"devices.json", "/devices/Bed/levels/1/ne\x1B[2J\nds", "\"Door\"",
         "devices.Bed.levels[1]: \"ne\\x1B[2J\\x0Ads\" means nothing here"},
        {"devices.json", "/devices/Door/levels/1",
         R"({"price": {"gold": 1}, "health": 1, "needs": "Bed", "needs_level": 1})",
         "devices.Door: its requirements lead back to itself"},
        {"build_tabs.json", "/tabs/Tab_Mine/0/device", "\"Mine_Tin\"", "tabs.Tab_Mine[0].device: \"Mine_Tin\" is not"},
        {"gifts.json", "/early/0/gift", "\"Door\"", "early[0]: this cannot be given here"},
        {"gifts.json", "/late/0/rate", "101", "late: the rates must add up to 100"},
        {"gifts.json", "/free_choice",
         R"([{"gift": "Trap", "rate": 2147483647}, {"gift": "Cross", "rate": 2147483647}, {"gift": "ATM", "rate": 102}])",
         "free_choice: the rates must add up to 100"},
        {"computer_players.json", "/plans/steady/0/build",
         R"([{"device": "Bed", "weight": 50, "then": "Turret"}, {"device": "Turret", "weight": 50}])",
         "plans.steady[0]: Turret takes the weight of Bed"},
        {"computer_players.json", "/plans/steady/0/build/2/weight", "48.9",
         "plans.steady[0]: the weights must add up to 99 or 100"},
        {"computer_players.json", "/plans/steady/0/build/2/weight", "51",
         "plans.steady[0]: the weights must add up to 99 or 100"},
        {"monsters.json", "/monsters/Boss_Were_Wolf/skills", R"(["Skill_L"])",
         "Boss_Were_Wolf.skills: Skill_L does nothing"},
        {"levels_main.json", "/levels/4/length", "\"2:75\"", "levels[4].length: must be a time"},
        {"levels_main.json", "/levels/4/length", "\"0:00\"", "must be before the night ends"},
        {"levels_story.json", "/levels/2/players", R"({"Easy": 5})", "levels[2].players: at most 4 can play"},
        {"levels_story.json", "/levels/0/missions", "[1, 9, 10]", "levels[0].missions: after the win"},
        {"story_dialogue.json", "/stories/0/lines/0/text/vi", "\"Đêm nay ở đây lạnh quá\"",
         "stories[0]: the opening line"},
        {"story_dialogue.json", "/stories/0/level", "0", "stories[0].level: must be above 0"},
        {"quests.json", "/quests/Win_And_Use_Character/conditions/0/amount", "1",
         "Win_And_Use_Character.conditions: these"},
        {"quests.json", "/quests/Kill_1_Monster/text/en", "\"Night {1}\"", "Kill_1_Monster.text: this quest fills in"},
        {"chests.json", "/chests/Rare_Chest/characters/0/character", "\"Miner\"", "the shop shows 72% for Rare"},
        {"titles.json", "/titles", "[]", "titles: must have 16 entries, not 0"},
    };
    for (const auto& bad : kCases) {
        Set(bad.file, bad.pointer, bad.value);
        const std::string problems = Problems();
        // The first problem has to be in the edited file, but the complaint may stand anywhere in
        // the text, since one bad value can break several rules. An EXPECT lets the loop go on to
        // Restore and the remaining cases.
        EXPECT_TRUE(problems.starts_with(bad.file) && problems.find(bad.complaint) != std::string::npos)
            << bad.pointer << " gave:\n"
            << problems;
        // Without this, the damage of one case would carry over into the next.
        Restore();
    }
}

// Every draw of the planner, 1 to 99, finds a device once the weights reach 99.
TEST_F(Table_Rules, ComputerPlayerWeightsOf99AreEnough) {
    // The other weights of this entry come to 50, so 49 makes 99, the lower of the two totals
    // allowed.
    Set("computer_players.json", "/plans/steady/0/build/2/weight", "49");
    EXPECT_EQ(Problems(), "");
}

TEST_F(Table_Rules, AnUnreadableFileIsReportedOnceAndTheOthersAreStillChecked) {
    // The text breaks off before the value, so parsing fails, while shop.json fails earlier, on
    // opening.
    std::ofstream(folder / "ranks.json") << "{ \"ranks\": ";
    fs::remove(folder / "shop.json");
    const std::string problems = Problems();
    EXPECT_TRUE(problems.starts_with("ranks.json: ")) << problems;
    EXPECT_TRUE(problems.ends_with("\nshop.json: cannot be opened\n")) << problems;
    // Exactly two lines: the tables that did load must not add complaints about the two that are
    // missing.
    EXPECT_EQ(std::ranges::count(problems, '\n'), 2) << problems;
}

TEST_F(Table_Rules, ATableBeyondTheBoundsIsRefusedInItsPlace) {
    // The object is the first level and the brackets start at column 11, so column 73 holds level
    // 64 and column 74 is the first one too deep.
    std::ofstream(folder / "ranks.json") << "{\"ranks\": " << std::string(100'000, '[') << std::string(100'000, ']')
                                         << "}";
    // 2 << 20 is 2097152 spaces; the 13 characters around them give the 2097165 bytes in the
    // message.
    std::ofstream(folder / "shop.json") << "{\"about\": \"" << std::string(2 << 20, ' ') << "\"}";
    // The length of 5 keeps the zero byte and what follows it. Without it the string would end
    // after the first {} and be valid JSON.
    std::ofstream(folder / "avatars.json") << std::string("{}\0{}", 5);
    std::ofstream(folder / "titles.json") << "{\"\xFF\": 1}";
    // The problems come in the order the tables are loaded, not the order they were written above.
    // The titles.json line holds the JSON library's own wording, so a new version of the library
    // may change it.
    EXPECT_EQ(Problems(),
              "ranks.json: nested more than 64 deep at line 1, column 74\n"
              "avatars.json: more follows the end of the JSON at line 1, column 3\n"
              "titles.json: [json.exception.parse_error.101] parse error at line 1, column 3: syntax error while "
              "parsing object key - invalid string: ill-formed UTF-8 byte; last read: '\"\\xFF'; expected string "
              "literal\n"
              "shop.json: it is 2097165 bytes long, more than the 1048576 allowed\n");
}

// No editor of ours writes one; the last is read, as before, and the log says so once for the file.
TEST_F(Table_Rules, AMemberNamedTwiceIsLoggedOnceAndTheLastRead) {
    std::vector<std::string> lines;
    app.logger().listener = [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); };
    std::string ranks;
    // The text contains no zero byte, so reading up to one takes in the whole file.
    std::getline(std::ifstream(folder / "ranks.json"), ranks, '\0');
    // Position 1 is just after the opening brace, so the file's own members come later and win.
    // The "nothing" frame is therefore never used, and no rule is broken.
    ranks.insert(1, R"("default_frame": "nothing", "about": "", "default_frame": "nothing", )");
    std::ofstream(folder / "ranks.json") << ranks;
    EXPECT_EQ(Problems(), "");
    // Each name is listed once however often it is repeated, and in alphabetical order rather than
    // the order inserted.
    EXPECT_THAT(lines, testing::ElementsAre((folder / "ranks.json").string() +
                                            " names a member more than once, and the last is read: /about, "
                                            "/default_frame"));
}

TEST_F(Table_Rules, AMissingPictureIsReportedButBreaksNoRule) {
    Set("avatars.json", "/avatars/1/sprite", "\"avatars/nobody\"");
    // A missing picture has a kind of its own, which the default argument of Problems leaves out.
    EXPECT_EQ(Problems(), "");
    EXPECT_NE(Problems(Content_Problem::Kind::Missing_Asset)
                  .find("avatars.json, avatars[1].sprite: there is no picture \"avatars/nobody\""),
              std::string::npos);
}

}  // namespace
