/*
 * Turns the character's saved stars and rank into extra door health and turret damage, and looks
 * up which perks are unlocked. Both getters read the save into a Growth, add the star, rank and
 * base parts, and double the sum per level at the very end. Nothing is cached here, so a change in
 * the save counts from the next call.
 */
#include "defences/devices/device_bonuses.h"

#include <cmath>

#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"

namespace Device_Bonuses {
namespace {

struct Growth {
    // The star count is held at 1 or more, so that `star - 1` never becomes a negative row index.
    explicit Growth(Type_Character character)
        : info(content().characters.Get_Data_Info_Character(character)),
          star(std::max(DataSaved::Get_Is_Show_Star_Lv_SKin(character), 1)),
          rank_Level(static_cast<float>(DataSaved::Get_Is_Show_Lv_Rank_SKin(character))) {}

    const Info_Type_Rank& Row(int index) const {
        return Clamped_Entry(content().ranks.Get_Data_Info_Character(info.m_Rank_Character).m_Info_Type_Rank, index);
    }

    const Data_Info_Character& info;
    int star;
    float rank_Level;
};

// Halves go to the even hundredth.
float Scale_By_Level(float bonus, int level) {
    // ldexp multiplies by two to the power of `level`: a bonus of 1.5 at level 3 gives 12. At
    // level 0, 0.125 becomes 12.5 hundredths and rounds to 0.12.
    return static_cast<float>(std::nearbyint(std::ldexp(double{bonus}, level) * 100) / 100);
}

// What the five levels of the first star, and the ten of the second, have earned.
float Config_Dame_Bonus_Total(const Growth& growth) {
    // With 0.2 per level in the first row, and 0.3 per level and 1 per star in the second, star 2
    // earns 1 and star 3 earns 1 + 3 + 1 = 5. Star 1 has completed nothing and earns 0.
    const float first_Star = 5 * growth.Row(0).m_Dame_Increase_With_Each_Level_Star;
    if (growth.star == 2) return first_Star;
    if (growth.star != 3) return 0;
    const Info_Type_Rank& second = growth.Row(1);
    return first_Star + 10 * second.m_Dame_Increase_With_Each_Level_Star + second.m_Dame_Increase_With_Each_Star;
}

}  // namespace

float Get_Door_Health(Type_Character character, bool is_AI, int level) {
    const Growth growth(character);
    const Info_Type_Rank& row = growth.Row(is_AI || DataSaved::Get_Key_Is_Try_Skin() ? 0 : growth.star - 1);
    // A computer's door stays on the first row and multiplies its star value by the star count,
    // while a human's takes the value of its own star's row once.
    const float stars = row.m_Health_Increase_With_Each_Star * static_cast<float>(is_AI ? growth.star : 1);
    const float ranks = row.m_Health_Increase_With_Each_Level_Star * growth.rank_Level;
    return Scale_By_Level(stars + ranks + static_cast<float>(growth.info.m_Hp), level);
}

float Get_Turret_Damage(Type_Character character, bool is_AI, int level) {
    const Growth growth(character);
    const Info_Type_Rank& row = growth.Row(is_AI ? 0 : growth.star - 1);
    const float rank =
        row.m_Dame_Increase_With_Each_Star + row.m_Dame_Increase_With_Each_Level_Star * growth.rank_Level;
    return Scale_By_Level(Config_Dame_Bonus_Total(growth) + rank + static_cast<float>(growth.info.m_Atk), level);
}

bool Has_Perk(Type_Skill_Tree perk) {
    return DataSaved::Get_Unlock_Skill_Tree_Player(perk);
}

bool Has_Perk(Type_Skill_Tree_Gem perk) {
    return DataSaved::Get_Unlock_Skill_Tree_Gem_Player(perk);
}

float Get_Factor(std::span<const Perk_Factor> best_First) {
    // Factors do not stack, so the caller must list the strongest perk first.
    for (const auto& [perk, factor] : best_First) {
        if (Has_Perk(perk)) return factor;
    }
    return 1;
}

}  // namespace Device_Bonuses
