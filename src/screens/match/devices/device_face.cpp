/*
 * Turns a device's data into what its card shows. Device_Face::Show picks the sprite, the name and
 * the lines, and hands the lines to Item_Stat_Upgrade::Show_All. Stat_Bonus::Of_Rank works out the
 * damage and health that a character's levels and stars add to those lines. Device_Limit::Set_Data
 * keeps the owner's count and the limit, which Is_Reached compares until the next Set_Data.
 */
#include "screens/match/devices/device_face.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "match/players/build_rules.h"
#include "match/players/data_player.h"
#include "screens/widgets/theme.h"

namespace {

using enum Type_Turret;

// The other kinds have a description.
bool Has_Stats(Type_Turret kind, bool lists_Bed_Turret_Stats) {
    return kind == Bed || kind == Door || kind == Turret || kind == Energy_Tower ||
           (kind == Turret_Bed && lists_Bed_Turret_Stats) || kind == Turret_Pierce;
}

// A kind without a case counts as 0, so a limited device of such a kind stays below any limit
// above 0. A new limited kind needs its own case.
int Count_Built(const Data_Player& owner, Type_Turret kind) {
    switch (kind) {
        case Turret:
            return owner.Get_Sum_Turret_Builded();
        case Repair_Station:
            return owner.Get_Sum_Repair_Station_Builded();
        case Turret_Pierce:
            return owner.Get_Sum_Turret_Penetation_Builded();
        default:
            return 0;
    }
}

}  // namespace

// The first star gains nothing, so the star count is lowered by one, and the result also picks the
// rank's entry.
Stat_Bonus Stat_Bonus::Of_Rank(Type_Character character) {
    constexpr float kLevelsToAStar = 10;
    const int stars_Gained = DataSaved::Get_Is_Show_Star_Lv_SKin(character) - 1;
    const int levels = DataSaved::Get_Is_Show_Lv_Rank_SKin(character);
    const Info_Type_Rank& star =
        content().ranks.Data_Info_Type_CharacteR(stars_Gained, content().characters.Get_Type_Rank(character));
    // The first term counts even at level 0, and each star gained is worth its own bonus plus ten
    // levels. With 2 a level, 5 a star, 3 levels and 1 star gained: 2 + 2 * 3 + (5 + 10 * 2) * 1 =
    // 33.
    const auto bonus = [&](float each_Level, float each_Star) {
        return each_Level + each_Level * levels + (each_Star + kLevelsToAStar * each_Level) * stars_Gained;
    };
    return {bonus(star.m_Dame_Increase_With_Each_Level_Star, star.m_Dame_Increase_With_Each_Star),
            bonus(star.m_Health_Increase_With_Each_Level_Star, star.m_Health_Increase_With_Each_Star)};
}

// A device without stats gives a single line, its description, and then neither the bonus nor the
// requirement appears.
std::vector<std::string> Device_Face::Get_Lines(const Model_Info_Turret& info, Stat_Bonus bonus,
                                                bool lists_Bed_Turret_Stats,
                                                const std::optional<Model_Requirement>& needs) {
    if (!Has_Stats(info.type_Turret, lists_Bed_Turret_Stats))
        return {My_Utils::Get_Content_By_Language(info.description_EN, info.description_VI)};
    // Gold and power are the level's own figures; only damage and health carry the owner's bonuses.
    return My_Utils::Get_Des_Stat_Update(info.model_Skills, needs, bonus.m_dame_Bonus, bonus.m_Health_Bonus);
}

std::string Device_Face::Get_Level_Text(int level) {
    return fmt::format("{} {}", My_Utils::Get_Content_By_Language("Lv", "Cấp"), level);
}

void Device_Face::Show(const Model_Info_Turret& info, Stat_Bonus bonus, bool lists_Bed_Turret_Stats) const {
    Show(content().match_Sprites.Get_Sprite_Turret(info.type_Turret, info.level),
         My_Utils::Get_Content_By_Language(info.model_Names),
         Get_Lines(info, bonus, lists_Bed_Turret_Stats, info.requirement_Upgrades));
}

void Device_Face::Show(Sprite icon, std::string_view name, std::span<const std::string> lines) const {
    m_Icon->set_sprite(icon);
    m_Txt_Name->set_text(name);
    Item_Stat_Upgrade::Show_All(m_All_Item_Stat, lines);
}

void Device_Limit::Set_Data(Type_Player owner, Type_Turret kind, Type_Buy_Turret type_Buy_Turret, int number_Limit) {
    m_Type_Buy_Turret = type_Buy_Turret;
    m_Number_Curr = Count_Built(Data_Player::Of_Slot(owner), kind);
    // The limit shown and compared is the result of this call, which may differ from the
    // number_Limit passed in.
    m_Number_Limited = My_Utils::Get_Max_Number_Can_Builded(kind, number_Limit);
    // The waiver only hides the counter. Is_Reached knows nothing of it, so a caller that honours
    // the waiver must ask Is_Waived too, as Item_Build does.
    m_Layout_Limit->set_active(type_Buy_Turret == Type_Buy_Turret::Limited && !Is_Waived(kind));
    m_Txt_Value_Limit->set_text(fmt::format("{}/{}", m_Number_Curr, m_Number_Limited));
    // Is_Reached reads the three fields set above, so they must be stored first. At 3/3 the text
    // is coral, at 2/3 white.
    m_Txt_Value_Limit->set_color(Is_Reached() ? kit::kCoral : kit::kWhite);
}

bool Device_Limit::Is_Waived(Type_Turret kind) {
    return kind == Turret && DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge;
}
