/*
 * Works out prices and stats from a character's star and level and the table of its rank. Nothing
 * is stored or paid here: an object is a snapshot, and each result is computed anew when asked
 * for. Prices and stats both add up the stars already passed and then the present one. Next_Price
 * and Next_Gain use the same test for a star boundary, so cost and gain describe the same step.
 */
#include "screens/home/characters/character_growth.h"

#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"

// Reads the save once, so make a new object after an upgrade has been saved.
Character_Growth::Character_Growth(Type_Character character)
    : Character_Growth(character, DataSaved::Get_Is_Show_Star_Lv_SKin(character),
                       DataSaved::Get_Is_Show_Lv_Rank_SKin(character)) {}

// Takes star and level as given, without checking their range. m_Rank is looked up through
// m_Character, so m_Character must stay declared first in the class.
Character_Growth::Character_Growth(Type_Character character, int star, int level)
    : m_Character(&content().characters.Get_Data_Info_Character(character)),
      m_Rank(&content().ranks.Get_Data_Info_Character(m_Character->m_Rank_Character)),
      starActive(star),
      m_Lv_Skin(level) {}

int Character_Growth::Config_Money_Total() const {
    int total = 0;
    // Each star below the present one adds its full price of 5 x star levels. With level prices of
    // 10 and 20 for stars one and two, a character at star three gets 5 x 10 + 10 x 20 = 250 on
    // top of each level; at star one the sum is 0.
    for (int star = 1; star < starActive; ++star) total += kLevelsPerStar * star * Row(star).m_Dollar_1_Each_level;
    return total;
}

// Check Is_Max before this: at star 3, level 15, it would still price a level 16.
Model_Type_Money Character_Growth::Next_Price() const {
    if (Is_Star_Boundary()) return {Cards_Needed(), Type_Money::Card};
    return {Level_Price(m_Lv_Skin + 1), Type_Money::Money};
}

Character_Growth::Stats Character_Growth::Next_Gain() const {
    if (Is_Star_Boundary()) {
        // The bonus is read from the row of the star to come, while Cards_Needed reads the present
        // row.
        const Info_Type_Rank& next = Row(starActive + 1);
        return {next.m_Dame_Increase_With_Each_Star, next.m_Health_Increase_With_Each_Star};
    }
    const Info_Type_Rank& row = Row(starActive);
    return {row.m_Dame_Increase_With_Each_Level_Star, row.m_Health_Increase_With_Each_Level_Star};
}

Character_Growth::Stats Character_Growth::Config_Dame_Total() const {
    Stats total{static_cast<float>(m_Character->m_Atk), static_cast<float>(m_Character->m_Hp)};
    // Passed stars count with all their levels, the present one with the level reached. At star 2,
    // level 3, that is the base stats, 5 level steps of row one, 3 of row two, and the star bonus
    // of row two.
    for (int star = 1; star <= starActive; ++star) {
        const Info_Type_Rank& row = Row(star);
        const auto levels = static_cast<float>(star == starActive ? m_Lv_Skin : kLevelsPerStar * star);
        total.damage += levels * row.m_Dame_Increase_With_Each_Level_Star;
        total.health += levels * row.m_Health_Increase_With_Each_Level_Star;
        // Alone among the stars, the first one's bonus is not carried into the later ones.
        if (star == 1 && starActive > 1) continue;
        total.damage += row.m_Dame_Increase_With_Each_Star;
        total.health += row.m_Health_Increase_With_Each_Star;
    }
    return total;
}
