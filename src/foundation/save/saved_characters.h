// The part of DataSaved about characters: who is owned, equipped or on trial, and their skills, cards and levels.
#pragma once

#include "foundation/data/actor_types.h"
#include "foundation/data/home_types.h"
#include "foundation/save/saved_value.h"

class Saved_Characters {
public:
    static bool Get_Skin_Character_Bought(Type_Character character) { return kOwned.Get(character); }
    // Reports the character to RootManager as newly acquired, whatever the value.
    static void Set_Skin_Character_Bought(Type_Character character, bool value);
    static void Reset_Bought_Skin_Character();
    static bool Check_Is_Bought_All_Skin_Character();
    static Type_Character Get_Skin_Character_Equipped() { return kEquipped.Get(); }
    static void Set_Skin_Character_Equipped(Type_Character value) { kEquipped.Set(value); }
    static bool Get_Is_Old_Character(Type_Character character) { return kOld.Get(To_Int(character)); }
    static void Set_Is_Old_Character(Type_Character character, bool is_Old) { kOld.Set(To_Int(character), is_Old); }

    // Each gives Student when nobody fits.
    static Type_Character Get_Random_Skin_Not_Buy();
    static Type_Character Get_Random_Skin_Bought();
    static Type_Character Get_Random_Skin_Not_Buy_And_Try();

    // The seventh day's gift. Another is drawn and saved whenever the saved one is already owned.
    static Type_Character Get_Skin_Free_For_Day_7();
    static void Set_Skin_Free_For_Day_7(Type_Character value) { kDay7Gift.Set(value); }

    // The trial of the coming match.
    static Type_Character Get_Skin_Trying() { return kTrial.Get(); }
    static void Set_Skin_Trying(Type_Character value) { kTrial.Set(value); }
    static bool Get_Is_Trying_Skin_2() { return kTrialSkin2.Get(); }
    static void Set_Is_Trying_Skin_2(bool value) { kTrialSkin2.Set(value); }
    static bool Get_Key_Is_Try_Skin() { return kMatchIsTrial.Get(); }
    static void Set_Key_Is_Try_Skin(bool value) { kMatchIsTrial.Set(value); }
    static bool Get_Is_Free_First_Try_Skin() { return kFirstTrialFree.Get(); }
    static void Set_Is_Free_First_Try_Skin(bool value) { kFirstTrialFree.Set(value); }
    static bool Get_Is_Show_Popup_Try_Skin(Type_Character character) { return kOfferTrial.Get(character); }
    static void Set_Is_Show_Popup_Try_Skin(Type_Character character, bool value) { kOfferTrial.Set(character, value); }
    static bool Get_Is_Show_Popup_Try_Skin_Character(Type_Character character) {
        return kOfferCharacterTrial.Get(character);
    }
    static void Set_Is_Show_Popup_Try_Skin_Character(Type_Character character, bool value) {
        kOfferCharacterTrial.Set(character, value);
    }

    // Trials at home. The array is a '|' list with a 1 for each character whose trial is available.
    static std::string Get_Try_Skin_Character_Array();
    static void Set_Try_Skin_Character_Array(std::string_view list);
    static void Add_Try_Skin_Character_Array(Type_Character character, int value_Open);
    static bool Get_Is_Ready_Try_Skin_Character(Type_Character character);
    // Normal without a trial, Bought with one, Selected when that character is also equipped.
    static Status_Item_Shop_Character Get_Status_Try_Skin_Character(Type_Character character);
    static Type_Character Get_Try_Skin_Character_Equipped_Home() { return kHomeTrial.Get(); }
    static void Set_Try_Skin_Character_Equipped_Home(Type_Character value) { kHomeTrial.Set(value); }

    // Skills and second skins. The setters ignore the character None.
    static bool Get_Is_Unlock_Skill_2(Type_Character character) { return kSkill2.Get(character); }
    static void Set_Is_Unlock_Skill_2(Type_Character character, bool value) { Set_Flag(kSkill2, character, value); }
    // During a match a character who is not owned has the third skill.
    static bool Get_Is_Unlock_Skill_3(Type_Character character);
    static void Set_Is_Unlock_Skill_3(Type_Character character, bool value) { Set_Flag(kSkill3, character, value); }
    static bool Get_Is_Using_Skin_2(Type_Character character) { return kWearsSkin2.Get(character); }
    static void Set_Is_Using_Skin_2(Type_Character character, bool value) { Set_Flag(kWearsSkin2, character, value); }
    static bool Get_Is_Bought_Skin_2(Type_Character character) { return kOwnsSkin2.Get(character); }
    static void Set_Is_Bought_Skin_2(Type_Character character, bool value) { Set_Flag(kOwnsSkin2, character, value); }

    // Cards. A gain also overwrites the total with the new count; the total is not a running sum.
    static int Get_Sum_Card_Character(Type_Character character) { return kCards.Get(character); }
    static void Set_Card_Character(int value, Type_Character character, bool isNotify) {
        kCards.Set(character, value, isNotify);
    }
    static void Increase_Card_Character(int value, Type_Character character, bool isNotify);
    static void Decrease_Card_Character(int value, Type_Character character, bool /*isNotify*/) {
        kCards.Decrease(character, value);
    }
    static void Notify_Data_Card_Character_In_Game_Change() { kCards.Notify(); }
    static int Get_Sum_Card_Character_Total(Type_Character character) { return kCardTotal.Get(character); }
    static void Set_Card_Character_Total(int value, Type_Character character, bool /*isNotify*/) {
        kCardTotal.Set(character, value);
    }

    // Star level (from 1) and rank level (from 0). Only an increase is announced.
    static int Get_Is_Show_Star_Lv_SKin(Type_Character character) { return kStars.Get(character); }
    static void Set_Is_Show_Star_Lv_SKin(Type_Character character, int value, bool /*isNotify*/) {
        kStars.Set(character, value, false);
    }
    static void Increase_Star_SKin_Character(int value, Type_Character character, bool isNotify) {
        kStars.Increase(character, value, isNotify);
    }
    static int Get_Is_Show_Lv_Rank_SKin(Type_Character character) { return kRankLevel.Get(character); }
    static void Set_Is_Show_Lv_Rank_SKin(Type_Character character, int value, bool /*isNotify*/) {
        kRankLevel.Set(character, value, false);
    }
    static void Increase_Lv_SKin_Character(int value, Type_Character character, bool isNotify) {
        kRankLevel.Increase(character, value, isNotify);
    }
    static void Notify_Data_Level_Rank_SKin() { kRankLevel.Notify(); }

    // Who plays each slot of the coming match. The skin is logged, not saved.
    static Type_Character Get_Type_Character_Playing(Type_Player slot) { return kSlotCharacter.Get(slot); }
    static void Set_Type_Character_Playing(Type_Player slot, Type_Character character, bool using_Skin_2);

    // Monsters that the player can play.
    static bool Get_Skin_Boss_Bought(Type_Player monster) { return kMonsterOwned.Get(monster); }
    static void Set_Skin_Boss_Bought(Type_Player monster, bool value) { kMonsterOwned.Set(monster, value); }
    static Type_Player Get_Skin_Boss_Equipped() { return kMonsterEquipped.Get(); }
    static void Set_Skin_Boss_Equipped(Type_Player value) { kMonsterEquipped.Set(value); }

private:
    static void Set_Flag(const Saved<bool, Type_Character>& flag, Type_Character character, bool value);

    static constexpr Saved<bool, Type_Character> kOwned{"KEY_Skin_Character_Bought_"};
    static constexpr Saved<Type_Character> kEquipped{"KEY_Skin_Character_Equipped"};
    static constexpr Saved<bool, int> kOld{"Key_Is_Old_Character_"};
    static constexpr Saved<Type_Character> kDay7Gift{"KEY_Skin_Free_For_Day_7"};
    static constexpr Saved<Type_Character> kTrial{"KEY_Skin_Trying", Type_Character::None};
    static constexpr Saved<bool> kTrialSkin2{"KEY_Is_Trying_Skin_2"};
    static constexpr Saved<bool> kMatchIsTrial{"Key_Is_Try_Skin"};
    static constexpr Saved<bool> kFirstTrialFree{"KEY_Is_Free_First_Try_Skin", true};
    static constexpr Saved<bool, Type_Character> kOfferTrial{"KEY_Is_Show_Popup_Try_Skin_", true};
    static constexpr Saved<bool, Type_Character> kOfferCharacterTrial{"KEY_Is_Show_Popup_Try_Skin_Character_", true};
    static constexpr Saved<Type_Character> kHomeTrial{"KEY_Try_Skin_Character_Equipped_Home"};
    static constexpr Saved<bool, Type_Character> kSkill2{"KEY_Is_Unlock_Skill_2_"};
    static constexpr Saved<bool, Type_Character> kSkill3{"KEY_Is_Unlock_Skill_3_"};
    static constexpr Saved<bool, Type_Character> kWearsSkin2{"KEY_Is_Using_Skin_2"};
    static constexpr Saved<bool, Type_Character> kOwnsSkin2{"KEY_Is_Bought_Skin_2_"};
    static constexpr Saved_Balance<Type_Character> kCards{"key_Card",
                                                          &Saved_Channels::m_Live_Data_Card_Character_In_Game_Change};
    static constexpr Saved<int, Type_Character> kCardTotal{"key_Card_Character_Total"};
    static constexpr Saved_Balance<Type_Character> kStars{"KEY_Is_Show_Star_Lv_SKin",
                                                          &Saved_Channels::m_Live_Data_Level_Rank_Skin, 1};
    static constexpr Saved_Balance<Type_Character> kRankLevel{"KEY_Is_Show_Lv_Rank_SKin",
                                                              &Saved_Channels::m_Live_Data_Level_Rank_Skin};
    static constexpr Saved<Type_Character, Type_Player> kSlotCharacter{"KEY_Type_Character_Playing_"};
    static constexpr Saved<bool, Type_Player> kMonsterOwned{"KEY_Skin_Boss_Bought_"};
    static constexpr Saved<Type_Player> kMonsterEquipped{"KEY_Skin_Boss_Equipped", Type_Player::Boss_Dracula};
};
