// The playable characters and how each rank grows with levels and stars.
#pragma once

#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/data/home_types.h"
#include "foundation/data/model_name.h"
#include "foundation/data/table_lookup.h"

struct Data_Info_Character {
    Type_Character type_Character{};
    Model_Name name_Character, descriptions;
    int price = 0;
    Type_Money type_Money{};
    // The skin and the skills are priced in gems.
    int price_Skin_2 = 0;
    Model_Name descriptions_Skill_1, descriptions_Skill_2, descriptions_Skill_3;
    int price_Skill_2 = 0;
    bool m_Is_Has_Skill_3 = false;
    int price_Skill_3 = 0;
    // Added to the owner's door and turrets, and doubled with each of their levels.
    int m_Hp = 0;
    int m_Atk = 0;
    Type_Rank_Character m_Rank_Character{};
    std::vector<TypeSkillIcon> mTypeSkillIcons;  // skill 1 first
};

struct Data_Info_Character_Manager {
    std::vector<Data_Info_Character> m_All_Data_Player;
    std::vector<Type_Character> m_All_Type_Characters;  // the order of the character grid

    const Data_Info_Character& Get_Data_Info_Character(Type_Character character) const {
        return Wrapped_Entry(m_All_Data_Player, character);
    }
    const Model_Name& Get_Name_Character(Type_Character type) const {
        return Get_Data_Info_Character(type).name_Character;
    }
    int Get_Price(Type_Character type) const { return Get_Data_Info_Character(type).price; }
    Type_Money Get_Type_Money(Type_Character type) const { return Get_Data_Info_Character(type).type_Money; }
    Type_Rank_Character Get_Type_Rank(Type_Character type) const {
        return Get_Data_Info_Character(type).m_Rank_Character;
    }
};

// One star of a rank.
struct Info_Type_Rank {
    float m_Health_Increase_With_Each_Level_Star = 0;
    float m_Health_Increase_With_Each_Star = 0;
    float m_Dame_Increase_With_Each_Level_Star = 0;
    float m_Dame_Increase_With_Each_Star = 0;
    int m_Gem_1_Update_Star = 0;    // cards needed for the next star
    int m_Dollar_1_Each_level = 0;  // the step in blood from one level's price to the next
    std::vector<int> star;          // the colour of each star icon: 0 white, 1 yellow, 2 purple
};

struct Data_Type_Rank_Character {
    Type_Rank_Character m_Type_Rank_Character{};
    std::vector<Info_Type_Rank> m_Info_Type_Rank;  // the saved star, which counts from 1, less one
};

struct Data_Type_Rank_Character_Manager {
    std::vector<Data_Type_Rank_Character> m_All_Data_Player;

    const Data_Type_Rank_Character& Get_Data_Info_Character(Type_Rank_Character rank) const {
        return Wrapped_Entry(m_All_Data_Player, rank);
    }
    // `star` is the row, counted from 0.
    const Info_Type_Rank& Data_Info_Type_CharacteR(int star, Type_Rank_Character rank) const {
        return Exact_Entry(Get_Data_Info_Character(rank).m_Info_Type_Rank, star);
    }
};
