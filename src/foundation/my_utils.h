// Rules shared by the match and the home screens: language, monsters, perks, steps around doors and animation timing.
// Other parts of the game add to this namespace in their own headers (effects.h, for one).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/data/actor_types.h"
#include "foundation/data/match_types.h"
#include "foundation/data/model_name.h"
#include "foundation/data/perk_types.h"
#include "foundation/data/value_records.h"
#include "foundation/prelude.h"

// A picture with words in it.
struct Model_Image_Language {
    Sprite sprite_VI;
    Sprite sprite_EN;
};

namespace My_Utils {

// Language. It is read at each call, so a text follows a change at its next refresh.

std::string Get_Content_By_Language(std::string_view english, std::string_view vietnamese);
std::string Get_Content_By_Language(const Model_Name& text);
Sprite Get_Sprite_By_Language(const Model_Image_Language& image);
std::string Get_Name_Type_Level(Type_Level difficulty);

// Monsters and characters

// True for the six large monsters only.
constexpr bool Check_Is_Boss(Type_Player kind) {
    return kind >= Type_Player::Boss_Dracula && kind <= Type_Player::Boss_Medusa;
}
constexpr int Get_Id_Boss(Type_Player kind) {
    return Monster_Index(kind);
}
constexpr Type_Golem Get_Type_Golem(Type_Character character) {
    return character == Type_Character::Eilif ? Type_Golem::Golem_Tree : Type_Golem::Golem_Fire;
}
Status_Item_Shop_Character Get_Status_Skin_Boss(Type_Player monster);
// A character who is equipped on trial counts as not owned.
Status_Item_Shop_Character Get_Status_Skin_Character(Type_Character character);

// Progress. A `night` counts from 1.

constexpr int Get_Second_By_Time(const Model_Time& time) {
    return time.Total_Seconds();
}
// Whether the match is a main-mode night that counts for the daily quests.
bool Get_Is_Playing_Max_Level();
bool Check_Condition_Unlock_Skill_Tree_Night(int night);
// The gem conditions count only when there are no others.
bool Check_Condition_Unlock_Skill_Tree(std::span<const Type_Skill_Tree> conditions, int night,
                                       std::span<const Type_Skill_Tree_Gem> conditions_Gem = {});

// Steps around doors. Only the four straight directions move a point.

Vec2 Get_New_Pos_By_Direction(Vec2 point, Type_Direction direction);
// Where a monster stands to attack a door from that side.
Vec2 Get_Pos_Boss_Attack(Vec2 door, Type_Direction side);
Type_Direction Get_Reflect_Direction(Type_Direction direction);
// Degrees counter-clockwise from Top.
float Get_Rotation_By_Direction(Type_Direction direction);
Type_Direction Get_Direction_Left_Right(Vec2 from, Vec2 to);

// Animation timing

// In seconds; 1 when there is no such figure or clip.
float Get_Duration_Anim(Ref<Rig> rig, std::string_view name_Anim);
// The time scale at which the clip lasts `seconds_Per_Attack`.
float Get_Time_Scale_Anim(Ref<Rig> rig, std::string_view name_Anim, float seconds_Per_Attack);
constexpr float Get_Time_Scale_Anim(float time_Anim, float seconds_Per_Attack) {
    return time_Anim / seconds_Per_Attack;
}

inline void Kill_Tween(Tween running) {
    running.kill();
}

}  // namespace My_Utils
