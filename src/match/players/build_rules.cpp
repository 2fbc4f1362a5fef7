/*
 * Settles what a purchase costs, whether it may go ahead and what changes when it does.
 * Update_Turret and Check_Can_Build_Turret follow one path: find the owner's data, get the price
 * due, turn back while nothing has changed, then pay, act and clear the build target. Saved skills
 * and perks are asked for at each call, so a new one counts from the next purchase on. The
 * remaining functions keep the counts, work out limits and describe a level in words.
 */
#include "match/players/build_rules.h"

#include <fmt/format.h>

#include "defences/devices/base_turret.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "match/game/game_controller.h"
#include "match/players/data_player.h"
#include "match/players/player_manager.h"

namespace {

// What a character's second skill leaves of a price.
float Price_Factor(Type_Character character, Type_Turret kind) {
    // These are the shares still to be paid: of a price of 200, about 140 is left for a speciality
    // and about 170 for a character with a discount on everything.
    constexpr float kSpeciality = 0.7f, kEverything = 0.85f;
    const auto when = [](bool applies) { return applies ? kSpeciality : 1; };
    switch (character) {
        case Type_Character::Manager:
            return kEverything;
        case Type_Character::Scientist:
        case Type_Character::Robot_Cyborg:
            return when(kind == Type_Turret::Energy_Tower);
        case Type_Character::Miner:
            // This leans on the order of Type_Turret: a kind placed between these two would get
            // the miner's discount as well.
            return when(kind >= Type_Turret::Mine_Bronze && kind <= Type_Turret::Mine_Platinum);
        case Type_Character::Vampire_Hunter:
        case Type_Character::Zues:
            return when(kind == Type_Turret::Turret);
        case Type_Character::Onslaught:
            return when(kind == Type_Turret::Turret || kind == Type_Turret::Turret_Bed);
        default:
            return 1;
    }
}

// Tells whether a computer player must stop buying a kind. With four turrets it may buy a fifth,
// but with five it may not; for the piercing turret and the repair station one is enough. Other
// kinds have no limit here.
bool Has_Enough_For_A_Computer(const Data_Player& player, Type_Turret kind) {
    switch (kind) {
        case Type_Turret::Turret:
            return player.Get_Sum_Turret_Builded() >= My_Utils::kMostComputerTurrets;
        case Type_Turret::Turret_Pierce:
            return player.Get_Sum_Turret_Penetation_Builded() > 0;
        case Type_Turret::Repair_Station:
            return player.Get_Sum_Repair_Station_Builded() > 0;
        default:
            return false;
    }
}

// `extra` is the whole raise and not a step on top of a smaller perk, so the rows of one kind must
// run from the largest down.
struct Limit_Perk {
    Type_Turret kind;
    Type_Skill_Tree perk;
    int extra;
};

// Only the first that is owned counts for a kind.
constexpr Limit_Perk kLimitPerks[] = {
    {Type_Turret::Turret, Type_Skill_Tree::Skill_23_Turret_Add_Max_2, 6},
    {Type_Turret::Turret, Type_Skill_Tree::Skill_15_Turret_Add_Max_2, 4},
    {Type_Turret::Turret, Type_Skill_Tree::Skill_4_Turret_Add_Max_2, 2},
    {Type_Turret::Turret_Pierce, Type_Skill_Tree::Skill_16_Turret_Peratation_Add_Max_2, 4},
    {Type_Turret::Turret_Pierce, Type_Skill_Tree::Skill_7_Turret_Peratation_Add_Max_2, 2},
    {Type_Turret::Repair_Station, Type_Skill_Tree::Skill_6_Repair_Station_Add_Max_2, 2},
};

}  // namespace

// Takes the full price. Passing in one that is already discounted would lower it twice: 100 would
// become about 70 and then about 49.
int My_Utils::Get_Price(Type_Character character, Type_Turret type_Turret, int price) {
    const float factor = Price_Factor(character, type_Turret);
    // The saved skill is asked for only where there is a discount to give; other prices skip the
    // trip through float and stay exact.
    if (factor < 1 && DataSaved::Get_Is_Unlock_Skill_2(character))
        price = engine::to_int(static_cast<float>(price) * factor);
    // A negative price comes out as 0.
    return std::max(price, 0);
}

// Gold and power are discounted separately, by the same factor.
Model_Price My_Utils::Get_Price(Type_Character character, Type_Turret type_Turret, Model_Price price) {
    return {Get_Price(character, type_Turret, price.price_Coin), Get_Price(character, type_Turret, price.price_Energy)};
}

bool My_Utils::Is_Tutorial_Upgrade(Type_Turret kind) {
    return (kind == Type_Turret::Bed && Game_Controller::Is_Lesson_Due(Type_Mission_Tut::Mission_2)) ||
           (kind == Type_Turret::Door && Game_Controller::Is_Lesson_Due(Type_Mission_Tut::Mission_3)) ||
           (kind == Type_Turret::Turret && Game_Controller::Is_Lesson_Due(Type_Mission_Tut::Mission_5));
}

bool My_Utils::Has_Free_Upgrade() {
    return DataSaved::Get_Unlock_Skill_Tree_Gem_Player(Type_Skill_Tree_Gem::Skill_6_Upgrade_Free) &&
           DataSaved::Get_Count_Other_Player_Die() > 0;
}

// `price` is the full one, since the discount of the device's own character is taken here.
// Computer players get neither kind of free upgrade. A null `data_Player` is looked up from
// `owner`.
bool My_Utils::Update_Turret(bool is_AI, Ref<Data_Player> data_Player, Type_Player owner, Model_Price price,
                             Base_Turret& device) {
    if (!data_Player) data_Player = Player_Manager::Instance->Get_Data_Player(owner);
    if (!data_Player) return false;
    const Type_Turret kind = device.Get_Type_Turret();
    // A free upgrade is used up even where the tutorial would have paid.
    const bool uses_Free_Upgrade = !is_AI && Has_Free_Upgrade();
    const bool is_Free = uses_Free_Upgrade || (!is_AI && Is_Tutorial_Upgrade(kind));
    const Model_Price due = is_Free ? Model_Price{} : Get_Price(device.m_Type_Character, kind, price);
    // The last point at which to refuse: after it the owner's money, the saved count and the
    // device all change.
    if (!data_Player->Can_Pay(due)) return false;

    data_Player->Pay(due);
    if (uses_Free_Upgrade) DataSaved::Decrease_Count_Other_Player_Die(1);
    device.Upgrade_Item_Success();
    data_Player->Reset_Target_Build();
    return true;
}

// `price` is again the full one. Nothing is bought for an owner of None or after the level has
// ended.
bool My_Utils::Check_Can_Build_Turret(Ref<Data_Player> data_Player, Type_Player owner, Type_Character character,
                                      Type_Turret type_Turret, Model_Price price, Ref<Base_Turret> ground) {
    if (owner == Type_Player::None || Game_Controller::Get_Is_End_Level()) return false;
    if (!data_Player) data_Player = Player_Manager::Instance->Get_Data_Player(owner);
    const Model_Price due = Get_Price(character, type_Turret, price);
    // The null test must come first, because the other two use the player's data.
    if (!data_Player || !data_Player->Can_Pay(due) || Has_Enough_For_A_Computer(*data_Player, type_Turret))
        return false;

    Increase_Number_Turret(data_Player, type_Turret);
    data_Player->Pay(due);
    // A null `ground` skips this step alone: the purchase is still counted and paid for, and the
    // call returns true.
    if (ground) ground->Start_Build_New_Turret(type_Turret, 0, false);
    data_Player->Reset_Target_Build();
    return true;
}

bool My_Utils::Check_Requirement(Type_Player owner, const std::optional<Model_Requirement>& requirement) {
    if (!requirement || requirement->type_Turret == Type_Turret::None) return true;
    // The required level counts from 1 and the slot's from 0, so a required level of 3 is met by a
    // stored 2. A real kind with a level of 0 or less is not met by anything.
    return requirement->level > 0 &&
           Data_Player::Of_Slot(owner).Get_Level_Turret(requirement->type_Turret) >= requirement->level - 1;
}

void My_Utils::Increase_Number_Turret(Ref<Data_Player> data_Player, Type_Turret type_Turret) {
    // After the end of the level the count stays as it is.
    if (data_Player && !Game_Controller::Get_Is_End_Level()) data_Player->Increase_Sum_Builded(type_Turret);
}

// Unlike the increase, this also counts after the level has ended. Taking away a Cross ends the
// owner's immortality too.
void My_Utils::Decrease_Number_Turret_SO(Ref<Data_Player> data_Player, Type_Turret type_Turret) {
    if (!data_Player) return;
    if (type_Turret == Type_Turret::Cross) data_Player->Set_Immortal(false);
    data_Player->Decrease_Sum_Builded(type_Turret);
}

int My_Utils::Get_Max_Number_Can_Builded(Type_Turret type_Turret, int number) {
    for (const Limit_Perk& entry : kLimitPerks) {
        // The search stops at the first match. With a limit of 6 and both the +4 and the +2 turret
        // perks owned, the result is 10 and not 12.
        if (entry.kind == type_Turret && DataSaved::Get_Unlock_Skill_Tree_Player(entry.perk))
            return number + entry.extra;
    }
    return number;
}

int My_Utils::Get_Number_Free_Turret() {
    // The larger perk is asked for first and replaces the smaller: owning both gives 2, not 3.
    if (DataSaved::Get_Unlock_Skill_Tree_Gem_Player(Type_Skill_Tree_Gem::Skill_4_Get_2_Random_Turret)) return 2;
    return DataSaved::Get_Unlock_Skill_Tree_Gem_Player(Type_Skill_Tree_Gem::Skill_1_Get_1_Random_Turret) ? 1 : 0;
}

std::vector<std::string> My_Utils::Get_Des_Stat_Update(const std::optional<Model_Skill>& skill,
                                                       const std::optional<Model_Requirement>& requirement,
                                                       float dameBonus, float healthBonus) {
    const bool is_Vietnamese = DataSaved::Is_Vietnamese_Lang();
    const auto say = [&](std::string_view english, std::string_view vietnamese) {
        return is_Vietnamese ? vietnamese : english;
    };
    // Rounding down keeps the text from promising more than the device has: 12.9 is shown as 12.
    const auto rounded_Down = [](float value) { return engine::to_int(std::floor(value)); };
    std::vector<std::string> lines;
    const auto add = [&](std::string_view label, auto value, std::string_view unit = {}) {
        lines.push_back(fmt::format("{}<color=green><b>{}</b></color>{}", label, value, unit));
    };

    // A missing skill is read as a default record, so the tests below need no null check.
    const Model_Skill stats = skill.value_or(Model_Skill{});
    if (stats.coin > 0) add(say("Gain gold:   ", "Nhận vàng:   "), stats.coin, say(" gold/s", " vàng/s"));
    // The test looks at the base value alone, so a bonus does not bring up a line for a device
    // without HP. With 100 HP and a bonus of 12.7 the line shows 112.
    if (stats.HP > 0)
        add(say("HP:   ", "Máu:   "), rounded_Down(static_cast<float>(stats.HP) + healthBonus), say(" HP", " máu"));
    if (stats.energy > 0) add(say("Gain power:   ", "Nhận n.lượng:   "), stats.energy, say(" power/s", " n.lượng/s"));
    if (stats.damage > 0) add(say("Damage:   ", "Sát thương:   "), rounded_Down(stats.damage + dameBonus));
    if (stats.range > 0) add(say("Range:   ", "Tầm đánh:   "), stats.range);
    if (stats.speed > 0) add(say("Speed:   ", "Tốc độ đánh:   "), stats.speed);
    if (stats.damage_Penetration > 0) add(say("Dame Piercing :   ", "xuyên giáp:   "), stats.damage_Penetration, " ");

    // A requirement without a kind or with a level below 1 gets no line.
    if (requirement && requirement->type_Turret != Type_Turret::None && requirement->level > 0) {
        // The table counts levels from 0, so a required level of 3 takes its name from entry 2,
        // the same shift as in Check_Requirement.
        const Model_Info_Turret needed =
            content().devices.Get_Data_Info_Turret(requirement->type_Turret, requirement->level - 1);
        lines.push_back(
            fmt::format("{}{}", say("Condition: ", "Điều kiện: "), Get_Content_By_Language(needed.model_Names)));
    }
    return lines;
}
