/*
 * Holds the player's profile in memory, loads it on creation and saves it as a whole. Each save
 * exists twice: as JSON text in the preferences, whose key also serves as the marker of a valid
 * profile, and as an encrypted file beside it. Read_File settles which of the two to use, and
 * ReadData starts a new profile when neither will do. The story methods reach their data through
 * Story_Track, so both difficulties run the same code. AddLevelMission has to fill in the mission
 * ids before a search by id can find them.
 */
#include "foundation/save/database.h"

#include "engine/core/printable.h"
#include "engine/storage/files.h"
#include "engine/storage/json_bounds.h"
#include "engine/storage/preferences.h"
#include "foundation/data/content.h"
#include "foundation/save/encryption_utility.h"
#include "foundation/save/saved_channels.h"
#include "foundation/save/util_game.h"

namespace {

constexpr int kNoMission = 1;

// The half of the profile that belongs to one story difficulty.
auto Story_Track(auto& profile, bool isHard) {
    struct Track {
        // The doubled parentheses make each member a reference into the profile, so writing
        // through a Track changes the profile itself, and a const profile gives read-only members.
        // A Track must not outlive the profile it came from.
        decltype((profile.levelIndexStory)) level, levels_Won;
        decltype((profile.listLevelCompleteMission)) completed, claimed;
    };
    return isHard ? Track{profile.levelIndexStoryHard, profile.levelUnlockStoryHard,
                          profile.listLevelCompleteMissionHard, profile.listLevelClaimMissionHard}
                  : Track{profile.levelIndexStory, profile.levelUnlockStory, profile.listLevelCompleteMission,
                          profile.listLevelClaimMission};
}

bool Is_Mission(int numberMission) {
    return numberMission >= 0 && numberMission < KeyValuePair::kMissions;
}

}  // namespace

void Database::on_create() {
    // A second Database removes its own object and leaves the first one, with its loaded profile,
    // in place.
    if (instance) return object().destroy();
    instance = this;
    object().keep_across_scenes();
    filePath = app().config().data_dir / kFileName;
    ReadData();
}

// Stops the run when the system refuses access to the profile or its staged copy. Without this,
// ReadData would treat such a file like a damaged one, try to move it aside and start a new
// profile.
void Database::Require_Readable_Files(const std::filesystem::path& data_dir) {
    const std::filesystem::path file = data_dir / kFileName;
    for (const std::filesystem::path& stored : {engine::staged_path(file), file}) {
        if (!engine::is_taken(stored)) continue;
        try {
            // The text is thrown away; only whether it can be read matters here.
            engine::read_file(stored, GameData::Longest_File());
        } catch (const std::system_error& failure) {
            // Whatever else is wrong with it is the file's own, and ReadData sets it aside.
            if (engine::refused_by_system(failure)) {
                throw engine::FatalError(engine::printable(fmt::format("cannot read the profile {}", failure.what())));
            }
        }
    }
}

void Database::ReadData() {
    try {
        // False means that there is no file, while a failure throws. Both lead to a new profile,
        // but only the failure sets the old file aside.
        if (Read_File()) return;
    } catch (const std::exception& failure) {
        // A file-system error names the file itself; any other failure is followed by the file's path.
        const bool names_File = dynamic_cast<const engine::FileError*>(&failure) != nullptr;
        engine::log::warn("Failed to load JSON: {}{}", engine::printable(failure.what()),
                          names_File ? "" : fmt::format(" ({})", filePath.string()));
        // Moved aside, not deleted, so that a profile damaged on disk is never lost for good.
        try {
            // A failure to move the file is only logged, so the new profile below is still set up.
            if (engine::is_taken(filePath))
                engine::log::warn("The profile is kept as {}", engine::move_aside(filePath).string());
        } catch (const std::exception& stays) {
            engine::log::warn("The profile cannot be set aside: {}", stays.what());
        }
    }
    // Reset first and named second, because the reset would wipe the name.
    database = {};
    SetNameUser(GetRandomUmbrithName());
}

bool Database::Read_File() {
    engine::Preferences& store = app().preferences();
    const bool has_Marker = store.has(UtilGame::KEY_DATABASE);
    std::vector<std::string> changes;
    const std::string committed =
        has_Marker ? store.get_string(UtilGame::KEY_DATABASE, {}, engine::JsonBounds{}.largest_bytes) : std::string();
    // With a marker, the file is read once it has been recovered, or else the stored text is used.
    // Without a marker, the file is accepted only if the preferences were damaged.
    if (has_Marker && !store.recover_companion(filePath, EncryptionUtility::Encrypt(committed))) {
        // The staged save, which cannot be put in place yet, holds this text.
        database = GameData::From_Json(committed, &changes);
    } else {
        if (!engine::is_taken(filePath)) return false;
        // Without its marker a profile belongs to another installation, unless damage took the marker.
        if (!has_Marker && !store.was_damaged()) throw std::runtime_error("the profile is a stray");
        database = GameData::From_File(filePath, &changes);
    }
    if (!changes.empty()) {
        engine::log::warn("{} holds what the game never writes, and is read as: {}", filePath.string(),
                          fmt::join(changes, "; "));
    }
    // Writes the missing marker at once, so that the next start does not take this profile for a
    // stray.
    if (!has_Marker) SaveData();
    return true;
}

void Database::SaveData() {
    std::string json = database.To_Json();
    // File and marker must come from the same text, because Read_File encrypts the stored text
    // again to recover the file. The move into the preferences comes last, since json cannot be
    // relied on after it.
    app().preferences().set_companion(filePath, EncryptionUtility::Encrypt(json));
    app().preferences().set_string(UtilGame::KEY_DATABASE, std::move(json));
    engine::log::error("{}", kSavedLine);
}

std::string Database::GetRandomUmbrithName() {
    // A missing list gives an empty name, and an empty list gives the name that a new GameData
    // starts with.
    const std::optional<std::vector<std::string>>& umbrith_names = content().player_Names;
    if (!umbrith_names) {
        engine::log::error("Cannot find umbrith_names.json in Resources folder.");
        return {};
    }
    if (!umbrith_names->empty()) return engine::random().pick(*umbrith_names);
    engine::log::warn("No umbrith names found in JSON.");
    return GameData{}.stringNameUser;
}

// The inverse of XPLevelUpgrade.
int Database::ConfigXpToLevel() const {
    // Below the first threshold the level is 0. Past this line the number under the root is at
    // least 15625.
    if (database.xpUser < GameData::kFirstXp) return 0;
    // Solves the quadratic of XPLevelUpgrade for the level, then adds 1. At kFirstXp the root is
    // 125, which gives level 1; with 150 more it is 175, which gives level 2.
    return engine::to_int((std::sqrt(100.0 * (database.xpUser - GameData::kFirstXp) + 15625) - 125) / 50) + 1;
}

int Database::XPLevelUpgrade(int level) {
    // The experience at which this level ends and the next begins: kFirstXp plus 150 for level 1,
    // 350 for level 2 and 600 for level 3, so each step is 50 longer than the last.
    return engine::to_int(25.0 * level * level + 125.0 * level + GameData::kFirstXp);
}

void Database::SetXp(int value, bool isNotify) {
    database.xpUser = value;
    if (isNotify) Notify_Data_XP_Change();
}

// Saved at once with the reward it credits cleared, so that a quit before the notice neither loses the experience nor
// leaves the reward to be credited again by the next night's result.
void Database::IncreaseXpUser(int number, bool isNotify) {
    if (number <= 0) return;
    // The sum stops at the largest value instead of wrapping round to a negative one.
    SetXp(engine::saturating_add(database.xpUser, number), isNotify);
    SetXpRewardInGame(0);
    if (isNotify) Notify_Data_XP_Change();
}

void Database::Notify_Data_XP_Change() {
    saved_channels().m_Live_Data_XP_Change.Set_Value(true);
    SetXpRewardInGame(0);
}

void Database::SetBossTypeUnlock(Type_Player killed) {
    if (Is_Monster(killed) && Monster_Index(killed) < GameData::kLargeMonsters) {
        database.typeBoss[Monster_Index(killed)] = true;
    }
    // Counted afresh from the flags, so killing the same kind twice does not raise it.
    Store(database.bossTypeNumber, static_cast<int>(std::ranges::count(database.typeBoss, true)));
}

int Database::Get_Current_Loading_Level_Story(bool isHard) const {
    return Story_Track(database, isHard).level;
}

void Database::Set_Current_Loading_Level_Story(int index, bool isHard) {
    Store(Story_Track(database, isHard).level, index);
}

void Database::Increase_Level_Story() {
    // Capped before the addition, so the index stops one past kStoryLevels: with 30 levels it
    // would stay at 31. Only the normal difficulty moves on here.
    Store(database.levelIndexStory, std::min(database.levelIndexStory, GameData::kStoryLevels) + 1);
}

int Database::Get_Unlock_Level_Story(bool isHard) const {
    return std::min(Story_Track(database, isHard).levels_Won, GameData::kStoryLevels);
}

int Database::Get_Unlock_Level_Story_Real(bool isHard) const {
    return std::min(Story_Track(database, isHard).levels_Won, GameData::kStoryWinsCounted);
}

void Database::Increase_Unlock_Level_Story() {
    // Adds to the capped count of the difficulty being played, so repeated wins cannot push the
    // stored number beyond kStoryLevels plus one.
    Store(Story_Track(database, database.isHard).levels_Won, Get_Unlock_Level_Story(database.isHard) + 1);
}

void Database::AddLevelMission() {
    // A first id other than 0 shows that the ids were filled in earlier, so they are copied from
    // the content only once for a profile.
    if (database.listLevelCompleteMission[0].mission[0] != 0) return;
    for (int level = 0; level < GameData::kStoryLevels; ++level) {
        const std::vector<int>& row = content().level_Missions.Get_Data_Level_Mission(level);
        const KeyValuePair::Ids ids{row.at(0), row.at(1), row.at(2)};
        for (const bool isHard : {false, true}) {
            const auto track = Story_Track(database, isHard);
            // Both lists get the same ids in the same order, so one position means the same
            // mission in each.
            track.completed[level].mission = track.claimed[level].mission = ids;
        }
    }
    SaveData();
}

KeyValuePair::Ids Database::ListMissionPass(int level, bool isHard) const {
    return Story_Track(database, isHard).completed.at(level).mission;
}

KeyValuePair::Flags Database::Get_Data_Mission_Complete(int level, bool isHard) const {
    return Story_Track(database, isHard).completed.at(level).value;
}

KeyValuePair::Flags Database::Get_Data_Mission_Claiim(int level, bool isHard) const {
    return Story_Track(database, isHard).claimed.at(level).value;
}

// Turns a mission's id into its position: with ids 4, 7 and 9, id 9 gives 2.
int Database::CheckIndexMissionPass(int level, int mission_Id, bool isHard) const {
    const KeyValuePair::Ids ids = ListMissionPass(level, isHard);
    const auto found = std::ranges::find(ids, mission_Id);
    return found != ids.end() ? static_cast<int>(found - ids.begin()) : kNoMission;
}

// The opposite way, from position to id: with the same ids, position 2 gives 9.
int Database::CheckIndexMissionClaimPass(int level, int numberMission, bool isHard) const {
    return Is_Mission(numberMission) ? ListMissionPass(level, isHard)[numberMission] : kNoMission;
}

void Database::Select_Mission_Complete(int level, int numberMission, bool isHard) {
    bool& completed = Story_Track(database, isHard).completed.at(level).value.at(numberMission);
    // Counted once: a replayed win must not add to the missions waiting to be claimed, or their notice never clears.
    if (std::exchange(completed, true)) return;
    // The argument is a change to the count of missions waiting, not a new total; claiming passes
    // -1.
    SetIndexStoryNext(1);
    mission_Completed.emit();
}

void Database::Claim_Mission_Complete(int level, int numberMission, bool isHard) {
    // Checked first because the indexing below does no checking of its own; a bad index is logged
    // and changes nothing.
    if (level < 0 || level >= GameData::kStoryLevels || !Is_Mission(numberMission)) {
        return engine::log::error("Index out of range! level: {0}, numberMission: {1}", level, numberMission);
    }
    bool& claimed = Story_Track(database, isHard).claimed[level].value[numberMission];
    // A second claim of the same mission must not take another one off the count of those waiting.
    if (!std::exchange(claimed, true)) SetIndexStoryNext(-1);
}

void Database::SetNightNext(int night) {
    // The unlocked night never moves back: with 5 unlocked, 3 is ignored.
    if (night >= database.nightUnlock) Store(database.nightUnlock, night);
}
