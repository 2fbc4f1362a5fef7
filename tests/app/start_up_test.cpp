/*
 * Launches the game with bad settings, odd files and bad tables, and checks that it stops with a
 * clear message before a save exists. StartUp leaves the first launch to the test, which puts its
 * files in place and then calls expect_refusal to launch, check the message, quit and look for the
 * save files. Two further tests cover launches that succeed: one that the foundation is there when
 * Home comes up, the other that test switches and developer keys depend on test mode.
 */
#include "support/game_test.h"
#include "support/hostile_files.h"

#include "engine/core/printable.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "foundation/developer_keys.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StartUp : public FoundationTest {
protected:
    // Empty on purpose: the base's own set-up is skipped, so that a test can write its files
    // before restart() launches the game.
    void SetUp() override {}

    // Both texts need only occur somewhere in the message. An empty reason therefore accepts any
    // message that names the file.
    void expect_refusal(const std::string& file_name, const std::string& reason) {
        // A message passes when printable() has nothing to change in it, so raw bytes from a bad
        // file may not reach it unescaped.
        const auto one_printable_line = [](const std::string& message) {
            return engine::printable(message) == message;
        };
        EXPECT_THAT([&] { restart(); }, ThrowsMessage<engine::FatalError>(AllOf(HasSubstr(file_name), HasSubstr(reason),
                                                                                testing::Truly(one_printable_line))));
        // The saves are looked for after quitting, so that one written on the way out would be
        // noticed too.
        quit();
        EXPECT_FALSE(exists(file("preferences.db")));
        EXPECT_FALSE(exists(file("GameData.json")));
    }
};

TEST_F(GameTest, TheSceneAfterStartUpIsHomeAndTheFoundationComesAlong) {
    app().scenes().load(1);
    run_frames(2);
    EXPECT_EQ(app().scenes().current_name(), "Home");
    EXPECT_TRUE(RootManager::Instance && DataSaved::Instance && Database::instance && DataHomeGame::Instance);
}

TEST_F(StartUp, BadSettingsStopTheGameBeforeAnySaveIsTouched) {
    // Some sizes matter. The text with a NUL is given its length, 2 + 1 + 17 = 20, or it would end
    // after `{}`. In the nested case 24 characters and two open objects come before the brackets,
    // so the 63rd bracket is the 65th level, at column 24 + 63 = 87. The 2,097,152 letters exceed
    // the limit for the file, while the 1,000,000 of the application_id stay below it, so that
    // case reaches the id's own limit of 64 bytes.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"online": tru)", "parse error"},
        {R"([1])", "object"},
        {R"({"onlin": true})", "onlin is not a setting"},
        {R"({"root": {"test_mode": 1}})", "root.test_mode must be true or false"},
        {R"({"root": {"main_levels": 0}})", "root.main_levels must be a whole number from 1 to 1000"},
        {R"({"root": {"challenge_levels": 2147483647}})",
         "root.challenge_levels must be a whole number from 1 to 1000"},
        {R"({"version_code": 99999999999})", "version_code must be a whole number from 1 to 2147483647"},
        {R"({"loading": {"max_segment_seconds": 1e38}})", "loading.max_segment_seconds must be a number from 0 to 10"},
        {R"({"loading": {"min_segment_seconds": 2}})", "min_segment_seconds (2) must not be more than"},
        // The profile would be read with another key than it was written with.
        {R"({"profile_key": "0123456789abcdef0123456789abcdef"})", "profile_key can only be changed in the shipped"},
        {std::string("{}\0{\"online\": false}", 20), "more follows the end of the JSON at line 1, column 3"},
        {R"({"\u0000\u001b[2J": 1})", "\\x00\\x1B[2J is not a setting"},
        {"{\"\xFF\": 1}", "ill-formed UTF-8 byte; last read: '\"\\xFF'"},
        {R"({"test": {"monster_ai": "Sly"}})", "Line_Up"},
        // A remote value is kept as text, which the library writes by recursion.
        {R"({"remote_values": {"a": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}}",
         "nested more than 64 deep at line 1, column 87"},
        {R"({"device_model": ")" + std::string(2 << 20, 'x') + R"("})", "more than the 1048576 allowed"},
        // The library keeps the last, and the first would be dropped without a word.
        {R"({"test": {"full_wallet": true}, "test": {}})", "test is given more than once"},
        {R"({"root": {"main_levels": 50, "tutorials": true, "main_levels": 10}})",
         "root.main_levels is given more than once"},
        // Every saved key ends with the id: another would start every saved value afresh.
        {R"({"application_id": " "})", "application_id can only be changed in the shipped settings"},
        {R"({"application_id": ")" + std::string(1'000'000, 'x') + R"("})", "application_id must be at most 64 bytes"},
    };
    for (const auto& [json, reason] : cases) {
        engine::replace_file(file("settings.json"), json);
        expect_refusal("settings.json", reason);
    }
}

// Nothing waits for ever on a pipe, nor reads an endless device: each stops the game at once, naming the file.
TEST_F(StartUp, AnythingButAPlainFileForTheSettingsOrTheLogStopsTheGame) {
    for (const char* name : {"settings.json", "nightlatch.log"}) {
        for (const auto& [shape, make, reason] : Hostile_Files()) {
            // The name must be free before a pipe or the like can be made there.
            std::filesystem::remove(file(name));
            make(file(name));
            expect_refusal(file(name).string(), reason);
            // Without this the last bad settings.json would still be there when the log's turn
            // comes, and would stop the game first.
            std::filesystem::remove(file(name));
        }
    }
}

TEST_F(StartUp, ABadTableStopsTheGameBeforeAnySaveIsTouched) {
    const std::filesystem::path shipped = shadow_assets("data");
    for (const char* table : {"chests.json", "match.json", "tips.json", "reminders.json", "ad_accounts.json"}) {
        // A fresh copy for every table, so that just one is bad at a time and the message has to
        // name that one.
        remove_all(asset_dir / "data");
        copy(shipped / "data", asset_dir / "data");
        // An empty object still parses, so it is the lack of content that must stop the game, not
        // a syntax error.
        engine::replace_file(asset_dir / "data" / table, "{}");
        expect_refusal(table, "");
    }
}

TEST_F(StartUp, TestSwitchesAndDeveloperKeysActOnlyInTestMode) {
    for (const bool test_mode : {false, true}) {
        // Doubled braces are literal ones to fmt; the single pair takes test_mode, which is
        // printed as true or false and so is valid JSON. The switches under "test" are on in both
        // rounds.
        restart_with_settings(fmt::format(
            R"({{"root": {{"test_mode": {}}}, "test": {{"full_wallet": true, "unlock_all_levels": true}}}})",
            test_mode));
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), test_mode ? 10000 : 0);
        EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index(), test_mode ? 19 : 0);
        // Outside test mode the new maximum of 25 is taken over; in test mode it stays at 10.
        RootManager::Instance->Update_Data_Max_Energy(25);
        EXPECT_EQ(RootManager::Get_Max_Energy(), test_mode ? 10 : 25);
        engine::input().key_down(engine::Key::A);
        run_frames(1);
        EXPECT_EQ(Developer_Key_Pressed(engine::Key::A), test_mode);
    }

    // A letter typed into the player's name is no developer key, even in test mode.
    Object& name = engine::create_object("Name");
    auto& field = name.add<engine::TextField>(name.add<Label>(), name.add_child("Caret"), 12);
    run_frames(1);
    engine::input().key_down(engine::Key::A);
    run_frames(1);
    // Shows that the key still counts as pressed. No frame runs between here and the last check,
    // so only the focus can make the difference.
    ASSERT_TRUE(Developer_Key_Pressed(engine::Key::A));
    field.focus();
    EXPECT_FALSE(Developer_Key_Pressed(engine::Key::A));
}

}  // namespace
