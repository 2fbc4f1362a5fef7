/*
 * Draws random characters by ownership, keeps the list of home trials and applies what goes along
 * with a change of ownership, cards or match slot. The random draws share one helper and differ in
 * the test they hand it. The trial methods parse the whole list from its saved text on each call,
 * and a change writes the whole text back.
 */
#include "foundation/save/saved_characters.h"

#include <iterator>
#include <vector>

#include "foundation/my_extensions.h"
#include "foundation/root_manager.h"
#include "match/game/game_controller.h"

namespace {

constexpr std::string_view kTrialListKey = "KEY_Try_Skin_Character_Array_By_String";

// Collects the characters that pass the test, shuffles them and takes the first. The empty case is
// caught because front() on an empty vector is undefined.
Type_Character Draw_Character(auto fits) {
    std::vector<Type_Character> candidates;
    std::ranges::copy_if(kAllCharacters, std::back_inserter(candidates), fits);
    MyExtensions::Shuffle(candidates);
    return candidates.empty() ? Type_Character::Student : candidates.front();
}

std::vector<int> Trial_List() {
    return MyExtensions::Convert_String_To_ListInt(Saved_Characters::Get_Try_Skin_Character_Array());
}

// The list must not be empty, as a remainder by zero is undefined; both callers check first. The
// remainder keeps the index in range: number 7 in a list of 5 gives entry 2.
std::size_t Trial_Index(Type_Character character, const std::vector<int>& trials) {
    return static_cast<std::size_t>(character) % trials.size();
}

}  // namespace

void Saved_Characters::Set_Skin_Character_Bought(Type_Character character, bool value) {
    kOwned.Set(character, value);
    // Ownership is saved before this call, so Add_Character runs with the new value in place.
    // While there is no RootManager, the value is just saved.
    if (RootManager::Instance) RootManager::Instance->Add_Character(character);
}

void Saved_Characters::Reset_Bought_Skin_Character() {
    for (const Type_Character character : kAllCharacters) Set_Skin_Character_Bought(character, false);
}

bool Saved_Characters::Check_Is_Bought_All_Skin_Character() {
    return std::ranges::all_of(kAllCharacters, Get_Skin_Character_Bought);
}

Type_Character Saved_Characters::Get_Random_Skin_Not_Buy() {
    return Draw_Character([](Type_Character character) { return !kOwned.Get(character); });
}

Type_Character Saved_Characters::Get_Random_Skin_Bought() {
    return Draw_Character(Get_Skin_Character_Bought);
}

Type_Character Saved_Characters::Get_Random_Skin_Not_Buy_And_Try() {
    return Draw_Character([](Type_Character character) { return !kOwned.Get(character) && character != kTrial.Get(); });
}

Type_Character Saved_Characters::Get_Skin_Free_For_Day_7() {
    // The new draw is saved, so later reads return the same gift until that character is owned
    // too.
    if (kOwned.Get(kDay7Gift.Get())) kDay7Gift.Set(Get_Random_Skin_Not_Buy());
    return kDay7Gift.Get();
}

std::string Saved_Characters::Get_Try_Skin_Character_Array() {
    return UtilGame::GetString(kTrialListKey, RootManager::Get_Default_Data_Try_Skin());
}

void Saved_Characters::Set_Try_Skin_Character_Array(std::string_view list) {
    UtilGame::SetString(kTrialListKey, list);
}

void Saved_Characters::Add_Try_Skin_Character_Array(Type_Character character, int value_Open) {
    std::vector<int> trials = Trial_List();
    if (trials.empty()) return;
    // Replaces the character's entry and leaves the length of the list as it was.
    trials[Trial_Index(character, trials)] = value_Open;
    Set_Try_Skin_Character_Array(MyExtensions::Convert_ListInt_To_String(trials));
}

bool Saved_Characters::Get_Is_Ready_Try_Skin_Character(Type_Character character) {
    const std::vector<int> trials = Trial_List();
    return !trials.empty() && trials[Trial_Index(character, trials)] == 1;
}

Status_Item_Shop_Character Saved_Characters::Get_Status_Try_Skin_Character(Type_Character character) {
    // The trial is tested first, so an equipped character without one still gives Normal.
    if (!Get_Is_Ready_Try_Skin_Character(character)) return Status_Item_Shop_Character::Normal;
    return character == kEquipped.Get() ? Status_Item_Shop_Character::Selected : Status_Item_Shop_Character::Bought;
}

bool Saved_Characters::Get_Is_Unlock_Skill_3(Type_Character character) {
    // In a match, lacking the character is enough; otherwise the saved flag decides.
    return (Game_Controller::instanceExists() && !kOwned.Get(character)) || kSkill3.Get(character);
}

void Saved_Characters::Increase_Card_Character(int value, Type_Character character, bool isNotify) {
    if (value <= 0) return;
    // The count must grow before it is copied. With 5 cards and a gain of 3, both count and total
    // become 8, even if the total stood at 20.
    kCards.Increase(character, value, isNotify);
    kCardTotal.Set(character, kCards.Get(character));
}

void Saved_Characters::Set_Type_Character_Playing(Type_Player slot, Type_Character character, bool using_Skin_2) {
    engine::log::info("{} plays {} in skin {}", Enum_Name(slot), Enum_Name(character), using_Skin_2 ? 2 : 1);
    kSlotCharacter.Set(slot, character);
}

void Saved_Characters::Set_Flag(const Saved<bool, Type_Character>& flag, Type_Character character, bool value) {
    if (character != Type_Character::None) flag.Set(character, value);
}
