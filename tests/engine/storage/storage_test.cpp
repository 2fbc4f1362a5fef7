/*
 * Checks that stored data survives restarts, damage and a full disk, and that files and JSON are
 * refused with a precise message when they break a rule. Preferences are tested by closing a store
 * and opening the file again, because a second open store on the same file is refused. The file
 * tests write real files into a temporary folder. The JSON tests cover the scan of size, depth and
 * trailing text, then parse_json(), whose cost is measured by counting comparisons of names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/full_disk.h"
#include "engine/storage/json_reading.h"
#include "engine/storage/preferences.h"
#include "support/bytes_read.h"
#include "support/hostile_files.h"

namespace engine {
namespace {

class StorageTest : public testing::Test {
protected:
    // Declared before file, whose initial value needs the folder's path.
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "preferences.db";
};

TEST_F(StorageTest, OnlyCommittedPreferencesSurviveAndKeepTheirTypes) {
    {
        // The inner block closes this store before the file is opened again below.
        Preferences store(file);
        store.set_int("int", -7);
        // Quotes and brackets in a key must be stored as they are and not end up as part of an SQL
        // statement.
        store.set_string("text'); --", "Đêm 12");
        store.set_int("erased", 1);
        store.commit();
        store.erase("erased");
        store.commit();
        store.set_int("uncommitted", 1);
    }
    const Preferences store(file);
    EXPECT_EQ(store.get_int("int"), -7);
    EXPECT_EQ(store.get_string("text'); --"), "Đêm 12");
    EXPECT_FALSE(store.has("erased") || store.has("uncommitted"));
}

TEST_F(StorageTest, ASecondCopyIsRefused) {
    const Preferences first(file);
    EXPECT_THROW(Preferences second(file), FatalError);
}

TEST_F(StorageTest, EveryDamagedStoreIsKeptAside) {
    // The second round finds .bad already taken, so the file goes to .bad2. The suffix is part of
    // the rubbish, so the two copies can be told apart.
    for (const char* suffix : {".bad", ".bad2"}) {
        const std::string rubbish = std::string(5000, '#') + suffix;
        replace_file(file, rubbish);
        Preferences store(file);
        store.set_int("key", 1);
        // Setting the damaged file aside leaves a store that works at once.
        EXPECT_TRUE(store.commit());
        EXPECT_EQ(read_file(file.string() + suffix), rubbish);
    }
}

TEST_F(StorageTest, AFullDiskKeepsTheOldDataAndSavingResumes) {
    const std::filesystem::path profile = folder.path() / "profile";
    replace_file(profile, "old");
    {
        Preferences store(file);
        const Tracked listener;
        std::vector<bool> changes;
        store.saving_changed.connect(listener, [&](bool saving) { changes.push_back(saving); });
        store.set_int("gems", 5);
        {
            // The limit holds for the whole process until this object goes, so the block has to
            // end before the commits that are to succeed.
            const FullDisk full;
            for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(store.commit());
            EXPECT_THROW(replace_file(profile, "new"), std::system_error);
        }
        EXPECT_FALSE(store.is_saving());
        // Three commits failed, but listeners hear of the change once, not of each failure.
        EXPECT_THAT(changes, testing::ElementsAre(false));
        EXPECT_TRUE(store.commit());
        store.set_int("gems", 6);
        EXPECT_TRUE(store.commit());
        EXPECT_THAT(changes, testing::ElementsAre(false, true));
    }
    // The file can be opened here because the block above has closed the store.
    EXPECT_EQ(Preferences(file).get_int("gems"), 6);
    EXPECT_EQ(read_file(profile), "old");
}

TEST_F(StorageTest, AFileLostFromTheGameIsNamed) {
    const std::filesystem::path& game = folder.path();
    std::filesystem::create_directories(game / "rigs");
    replace_file(game / "rigs/hero.json", "{}");
    replace_file(game / "a b.txt", "four");
    // A line gives a size in bytes and then a name, which runs to the end of the line and may hold
    // blanks. A null fault means the list must pass.
    const std::pair<const char*, const char*> cases[] = {
        {"2 rigs/hero.json\n4 a b.txt\n", nullptr},
        {"2 rigs/hero.json\n2 rigs/ghost.json\n", "rigs/ghost.json: No such file"},
        {"3 a b.txt\n", "a b.txt is damaged: 4 bytes instead of 3"},
        {"2 rigs\n", "rigs: "},
        {"2 rigs/hero.json\ntwo a b.txt\n", "list of game files"},
    };
    for (const auto& [list, fault] : cases) {
        replace_file(game / "contents.txt", list);
        if (!fault) {
            EXPECT_NO_THROW(check_folder_contents(game)) << list;
        } else {
            EXPECT_THAT([&] { check_folder_contents(game); },
                        testing::ThrowsMessage<FatalError>(testing::HasSubstr(fault)))
                << list;
        }
    }
    // Without its list the folder counts as damaged, not as empty.
    std::filesystem::remove(game / "contents.txt");
    EXPECT_THROW(check_folder_contents(game), FatalError);
}

TEST(JsonBoundsTest, DepthAndWhatFollowsTheValueAreCheckedOutsideTextsAndRefusedWhereTheyGoWrong) {
    const JsonBounds bounds{.largest_bytes = 100, .deepest = 3};
    // Lines and columns count from 1, and brackets inside texts do not count towards the depth.
    // Strings that hold a NUL are given their length, since a plain literal would end there. After
    // a finished value a NUL is reported as text that follows, but right after a number or inside
    // an object as a NUL byte.
    const std::pair<std::string, const char*> cases[] = {
        {"[[[1]]]", nullptr},
        {R"({"a": [{}], "b": "[[[[", "c": "\\", "d": "\"[[[["})", nullptr},
        {"]]]][[[", nullptr},  // left to the parser, which refuses it first
        {"{\"a\": {\n  \"b\": [[0]]}}", "nested more than 3 deep at line 2, column 9"},
        {"[[\"]\", [[", "nested more than 3 deep at line 1, column 9"},
        {std::string(101, ' '), "it is 101 bytes long, more than the 100 allowed"},
        {"{} \r\n\t", nullptr},
        {R"({"a\u0000": "\u0000"})", nullptr},
        {std::string("{}\0garbage", 10), "more follows the end of the JSON at line 1, column 3"},
        {"[1]\n x", "more follows the end of the JSON at line 2, column 2"},
        {R"("a" "b")", "more follows the end of the JSON at line 1, column 5"},
        {"{}}", "more follows the end of the JSON at line 1, column 3"},
        {std::string("1\0x", 3), "a NUL byte at line 1, column 2"},
        {std::string("{\"a\": 1\0}", 9), "a NUL byte at line 1, column 8"},
    };
    for (const auto& [text, complaint] : cases) {
        if (complaint) {
            EXPECT_THAT([&] { check_json_bounds(text, bounds); },
                        testing::ThrowsMessage<std::runtime_error>(testing::StrEq(complaint)))
                << text;
        } else {
            EXPECT_NO_THROW(check_json_bounds(text, bounds)) << text;
        }
    }
}

// Names whose every comparison is counted.
struct Counted_Traits : std::char_traits<char> {
    // One counter serves all names of this type, so it has to be reset before each measurement.
    static inline long comparisons = 0;
    static int compare(const char* a, const char* b, std::size_t n) {
        ++comparisons;
        return std::char_traits<char>::compare(a, b, n);
    }
};
using Counted_Name = std::basic_string<char, Counted_Traits>;
using Counted_Ordered_Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, Counted_Name>;
using Counted_Sorted_Json = nlohmann::basic_json<std::map, std::vector, Counted_Name>;

// Parses three texts of 20,000 members each and bounds the name comparisons: one object with
// distinct names, one whose names are all the same, and a list of 100 objects with 200 members
// each. The limit is 3 * 20,000 * 15 = 900,000. Comparing each name with every earlier one takes
// 20,000 * 19,999 / 2, or 199,990,000.
template <class Json>
void expect_wide_objects_in_n_log_n_comparisons() {
    constexpr int kMembers = 20'000;
    constexpr long kLogMembers = 15;  // 2 to the 15th is 32,768
    const auto object = [](int members, auto name) {
        std::string text = "{";
        for (int i = 0; i < members; ++i) text += fmt::format("{}\"{}\": {}", i > 0 ? ", " : "", name(i), i);
        return text + "}";
    };
    // 7919 shares no factor with 20,000, so each number comes up once, in scattered order. The
    // padding makes all names equally long, so a difference in length cannot settle a comparison
    // uncounted.
    const std::string distinct = object(kMembers, [](int i) { return fmt::format("m{:07}", (i * 7919) % kMembers); });
    const std::string same = object(kMembers, [](int) { return "m"; });
    std::string nested = "[";
    for (int i = 0; i < 100; ++i) nested += (i > 0 ? ", " : "") + object(kMembers / 100, [](int m) { return m; });
    nested += "]";
    // Pointers let the check below tell by address which text it has.
    for (const std::string* text : std::initializer_list<const std::string*>{&distinct, &same, &nested}) {
        RepeatedMembers repeated;
        Counted_Traits::comparisons = 0;
        const Json json = parse_json<Json>(*text, &repeated);
        // The library's own reader took 199,990,000 for the first.
        EXPECT_LT(Counted_Traits::comparisons, 3 * kMembers * kLogMembers) << text->substr(0, 40);
        if (text == &same) {
            // The name is reported once for its 19,999 repeats, and the last value, 19,999, is
            // kept.
            EXPECT_THAT(repeated, testing::ElementsAre("/m"));
            EXPECT_EQ(json.size(), 1u);
            EXPECT_EQ(json.begin().value(), kMembers - 1);
        }
    }
    EXPECT_EQ(parse_json<Json>(distinct).size(), std::size_t{kMembers});
}

TEST(JsonReadingTest, AnObjectOfAnyWidthTakesNLogNComparisonsOfItsNames) {
    // The ordered map searches its members one after another, the sorted one is a tree, and the
    // same limit holds for both.
    expect_wide_objects_in_n_log_n_comparisons<Counted_Ordered_Json>();
    expect_wide_objects_in_n_log_n_comparisons<Counted_Sorted_Json>();
}

// The library's reader kept the last of them in the place of the first, without a word.
TEST(JsonReadingTest, ARepeatedMemberIsNamedOnceAtItsPlaceOrRefused) {
    const std::string text = R"({"a": 1, "b": {"c": [0, {"d": 1, "e": 0, "d": 2, "d": 3}]}, "a": 4})";
    RepeatedMembers repeated;
    const auto json = parse_json<nlohmann::ordered_json>(text, &repeated);
    // In the order in which the repeats are met: d repeats inside b before the second a is
    // reached. It repeats twice and is listed once.
    EXPECT_THAT(repeated, testing::ElementsAre("/b/c/1/d", "/a"));
    // The last value takes the first one's place, so d stays ahead of e and a ahead of b.
    EXPECT_EQ(json.dump(), R"({"a":4,"b":{"c":[0,{"d":3,"e":0}]}})");
    EXPECT_EQ(parse_json<nlohmann::json>(text, &repeated).dump(), R"({"a":4,"b":{"c":[0,{"d":3,"e":0}]}})");
    // With no list to report to, a repeated name is an error, and the message gives the first one
    // met.
    EXPECT_THAT([&] { parse_json<nlohmann::json>(text); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("/b/c/1/d is named more than once")));
    EXPECT_THAT([&] { parse_json<nlohmann::json>("{\"a\": [1,}"); }, testing::Throws<nlohmann::json::parse_error>());
    // The bounds apply inside parse_json() too, here with a depth of 2 instead of the default.
    EXPECT_THAT([&] { parse_json<nlohmann::json>("[[[1]]]", nullptr, {.deepest = 2}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("nested more than 2 deep")));
}

// Each file is opened so that it cannot block, and refused by name unless it is a plain one.
TEST(FilesTest, OnlyAPlainFileIsReadOrWrittenAndNeverPastItsBound) {
    const TemporaryFolder folder;
    const std::filesystem::path odd = folder.path() / "odd";
    for (const auto& [shape, make, reason] : Hostile_Files()) {
        make(odd);
        // All three ways of opening a file must refuse each shape with the same reason, after the
        // path.
        for (const auto& use : std::initializer_list<std::function<void()>>{
                 [&] { read_file(odd); }, [&] { read_file_start(odd, 10); }, [&] { append_file(odd, "x"); }}) {
            EXPECT_THAT(use, testing::ThrowsMessage<FileError>(testing::StrEq(odd.string() + ": " + reason))) << shape;
        }
        // Clears the path for the next shape.
        std::filesystem::remove(odd);
    }
    const std::filesystem::path plain = folder.path() / "plain";
    append_file(plain, "0123");
    append_file(plain, "4567");
    // The bound is inclusive: 8 bytes pass a limit of 8 and fail one of 7. read_file_start() cuts
    // the text off at its limit instead of refusing it.
    EXPECT_EQ(read_file(plain, 8), "01234567");
    EXPECT_EQ(read_file_start(plain, 3), "012");
    EXPECT_THAT(
        [&] { read_file(plain, 7); },
        testing::ThrowsMessage<FileError>(testing::EndsWith("plain: it is 8 bytes long, more than the 7 allowed")));

    Make_Endless_Plain_File(odd);
    const std::uint64_t before = Bytes_Read();
    EXPECT_THAT(
        [&] { read_file(odd, 100'000); },
        testing::ThrowsMessage<FileError>(testing::EndsWith("odd: it is longer than the 100000 bytes allowed")));
    // The refusal has to come soon after the limit is passed, with at most 16,384 bytes read
    // beyond it.
    EXPECT_LE(Bytes_Read() - before, 100'000u + 16384);
}

TEST(InstalledGameTest, TheBuiltAssetFolderMatchesItsList) {
    // Fails when a built asset is lost or changes its size without its line in the list changing
    // too.
    EXPECT_NO_THROW(check_folder_contents(NIGHTLATCH_ASSET_DIR));
}

}  // namespace
}  // namespace engine
