/*
 * Checks the saved counters and choices from two sides: through the DataSaved calls that the game
 * uses, and through the rows that those calls leave in the preferences database. Where survival
 * matters, a test restarts the game before it reads, so that a value held only in memory would
 * show. The tests that plant odd rows stop the game, write to the file by SQL, start the game
 * again and then look at both the value read and the warning logged.
 */
#include "foundation/save/data_saved.h"

#include "engine/storage/preferences.h"
#include "foundation/my_extensions.h"
#include "foundation/root_manager.h"
#include "support/game_test.h"
#include "support/peak_memory.h"
#include "support/run_sql.h"

namespace {

using namespace std::chrono_literals;
using enum Type_Character;

// Ends each key as it stands in the database. The tests spell the keys out because saved values
// are found by them, so a changed spelling would lose what players have stored.
constexpr std::string_view kSuffix = "_none_org.nightlatch.game";

// The default of -1 tells a key that is not stored from one that holds 0.
int Stored(const std::string& key) {
    return app().preferences().get_int(key + std::string(kSuffix), -1);
}

class SavedState : public FoundationTest {
protected:
    // On the preferences, while the game is not running.
    std::string Run_Sql(const std::string& sql) { return ::Run_Sql(file("preferences.db"), sql); }
    // The value goes into the statement as it stands, so the caller passes an SQL literal: quotes
    // around a text, x'09' for a blob, or NULL.
    void Store_Sql(std::string_view key, std::string_view sql_value) {
        Run_Sql(fmt::format("INSERT OR REPLACE INTO preferences VALUES ('{}{}', {})", key, kSuffix, sql_value));
    }
    std::string Type_In_File(std::string_view key) {
        return Run_Sql(fmt::format("SELECT typeof(value) FROM preferences WHERE key = '{}{}'", key, kSuffix));
    }
};

TEST_F(SavedState, ANewInstallationGetsItsGiftsOnce) {
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 10);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Stun), 1);
    EXPECT_EQ(DataSaved::Get_Data_Common_Chest_Remaining(), 3);
    EXPECT_EQ(DataSaved::Get_Skin_Trying(), None);
    EXPECT_TRUE(DataSaved::Get_Skin_Boss_Bought(DataSaved::Get_Skin_Boss_Equipped()));
    EXPECT_EQ(DataSaved::Get_Random_Skin_Bought(), Student);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station), 1);

    // Spending the gift before the restart is what shows that it is given once, since a second
    // giving would bring the turret back.
    DataSaved::Decrease_Sum_Item_Shop_Turret(Type_Turret::Repair_Station, 1);
    DataSaved::Increase_Star_SKin_Character(1, Student, false);
    restart();
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station), 0);
    EXPECT_EQ(DataSaved::Get_Is_Show_Star_Lv_SKin(Student), 2);
}

TEST_F(SavedState, ValuesSurviveARestartUnderTheirKeys) {
    DataSaved::Set_Coin(7, false);
    DataSaved::Set_Is_Full_Time_KEY(true);
    DataSaved::Set_Card_Character(4, Zues, false);
    DataSaved::Set_Key_Card_Character(Type_Key_Chest_Rank::Rare_Key_Chest, 2);
    DataSaved::Set_Type_Character_Playing(Type_Player::Player_3, Witch, true);
    DataSaved::Set_Is_First_Time_Collect_Reward(Type_Mode_Gameplay::Story_Level, 3, true);
    // Completing level 0 stores two things: the mark of the level itself and 1 as the highest
    // level unlocked.
    DataSaved::Set_Level_Complete_Mode_Challenge(0);
    // The claim keeps its exact time, 25 * 3600 = 90000 seconds, while the date played is cut to
    // the start of its day, 24 * 3600 = 86400.
    DataSaved::Set_Last_Claim_Date(DateTime(25h));
    DataSaved::Set_Last_Date_Played(DateTime(25h));
    // None is no character that could own a skill, so this call must leave no row, which the table
    // below expects as -1.
    DataSaved::Set_Is_Unlock_Skill_2(None, true);
    restart();

    const std::pair<const char*, int> stored[] = {
        {"key_coin", 7},
        {"KEY_Is_Full_Time Key", 1},
        {"key_CardZues", 4},
        {"KEY_Chest_Currency_UnitRare_Key_Chest", 2},
        {"KEY_Type_Character_Playing_Player_3", 9},
        {"KEY_Is_First_Time_Collect_Reward_Story_Level_3", 1},
        {"KEY_LEVEL_COMPLETE_MODE_CHALLENGE_0", 1},
        {"Max_level_unlocked_Mode_Challenge", 1},
        {"KEY_Last_Claim_Date", 90000},
        {"KEY_Last_Date_Played", 86400},
        {"Key_Is_Old_Character_15", 1},
        {"KEY_Skin_Character_Bought_Student", 1},
        {"KEY_Is_Unlock_Skill_2_None", -1},
    };
    for (const auto& [key, value] : stored) EXPECT_EQ(Stored(key), value) << key;
}

TEST_F(SavedState, SpendingIsAlwaysAnnouncedAndGainsOnlyWhenAsked) {
    // Holds the balance at each announcement, read inside the handler, so the new value must be in
    // place before the signal is raised. The silent 20 and the gain of 0 add nothing, the gain of
    // 10 is heard as 30, and spending 50 is heard as 0 although no notice was asked for and only
    // 30 were there.
    std::vector<int> heard;
    saved_channels().m_Live_Data_Coin_Change.OnValueChanged.connect(
        app(), [&] { heard.push_back(DataSaved::Get_Sum_Coin()); });
    DataSaved::Increase_Coin(20, false);
    DataSaved::Increase_Coin(0, true);
    DataSaved::Increase_Coin(10, true);
    DataSaved::Decrease_Coin(50, false);
    EXPECT_THAT(heard, testing::ElementsAre(30, 0));
}

// Past the largest number a sum would turn into a debt.
TEST_F(SavedState, GainsStopAtTheLargestNumber) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // One below the limit, so the gain of 5 has to be cut to 1.
    DataSaved::Set_Coin(kMost - 1, false);
    DataSaved::Increase_Coin(5, true);
    DataSaved::Set_Money(kMost, false);
    DataSaved::Increase_Money(1, false);
    DataSaved::Set_Key_Card_Character(Type_Key_Chest_Rank::Rare_Key_Chest, kMost);
    DataSaved::Increase_Sum_Key_Card_Character(Type_Key_Chest_Rank::Rare_Key_Chest, 1);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), kMost);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), kMost);
    EXPECT_EQ(DataSaved::Get_Sum_Key_Card_Character(Type_Key_Chest_Rank::Rare_Key_Chest), kMost);
}

TEST_F(SavedState, OnlyForcedEnergyPassesTheMaximum) {
    // From the 10 of a new installation this leaves 8 and stamps the time from which energy is
    // counted. The later gain of 5 would make 13 and is cut to 10. The forced 2 makes 12, and an
    // ordinary gain then neither adds to the surplus nor cuts it back to 10.
    DataSaved::Decrease_Energy(2, false);
    EXPECT_FALSE(DataSaved::Get_Is_Full_Energy());
    EXPECT_EQ(DataSaved::Get_Last_Time_Claim_Energy(), now);
    DataSaved::Increase_Energy(5, false);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 10);
    EXPECT_TRUE(DataSaved::Get_Is_Full_Energy());
    DataSaved::Force_Increase_Energy(2, false);
    DataSaved::Increase_Energy(5, false);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 12);
}

TEST_F(SavedState, ProgressNeverFallsNorPassesTheLastLevel) {
    // Completing index 19 stores 20, one past the last level, and the getters bring that back to
    // 19. The later 3 must not lower it, and the other mode keeps its own progress at 0.
    DataSaved::Set_Level_Complete(19);
    DataSaved::Set_Level_Complete(3);
    DataSaved::Set_Current_Loading_Level(25);
    EXPECT_EQ(Stored("Max_level_unlocked"), 20);
    EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index(), 19);
    EXPECT_EQ(DataSaved::Get_Level_Night_Story_Quest(), 19);
    EXPECT_EQ(DataSaved::Get_Current_Loading_Level(), 19);
    EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index_Mode_Challenge(), 0);
}

TEST_F(SavedState, TheCardTotalFollowsTheLastGain) {
    // The total is the balance after a gain, not the sum of all gains: 10 is noted, spending 4
    // leaves it alone, and the gain of 3 on the remaining 6 makes it 9, not 13.
    DataSaved::Increase_Card_Character(10, Student, false);
    DataSaved::Decrease_Card_Character(4, Student, false);
    EXPECT_EQ(DataSaved::Get_Sum_Card_Character_Total(Student), 10);
    DataSaved::Increase_Card_Character(3, Student, false);
    EXPECT_EQ(DataSaved::Get_Sum_Card_Character_Total(Student), 9);
}

TEST_F(SavedState, AShortOrEmptyTrialListIsHarmless) {
    DataSaved::Set_Try_Skin_Character_Array("0|1");
    EXPECT_TRUE(DataSaved::Get_Is_Ready_Try_Skin_Character(Manager));
    DataSaved::Set_Try_Skin_Character_Array("");
    // The empty text has no entry that the 1 could be added to, so the call must leave the
    // character as not ready instead of reaching past the list.
    DataSaved::Add_Try_Skin_Character_Array(Manager, 1);
    EXPECT_FALSE(DataSaved::Get_Is_Ready_Try_Skin_Character(Manager));
}

TEST_F(SavedState, ATrialShowsAsSelectedOnlyOnTheEquippedCharacter) {
    DataSaved::Set_Try_Skin_Character_Array("0|1");
    DataSaved::Set_Skin_Character_Equipped(Miner);
    EXPECT_EQ(DataSaved::Get_Status_Try_Skin_Character(Student), Status_Item_Shop_Character::Normal);
    EXPECT_EQ(DataSaved::Get_Status_Try_Skin_Character(Miner), Status_Item_Shop_Character::Selected);
    EXPECT_EQ(DataSaved::Get_Status_Try_Skin_Character(Manager), Status_Item_Shop_Character::Bought);
}

TEST_F(SavedState, TheChestTutorialLeavesItsFirstStageOnlyForTheSecond) {
    // Each row gives the stage to start from, the stage asked for and the one stored. The row that
    // ends on stage 1 has to come last: from there the reset to 0 at the top of the loop would
    // store 2, as the second row shows.
    for (const auto& [stage, asked, stored] : {std::tuple{1, 5, 2}, {1, 0, 2}, {3, 5, 5}, {0, 1, 1}}) {
        DataSaved::Set_Condition_Show_Tut_Chest(0);
        DataSaved::Set_Condition_Show_Tut_Chest(stage);
        DataSaved::Set_Condition_Show_Tut_Chest(asked);
        EXPECT_EQ(DataSaved::Get_Condition_Show_Tut_Chest(), stored) << stage << " then " << asked;
    }
}

// A number held as text or as a whole real is read as that number; anything else that no int can hold is read as the
// default. Each is told once, by the file and the key, and nothing is written back until the game sets it.
TEST_F(SavedState, AValueOfAnotherTypeOrRangeIsToldOnceAndNeverReadWrapped) {
    // The wide numbers lie just outside the int range, such as 2147483648, which a plain cast
    // would turn into a negative number. Values that are no int are reduced to one by their
    // lambda, so that a single table serves them all.
    const struct {
        const char* key;
        const char* sql;
        int (*read)();
        int expected;
    } cases[] = {
        {"key_coin", "'10'", [] { return DataSaved::Get_Sum_Coin(); }, 10},
        {"key_Money", "140.0", [] { return DataSaved::Get_Sum_Money(); }, 140},
        {"Max_level_unlocked", "'1'", [] { return DataSaved::Get_Max_Level_Unlocked_Index(); }, 1},
        {"key_Energy", "NULL", [] { return DataSaved::Get_Sum_Energy(); }, 10},
        {"KEY_Count_Open_UI_Home", "2147483648", [] { return DataSaved::Get_Count_Open_UI_Home(); }, 0},
        {"KEY_Sum_Played", "9223372036854775807", [] { return DataSaved::Get_Sum_Played(); }, 0},
        {"KEY_Total_Day_Played", "-2147483649", [] { return DataSaved::Get_Total_Day_Played(); }, 0},
        {"KEY_Data_Common_Chest_Remaining", "2.5", [] { return DataSaved::Get_Data_Common_Chest_Remaining(); }, 3},
        {"KEY_Skin_Trying", "x'09'", [] { return static_cast<int>(DataSaved::Get_Skin_Trying()); }, 9999},
        {"KEY_Index_Claimed_Daily_Gift", "'2 days'", [] { return DataSaved::Get_Index_Claimed_Daily_Gift(); }, 0},
        {"KEY_Last_Claim_Date", "'yesterday'",
         [] { return static_cast<int>(DataSaved::Get_Last_Claim_Date() == MyExtensions::Today()); }, 1},
        {"Current_Language", "7", [] { return static_cast<int>(DataSaved::Get_Current_Language() == "English"); }, 1},
    };
    quit();
    for (const auto& row : cases) Store_Sql(row.key, row.sql);
    start();
    // Each value is read twice while one warning is expected, so a warning repeated at every read
    // would fail here.
    for (const auto& row : cases) {
        EXPECT_EQ(row.read(), row.expected) << row.key;
        EXPECT_EQ(row.read(), row.expected) << row.key;
        EXPECT_EQ(logged(engine::LogLevel::Warning, fmt::format("preferences.db: {}{} ", row.key, kSuffix)), 1)
            << row.key;
    }
    // Adds to the 10 that was stored as text. Setting the value is what turns its row into an
    // integer.
    DataSaved::Increase_Coin(5, false);
    restart();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 15);
    quit();
    EXPECT_EQ(Type_In_File("key_coin"), "integer");
    EXPECT_EQ(Type_In_File("KEY_Sum_Played"), "integer");
    // Nothing has set the energy, so its row still holds the NULL: reading the default does not
    // write it back.
    EXPECT_EQ(Type_In_File("key_Energy"), "null");
    start();
}

// Only a copy of the profile may be as long as a profile. The longer text makes a file that is read a key at a time.
TEST_F(SavedState, ATextLongerThanAnyTheGameWritesIsRefusedByItsKey) {
    // The zero blob gives one '00' for each pair and each becomes '1|', so the texts are 1 MiB and
    // 5 MiB long. Read as a list, they would make characters ready, which the loop below rules
    // out.
    for (const int pairs : {1 << 19, 5 << 19}) {
        quit();
        Store_Sql("KEY_Try_Skin_Character_Array_By_String",
                  fmt::format("replace(hex(zeroblob({})), '00', '1|')", pairs));
        start();
        for (const Type_Character character : kAllCharacters) {
            EXPECT_FALSE(DataSaved::Get_Is_Ready_Try_Skin_Character(character)) << Enum_Name(character);
        }
        EXPECT_EQ(DataSaved::Get_Try_Skin_Character_Array(), RootManager::Get_Default_Data_Try_Skin());
        EXPECT_EQ(
            logged(engine::LogLevel::Warning,
                   "KEY_Try_Skin_Character_Array_By_String_none_org.nightlatch.game is longer than the 1024 bytes"),
            1)
            << pairs;
    }
}

// What the game never reads is left in the file, and costs no memory.
TEST_F(SavedState, RowsThatTheGameNeverWroteCostNothingToKeep) {
    constexpr int kForeignRows = 250'000;
    constexpr double kMostMebibytes = 8;  // holding them took 16
    DataSaved::Set_Coin(7, false);
    quit();
    Run_Sql(
        fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) "
                    "INSERT INTO preferences SELECT 'foreign ' || i, i FROM n",
                    kForeignRows));
    // Taken before the start, so that the peak covers the loading of the preferences.
    const Peak_Memory memory;
    start();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 7);
    EXPECT_LT(memory.Mebibytes_Above_Start(), kMostMebibytes);
    quit();
    // Counted after the game has quit, to show that its saving keeps the rows it did not load.
    EXPECT_EQ(Run_Sql("SELECT count(*) FROM preferences WHERE key LIKE 'foreign %'"), std::to_string(kForeignRows));
    start();
}

}  // namespace
