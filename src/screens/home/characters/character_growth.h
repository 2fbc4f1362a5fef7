// Where a character stands on the path of levels and stars, what the next step costs, and the stats it has earned.
// Levels are paid in blood; at the top level of a star, the next star is paid in the character's cards.
#pragma once

#include "foundation/data/data_info_character.h"
#include "foundation/data/value_records.h"

class Character_Growth {
public:
    static constexpr int kStars = 3;
    static constexpr int kLevelsPerStar = 5;  // star s has 5 x s levels

    struct Stats {
        float damage = 0;
        float health = 0;
    };

    // As saved.
    explicit Character_Growth(Type_Character character);
    Character_Growth(Type_Character character, int star, int level);

    int Star() const { return starActive; }
    int Level() const { return m_Lv_Skin; }
    int Level_Cap() const { return kLevelsPerStar * starActive; }
    bool Is_Max() const { return starActive >= kStars && m_Lv_Skin >= Level_Cap(); }
    // The next step is a star.
    bool Is_Star_Boundary() const { return starActive < kStars && m_Lv_Skin >= Level_Cap(); }

    // The rank's row for a star, counted from 1; past the last star, the last row.
    const Info_Type_Rank& Row(int star) const { return Clamped_Entry(m_Rank->m_Info_Type_Rank, star - 1); }

    // The blood that a level of the present star costs.
    int Level_Price(int level) const { return Config_Money_Total() + Row(starActive).m_Dollar_1_Each_level * level; }
    int Cards_Needed() const { return Row(starActive).m_Gem_1_Update_Star; }
    // Of the next step, in cards or blood.
    Model_Type_Money Next_Price() const;
    // What the next step adds.
    Stats Next_Gain() const;
    Stats Config_Dame_Total() const;

private:
    // What the lower stars add to the price of every level.
    int Config_Money_Total() const;

    const Data_Info_Character* m_Character;
    const Data_Type_Rank_Character* m_Rank;
    int starActive;
    int m_Lv_Skin;
};
