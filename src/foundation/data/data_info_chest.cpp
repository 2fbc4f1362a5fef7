/*
 * Draws a chest's rewards by comparing a percent roll with a running sum of rates, and writes the
 * result to the save in the same call. A character roll works out a spare rate from the cards
 * already collected, finds the drawn entry, then either unlocks and equips the character or adds
 * cards. The money roll uses its rates unchanged. The methods are const because the chest table
 * stays as it is, yet each call to a roll can grant again.
 */
#include "foundation/data/data_info_chest.h"

#include "engine/animation/rig_data.h"
#include "engine/core/random.h"
#include "foundation/bundle_object_loader.h"
#include "foundation/data/content.h"
#include "foundation/save/data_home_game.h"
#include "foundation/save/data_saved.h"

namespace {

constexpr int kTutorialOpensChest = 7;

float Roll_Percent() {
    return engine::random().range(0.f, 100.f);
}

// Runs after the ownership test in Check_Card_Unlock_Character, because it sets the very flag that
// the test reads.
void Unlock_And_Equip(Type_Character character) {
    DataSaved::Set_Skin_Character_Bought(character, true);
    DataSaved::Set_Skin_Character_Equipped(character);
    DataSaved::Add_Try_Skin_Character_Array(character, 0);
    DataHomeGame::Instance->SetUnlockCharacterIcon(character);
    DataSaved::Set_Is_Show_Star_Lv_SKin(character, 1, true);
    DataSaved::Set_Is_Show_Lv_Rank_SKin(character, 0, true);
    const std::string& rig = content().skeletons.Get_Skeleton_Asset_Character(character);
    BundleObjectLoader::Instance->Set_Skin_Start_In_Home(engine::rig_data(rig));
}

}  // namespace

Chest_Outcome Data_Info_Chest::Get_Random_Data_Rate() const {
    const Data_Each_Charater_Chest* entry = Find_Drawn_Entry(Roll_Percent());
    if (!entry) return {};
    // The tutorial replaces only the character: the card count still comes from the drawn entry,
    // and a roll that drew nobody has already returned.
    const bool is_Tutorial = DataSaved::Get_Condition_Show_Tut_Chest() == kTutorialOpensChest;
    return Check_Card_Unlock_Character(entry->m_Number,
                                       is_Tutorial ? Type_Character::Student : entry->m_Type_Character);
}

// Every entry gains the spare rate, the capped ones too; and a spare of 99 to 100 draws nobody.
const Data_Each_Charater_Chest* Data_Info_Chest::Find_Drawn_Entry(float roll) const {
    const float spare = Check_Condition_Unlock();
    if (spare >= 99 && spare <= 100) return nullptr;
    float sum = 0;
    for (const Data_Each_Charater_Chest& entry : m_Data_Each_Charater_Chest) {
        // With rates 50 and 30 and no spare, a roll of 65 is above 50 but within 80, so it draws
        // the second entry.
        sum += spare + entry.m_Percent_Rate;
        if (roll <= sum) return &entry;
    }
    return nullptr;
}

float Data_Info_Chest::Check_Condition_Unlock() const {
    const int owned = Check_Unlock_Character();
    if (owned == 0) return 0;  // the share per owned character would divide by zero
    float spare = 0;
    for (const Data_Each_Charater_Chest& entry : m_Data_Each_Charater_Chest) {
        // With five characters owned, capped entries of 20 and 10 add 4 and 2, which makes a spare
        // of 6.
        if (DataSaved::Get_Sum_Card_Character_Total(entry.m_Type_Character) >= Get_Card_Cap(entry.m_Type_Character)) {
            spare += entry.m_Percent_Rate / static_cast<float>(owned);
        }
    }
    return spare;
}

int Data_Info_Chest::Check_Unlock_Character() const {
    return static_cast<int>(std::ranges::count_if(m_Data_Each_Charater_Chest, DataSaved::Get_Skin_Character_Bought,
                                                  &Data_Each_Charater_Chest::m_Type_Character));
}

Chest_Outcome Data_Info_Chest::Check_Card_Unlock_Character(int numberCard, Type_Character character) {
    if (character == Type_Character::None) return {};
    if (DataSaved::Get_Skin_Character_Bought(character)) {
        DataSaved::Increase_Card_Character(numberCard, character, true);
        return {character, Chest_Reward::Cards, numberCard};
    }
    Unlock_And_Equip(character);
    return {character, Chest_Reward::New_Character};
}

int Data_Info_Chest::Get_Random_Data_Rate_Money() const {
    const float roll = Roll_Percent();
    float sum = 0;
    for (const Data_Each_Money& entry : m_Data_Each_Money) {
        sum += entry.m_Percent_Rate;
        // When the rates add up to less than the roll, the loop ends without a grant and the
        // result is 0.
        if (roll <= sum) {
            DataSaved::Increase_Money(entry.m_Number, true);
            return entry.m_Number;
        }
    }
    return 0;
}
