// Owns the player's profile and its encrypted file. Unless it says otherwise a setter saves, which puts the profile on
// disk at the end of the frame, in one step with the frame's other saved values. An icon, title, story level or mission
// outside its list throws.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/prelude.h"
#include "foundation/save/game_data.h"

class Database : public Component {
public:
    static inline Ref<Database> instance;

    // Every save of the profile is logged at error level, so that a release log, which keeps only warnings and errors,
    // still tells when the profile was last written. Whoever watches the log for errors passes over this line.
    static constexpr std::string_view kSavedLine = "save data";

    // In the data folder.
    static constexpr const char* kFileName = "GameData.json";

    // Throws FatalError, naming the file, when the system keeps the game from reading the profile or its staged save
    // (no permission, a failing disk): set aside, either would leave a new profile to be saved over the progress it
    // may hold. Called before the preferences are opened, so that the stop leaves every save as it was.
    static void Require_Readable_Files(const std::filesystem::path& data_dir);

    // A profile that is damaged, or is no plain file, is moved aside, and a new one is started.
    void ReadData();
    void SaveData();
    static std::string GetRandomUmbrithName();

    const std::string& GetNameUser() const { return database.stringNameUser; }
    void SetNameUser(const std::string& user) { Store(database.stringNameUser, user); }

    // Total experience, despite the name.
    int GetXpToLevel() const { return database.xpUser; }
    // The player's level.
    int ConfigXpToLevel() const;
    // The total experience at which `level` ends.
    static int XPLevelUpgrade(int level);
    // Does not save.
    void SetXp(int value, bool isNotify);
    // Credits the pending reward, and clears it in the same save so that it cannot be paid twice.
    void IncreaseXpUser(int number, bool isNotify);
    void Notify_Data_XP_Change();
    int GetXpRewardInGame() const { return database.xpRewardInGame; }
    void SetXpRewardInGame(int reward) { Store(database.xpRewardInGame, reward); }

    // Avatars and titles.
    bool GetUnlockIconUnlock(int index) const { return database.checkUnlockIcon.at(index); }
    void SetUnlockIcon(int index) { Store(database.checkUnlockIcon.at(index), true); }
    int GetUnlockIconCur() const { return database.curUnlockIcon; }
    void SetUnlockIconCur(int index) { Store(database.curUnlockIcon, index); }
    bool GetUnlockTitle(int index) const { return database.checkUnlockTitle.at(index); }
    void SetUnlockTitle(int index) { Store(database.checkUnlockTitle.at(index), true); }
    int GetUnlockTitleCur() const { return database.curUnlockTitle; }
    void SetUnlockTitleCur(int index) { Store(database.curUnlockTitle, index); }

    // What the titles count.
    Status_Win_Lose GetStatusWinLose() const { return database.statusWinLoseTitle; }
    void SetStatusWinLose(Status_Win_Lose result) { Store(database.statusWinLoseTitle, result); }
    bool GetDameTaken() const { return database.isDameTaken; }
    void SetDameTaken(bool built_Turret) { Store(database.isDameTaken, built_Turret); }
    int GetKillBossKill() const { return database.bossKilled; }
    void IncreaseKillBossKill() { Store(database.bossKilled, engine::saturating_add(database.bossKilled, 1)); }
    int GetCharacterUnlock() const { return database.characterUnlock; }
    void SetCharacterUnlock() { Store(database.characterUnlock, engine::saturating_add(database.characterUnlock, 1)); }
    int GetBossTypeUnlock() const { return database.bossTypeNumber; }
    void SetBossTypeUnlock(Type_Player killed);

    // Story progress.
    bool GetHardLevel() const { return database.isHard; }
    void SetHardLevel(bool isHard) { Store(database.isHard, isHard); }
    int Get_Current_Loading_Level_Story(bool isHard) const;
    void Set_Current_Loading_Level_Story(int index, bool isHard);
    void Increase_Level_Story();
    // Levels won, at most 10; the "real" count may reach 11.
    int Get_Unlock_Level_Story(bool isHard) const;
    int Get_Unlock_Level_Story_Real(bool isHard) const;
    // For the selected difficulty.
    void Increase_Unlock_Level_Story();

    // Story missions. Their ids are copied from the table once, so later edits of it never reach an old profile.
    void AddLevelMission();
    KeyValuePair::Ids ListMissionPass(int level, bool isHard) const;
    KeyValuePair::Flags Get_Data_Mission_Complete(int level, bool isHard) const;
    KeyValuePair::Flags Get_Data_Mission_Claiim(int level, bool isHard) const;
    // The position of a mission id in the level, and the id at a position. Both give 1 when there is none.
    int CheckIndexMissionPass(int level, int mission_Id, bool isHard) const;
    int CheckIndexMissionClaimPass(int level, int numberMission, bool isHard) const;
    void Select_Mission_Complete(int level, int numberMission, bool isHard);
    Signal<> mission_Completed;
    // Logs and ignores a mission that does not exist.
    void Claim_Mission_Complete(int level, int numberMission, bool isHard);
    int GetIndexStoryClaimNext() const { return database.indexNotiStoryClaim; }
    void SetIndexStoryNext(int delta) { Store(database.indexNotiStoryClaim, database.indexNotiStoryClaim + delta); }

    // What the red dots at home compare against.
    int GetGemNext() const { return database.gemNext; }
    void SetGemNext(int gems) { Store(database.gemNext, gems); }
    int GetMoneyNext() const { return database.moneytNext; }
    void SetMoneyNext(int blood) { Store(database.moneytNext, blood); }
    int GetNightNext() const { return database.nightUnlock; }
    // Never lowers the night.
    void SetNightNext(int night);
    int GetMonneySkinNext() const { return database.monneyNextUpdate; }
    void SetMonneySkinNext(int blood) { Store(database.monneyNextUpdate, blood); }

    // Marks that are written once: a key that is unknown or already marked is left alone.
    bool GetSelectNoti(int levelNoti) const { return database.isSelectLevelNotiMission.Get_Or(levelNoti, false); }
    void SetSelectNoti(int levelNoti, bool is_Done) { Mark(database.isSelectLevelNotiMission, levelNoti, is_Done); }
    bool GetIsUnlockSkill2(Type_Character character) const {
        return database.skill2OfCharacterUnlock.Get_Or(character, false);
    }
    void SetIsUnlockSkill2(Type_Character character, bool value) {
        Mark(database.skill2OfCharacterUnlock, character, value);
    }
    int GetSelectNotiCard(Type_Character character) const { return database.cardNoti.Get_Or(character, kNoCardNotice); }
    void SetSelectNotiCard(Type_Character character, int cards) { Mark(database.cardNoti, character, cards); }

    // Kept for this run only.
    bool IsSkillUnlocked(Type_Character character) const { return skillUnlockDict.Get_Or(character, false); }
    void SetSkillUnlock(Type_Character character, bool value) { skillUnlockDict.Set(character, value); }

    bool GetTutHome() const { return database.isTutItemHome; }
    void SetTutHome(bool value) { Store(database.isTutItemHome, value); }
    bool GetTutDoorContinue() const { return database.TutDoorContinue; }
    void SetTutDoorContinue(bool value) { Store(database.TutDoorContinue, value); }
    Type_Character GetSkinTry() const { return database.tryCharacter; }
    void SetSkinTry(Type_Character character) { Store(database.tryCharacter, character); }

protected:
    void on_create() override;

private:
    static constexpr int kNoCardNotice = 200;

    template <class T>
    void Store(T& member, const T& value) {
        member = value;
        SaveData();
    }

    template <class Key, class Value>
    void Mark(Pendrulo::SerializableDictionary<Key, Value>& marks, Key key, Value value) {
        if (!marks.ContainsKey(key) || marks[key] != Value{}) return;
        marks.Set(key, value);
        SaveData();
    }

    bool Read_File();

    GameData database;
    std::filesystem::path filePath;
    Pendrulo::SerializableDictionary<Type_Character, bool> skillUnlockDict;
};
