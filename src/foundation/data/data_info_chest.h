// The shop's chests, the rolls that turn a key into a character or cards and blood, and the keys' prices.
#pragma once

#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/data/home_types.h"
#include "foundation/data/table_lookup.h"

struct Data_Each_Charater_Chest {
    Type_Character m_Type_Character{};
    float m_Percent_Rate = 0;
    int m_Number = 0;  // cards given when the character is already owned
};

struct Data_Each_Money {
    float m_Percent_Rate = 0;
    int m_Number = 0;
};

enum class Chest_Reward { Nothing, New_Character, Cards };

// What one character roll gave.
struct Chest_Outcome {
    Type_Character m_Type_Character = Type_Character::None;
    Chest_Reward m_Type_Reward = Chest_Reward::Nothing;
    int m_Number_Card_Reward = 0;
};

// The cards that take a character from its first star to its last.
constexpr int Get_Card_Cap(Type_Character character) {
    return character >= Type_Character::Calida && character <= Type_Character::Safeguard ? 35 : 60;
}

struct Data_Info_Chest {
    std::vector<Data_Each_Charater_Chest> m_Data_Each_Charater_Chest;
    Type_Key_Chest_Rank m_Unlock_Type_Key_Chest_Rank{};
    Type_Chest_Rank m_TypeChestRank{};
    std::vector<Data_Each_Money> m_Data_Each_Money;

    bool IS_Unlock_Chest(Type_Key_Chest_Rank key) const { return key == m_Unlock_Type_Key_Chest_Rank; }

    // Rolls a character and grants it, or its cards when it is owned.
    Chest_Outcome Get_Random_Data_Rate() const;
    // Rolls an amount of blood and grants it.
    int Get_Random_Data_Rate_Money() const;

    // The entry that a roll from 0 to 100 draws, or null.
    const Data_Each_Charater_Chest* Find_Drawn_Entry(float roll) const;
    // The spare rate: the rates of the characters at their card cap, shared among the owned ones.
    float Check_Condition_Unlock() const;
    // How many of the chest's characters the player owns.
    int Check_Unlock_Character() const;
    // Grants the character, or `numberCard` of its cards when it is owned.
    static Chest_Outcome Check_Card_Unlock_Character(int numberCard, Type_Character character);
};

struct Data_Info_Chest_Manager {
    std::vector<Data_Info_Chest> m_All_Data_Info_Chest;

    const Data_Info_Chest& Get_Data_Info_Chest(Type_Chest_Rank rank) const {
        return Wrapped_Entry(m_All_Data_Info_Chest, rank);
    }
};

struct Type_Price_Update {
    Type_Money type_Money{};
    float price = 0;
};

struct Data_Info_Key {
    static constexpr int kGemPriceEntry = 1;

    std::vector<Type_Price_Update> m_Type_Price_Update;
    Type_Key_Chest_Rank m_Type_Key_Chest_Rank{};

    int Get_Gem_Price() const { return static_cast<int>(Exact_Entry(m_Type_Price_Update, kGemPriceEntry).price); }
};

struct Data_Info_Key_Chest_Manager {
    std::vector<Data_Info_Key> m_All_Data_Info_Key_Chest;

    const Data_Info_Key& Get_Data_Info_Key_Chest(Type_Key_Chest_Rank rank) const {
        return Wrapped_Entry(m_All_Data_Info_Key_Chest, rank);
    }
};
