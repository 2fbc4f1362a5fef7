#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/full_disk.h"
#include "engine/storage/json_bounds.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

class StorageTest : public testing::Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "preferences.db";
};

TEST_F(StorageTest, OnlyCommittedPreferencesSurviveAndKeepTheirTypes) {
    {
        Preferences store(file);
        store.set_int("int", -7);
        store.set_float("float", 2);
        store.set_string("text'); --", "Đêm 12");
        store.set_int("erased", 1);
        store.commit();
        store.erase("erased");
        store.commit();
        store.set_int("uncommitted", 1);
    }
    const Preferences store(file);
    EXPECT_EQ(store.get_int("int"), -7);
    EXPECT_EQ(store.get_float("float"), 2);
    EXPECT_EQ(store.get_int("float", 5), 5);
    EXPECT_EQ(store.get_string("text'); --"), "Đêm 12");
    EXPECT_FALSE(store.has("erased") || store.has("uncommitted"));
}

TEST_F(StorageTest, ASecondCopyIsRefused) {
    const Preferences first(file);
    EXPECT_THROW(Preferences second(file), FatalError);
}

TEST_F(StorageTest, EveryDamagedStoreIsKeptAside) {
    for (const char* suffix : {".bad", ".bad2"}) {
        const std::string rubbish = std::string(5000, '#') + suffix;
        replace_file(file, rubbish);
        Preferences store(file);
        store.set_int("key", 1);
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
            const FullDisk full;
            for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(store.commit());
            EXPECT_THROW(replace_file(profile, "new"), std::system_error);
        }
        EXPECT_FALSE(store.is_saving());
        EXPECT_THAT(changes, testing::ElementsAre(false));
        EXPECT_TRUE(store.commit());
        store.set_int("gems", 6);
        EXPECT_TRUE(store.commit());
        EXPECT_THAT(changes, testing::ElementsAre(false, true));
    }
    EXPECT_EQ(Preferences(file).get_int("gems"), 6);
    EXPECT_EQ(read_file(profile), "old");
}

TEST_F(StorageTest, AFileLostFromTheGameIsNamed) {
    const std::filesystem::path& game = folder.path();
    std::filesystem::create_directories(game / "rigs");
    replace_file(game / "rigs/hero.json", "{}");
    replace_file(game / "a b.txt", "four");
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
    std::filesystem::remove(game / "contents.txt");
    EXPECT_THROW(check_folder_contents(game), FatalError);
}

TEST(JsonBoundsTest, DepthAndWhatFollowsTheValueAreCheckedOutsideTextsAndRefusedWhereTheyGoWrong) {
    const JsonBounds bounds{.largest_bytes = 100, .deepest = 3};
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

TEST(InstalledGameTest, TheBuiltAssetFolderMatchesItsList) {
    EXPECT_NO_THROW(check_folder_contents(NIGHTLATCH_ASSET_DIR));
}

}  // namespace
}  // namespace engine
