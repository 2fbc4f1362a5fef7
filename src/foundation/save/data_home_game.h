// Turns what the player achieves into avatars and titles, which it marks in the profile. It lasts for the whole run,
// because the match reports to it and the profile screen asks it afterwards. An event that no table row names unlocks
// nothing.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/device_types.h"
#include "foundation/data/home_types.h"
#include "foundation/data/match_types.h"
#include "foundation/save/serializable_dictionary.h"
#include "foundation/singleton.h"

struct Data_Story_Mission;

class DataHomeGame : public Singleton<DataHomeGame> {
public:
    void SetUnlockCharacterIcon(Type_Character character);
    void SetKillBossIcon(Type_Player typeBoss);
    // Unlocks the avatars of this player level and of all below it. The level it goes by is logged at error level, so
    // that a release log tells which avatars a player was given; watchers of errors pass over that line.
    void SetLevelIcon(int level);
    static constexpr std::string_view kLevelIconLine = "SetLevelIcon : level = ";

    // Each unlocks the condition's title when it has been earned.
    void CheckCondition(Type_Condition_Title_User_Info condition);
    void ConditionWin(Type_Condition_Title_User_Info condition, Status_Win_Lose result);

    // The devices that the player has built in the current, or last, match.
    int Get_Build_AllTurret() const { return build_AllTurret; }
    void Set_Build_AllTurret(Type_Turret /*built*/) { ++build_AllTurret; }
    void ReSet_Build_AllTurret() { build_AllTurret = 0; }

    // The seconds of the character's "shop" clip; 0 when there is none.
    static float GetAnimationDuration(Type_Character character);
    static Sprite Get_Data_Icon_Skill_Character(TypeSkillIcon icon);
    static Sprite Get_Data_Layout_Rank_Character(Type_Rank_Character rank);
    static Type_Rank_Character Get_Rank_Character(Type_Character character);
    static const Data_Story_Mission& Get_SODataStoryMission();

private:
    void on_create() override;

    void Index_Tables();
    void CheckLevelTitle(Type_Condition_Title_User_Info condition, int level);
    void CheckKillTitle(Type_Condition_Title_User_Info condition, int kills);
    void Award_If(bool earned, Type_Condition_Title_User_Info condition);
    void SetTitleIcon(Type_Condition_Title_User_Info condition);

    // To rows of the avatar and title tables.
    Pendrulo::SerializableDictionary<Type_Character, std::vector<int>> unlockCharacterMap;
    Pendrulo::SerializableDictionary<Type_Player, int> killBoss;
    Pendrulo::SerializableDictionary<int, int> levelCondition;
    Pendrulo::SerializableDictionary<Type_Condition_Title_User_Info, int> _titleConditionDictionary;
    int build_AllTurret = 0;
};
