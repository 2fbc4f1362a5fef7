/*
 * Checks how the player's profile is stored: an encrypted JSON file, written first under a staged
 * name, with a copy in the preferences that shows whether a save was committed. The tests change,
 * damage, block or replace one of these while the game is stopped or before a restart, then look
 * at which progress comes back, what is set aside and what the log says. The name stands for the
 * profile and the coins for the preferences, so a test can see whether the two stores moved
 * together. The rest covers the rules for numbers read and credited, and the titles and avatars
 * earned.
 */
#include "foundation/save/database.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/printable.h"
#include "engine/storage/full_disk.h"
#include "engine/storage/json_bounds.h"
#include "engine/storage/preferences.h"
#include "foundation/data/content.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/encryption_utility.h"
#include "foundation/save/saved_channels.h"
#include "foundation/settings.h"
#include "support/bytes_read.h"
#include "support/game_test.h"
#include "support/hostile_files.h"
#include "support/ordinary_user.h"

namespace {

using engine::read_file;
using engine::replace_file;
using testing::ElementsAre;

// The preferences' copy of the profile, which may be as long as a profile.
std::string Profile_Copy() {
    return app().preferences().get_string(UtilGame::KEY_DATABASE, {}, engine::JsonBounds{}.largest_bytes);
}

class Profile : public FoundationTest {
protected:
    // Looks the instance up at each call, so a test need not hold a reference across a restart.
    static Database& profile() { return *Database::instance; }
    std::filesystem::path profile_file() const { return file("GameData.json"); }

    // Every save in the folder, by a digest of its bytes or where it links to; the log is no save.
    std::map<std::string, std::string> saves() const {
        std::map<std::string, std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("nightlatch.log")) continue;
            // Asked first, so that a link is noted by its target and never followed into a file
            // that may be endless or may fail.
            if (entry.is_symlink()) {
                all[name] = "a link to " + read_symlink(entry.path()).string();
            } else {
                const std::string bytes = read_file(entry.path());
                all[name] = fmt::format("{} bytes, {:x}", bytes.size(), std::hash<std::string>{}(bytes));
            }
        }
        return all;
    }

    // Something to lose in each of the two stores.
    void make_progress() {
        // The name goes into the profile and the coins into the preferences, and the frame that
        // follows lets the game write both. Its letters take 5 bytes for 3 characters, so a mix-up
        // of the two would show.
        profile().SetNameUser("Đêm");
        DataSaved::Set_Coin(77, false);
        run_frames(1);
    }

    // The key goes on the command line as two hexadecimal digits a byte, which is the form that -K
    // takes. The result is 0 when the command succeeds.
    int openssl(std::string_view flags, const std::filesystem::path& from, const std::filesystem::path& to) {
        const std::string& key = settings().profile_Key;
        const std::vector<unsigned> key_bytes(key.begin(), key.end());
        return std::system(
            fmt::format(
                "openssl enc {} -aes-256-cbc -base64 -K {:02x} -iv 000102030405060708090a0b0c0d0e0f -in '{}' -out '{}'",
                flags, fmt::join(key_bytes, ""), from.string(), to.string())
                .c_str());
    }

    // The place of a title in the content list is also its index in the profile. The condition has
    // to be checked before the title is asked for, because that check is what unlocks it.
    static bool has_title(Type_Condition_Title_User_Info condition) {
        const auto& titles = content().titles.GetListDataInfoUserTitleUnlock();
        const auto row = std::ranges::find(titles, condition, &Data_Info_User_Title_Unlock::type_Condition_Title);
        DataHomeGame::Instance->CheckCondition(condition);
        return profile().GetUnlockTitle(static_cast<int>(row - titles.begin()));
    }
};

TEST_F(Profile, ANewOneHasARandomNameAndEverythingSurvivesARestart) {
    EXPECT_THAT(content().player_Names.value(), testing::Contains(profile().GetNameUser()));
    // Each saving setter saves, also when it changes nothing.
    const int saves = logged(engine::LogLevel::Error, "save data");
    // Guards the next comparison: if the log text changed, the count would be 0 here instead of
    // failing further down for no clear reason.
    EXPECT_GT(saves, 0);
    profile().SetTutHome(profile().GetTutHome());
    profile().SetSkinTry(profile().GetSkinTry());
    EXPECT_EQ(logged(engine::LogLevel::Error, "save data"), saves + 2);
    profile().AddLevelMission();
    profile().Select_Mission_Complete(9, 2, true);
    profile().SetSelectNoti(4, true);
    profile().SetBossTypeUnlock(Type_Player::Boss_Were_Wolf);
    profile().SetBossTypeUnlock(Type_Player::Goblin_Melee_Normal_Boss);
    const std::string saved = Profile_Copy();
    // Reading the text and writing it again must give the same text, which covers every member
    // that is written without naming any.
    EXPECT_EQ(GameData::From_Json(saved).To_Json(), saved);
    restart();
    // Only the third mission of the hard list was completed, so the normal list of the same level
    // has to stay empty.
    EXPECT_THAT(profile().Get_Data_Mission_Complete(9, true), ElementsAre(false, false, true));
    EXPECT_THAT(profile().Get_Data_Mission_Complete(9, false), ElementsAre(false, false, false));
    EXPECT_THAT(profile().ListMissionPass(9, true),
                testing::ElementsAreArray(content().level_Missions.Get_Data_Level_Mission(9)));
    EXPECT_TRUE(profile().GetSelectNoti(4));
    EXPECT_EQ(profile().GetBossTypeUnlock(), 1);
}

TEST_F(Profile, OpensslReadsTheFileAndTheGameReadsOpenssls) {
    make_progress();
    // With -A the tool expects the Base64 on a single line, which is how the game writes it.
    ASSERT_EQ(openssl("-d -A", profile_file(), file("plain")), 0);
    EXPECT_THAT(read_file(file("plain")),
                testing::StartsWith(R"({"stringNameUser":"Đêm","checkUnlockIcon":[true,true,false,)"));
    EXPECT_THAT(
        read_file(file("plain")),
        testing::HasSubstr(R"("listLevelCompleteMission":[{"key":0,"value":[false,false,false],"mission":[0,0,0]},)"));

    // With -A the tool writes one line, and without it lines of 64 characters. The game has to
    // read both.
    for (const std::string lines : {"-A", ""}) {
        GameData edited;
        // The two rounds use different names, so the second cannot pass on what the first one
        // left.
        edited.stringNameUser = "Edited" + lines;
        replace_file(file("plain"), edited.To_Json());
        ASSERT_EQ(openssl("-e " + lines, file("plain"), profile_file()), 0);
        // The file was replaced under a running game, so the quit within the restart must not save
        // the old profile over it.
        restart();
        EXPECT_EQ(profile().GetNameUser(), edited.stringNameUser);
    }
}

TEST_F(Profile, AnUnreadableOneIsKeptAsideAndThePreferencesLoseNothing) {
    make_progress();
    const std::string good = read_file(profile_file());
    // Pairs a text with the reason expected in the log, left empty where no wording is checked. In
    // the nested case the object is depth 1 and the bracket at column 14 is depth 2, so depth 65,
    // the first beyond the limit, falls on column 77.
    const std::pair<std::string, const char*> damaged[] = {
        {good.substr(0, good.size() / 2), ""},
        {"", ""},
        {"====", ""},
        {"not Base64!", ""},
        {EncryptionUtility::Encrypt("{\"xpUser\":"), ""},
        {EncryptionUtility::Encrypt("[]"), ""},
        {EncryptionUtility::Encrypt(R"({"typeBoss":3})"), ""},
        {EncryptionUtility::Encrypt("{\"typeBoss\": [" + std::string(100'000, '[') + "]}"),
         "nested more than 64 deep at line 1, column 77"},
        {EncryptionUtility::Encrypt(GameData().To_Json() + std::string("\0{}", 3)), "more follows the end of the JSON"},
        // No build writes such numbers, and reading one as any other would make it up.
        {EncryptionUtility::Encrypt(R"({"xpUser": 1.7e308})"), "/xpUser is 1.7e+308, not a whole number of 32 bits"},
        {EncryptionUtility::Encrypt(R"({"xpUser": 1.8e308})"), "number overflow parsing '1.8e308'"},
        {EncryptionUtility::Encrypt(R"({"bossKilled": 2.5})"), "/bossKilled is 2.5, not a whole number"},
        {EncryptionUtility::Encrypt(R"({"listLevelClaimMission": [{}, {"mission": [0, 3000000000]}]})"),
         "/listLevelClaimMission/1/mission/1 is 3000000000, not a whole number"},
        {EncryptionUtility::Encrypt(R"({"cardNoti": {"keys": [0], "values": [-1e10]}})"),
         "/cardNoti/values/0 is -10000000000.0, not a whole number"},
        {EncryptionUtility::Encrypt(R"({"xpUser": true})"), "/xpUser is boolean, not a number"},
        {EncryptionUtility::Encrypt(R"({"typeBoss": [false, 0]})"), "/typeBoss/1 is number, not true or false"},
    };
    for (const auto& [text, reason] : damaged) {
        replace_file(profile_file(), text);
        restart();
        EXPECT_EQ(logged(engine::LogLevel::Warning, "Failed to load JSON: "), 1) << text.substr(0, 100);
        EXPECT_EQ(logged(" (" + profile_file().string() + ")"), 1) << text.substr(0, 100);
        if (*reason) {
            EXPECT_EQ(logged(reason), 1) << reason;
        }
        // The text set aside must be the damaged one byte for byte, while the game goes on with a
        // new profile at level 1 and the coins from the preferences.
        EXPECT_EQ(read_file(file("GameData.json.bad")), text);
        EXPECT_EQ(profile().ConfigXpToLevel(), 1);
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), 77);
        // Frees the name for the next round, since a second file set aside would get another one.
        remove(file("GameData.json.bad"));
    }
}

TEST_F(Profile, AWrongKeyOrAMissingMarkerSetsTheFileAsideWhole) {
    make_progress();
    const std::string good = read_file(profile_file());
    // Only a packager changes the key, in the shipped settings.
    const std::filesystem::path shipped = shadow_assets("settings.json");
    // Starts from the shipped settings and changes the key alone, so that nothing else can cause
    // the failure. The result goes into the shadow folder, which leaves the shipped file as it is.
    nlohmann::json packaged = nlohmann::json::parse(read_file(shipped / "settings.json"));
    packaged["profile_key"] = "0123456789abcdef0123456789abcdef";
    replace_file(asset_dir / "settings.json", packaged.dump());
    restart();
    EXPECT_NE(profile().GetNameUser(), "Đêm");
    EXPECT_EQ(read_file(file("GameData.json.bad")), good);

    make_progress();
    // The file is now sound and its key is right, but without the copy in the preferences it is
    // not accepted as this installation's profile.
    app().preferences().erase(UtilGame::KEY_DATABASE);
    restart();
    EXPECT_NE(profile().GetNameUser(), "Đêm");
    // The first half of the test has taken the name .bad, so this file gets the next free one and
    // the earlier one is not overwritten.
    EXPECT_TRUE(exists(file("GameData.json.bad2")));
}

TEST_F(Profile, ItSurvivesDamageToThePreferences) {
    make_progress();
    // A file of 5000 letters is no database at all, and an empty one has lost its tables. Neither
    // holds the copy that marks the profile, yet here the profile must be kept, unlike the case
    // where that copy alone was erased from a sound database.
    for (const std::string& damage : {std::string(5000, 'x'), std::string()}) {
        quit();
        replace_file(file("preferences.db"), damage);
        start();
        EXPECT_EQ(logged("The preferences are damaged"), 1);
        // The second start shows that the first one stored the rescued profile properly and did
        // not just hold it in memory.
        restart();
        EXPECT_EQ(profile().GetNameUser(), "Đêm");
    }
    EXPECT_TRUE(exists(file("preferences.db.bad")));
}

TEST_F(Profile, AnInterruptedSaveIsFinishedOnlyIfThePreferencesWereCommitted) {
    const std::string old_file = read_file(profile_file());
    make_progress();
    quit();
    // Rebuilds the moment after a commit and before the last rename: the new save is staged, and
    // the old one still has the profile's name. The start has to finish that move.
    engine::stage_file(profile_file(), read_file(profile_file()));
    std::ofstream(profile_file()) << old_file;
    start();
    EXPECT_EQ(profile().GetNameUser(), "Đêm");

    // This staged save was never committed to the preferences. It holds a fresh profile, so taking
    // it by mistake would lose the name.
    const std::string uncommitted = EncryptionUtility::Encrypt(GameData().To_Json());
    quit();
    engine::stage_file(profile_file(), uncommitted);
    start();
    EXPECT_EQ(profile().GetNameUser(), "Đêm");
}

// Each is one case of a file that cannot be read: the profile is set aside whole, in one line, and the game plays on.
TEST_F(Profile, AnythingButAPlainFileIsUnreadableAndSetAsideWhole) {
    make_progress();
    for (const auto& [shape, make, reason] : Hostile_Files()) {
        quit();
        remove(profile_file());
        make(profile_file());
        start();
        EXPECT_EQ(logged(fmt::format("Failed to load JSON: {}: {}", profile_file().string(), reason)), 1) << shape;
        EXPECT_EQ(logged("Failed to load JSON"), 1) << shape;
        // is_taken and not exists, because what was set aside may be something that exists cannot
        // see, such as a link that leads nowhere.
        EXPECT_TRUE(engine::is_taken(file("GameData.json.bad"))) << shape;
        EXPECT_NE(profile().GetNameUser(), "Đêm") << shape;
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), 77) << shape;
        run_frames(1);
        EXPECT_TRUE(app().preferences().is_saving()) << shape;
        // One of the shapes may be a folder with something in it, which remove would refuse.
        std::filesystem::remove_all(file("GameData.json.bad"));
    }
}

// No permission, or a failing disk: the file may be whole, and setting it aside would leave a new profile to be saved
// over the progress it holds. The start stops, naming it, with every save as it was, and the progress comes back once
// the fault is mended. A committed save still staged is the newer of the two, so its file counts as much.
TEST_F(Profile, OneThatTheSystemWillNotLetBeReadStopsTheStartAndIsLeftAsItWas) {
    namespace fs = std::filesystem;
    // What make does to a path, mend must undo completely, because the test compares the whole
    // folder from before and after.
    struct Fault {
        const char* name;
        std::function<void(const fs::path&)> make, mend;
        const char* reason;
    };
    // The second fault moves the sound file out of the way under another name and puts a failing
    // one in its place. Mending brings the sound file back, so its bytes are never touched.
    const Fault faults[] = {
        {"no permission", [](const fs::path& at) { permissions(at, fs::perms::none); },
         // The file may be gone where it was set aside.
         [](const fs::path& at) {
             std::error_code gone;
             permissions(at, fs::perms::owner_read | fs::perms::owner_write, gone);
         },
         "Permission denied"},
        {"a failing disk",
         [](const fs::path& at) {
             rename(at, at.string() + ".sound");
             Make_Failing_Plain_File(at);
         },
         [](const fs::path& at) {
             remove(at);
             rename(at.string() + ".sound", at);
         },
         "Input/output error"},
    };
    // Read before any progress, so that the older and the newer save differ in the name.
    const std::string older = read_file(profile_file());
    make_progress();
    quit();
    const std::string newer = read_file(profile_file());
    const fs::path staged = engine::staged_path(profile_file());
    const auto one_printable_line = [](const std::string& message) { return engine::printable(message) == message; };

    for (const fs::path& unreadable : {profile_file(), staged}) {
        for (const auto& [name, make, mend, reason] : faults) {
            // Sets up a committed save that was not yet moved into place. The older profile beside
            // it can be read, so a start that passed over the staged file would succeed and lose
            // the name without a word.
            if (unreadable == staged) {
                replace_file(profile_file(), older);
                engine::stage_file(profile_file(), newer);
            }
            const std::map<std::string, std::string> before = saves();
            make(unreadable);
            {
                // The system does not hold permissions against an administrator, so the start runs
                // as an ordinary user. The block ends before the mending, which then has the full
                // rights again.
                const Ordinary_User held;
                EXPECT_THAT([&] { start(); }, testing::ThrowsMessage<engine::FatalError>(testing::AllOf(
                                                  testing::HasSubstr(unreadable.string() + ": " + reason),
                                                  testing::Truly(one_printable_line))))
                    << name;
            }
            quit();
            mend(unreadable);
            // Shows that the failed start renamed, rewrote and created nothing among the saves.
            EXPECT_EQ(saves(), before) << unreadable << ", " << name;

            start();
            EXPECT_EQ(profile().GetNameUser(), "Đêm") << unreadable << ", " << name;
            EXPECT_EQ(DataSaved::Get_Sum_Coin(), 77) << unreadable << ", " << name;
            // With the fault gone, neither file may be treated as damaged, since that would set it
            // aside.
            EXPECT_EQ(logged("Failed to load JSON"), 0) << unreadable << ", " << name;
            EXPECT_EQ(logged("The staged save is not read"), 0) << unreadable << ", " << name;
            quit();
        }
    }
}

// What is at the staged name is not a save that the game made, so it is set aside, and the profile beside it is read.
TEST_F(Profile, AStagedFileThatCannotBeReadIsSetAsideAndTheProfileRead) {
    make_progress();
    const std::filesystem::path staged = engine::staged_path(profile_file());
    for (const auto& [shape, make, reason] : Hostile_Files()) {
        quit();
        make(staged);
        start();
        EXPECT_EQ(profile().GetNameUser(), "Đêm") << shape;
        EXPECT_EQ(logged(fmt::format("The staged save is not read ({}: {}); it is kept as {}.bad", staged.string(),
                                     reason, staged.string())),
                  1)
            << shape;
        // Saving uses the staged name too, so this shows that it is free again once the odd file
        // has been moved away.
        profile().SetNameUser("Bat");
        run_frames(1);
        EXPECT_TRUE(app().preferences().is_saving()) << shape;
        restart();
        EXPECT_EQ(profile().GetNameUser(), "Bat") << shape;
        // Puts back the name that the next round expects.
        profile().SetNameUser("Đêm");
        run_frames(1);
        std::filesystem::remove_all(staged.string() + ".bad");
    }

    // A stale staged file longer than the save is not read past it, and the next save overwrites it.
    quit();
    // The bytes that an ordinary start reads, against which the start with the huge staged file is
    // measured.
    std::uint64_t before = Bytes_Read();
    start();
    const std::uint64_t start_Up = Bytes_Read() - before;
    quit();
    std::ofstream(staged) << "stale";
    // Makes the file 2 GiB long. The limit below allows an ordinary start, one more profile and 64
    // KiB, so reading the staged file through would go far beyond it.
    std::filesystem::resize_file(staged, std::uintmax_t{2} << 30);
    before = Bytes_Read();
    start();
    EXPECT_LT(Bytes_Read() - before, start_Up + read_file(profile_file()).size() + 65536);
    EXPECT_EQ(profile().GetNameUser(), "Đêm");
    profile().SetNameUser("Bat");
    run_frames(1);
    // The save was written over the stale file and then moved into place, so nothing is left at
    // the staged name.
    EXPECT_FALSE(engine::is_taken(staged));
}

// A crash after the commit leaves the save staged; then a folder takes the profile's name. The staged save is the only
// copy of its progress until it is put in place.
TEST_F(Profile, ACommittedSaveThatCannotBePutInPlaceIsReadKeptAndToldUntilItCan) {
    make_progress();
    quit();
    const std::string committed = read_file(profile_file());
    const std::filesystem::path staged = engine::staged_path(profile_file());
    // With the folder made below, this gives a committed save that cannot be moved over the
    // profile's name.
    engine::stage_file(profile_file(), committed);
    remove(profile_file());
    create_directory(profile_file());

    // The second launch repeats the first to show that reading the staged save does not use it up.
    // It finds 77 coins again, so the 5 set in the first launch never reached the preferences
    // while the profile could not be saved.
    for (int launch = 0; launch < 2; ++launch) {
        start();
        EXPECT_EQ(profile().GetNameUser(), "Đêm");
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), 77);
        EXPECT_EQ(logged(fmt::format("The last save {} cannot take the place of {}", staged.string(),
                                     profile_file().string())),
                  1);
        EXPECT_EQ(logged("Failed to load JSON"), 0);
        profile().SetNameUser("Bat");
        DataSaved::Set_Coin(5, false);
        // Several frames try to save, but the failure is told once.
        run_frames(3);
        EXPECT_FALSE(app().preferences().is_saving());
        EXPECT_EQ(logged("Cannot save"), 1);
        // A new save would be staged under this very name, so the game must not write one while
        // the committed save there has no other place.
        EXPECT_EQ(read_file(staged), committed);
        EXPECT_TRUE(is_directory(profile_file()));
        quit();
    }

    // Once the folder has gone, the save is put in place, and what changed meanwhile is saved with it.
    start();
    // The folder is still there, so this first attempt fails. The success logged further down is
    // then a recovery and not an ordinary save.
    run_frames(1);
    EXPECT_FALSE(app().preferences().is_saving());
    remove(profile_file());
    profile().SetNameUser("Bat");
    run_frames(2);
    EXPECT_TRUE(app().preferences().is_saving());
    EXPECT_EQ(logged("Saving works again"), 1);
    restart();
    EXPECT_EQ(profile().GetNameUser(), "Bat");
    EXPECT_FALSE(engine::is_taken(staged));
}

TEST_F(Profile, AFullDiskKeepsTheOldSaveAndIsReportedOnceUntilThereIsRoom) {
    const std::string old_file = read_file(profile_file());
    {
        // The disk is full only within this block, so the frame after it is the first that can
        // save.
        const FullDisk full;
        make_progress();
        run_frames(10);
    }
    EXPECT_EQ(read_file(profile_file()), old_file);
    // Eleven frames ran on the full disk, and they share one message.
    EXPECT_EQ(logged("Cannot save"), 1);

    run_frames(1);
    EXPECT_EQ(logged("Saving works again"), 1);
    EXPECT_EQ(GameData::From_Json(EncryptionUtility::Decrypt(read_file(profile_file()))).stringNameUser, "Đêm");
    restart();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 77);
}

TEST_F(Profile, ThePreferencesWaitForAProfileThatCannotBeWritten) {
    // A folder at the staged name keeps the profile from being written. The coins alone could have
    // been saved, but the two stores must not drift apart, so after the restart both the name and
    // the coins are those of a new game.
    create_directory(engine::staged_path(profile_file()));
    make_progress();
    quit();
    remove(engine::staged_path(profile_file()));
    start();
    EXPECT_NE(profile().GetNameUser(), "Đêm");
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
}

TEST_F(Profile, WhatAnOlderFileLacksTakesTheNewValue) {
    GameData expected;
    expected.xpUser = 450;
    expected.checkUnlockTitle[1] = true;
    expected.listLevelClaimMission[0].value[0] = true;
    // Key 0 comes twice and its first value, true, is the one kept. Key 2 has no value beside it
    // and stays as in a new profile. The lists work likewise: entries that are given replace the
    // first ones, and the rest keep their new values.
    expected.isSelectLevelNotiMission.Set(0, true);
    EXPECT_EQ(GameData::From_Json(R"({"xpUser": 450, "checkUnlockTitle": [true, true], "typeBoss": [],
        "curUnlockIcon": 37, "curUnlockTitle": -1, "levelIndexStory": 10, "tryCharacter": 55,
        "listLevelClaimMission": [{"value": [true]}],
        "isSelectLevelNotiMission": {"keys": [0, 1, 0, 2], "values": [true, false, false]}})")
                  .To_Json(),
              expected.To_Json());
}

// Each number within the game's rules, a selection beyond its list as the new profile's and the rest as the nearest
// allowed value, and each change said once, at its member.
TEST_F(Profile, WhatTheGameCouldNotHaveWrittenIsReadWithinItsRules) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Each row edits a new profile into the one expected, so members left alone must keep their
    // new values. The long name has 13 characters in 4 * 5 + 2 = 22 bytes and loses the last
    // character, while the 12 in 20 bytes are read whole. An icon of 37 falls back to 0 because it
    // is a selection, but an unlocked level of 99 goes to the nearest limit, 11.
    const struct {
        std::string text;
        std::function<void(GameData&)> expect;
        std::string change;  // empty when the text is read as it is
    } cases[] = {
        {R"({"xpUser": 2147483647, "bossKilled": 2147483647})", [](GameData& p) { p.xpUser = p.bossKilled = kMost; },
         ""},
        {R"({"stringNameUser": "ĐêmĐêmĐêmĐêm"})", [](GameData& p) { p.stringNameUser = "ĐêmĐêmĐêmĐêm"; }, ""},
        {R"({"stringNameUser": "ĐêmĐêmĐêmĐêmĐ"})", [](GameData& p) { p.stringNameUser = "ĐêmĐêmĐêmĐêm"; },
         "/stringNameUser is 22 bytes long, more than 12 characters; it is read as its first 12"},
        {R"({"xpUser": 99})", [](GameData& p) { p.xpUser = 100; }, "/xpUser is 99, outside 100 to 2147483647"},
        {R"({"xpUser": -2147483648})", [](GameData& p) { p.xpUser = 100; }, "/xpUser is -2147483648"},
        {R"({"xpRewardInGame": -5})", [](GameData& p) { p.xpRewardInGame = 0; }, "/xpRewardInGame is -5"},
        {R"({"characterUnlock": -1})", [](GameData& p) { p.characterUnlock = 1; }, "/characterUnlock is -1"},
        {R"({"bossTypeNumber": 7})", [](GameData& p) { p.bossTypeNumber = 6; }, "/bossTypeNumber is 7"},
        {R"({"curUnlockIcon": 36, "curUnlockTitle": 15, "levelIndexStory": 9})",
         [](GameData& p) { p.curUnlockIcon = 36, p.curUnlockTitle = 15, p.levelIndexStory = 9; }, ""},
        {R"({"curUnlockIcon": 37})", [](GameData&) {}, "/curUnlockIcon is 37, outside 0 to 36; it is read as 0"},
        {R"({"curUnlockTitle": -1})", [](GameData&) {}, "/curUnlockTitle is -1"},
        {R"({"levelIndexStoryHard": 10})", [](GameData&) {}, "/levelIndexStoryHard is 10"},
        {R"({"levelUnlockStory": 11})", [](GameData& p) { p.levelUnlockStory = 11; }, ""},
        {R"({"levelUnlockStoryHard": 99})", [](GameData& p) { p.levelUnlockStoryHard = 11; },
         "/levelUnlockStoryHard is 99, outside 0 to 11; it is read as 11"},
        {R"({"gemNext": -1, "moneytNext": 0})", [](GameData& p) { p.gemNext = p.moneytNext = 0; }, "/gemNext is -1"},
        {R"({"indexNotiStoryClaim": 61})", [](GameData& p) { p.indexNotiStoryClaim = 60; },
         "/indexNotiStoryClaim is 61"},
        {R"({"tryCharacter": -1})", [](GameData&) {}, "/tryCharacter is -1, which is no member; it is read as None"},
        {R"({"statusWinLoseTitle": 7})", [](GameData&) {}, "/statusWinLoseTitle is 7, which is no member"},
        {R"({"listLevelClaimMissionHard": [{"key": 0}, {"key": 7, "value": [true]}]})",
         [](GameData& p) { p.listLevelClaimMissionHard[1].value[0] = true; },
         "/listLevelClaimMissionHard gives level 1 the key 7; it is read as 1"},
        {R"({"typeBoss": [true, false, false, false, false, false, true]})", [](GameData& p) { p.typeBoss[0] = true; },
         "/typeBoss holds 7 entries where the game writes 6"},
        {R"({"titleNew": [3, 16, 3, -1, 15], "avatarNew": [36]})",
         [](GameData& p) {
             // Of the five ids, 16 and -1 name no title and the second 3 repeats the first, which
             // makes the 3 left out.
             p.titleNew = {3, 15}, p.avatarNew = {36};
         },
         "/titleNew holds 3 ids that are repeated or beyond the 16 that exist"},
        // A key beyond the characters once read as the first character.
        {R"({"skill2OfCharacterUnlock": {"keys": [-1, 16, 0, 0], "values": [true, true, false, true]}})",
         [](GameData&) {}, "/skill2OfCharacterUnlock holds 3 entries whose key is repeated or names nothing"},
    };
    for (const auto& [text, expect, change] : cases) {
        GameData expected;
        expect(expected);
        std::vector<std::string> changes;
        EXPECT_EQ(GameData::From_Json(text, &changes).To_Json(), expected.To_Json()) << text;
        if (change.empty()) {
            EXPECT_THAT(changes, testing::IsEmpty()) << text;
        } else {
            EXPECT_THAT(changes, ElementsAre(testing::StartsWith(change))) << text;
        }
    }
}

TEST_F(Profile, AProfileReadWithinTheRulesSaysSoOnceNamingTheFileAndCountsOnWithoutOverflow) {
    replace_file(profile_file(), EncryptionUtility::Encrypt(
                                     R"({"stringNameUser": "Đêm", "bossKilled": 2147483647, "characterUnlock": -1,
                                                "curUnlockIcon": 40})"));
    restart();
    EXPECT_EQ(profile().GetNameUser(), "Đêm");
    EXPECT_EQ(logged(profile_file().string() + " holds what the game never writes, and is read as: "), 1);
    // All changes stand in one log line, joined by semicolons, so this one is found after that of
    // an earlier member.
    EXPECT_EQ(logged("; /characterUnlock is -1, outside 1 to 2147483647; it is read as 1"), 1);
    EXPECT_EQ(profile().GetCharacterUnlock(), 1);
    // The count is already the largest int, so one more boss must leave it there.
    profile().IncreaseKillBossKill();
    // Counts on from the corrected 1, and the restart therefore finds 2.
    profile().SetCharacterUnlock();
    restart();
    EXPECT_EQ(profile().GetKillBossKill(), std::numeric_limits<int>::max());
    EXPECT_EQ(profile().GetCharacterUnlock(), 2);
    // The corrected profile has been saved, so the next start finds nothing to correct.
    EXPECT_EQ(logged("holds what the game never writes"), 0);
}

// One notice mark for each story level and one entry for each character can ever be set, so the rest never grow the
// profile that every start reads.
TEST_F(Profile, ManyKeysOrALongListAreReadAsTheEntriesThatExist) {
    constexpr int kKeys = 85'000;
    std::string keys;
    std::string values;
    constexpr int kTitleIds = 10'000;
    // Every repeat of a key carries the same value, true for 4 and false for the others, so the
    // outcome does not depend on which repeat is kept. Of 85000 entries only the first for each of
    // the 10 levels counts, which leaves 84990 to report; of the 10000 title ids 16 are kept and
    // 9984 dropped.
    for (int key = kKeys; key-- > 0;) {
        keys += std::to_string(key % 10'000) + ',';
        values += key % 10'000 == 4 ? "true," : "false,";
    }
    std::string titles;
    for (int i = 0; i < kTitleIds; ++i) titles += std::to_string(i % GameData::kTitles) + ',';
    // Takes off the comma that each loop leaves at the end, which would make the JSON invalid.
    keys.pop_back(), values.pop_back(), titles.pop_back();
    const std::string text = fmt::format(R"({{"stringNameUser": "Đêm", "isSelectLevelNotiMission": {{"keys": [{}],
        "values": [{}]}}, "titleNew": [{}]}})",
                                         keys, values, titles);
    // Keeps the text within the size limit, so that it is judged by its entries and not refused
    // for its length.
    ASSERT_LT(text.size(), engine::JsonBounds{}.largest_bytes);
    replace_file(profile_file(), EncryptionUtility::Encrypt(text));
    restart();

    EXPECT_EQ(profile().GetNameUser(), "Đêm");
    EXPECT_EQ(logged("/isSelectLevelNotiMission holds 84990 entries whose key is repeated or names nothing; they are "
                     "left out; /titleNew holds 9984 ids that are repeated"),
              1);
    for (int level = 0; level < GameData::kStoryLevels; ++level) EXPECT_EQ(profile().GetSelectNoti(level), level == 4);
    // Changing the name saves the profile, and the copy read next shows that the surplus entries
    // are gone from the save as well.
    profile().SetNameUser("Bat");
    const GameData saved = GameData::From_Json(Profile_Copy());
    EXPECT_EQ(saved.isSelectLevelNotiMission.Count(), GameData::kStoryLevels);
    EXPECT_EQ(saved.titleNew.size(), std::size_t{GameData::kTitles});
}

// The widest object within the bounds is read in one pass, and a name given twice is told once.
TEST_F(Profile, AWideObjectIsReadAndARepeatedMemberTold) {
    std::string text = R"({"stringNameUser": "Bat", )";
    constexpr std::string_view kLetters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
    for (int i = 0; i < 120'000; ++i) {
        // Writes i as three digits to the base 64, so no two of these names are alike: 4161 = 4096
        // + 64 + 1 gives 111. The player's name is then the only member given twice.
        text += fmt::format(R"("{}{}{}":0,)", kLetters[i / 4096], kLetters[i / 64 % 64], kLetters[i % 64]);
    }
    text += R"("xpUser": 450, "stringNameUser": "Đêm"})";
    ASSERT_LT(text.size(), engine::JsonBounds{}.largest_bytes + 1);
    replace_file(profile_file(), EncryptionUtility::Encrypt(text));
    restart();
    // For a repeated member the last value counts, whereas a repeated key within a list of keys
    // and values keeps its first.
    EXPECT_EQ(profile().GetNameUser(), "Đêm");
    EXPECT_EQ(profile().GetXpToLevel(), 450);
    EXPECT_EQ(logged("is read as: /stringNameUser is named more than once; the last is read"), 1);
}

TEST_F(Profile, AFileLongerThanAnyProfileIsSetAsideUnread) {
    make_progress();
    constexpr std::uintmax_t kHundredMegabytes = 100 << 20;
    // The good save stays at the front of the file and zeros follow, so only the length can be the
    // reason to refuse it.
    std::filesystem::resize_file(profile_file(), kHundredMegabytes);
    const std::uint64_t before = Bytes_Read();
    // Called directly and not through a restart, so that the bytes counted are those of this read
    // alone.
    profile().ReadData();
    EXPECT_LT(Bytes_Read() - before, engine::JsonBounds{}.largest_bytes);
    EXPECT_EQ(logged(fmt::format("Failed to load JSON: {}: it is 104857600 bytes long, more than the",
                                 profile_file().string())),
              1);
    EXPECT_EQ(file_size(file("GameData.json.bad")), kHundredMegabytes);
    EXPECT_NE(profile().GetNameUser(), "Đêm");
    run_frames(1);

    // Nor is one that claims to be empty and goes on for gigabytes.
    remove(file("GameData.json.bad"));
    remove(profile_file());
    Make_Endless_Plain_File(profile_file());
    const std::uint64_t endless_Before = Bytes_Read();
    profile().ReadData();
    // The length that the system gives is of no use here, so the reading itself has to stop soon
    // after the longest file allowed.
    EXPECT_LT(Bytes_Read() - endless_Before, GameData::Longest_File() + 65536);
    EXPECT_EQ(logged(fmt::format("Failed to load JSON: {}: it is longer than the {} bytes allowed",
                                 profile_file().string(), GameData::Longest_File())),
              1);
    // The link itself was moved aside and was not followed or copied.
    EXPECT_TRUE(is_symlink(file("GameData.json.bad")));
    run_frames(1);

    // The longest text within the bounds, in the lines that the command-line tools write, is still a profile.
    std::string largest = R"({"xpUser": 450})";
    // Fills up with spaces before the closing brace until the JSON is exactly as long as the
    // bounds allow.
    largest.insert(largest.size() - 1, engine::JsonBounds{}.largest_bytes - largest.size(), ' ');
    const std::string cipher = EncryptionUtility::Encrypt(largest);
    std::string lines;
    // The line breaks make the file longer than the cipher text alone, so the limit on the file
    // has to leave room for them.
    for (std::size_t start = 0; start < cipher.size(); start += 64) lines += cipher.substr(start, 64) + "\r\n";
    replace_file(profile_file(), lines);
    restart();
    EXPECT_EQ(profile().GetXpToLevel(), 450);
}

TEST_F(Profile, LevelsBeginWhereTheCurveSays) {
    // The value for a level is the experience at which the next one begins. It is 1000 for level
    // 4, so 999 is still level 4 and 1000 is level 5.
    for (int level = 0; level <= 200; ++level) {
        profile().SetXp(Database::XPLevelUpgrade(level) - 1, false);
        EXPECT_EQ(profile().ConfigXpToLevel(), level);
        profile().SetXp(Database::XPLevelUpgrade(level), false);
        EXPECT_EQ(profile().ConfigXpToLevel(), level + 1);
    }
    EXPECT_EQ(Database::XPLevelUpgrade(4), 1000);
}

TEST_F(Profile, CreditedExperienceIsSavedAndNoLongerPending) {
    profile().SetXpRewardInGame(150);
    profile().IncreaseXpUser(150, false);
    restart();
    // A new profile starts with 100, and the credited 150 make it 250. Were the pending reward
    // still there after the restart, it could be credited again.
    EXPECT_EQ(profile().GetXpToLevel(), 250);
    EXPECT_EQ(profile().GetXpRewardInGame(), 0);
}

TEST_F(Profile, CreditedExperienceStopsAtTheLargestNumber) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The credit passes the limit by 100, and a plain sum would overflow.
    profile().SetXp(kMost - 50, false);
    profile().IncreaseXpUser(150, false);
    EXPECT_EQ(profile().GetXpToLevel(), kMost);
    restart();
    EXPECT_EQ(profile().GetXpToLevel(), kMost);
}

// Once as the experience is set and once more for the credit.
TEST_F(Profile, ANotifiedCreditRaisesTheExperienceNoticeTwice) {
    int notices = 0;
    saved_channels().m_Live_Data_XP_Change.OnValueChanged.connect(app(), [&] { ++notices; });
    // Only the first credit is heard, twice. Amounts of 0 and -5 neither count nor notify, and the
    // last is added in silence: 100 + 50 + 50 = 200.
    const std::pair<int, bool> credits[] = {{50, true}, {0, true}, {-5, true}, {50, false}};
    for (const auto& [amount, isNotify] : credits) profile().IncreaseXpUser(amount, isNotify);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(profile().GetXpToLevel(), 200);
}

TEST_F(Profile, AMissionCountsOnceHoweverOftenItIsCompletedOrClaimed) {
    for (int repeat = 0; repeat < 3; ++repeat) profile().Select_Mission_Complete(2, 1, false);
    // The number of missions done and waiting to be claimed: three completions of the same one
    // make 1, and claiming it brings this back to 0, not below.
    EXPECT_EQ(profile().GetIndexStoryClaimNext(), 1);
    for (int repeat = 0; repeat < 3; ++repeat) profile().Claim_Mission_Complete(2, 1, false);
    // The levels run from 0 to 9, so 10 is refused with a log line and leaves the count alone.
    profile().Claim_Mission_Complete(10, 0, false);
    EXPECT_EQ(profile().GetIndexStoryClaimNext(), 0);
    EXPECT_EQ(logged("Index out of range! level: 10, numberMission: 0"), 1);
}

TEST_F(Profile, EachDifficultyCountsItsOwnStoryWinsUpToOnePastTheLast) {
    profile().SetHardLevel(true);
    // Goes two wins beyond the 10 levels. At win 12 the plain getter stays at 10, while the real
    // one stops at 11, which records that the last level has been won.
    for (int win = 1; win <= GameData::kStoryLevels + 2; ++win) {
        profile().Increase_Unlock_Level_Story();
        EXPECT_EQ(profile().Get_Unlock_Level_Story(true), std::min(win, GameData::kStoryLevels)) << win;
        EXPECT_EQ(profile().Get_Unlock_Level_Story_Real(true), std::min(win, GameData::kStoryLevels + 1)) << win;
    }
    restart();
    EXPECT_EQ(profile().Get_Unlock_Level_Story_Real(true), GameData::kStoryLevels + 1);
    EXPECT_EQ(profile().Get_Unlock_Level_Story_Real(false), 0);
}

TEST_F(Profile, TheNextPerksNightIsNeverLowered) {
    profile().SetNightNext(5);
    profile().SetNightNext(3);
    EXPECT_EQ(profile().GetNightNext(), 5);
    profile().SetNightNext(7);
    EXPECT_EQ(profile().GetNightNext(), 7);
}

TEST_F(Profile, TheCollectorsTitleNeedsAllSixteenCharacters) {
    for (const Type_Character character : kAllCharacters) {
        // Asked before each purchase, so the last refusal comes with a single character missing.
        EXPECT_FALSE(has_title(Type_Condition_Title_User_Info::Own_All_Character)) << Enum_Name(character);
        DataSaved::Set_Skin_Character_Bought(character, true);
    }
    EXPECT_TRUE(has_title(Type_Condition_Title_User_Info::Own_All_Character));
}

TEST_F(Profile, AModesTitleComesWithItsLastLevel) {
    using enum Type_Condition_Title_User_Info;
    // Index 18 is the last level but one in both modes. The challenge mode is then finished first,
    // to show that it does not bring the other mode's title along.
    DataSaved::Set_Level_Complete(18);
    DataSaved::Set_Level_Complete_Mode_Challenge(18);
    EXPECT_FALSE(has_title(Complete_Challenge_Mode));
    DataSaved::Set_Level_Complete_Mode_Challenge(19);
    EXPECT_TRUE(has_title(Complete_Challenge_Mode));
    EXPECT_FALSE(has_title(Complete_Normal_Mode));
    DataSaved::Set_Level_Complete(19);
    EXPECT_TRUE(has_title(Complete_Normal_Mode));
}

TEST_F(Profile, ThePeacefulTitleNeedsAWinWithoutATurret) {
    using enum Type_Condition_Title_User_Info;
    EXPECT_FALSE(has_title(Win_By_Kill_All_The_Monster));
    profile().SetStatusWinLose(Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    EXPECT_TRUE(has_title(Win_By_Kill_All_The_Monster));
    // The win alone is not enough for this title: it also needs the flag that is set next.
    EXPECT_FALSE(has_title(Win_Without_Causing_Damage));
    profile().SetDameTaken(false);
    EXPECT_TRUE(has_title(Win_Without_Causing_Damage));
}

TEST_F(Profile, ALevelUnlocksItsAvatarAndAllBelow) {
    // The number passed is one above the level that counts, as the logged 12 shows.
    DataHomeGame::Instance->SetLevelIcon(13);
    EXPECT_EQ(logged(engine::LogLevel::Error, "SetLevelIcon : level = 12"), 1);
    const auto& avatars = content().avatars.GetListDataInfoUserIconUnlock();
    // The first two avatars are unlocked in a new profile, so they would say nothing about the
    // level. Those with another kind of condition must stay locked, whatever their level number
    // is.
    for (int row = 2; row < GameData::kIcons; ++row) {
        const bool earned =
            avatars[row].typeCondition == Type_Condition_Unlock_User_Info::LEVEL && avatars[row].levelCondition <= 12;
        EXPECT_EQ(profile().GetUnlockIconUnlock(row), earned) << row;
    }
}

}  // namespace
