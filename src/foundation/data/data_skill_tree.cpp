#include "foundation/data/data_skill_tree.h"

#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"

namespace {

// Rows of the blood track that never light the alert.
constexpr int kSilentRows[] = {14, 16, 20, 21, 22, 25};

bool Is_Open(const Perk_Definition& perk) {
    return My_Utils::Check_Condition_Unlock_Skill_Tree(perk.conditions, perk.night, {});
}

// The alert weighs the price against the gems on both tracks, though one of them is paid in blood.
bool Lights_Alert(const Perk_Definition& perk) {
    return DataSaved::Get_Sum_Coin() >= perk.price;
}

}  // namespace

bool Data_Skill_Tree_Manager::Check_Can_Update_Skill_Tree() const {
    for (int row = 0; row < std::ssize(m_All_Data_Skill_Tree); ++row) {
        if (std::ranges::count(kSilentRows, row) > 0) continue;
        const Data_Skill_Tree& perk = m_All_Data_Skill_Tree[row];
        if (!DataSaved::Get_Unlock_Skill_Tree_Player(perk.type_Skill_Tree) && Is_Open(perk)) return Lights_Alert(perk);
    }
    return false;
}

bool Data_Skill_Tree_Gem_Manager::Check_Can_Update_Skill_Tree_Gem() const {
    for (const Data_Skill_Tree_Gem& perk : m_All_Data_Skill_Tree_Gem) {
        if (!DataSaved::Get_Unlock_Skill_Tree_Gem_Player(perk.type_Skill_Tree_Gem) && Is_Open(perk))
            return Lights_Alert(perk);
    }
    return false;
}
