// What stands in a room, how it is sold, and the boosters brought from home.
#pragma once

#include "foundation/data/named_enum.h"

// A device kind. Ground is an empty build tile; Coin and Energy stand for match gold and power in the gift tables.
NAMED_ENUM(Type_Turret, Bed, Door, Turret, Energy_Tower, Repair_Station, Mirror, Cross, Bible, Compass, Trap, Garlic,
           Holy_Water, ATM, Air_Conditioner, Electrical, Mine_Bronze, Mine_Silver, Mine_Gold, Mine_Platinum,
           Mining_Machine, Turret_Bed, Temp_Door, Turret_Pierce, Ground, Wall, Coin = 900, Energy, None = 1000);
inline constexpr auto kAllDevices = kEnumRange<Type_Turret::Bed, Type_Turret::Wall>;

NAMED_ENUM(Type_Tab_Buy_Turret, Tab_Basic, Tab_Mine, Tab_High_Tech, Tab_Black_Tech, Tab_Factory);

NAMED_ENUM(Type_Buy_Turret, Unlimited, Limited);

NAMED_ENUM(Type_Max_Turret, Max_1 = 1, Max_2, Max_3);

NAMED_ENUM(Type_Bullet_Skill, None, Zeus, Witch, Calida);

NAMED_ENUM(Type_Item_Support, Door_Protect, Stun, Speed_X2, Meteorite, Money_X2);
inline constexpr auto kAllBoosters = kEnumRange<Type_Item_Support::Door_Protect, Type_Item_Support::Money_X2>;
