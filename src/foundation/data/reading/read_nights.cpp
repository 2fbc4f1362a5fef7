/*
 * Reads the levels of the main, challenge and story modes, then the story's missions and dialogue
 * and the texts shown in a match. The three level readers share Read_Level and add the rules of
 * their own mode, so that a level that could not be played or finished is caught while loading.
 * Read_Story_Levels has to run before Read_Story_Dialogue, which looks up the level that a
 * dialogue belongs to. Entries are appended in table order, and several lists are matched by
 * index.
 */
#include <fmt/format.h>

#include <set>
#include <span>

#include "foundation/data/reading/table_readers.h"

namespace {

constexpr int kNights = 20;
constexpr int kStoryLevels = 10;
constexpr int kMostPlayers = kAllPlayerSlots.size();
constexpr int kMostStoryPlayers = 4;

// The story missions by number, as the match understands them.
constexpr int kStoryMissions = 17;
constexpr int kMissionsPerLevel = 3;
constexpr int kWinMission = 1;
// Belongs to the kill family below as well, and needs two spawns in the level on top of that.
constexpr int kKillTwoMission = 13;
// The four families leave out missions 1, 10 and 11. Mission 1 is the win, and Read_Level_Missions
// refuses the other two because they count towards no family.
constexpr int kTurretMissions[] = {3, 5, 8};
constexpr int kDoorMissions[] = {2, 4, 6, 14};
constexpr int kBedMissions[] = {7, 15};
constexpr int kKillMissions[] = {9, 12, 13, 16, 17};
constexpr std::pair<int, Type_Player> kMissionTargets[] = {{12, Type_Player::Bugbear_Butler_Mini_Boss},
                                                           {16, Type_Player::Crazy_Bugbear_Mini_Boss},
                                                           {17, Type_Player::Boss_Dracula}};

bool Has_Monster(const Data_Info_Level& level, Type_Player type) {
    return std::ranges::count(level.m_All_Boss, type, &Model_Info_Level_Boss::type_Boss) > 0;
}

// Needs m_Time_Complete to be set, as spawn times are compared with it.
void Read_Level_Monsters(const Table_Node& list, Data_Info_Level& level) {
    for (const auto& [type, times] : list.Members<Type_Player>()) {
        times.Require(Is_Monster(type) && type != Type_Player::Bat_Summoned_Boss_Of_Dracula,
                      "must be a monster that can come by itself");
        const std::vector<Table_Node> spawns = times.Rows();
        // A kind's number of monsters is the number of its spawn times: two times give one entry
        // with a count of 2. The times themselves go into one list shared by the kinds, without a
        // note of which kind they belong to.
        level.m_All_Boss.push_back({type, static_cast<int>(spawns.size())});
        for (const Table_Node& spawn : spawns) {
            const Model_Time& time = level.m_Time_Spawner_Boss.emplace_back(spawn.As<Model_Time>());
            // A spawn at the very second the night ends is refused too.
            spawn.Require(time.Total_Seconds() < level.m_Time_Complete.Total_Seconds(),
                          "must be before the night ends");
        }
    }
    // The size counts kinds and not monsters, so Dracula with three spawn times and no other kind
    // still fails.
    list.Require(level.m_All_Boss.size() > 1 || !Has_Monster(level, Type_Player::Boss_Dracula),
                 "needs a kind besides Dracula, whose place the player takes in the monster mode");
}

// The order of reading matters: the length comes before the monsters, whose times are checked
// against it, and the monsters come before the shown one, which must be among them.
Data_Info_Level Read_Level(const Table_Node& row, int most_Players) {
    Data_Info_Level level;
    row["name"].Read(level.m_Name_Level);
    row["map"].Read(level.m_Type_Map);
    row["length"].Read(level.m_Time_Complete);
    row["difficulty"].Read(level.m_Level_Boss);
    row["start_level"].Read(level.m_Level_Start);
    Read_Level_Monsters(row["monsters"], level);
    row["shown"].Read(level.m_Showdow_Boss);
    row["shown"].Require(Has_Monster(level, level.m_Showdow_Boss), "must be one of the night's monsters");
    for (const auto& [strength, amount] : row["players"].Members<Type_Level>()) {
        level.m_All_Player.push_back({strength, amount.Positive<int>()});
    }
    row["players"].Require(level.Get_Count_Player() <= most_Players, fmt::format("at most {} can play", most_Players));
    return level;
}

// Counts the different spawn seconds after the start. Spawns at 0:00, 0:30, 0:30 and 1:00 leave 30
// and 60 in the set, which makes 2 waves. Erasing 0 does nothing if no monster spawns at the
// start.
int Wave_Count(const Data_Info_Level& level) {
    std::set<int> seconds;
    for (const Model_Time& time : level.m_Time_Spawner_Boss) seconds.insert(time.Total_Seconds());
    seconds.erase(0);
    return static_cast<int>(seconds.size());
}

// Accepts the win followed by two missions from different families, one of them a kill mission.
// For example 1, 3, 12 has one turret and one kill mission, which adds up to the 2 required, and
// then needs the target of mission 12 in the level.
std::vector<int> Read_Level_Missions(const Table_Node& list, const Data_Info_Level& level) {
    std::vector<int> missions;
    for (const Table_Node& mission : list.Rows(kMissionsPerLevel)) missions.push_back(mission.As<int>());
    const auto count = [&](std::span<const int> family) {
        return std::ranges::count_if(missions, [&](int mission) { return Contains(family, mission); });
    };
    const auto upgrades = {count(kTurretMissions), count(kDoorMissions), count(kBedMissions)};

    list.Require(missions.front() == kWinMission, "the first must be 1, the win");
    // Two missions of one family are refused: 1, 9, 12 fails with two kill missions.
    list.Require(std::ranges::max(upgrades) <= 1 && count(kKillMissions) <= 1,
                 "only the first turret, door, bed or kill mission of a level is tracked");
    list.Require(count(kKillMissions) > 0, "needs a kill mission, or any kill completes the second mission");
    // Catches missions outside the families. With 1, 10, 9 the sum is 1 and not 2, and a second
    // win would fail the same way.
    list.Require(Sum_Of(upgrades, std::identity()) + count(kKillMissions) == kMissionsPerLevel - 1,
                 "after the win, only turret, door, bed and kill missions can be earned");
    // This counts spawn times, so a single kind that comes twice is enough.
    list.Require(!Contains(missions, kKillTwoMission) || level.m_Time_Spawner_Boss.size() >= 2,
                 "mission 13 needs two monsters in the level");
    for (const auto& [mission, target] : kMissionTargets) {
        list.Require(!Contains(missions, mission) || Has_Monster(level, target),
                     fmt::format("mission {} needs {} in the level", mission, Enum_Name(target)));
    }
    return missions;
}

// Counts the bytes that start a character, since in UTF-8 the following bytes have the form
// 10xxxxxx. An "é" stored as two bytes counts once, so accented text is not measured as longer
// than it looks.
int Character_Count(std::string_view utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// The player's steering comes back only if the computer players tried to leave while the first line was being typed.
void Check_Opening_Line(const Table_Node& row, const DataStory& story, const Data_Info_Level& level) {
    // The shorter of the two translations has to reach this length. The checks look at the first
    // entry of the story's lists, so its lines must have been read before.
    constexpr int kShortestOpening = 25;
    row.Require(level.Get_Count_Player() > 1, "an opening dialogue needs a computer player in the level");
    row.Require(story.conditionStoryDialogues.front() != ConditionStoryDialogue::SLEEP_WAIT_30S,
                "the opening line cannot wait");
    row.Require(
        std::min(Character_Count(story.storyEN.front()), Character_Count(story.storyVN.front())) >= kShortestOpening,
        "the opening line must have 25 characters or more in both languages");
}

}  // namespace

void Read_Main_Levels(const Table_Node& file, Content& content) {
    std::vector<Data_Info_Level>& levels = content.main_Levels.m_All_Level;
    const std::vector<Table_Node> rows = file["levels"].Rows(kNights);
    for (const Table_Node& row : rows) levels.push_back(Read_Level(row, kMostPlayers));
    // Checked after the loop, when the first level has been built and its players can be counted.
    rows.front().Require(levels.front().Get_Count_Player() > 1, "the tutorial's monster needs a second room to go to");
}

void Read_Challenge_Levels(const Table_Node& file, Content& content) {
    for (const Table_Node& row : file["levels"].Rows(kNights)) {
        Data_Info_Level& level = content.challenge_Levels.m_All_Level.emplace_back(Read_Level(row, kMostPlayers));
        row["survivors"].Read(level.m_Fake_Number);
        // A spawn at 0:00 is no wave of its own, so 0:00 and 1:00 are not enough, while 1:00 and
        // 2:00 are.
        row["monsters"].Require(Wave_Count(level) >= 2, "needs two or more different spawn times after 0:00");
    }
}

void Read_Story_Levels(const Table_Node& file, Content& content) {
    for (const Table_Node& row : file["levels"].Rows(kStoryLevels)) {
        const Data_Info_Level& level =
            content.story_Levels.m_All_Level.emplace_back(Read_Level(row, kMostStoryPlayers));
        // Appended in the same turn as the level, so missions and story levels share an index.
        content.level_Missions.levelMission.push_back({Read_Level_Missions(row["missions"], level)});
    }
}

void Read_Story_Missions(const Table_Node& file, Content& content) {
    std::vector<Data_Item_Story_Mission>& missions = content.story_Missions.m_Data_Each_Charater_Chest;
    for (const Table_Node& row : file["missions"].Rows(kStoryMissions)) {
        Data_Item_Story_Mission& mission = missions.emplace_back();
        // The new entry is already counted, so the first row is compared with 1 and the third with
        // 3. A gap, a repeat or a swapped row is noticed at once.
        row.Require(row["number"].As<int>() == std::ssize(missions), "the numbers must count up from 1");
        row["type"].Read(mission.type_Story_Mission);
        row["text"].Read(mission.desEn, mission.desVn);
    }
}

void Read_Story_Dialogue(const Table_Node& file, Content& content) {
    constexpr int kFirstLevelCuedByDeaths = 9;
    for (const Table_Node& row : file["stories"].Rows()) {
        const int level = row["level"].Positive<int>();
        row.Require(level <= kStoryLevels, "there is no such story level");
        // Must come before the new story is added, or the search could find the level's own entry.
        row.Require(!content.story_Dialogue.Get_Has_Dialogue(level), "this level already has a dialogue");

        DataStory& story = content.story_Dialogue.dataStories.emplace_back();
        story.levelAppear = level;
        for (const Table_Node& line : row["lines"].Rows()) {
            // Each line adds one entry to the English, Vietnamese, condition and speaker lists, so
            // index n means the same line in all four.
            line["text"].Read(story.storyEN.emplace_back(), story.storyVN.emplace_back());
            line["when"].Read(story.conditionStoryDialogues.emplace_back());
            line["speaker"].Read(story.spritesCharacter.emplace_back());
        }
        // Levels 9 and 10 skip the checks below, so their opening may be short and their lines may
        // wait.
        if (level < 1 || level >= kFirstLevelCuedByDeaths) continue;
        // The table numbers levels from 1, and taking 1 away turns level 1 into index 0.
        Check_Opening_Line(row, story, content.story_Levels.Get_Data_Info_Level(level - 1));
        const auto waits = std::ranges::count(story.conditionStoryDialogues, ConditionStoryDialogue::SLEEP_WAIT_30S);
        // Level 1 may have one waiting line, which cannot be the opening because that was refused
        // above. Levels 2 to 8 may have none.
        row.Require(waits <= (level == 1 ? 1 : 0), "nothing would cue a line that waits here");
    }
}

void Read_Match_Texts(const Table_Node& file, Content& content) {
    for (const auto& [type, row] :
         file["alerts"].Rows_By<Type_Alert::Vampire_Go_Hunt, Type_Alert::Vampire_Use_Skill_P>()) {
        row.Read(content.alerts.m_All_Des_Alert.emplace_back());
    }
    for (const auto& [type, row] :
         file["banners"].Rows_By<Type_Alert_Boss::Monster_Is_Stronger, Type_Alert_Boss::Monster_Crazy>()) {
        // Text and sprite are appended together, so a banner has the same index in both lists.
        row["text"].Read(content.alerts.m_Data_Alerts.emplace_back());
        row["sprite"].Read(content.alerts.m_Data_Icon_Alert.emplace_back());
    }
    for (const auto& [type, row] :
         file["tutorial"].Rows_By<Type_Mission_Tut::Mission_1, Type_Mission_Tut::Mission_7>()) {
        row.Read(content.tutorial_Missions.m_All_Des_Missions.emplace_back());
    }
}
