/*
 * Prepares the saved values at each start and keeps the chosen language by name. Two stored
 * markers decide which starting values are still to be written, so later launches leave the
 * player's own values alone.
 */
#include "foundation/save/data_saved.h"

#include "engine/storage/preferences.h"
#include "foundation/my_extensions.h"
#include "foundation/save/saved_channels.h"

namespace {

constexpr Saved<bool> kInstalled{"First_Install_App"};
constexpr Saved<bool> kBackpackStocked{"First_Tut_Use_Packback"};
constexpr std::string_view kLanguageKey = "Current_Language";

// True only the first time it is asked on this installation.
bool First_Time(const Saved<bool>& marker) {
    // The presence of the key decides, not its value.
    if (marker.Exists()) return false;
    marker.Set(true);
    return true;
}

}  // namespace

void DataSaved::on_create() {
    Singleton::on_create();
    object().keep_across_scenes();
    engine::app().preferences().saving_changed.connect(
        *this, [](bool is_Saving) { saved_channels().m_Live_Data_Is_Saving.Set_Value(is_Saving); });
    if (First_Time(kInstalled)) Reset_Data();
    // Has a marker of its own, so an installation that already carries the first marker but not
    // this one still receives its single station.
    if (First_Time(kBackpackStocked)) Increase_Sum_Item_Shop_Turret(Type_Turret::Repair_Station, 1);
    // At every start, so no character is ever shown as new.
    for (const Type_Character character : kAllCharacters) Set_Is_Old_Character(character, true);
}

void DataSaved::Reset_Data() {
    Set_Skin_Boss_Bought(Type_Player::Boss_Dracula, true);
    Set_Is_Show_Star_Lv_SKin(Type_Character::Student, 1, false);
    Set_Is_Show_Lv_Rank_SKin(Type_Character::Student, 0, false);
    Set_Skin_Character_Bought(Type_Character::Student, true);
}

std::string DataSaved::Get_Current_Language() {
    return UtilGame::GetString(kLanguageKey, "English");
}

void DataSaved::Set_Current_Language(std::string_view languageName) {
    UtilGame::SetString(kLanguageKey, languageName);
}

bool DataSaved::Is_Vietnamese_Lang() {
    // Compared in lower case, so the capitals in the stored name do not matter.
    return MyExtensions::To_Lower(Get_Current_Language()) == "vietnamese";
}
