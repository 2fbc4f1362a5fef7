/*
 * Links the rows of the avatar and title tables to the events that unlock them, then marks a row
 * in Database when its event happens. The maps are filled once, on creation, and hold row numbers,
 * which are also what the profile is given. Titles take a longer path: CheckCondition picks a
 * test, Award_If drops the request when the test fails, and SetTitleIcon finds the row. Database
 * must exist before an unlock is reported, and RootManager too before CheckCondition is called.
 * The static getters at the end only read the content tables.
 */
#include "foundation/save/data_home_game.h"

#include "engine/animation/rig_data.h"
#include "foundation/data/content.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"

namespace {

constexpr int kBuildsForTitle = 19;  // exactly this many, of any kind

// Avatars come at even levels, except that nothing is given between levels 4 and 10.
int Avatar_Level(int level) {
    // Levels 5 to 9 all give 4; elsewhere an odd level drops to the even one below, so 11 gives 10
    // and 1 gives 0.
    return level >= 5 && level <= 9 ? 4 : level - level % 2;
}

// An index outside the list gives the fallback, so an empty list does so for every index.
Sprite Sprite_Or(const std::vector<Sprite>& sprites, int index, Sprite fallback) {
    return index >= 0 && index < std::ssize(sprites) ? sprites[index] : fallback;
}

}  // namespace

void DataHomeGame::on_create() {
    Singleton::on_create();
    object().keep_across_scenes();
    Index_Tables();
}

void DataHomeGame::Index_Tables() {
    const auto& avatars = content().avatars.GetListDataInfoUserIconUnlock();
    for (int row = 0; row < std::ssize(avatars); ++row) {
        const Data_Info_User_Icon_Unlock& avatar = avatars[row];
        if (avatar.typeCondition == Type_Condition_Unlock_User_Info::UNLOCK) {
            // One character can unlock several avatars, so its rows gather in a list: the list so
            // far is copied out, lengthened and put back.
            std::vector<int> rows = unlockCharacterMap.Get_Or(avatar.type_Character, {});
            rows.push_back(row);
            unlockCharacterMap.Set(avatar.type_Character, std::move(rows));
        } else if (avatar.typeCondition == Type_Condition_Unlock_User_Info::LEVEL) {
            // Levels and bosses keep a single row number for each key, not a list.
            levelCondition.Add(avatar.levelCondition, row);
        } else if (avatar.typeCondition == Type_Condition_Unlock_User_Info::KILL) {
            killBoss.Add(avatar.type_Boss, row);
        }
    }
    const auto& titles = content().titles.GetListDataInfoUserTitleUnlock();
    for (int row = 0; row < std::ssize(titles); ++row)
        _titleConditionDictionary.Add(titles[row].type_Condition_Title, row);
}

void DataHomeGame::SetUnlockCharacterIcon(Type_Character character) {
    for (const int row : unlockCharacterMap.Get_Or(character, {})) Database::instance->SetUnlockIcon(row);
}

void DataHomeGame::SetKillBossIcon(Type_Player typeBoss) {
    if (const int* row = killBoss.TryGetValue(typeBoss)) Database::instance->SetUnlockIcon(*row);
}

void DataHomeGame::SetLevelIcon(int level) {
    Database& profile = *Database::instance;
    engine::log::error("{}{}", kLevelIconLine, Avatar_Level(level));
    // Walks the whole map instead of looking up one level, so a player who gains several levels at
    // once misses none. At level 7 the limit is 4: rows that need 2 or 4 are unlocked, and one
    // that needs 6 waits until level 10. Rows already unlocked are not written again.
    for (const auto& [needed, row] : levelCondition.GetDictionary()) {
        if (needed <= Avatar_Level(level) && !profile.GetUnlockIconUnlock(row)) profile.SetUnlockIcon(row);
    }
}

void DataHomeGame::CheckCondition(Type_Condition_Title_User_Info condition) {
    const Database& profile = *Database::instance;
    const RootManager& root = *RootManager::Instance;
    switch (condition) {
        using enum Type_Condition_Title_User_Info;
        case Reach_LV_20:
            return CheckLevelTitle(condition, 20);
        case Reach_LV_50:
            return CheckLevelTitle(condition, 50);
        case Reach_LV_100:
            return CheckLevelTitle(condition, 100);
        case Kill_10_Boss:
            return CheckKillTitle(condition, 10);
        case Kill_20_Boss:
            return CheckKillTitle(condition, 20);
        case Kill_50_Boss:
            return CheckKillTitle(condition, 50);
        case Kill_100_Boss:
            return CheckKillTitle(condition, 100);
        case Win_By_Kill_All_The_Monster:
        case Win_Without_Causing_Damage:
            // Judges the result that the profile holds now, so the match's result has to be
            // recorded before this is asked.
            return ConditionWin(condition, profile.GetStatusWinLose());
        case Complete_Story_1:
            return Award_If(profile.Get_Unlock_Level_Story(false) > 0, condition);
        case Complete_Normal_Mode:
            // Only the last level is asked about, by an index that starts at 0: with a total of 30
            // it is 29.
            return Award_If(DataSaved::Get_Level_Complete(root.m_Total_Level - 1), condition);
        case Complete_Challenge_Mode:
            return Award_If(DataSaved::Get_Level_Complete_Mode_Challenge(root.m_Total_Level_Mode_Challenge - 1),
                            condition);
        case Build_ALL_Turret:
            // The test is for equality, so the title is earned only by a check made while the
            // count stands at 19; at 20 it awards nothing.
            return Award_If(build_AllTurret == kBuildsForTitle, condition);
        case Kill_All_The_Monster_Type:
            return Award_If(profile.GetBossTypeUnlock() == GameData::kLargeMonsters, condition);
        case Own_All_Character:
            // Ownership itself: the profile's counter counts ownership writes, so it can miss 16 or pass it.
            return Award_If(DataSaved::Check_Is_Bought_All_Skin_Character(), condition);
        // These values have no test here, so asking for them awards nothing.
        case FIRST:
        case NewBie:
        case LAST:
            return;
    }
}

// Outlasting the clock earns the title for killing every monster too.
void DataHomeGame::ConditionWin(Type_Condition_Title_User_Info condition, Status_Win_Lose result) {
    const bool won = result == Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire ||
                     result == Status_Win_Lose::Player_Mode_Win_Out_Of_Time;
    // Damage taken counts against the one title only; a win with damage can still earn the other.
    const bool spoiled =
        condition == Type_Condition_Title_User_Info::Win_Without_Causing_Damage && Database::instance->GetDameTaken();
    Award_If(won && !spoiled, condition);
}

void DataHomeGame::CheckLevelTitle(Type_Condition_Title_User_Info condition, int level) {
    Award_If(Database::instance->ConfigXpToLevel() >= level, condition);
}

void DataHomeGame::CheckKillTitle(Type_Condition_Title_User_Info condition, int kills) {
    Award_If(Database::instance->GetKillBossKill() >= kills, condition);
}

// A failed test takes nothing away: a title unlocked earlier stays unlocked.
void DataHomeGame::Award_If(bool earned, Type_Condition_Title_User_Info condition) {
    if (earned) SetTitleIcon(condition);
}

void DataHomeGame::SetTitleIcon(Type_Condition_Title_User_Info condition) {
    if (const int* row = _titleConditionDictionary.TryGetValue(condition)) Database::instance->SetUnlockTitle(*row);
}

float DataHomeGame::GetAnimationDuration(Type_Character character) {
    const engine::RigData& rig = engine::rig_data(content().skeletons.Get_Skeleton_Asset_Character(character));
    if (const engine::RigClip* clip = rig.find_clip("shop")) return clip->duration;
    engine::log::error("{} has no shop animation", Enum_Name(character));
    return 0;
}

Sprite DataHomeGame::Get_Data_Icon_Skill_Character(TypeSkillIcon icon) {
    const Data_Icon_Skill_Character& icons = content().skill_Icons;
    // The enumerator's number is the position in the sprite list, so the two must keep the same
    // order.
    return Sprite_Or(icons.spriteIconSkill, To_Int(icon), icons.spriteDefault);
}

Sprite DataHomeGame::Get_Data_Layout_Rank_Character(Type_Rank_Character rank) {
    const Data_Sprite_Home& sprites = content().home_Sprites;
    return Sprite_Or(sprites.spriteRank, To_Int(rank), sprites.spriteRankDefault);
}

Type_Rank_Character DataHomeGame::Get_Rank_Character(Type_Character character) {
    // The character table is asked only about members of kAllCharacters; any other value ranks as
    // Common.
    const bool known = std::ranges::count(kAllCharacters, character) > 0;
    return known ? content().characters.Get_Type_Rank(character) : Type_Rank_Character::Common;
}

const Data_Story_Mission& DataHomeGame::Get_SODataStoryMission() {
    return content().story_Missions;
}
