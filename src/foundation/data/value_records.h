// The small value records that many tables are made of.
#pragma once

#include "foundation/data/device_types.h"
#include "foundation/data/home_types.h"

// A price inside a match, in gold and power.
struct Model_Price {
    int price_Coin = 0;
    int price_Energy = 0;
};

// A device that must stand in the room first. `level` is the shown level, which counts from 1.
struct Model_Requirement {
    Type_Turret type_Turret = Type_Turret::None;
    int level = 0;
};

// The numbers of one device level.
struct Model_Skill {
    int coin = 0;  // gold a second
    int HP = 0;
    int energy = 0;  // power a second
    float damage = 0;
    float range = 0;
    float speed = 0;               // seconds between shots
    float damage_Penetration = 0;  // the fraction of armour removed
    float time_Dame_Penetration = 0;
};

struct Model_Time {
    int minute = 0;
    int seconds = 0;
    int level_Jump = 0;  // extra levels for a monster that spawns at this time

    constexpr int Total_Seconds() const { return minute * 60 + seconds; }
};

// A price at home.
struct Model_Type_Money {
    int m_Price = 0;
    Type_Money m_Type_Money = Type_Money::Coin;
};

struct Model_Reward {
    Type_Reward type_Reward = Type_Reward::Coin;
    int number = 0;
};
