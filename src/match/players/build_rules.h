// What building and upgrading cost and when they are allowed, for the human and the computer players alike. The skills
// and perks that count are always the human's saved ones.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/actor_types.h"
#include "foundation/data/value_records.h"
#include "foundation/prelude.h"

class Base_Turret;
class Data_Player;

namespace My_Utils {

// However high a computer player's cap, it buys no more turrets than this.
inline constexpr int kMostComputerTurrets = 5;

// After the character's discount.
int Get_Price(Type_Character character, Type_Turret type_Turret, int price);
Model_Price Get_Price(Type_Character character, Type_Turret type_Turret, Model_Price price);

// Whether the tutorial is asking for an upgrade of that kind, which is then free.
bool Is_Tutorial_Upgrade(Type_Turret kind);
// With the free-upgrade perk, each player who is put out earns the human one.
bool Has_Free_Upgrade();

// Pays for the device's next level and raises it. False, and nothing changes, when the owner cannot pay.
bool Update_Turret(bool is_AI, Ref<Data_Player> data_Player, Type_Player owner, Model_Price price, Base_Turret& device);
// A computer player's purchase on an empty tile. False, and nothing changes, when it cannot pay or has enough of them.
bool Check_Can_Build_Turret(Ref<Data_Player> data_Player, Type_Player owner, Type_Character character,
                            Type_Turret type_Turret, Model_Price price, Ref<Base_Turret> ground);
bool Check_Requirement(Type_Player owner, const std::optional<Model_Requirement>& requirement);

void Increase_Number_Turret(Ref<Data_Player> data_Player, Type_Turret type_Turret);
void Decrease_Number_Turret_SO(Ref<Data_Player> data_Player, Type_Turret type_Turret);
// A limit of the human's build menu, raised by perks.
int Get_Max_Number_Can_Builded(Type_Turret type_Turret, int number);
// How many free devices the gem perks give whoever takes a room.
int Get_Number_Free_Turret();

// The lines, with markup, that describe one level of a device.
std::vector<std::string> Get_Des_Stat_Update(const std::optional<Model_Skill>& skill,
                                             const std::optional<Model_Requirement>& requirement, float dameBonus,
                                             float healthBonus);

}  // namespace My_Utils
