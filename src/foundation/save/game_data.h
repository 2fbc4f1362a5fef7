// The player's profile: name, avatars and titles, experience, story progress and a few notices. A default-made one is
// a new profile.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/data/match_types.h"
#include "foundation/save/serializable_dictionary.h"

// The missions of one story level.
struct KeyValuePair {
    static constexpr int kMissions = 3;
    using Flags = std::array<bool, kMissions>;
    using Ids = std::array<int, kMissions>;

    int key = 0;  // the level
    Flags value{};
    Ids mission{};

    bool operator==(const KeyValuePair&) const = default;
};

struct GameData {
    static constexpr int kIcons = 37;
    static constexpr int kTitles = 16;
    static constexpr int kStoryLevels = 10;
    static constexpr int kLargeMonsters = 6;
    static constexpr int kStoryWinsCounted = kStoryLevels + 1;  // one past the last level, once it is won
    static constexpr int kFirstXp = 100;                        // the experience at which level 1 begins
    static constexpr int kLongestName = 12;  // characters: so many of the widest letter still fit on the hub
    using Mission_List = std::array<KeyValuePair, kStoryLevels>;

    GameData();

    std::string To_Json() const;
    // What the text lacks keeps its new-profile value, and what the game could not have written is read as a value it
    // could: each such change is added to `changes`, naming the member. Throws, naming the member too, when the text is
    // not JSON, a member is of the wrong kind, or a number is not a whole one of 32 bits.
    static GameData From_Json(std::string_view text, std::vector<std::string>* changes = nullptr);
    // The longest encrypted file that a profile within the bounds can make.
    static std::size_t Longest_File();
    // The encrypted file, of which no more is read than the longest profile's and one byte.
    static GameData From_File(const std::filesystem::path& file, std::vector<std::string>* changes = nullptr);

    bool operator==(const GameData&) const = default;

    std::string stringNameUser = "User";
    std::array<bool, kIcons> checkUnlockIcon{true, true};
    std::array<bool, kTitles> checkUnlockTitle{true};
    int xpUser = kFirstXp;
    int xpRewardInGame = 0;  // won in the last match and not yet credited
    int curUnlockIcon = 0;
    int curUnlockTitle = 0;
    std::vector<int> titleNew;
    std::vector<int> avatarNew;
    int bossKilled = 0;
    int characterUnlock = 1;  // counts ownership writes, not characters
    int bossTypeNumber = 0;   // how many of typeBoss are set
    Pendrulo::SerializableDictionary<Type_Character, bool> skill2OfCharacterUnlock;
    bool isHard = false;
    int levelIndexStory = 0;
    int levelUnlockStory = 0;
    int levelIndexStoryHard = 0;
    int levelUnlockStoryHard = 0;
    bool isDameTaken = true;  // the player built a basic turret in the last match
    Mission_List listLevelCompleteMission;
    Mission_List listLevelCompleteMissionHard;
    Mission_List listLevelClaimMission;
    Mission_List listLevelClaimMissionHard;
    Pendrulo::SerializableDictionary<int, bool> isSelectLevelNotiMission;
    std::array<bool, kLargeMonsters> typeBoss{};  // killed at least once
    Status_Win_Lose statusWinLoseTitle = Status_Win_Lose::Player_Mode_Lose;
    bool TutDoorContinue = false;
    bool isTutItemHome = false;
    int gemNext = 50;  // what the next perks need: gems, blood and night
    int moneytNext = 10;
    int nightUnlock = 0;
    int indexNotiStoryClaim = 0;  // missions completed but not claimed
    Pendrulo::SerializableDictionary<Type_Character, int> cardNoti;
    int monneyNextUpdate = 50;  // blood for the next character upgrade
    Type_Character tryCharacter = Type_Character::None;
};
