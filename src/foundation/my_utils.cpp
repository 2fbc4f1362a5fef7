/*
 * Answers questions that several screens share, mostly by combining a few values read from
 * DataSaved at the moment of the call. The language helpers choose between two given versions, the
 * shop helpers reduce ownership to one status, and the perk checks compare saved progress with
 * conditions. The direction and animation helpers depend on their arguments alone. Nothing is
 * cached here, so results follow the saved data.
 */
#include "foundation/my_utils.h"

#include "engine/animation/rig.h"
#include "foundation/my_extensions.h"
#include "foundation/save/data_saved.h"

namespace My_Utils {
namespace {

Status_Item_Shop_Character Shop_Status(bool equipped, bool owned) {
    using enum Status_Item_Shop_Character;
    // Being equipped outranks being owned, so an equipped item shows as Selected whatever its
    // purchase record says.
    return equipped ? Selected : owned ? Bought : Normal;
}

}  // namespace

std::string Get_Content_By_Language(std::string_view english, std::string_view vietnamese) {
    return std::string(DataSaved::Is_Vietnamese_Lang() ? vietnamese : english);
}

std::string Get_Content_By_Language(const Model_Name& text) {
    return Get_Content_By_Language(text.name_EN, text.name_VI);
}

Sprite Get_Sprite_By_Language(const Model_Image_Language& image) {
    return DataSaved::Is_Vietnamese_Lang() ? image.sprite_VI : image.sprite_EN;
}

std::string Get_Name_Type_Level(Type_Level difficulty) {
    switch (difficulty) {
        case Type_Level::Normal:
            return Get_Content_By_Language("Normal", "Trung bình");
        case Type_Level::Hard:
            return Get_Content_By_Language("Hard", "Khó");
        case Type_Level::Very_Hard:
            return Get_Content_By_Language("Very Hard", "Rất Khó");
        case Type_Level::Mad:
            return Get_Content_By_Language("Mad", "Cực khó");
        case Type_Level::Crazy:
            return Get_Content_By_Language("Crazy", "Điên rồ");
        // Every difficulty without a case of its own reads as Easy.
        default:
            return Get_Content_By_Language("Easy", "Dễ");
    }
}

Status_Item_Shop_Character Get_Status_Skin_Boss(Type_Player monster) {
    return Shop_Status(monster == DataSaved::Get_Skin_Boss_Equipped(), DataSaved::Get_Skin_Boss_Bought(monster));
}

Status_Item_Shop_Character Get_Status_Skin_Character(Type_Character character) {
    // The trial is tested first, because otherwise an equipped trial character would come out as
    // Selected below.
    if (DataSaved::Get_Status_Try_Skin_Character(character) == Status_Item_Shop_Character::Selected) {
        return Status_Item_Shop_Character::Normal;
    }
    return Shop_Status(character == DataSaved::Get_Skin_Character_Equipped(),
                       DataSaved::Get_Skin_Character_Bought(character));
}

bool Get_Is_Playing_Max_Level() {
    // The level must have reached the saved quest night, so replaying an earlier one does not
    // count, nor does any mode but Story.
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story &&
           DataSaved::Get_Current_Loading_Level() >= DataSaved::Get_Level_Night_Story_Quest();
}

bool Check_Condition_Unlock_Skill_Tree_Night(int night) {
    // Levels count from 0 and nights from 1, hence the added one: level 4 satisfies a perk that
    // asks for night 5.
    return DataSaved::Get_Current_Loading_Level() + 1 >= night;
}

bool Check_Condition_Unlock_Skill_Tree(std::span<const Type_Skill_Tree> conditions, int night,
                                       std::span<const Type_Skill_Tree_Gem> conditions_Gem) {
    if (!Check_Condition_Unlock_Skill_Tree_Night(night)) return false;
    // The night is required in every case. If there are ordinary conditions, they decide and the
    // gems are not looked at. With both lists empty, all_of over nothing is true, so the night
    // alone unlocks the perk.
    if (!conditions.empty()) return std::ranges::all_of(conditions, DataSaved::Get_Unlock_Skill_Tree_Player);
    return std::ranges::all_of(conditions_Gem, DataSaved::Get_Unlock_Skill_Tree_Gem_Player);
}

Vec2 Get_New_Pos_By_Direction(Vec2 point, Type_Direction direction) {
    return point + MyExtensions::Get_Step(direction);
}

Vec2 Get_Pos_Boss_Attack(Vec2 door, Type_Direction side) {
    constexpr float kReach = 1.2f;
    constexpr float kReachFromAbove = 0.7f;  // a figure's position is at its feet
    // The step has length 1, so the reach is the distance from the door: for a door at (3, 5), Top
    // gives (3, 5.7) and Left gives (1.8, 5).
    return door + MyExtensions::Get_Step(side) * (side == Type_Direction::Top ? kReachFromAbove : kReach);
}

Type_Direction Get_Reflect_Direction(Type_Direction direction) {
    switch (direction) {
        using enum Type_Direction;
        case Top:
            return Bottom;
        case Left:
            return Right;
        case Right:
            return Left;
        case Bottom:
            return Top;
        // A direction that is not straight has no opposite here, so turning it twice does not
        // bring it back.
        default:
            return None;
    }
}

float Get_Rotation_By_Direction(Type_Direction direction) {
    switch (direction) {
        case Type_Direction::Left:
            return 90;
        case Type_Direction::Bottom:
            return 180;
        case Type_Direction::Right:
            return 270;
        default:
            return 0;
    }
}

Type_Direction Get_Direction_Left_Right(Vec2 from, Vec2 to) {
    // Points with the same x give Left.
    return from.x < to.x ? Type_Direction::Right : Type_Direction::Left;
}

float Get_Duration_Anim(Ref<Rig> rig, std::string_view name_Anim) {
    // A missing figure is accepted silently, while a missing clip is logged as an error. Both give
    // 1, so a caller can divide by the result.
    if (!rig) return 1;
    const std::optional<float> duration = rig->duration(name_Anim);
    if (!duration) engine::log::error("Get_Duration_Anim Error : name_Anim = {}", name_Anim);
    return duration.value_or(1);
}

float Get_Time_Scale_Anim(Ref<Rig> rig, std::string_view name_Anim, float seconds_Per_Attack) {
    // The division is in the overload that takes a duration: a clip of 1.5 seconds for an attack
    // of 0.5 runs at 3. The seconds are the divisor and must be above zero.
    return Get_Time_Scale_Anim(Get_Duration_Anim(rig, name_Anim), seconds_Per_Attack);
}

}  // namespace My_Utils
