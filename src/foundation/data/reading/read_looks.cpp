/*
 * Fills the parts of Content that describe looks: pictures for the home screen and the match,
 * colours, rigs and effect names. Small helpers handle the shapes that recur, namely a list by
 * level, a named pair and one entry per enum value. Much of the result is found again by position
 * alone, so the order in which entries are appended here matters as much as their values.
 */
#include "foundation/data/reading/table_readers.h"

namespace {

using engine::Sprite;

// Hands over the whole list at once, so the table and not this code sets how many levels there
// are.
void Read_Levels(const Table_Node& list, Data_Sprite_By_Levels& sprites) {
    list.Read(sprites.m_All_Sprite_By_Level);
}

// The order of the two names fixes the indexes: the picture under first lands at 0 and the one
// under second at 1.
std::vector<Sprite> Read_Pair(const Table_Node& row, std::string_view first, std::string_view second) {
    return {row[first].As<Sprite>(), row[second].As<Sprite>()};
}

// Appends one value for each row that Rows_By yields for the range First to Last. The key itself
// is not stored, so a value can be traced back to its enum entry only by its place in the list. A
// new enum entry inside the range needs a row of its own in the table.
template <auto First, auto Last, class T>
void Read_Each(const Table_Node& rows, std::vector<T>& values) {
    for (const auto& [key, row] : rows.Rows_By<First, Last>()) row.Read(values.emplace_back());
}

void Read_Beds(const Table_Node& file, Data_Sprite_In_Game& sprites) {
    const std::vector<Table_Node> beds = file["beds"].Rows();
    // The number of beds sets how many blankets are asked for, and blanket i goes with bed i. Six
    // beds call for six blankets.
    const std::vector<Table_Node> blankets = file["blankets"].Rows(beds.size());
    for (std::size_t level = 0; level < beds.size(); ++level) {
        sprites.m_All_Sprite_Bed_By_Levels.push_back({beds[level].As<Sprite>(), blankets[level].As<Sprite>()});
    }
}

void Read_Turrets(const Table_Node& file, Data_Sprite_In_Game& sprites) {
    constexpr int kTurretBases = 4;
    const Table_Node bases = file["bases"];
    for (const Table_Node& base : bases["turret"].Rows(kTurretBases))
        base.Read(sprites.m_All_Chan_De_Turrets.emplace_back());
    // Shares the list with the four turret bases and comes after them, so in a list that started
    // empty it sits at index 4. Changing kTurretBases or the order of these reads would move it.
    bases["bed_turret"].Read(sprites.m_All_Chan_De_Turrets.emplace_back());
    // The piercing turret's base has a list to itself and does not take up an index among the
    // others.
    bases["piercing"].Read(sprites.m_All_Chan_De_Turret_Penatation.emplace_back());

    const Table_Node heads = file["heads"];
    Read_Levels(heads["turret"], sprites.m_Data_Turret_By_Levels);
    Read_Levels(heads["witch"], sprites.m_Data_Turret_Witch_By_Levels);
    Read_Levels(heads["bed_turret"], sprites.m_Data_Turret_Onslaught_By_Levels);
    Read_Levels(heads["piercing"], sprites.m_Data_Turret_Penetation_By_Levels);

    // The four turret kinds use the same keys here as under heads. Monsters add a bullet list but
    // have no heads in this table.
    const Table_Node bullets = file["bullets"];
    Read_Levels(bullets["turret"], sprites.m_All_Sprite_Bullet_Player);
    Read_Levels(bullets["witch"], sprites.m_All_Sprite_Bullet_Witch);
    Read_Levels(bullets["bed_turret"], sprites.m_All_Sprite_Bullet_Onslaught);
    Read_Levels(bullets["piercing"], sprites.m_All_Sprite_Bullet_Pierce);
    Read_Levels(bullets["monster"], sprites.m_All_Sprite_Bullet_Boss);
}

// The icons are kept by level like the heads, except for the remove icon, which is a single
// picture.
void Read_Card_Icons(const Table_Node& icons, Data_Sprite_In_Game& sprites) {
    Read_Levels(icons["bed"], sprites.m_All_Icon_Bed);
    Read_Levels(icons["door"], sprites.m_All_Icon_Door);
    Read_Levels(icons["turret"], sprites.m_All_Icon_Turret);
    Read_Levels(icons["tower"], sprites.m_All_Icon_Energy_Tower);
    Read_Levels(icons["bed_turret"], sprites.m_All_Data_Spite_Turret_Onslaught);
    Read_Levels(icons["piercing"], sprites.m_All_Icon_Turret_Penetation);
    icons["remove"].Read(sprites.m_Icon_Remove_Item);
}

}  // namespace

// Difficulty colours and skill icons go to their own parts of Content, while perk icons and story
// pictures go to home_Sprites.
void Read_Home_Sprites(const Table_Node& file, Content& content) {
    Data_Sprite_Home& sprites = content.home_Sprites;
    Read_Each<kAllDifficulties.front(), kAllDifficulties.back()>(file["difficulty_colors"], content.difficulty_Colors);
    Read_Each<Type_Icon_Skill_Tree::Door, Type_Icon_Skill_Tree::Turret_Penetation>(file["perk_icons"],
                                                                                   sprites.m_All_Icon_Skill_Tree);
    Read_Each<TypeSkillIcon::Student1, TypeSkillIcon::Calida3>(file["skill_icons"],
                                                               content.skill_Icons.spriteIconSkill);
    file["default_skill_icon"].Read(content.skill_Icons.spriteDefault);

    const Table_Node story = file["story"];
    // Index 0 is the locked picture here, but the hard one in the three pairs below. Code that
    // picks from these lists depends on that order.
    sprites.m_Icon_Lock_Go = Read_Pair(story["paper"], "locked", "open");
    sprites.m_Icon_Lock_Bg = Read_Pair(story["row"], "hard", "normal");
    sprites.m_Icon_Title_Bg = Read_Pair(story["title"], "hard", "normal");
    sprites.m_Icon_Bg_Story_Mission = Read_Pair(story["panel"], "hard", "normal");
}

void Read_Match_Sprites(const Table_Node& file, Content& content) {
    Data_Sprite_In_Game& sprites = content.match_Sprites;
    // Beds and turrets get the whole file, as they gather several top-level keys. The other
    // helpers get just the list they need.
    Read_Beds(file, sprites);
    Read_Levels(file["doors"], sprites.m_Data_Door_By_Levels);
    Read_Levels(file["side_doors"], sprites.m_Data_Door_Side_By_Levels);
    Read_Levels(file["towers"], sprites.m_Data_Energy_Tower_By_Levels);
    Read_Turrets(file, sprites);
    Read_Card_Icons(file["icons"], sprites);

    // The place in this list becomes the index in skill_2_Icons: student is 0 and safeguard is 4.
    // A name put in the middle would shift those after it.
    for (const char* character : {"student", "hunter", "repairer", "eilif", "safeguard"}) {
        file["skill_buttons"][character].Read(content.skill_2_Icons.emplace_back());
    }
    // The normal tint comes first, at index 0, and the enraged one at index 1.
    for (const char* state : {"normal", "enraged"})
        file["monster_tints"][state].Read(content.monster_Tints.emplace_back());
    file["tower_rigs"].Read(content.tower_Rigs.m_Anim_Energy_Tower);
    Read_Each<Type_Golem::Golem_Fire, Type_Golem::Golem_Tree>(file["golems"],
                                                              content.skeletons.m_All_Asset_Anim_Golem_Skeleton_Data);
}

void Read_Effects(const Table_Node& file, Content& content) {
    // Ties each key under "effects" to the field that receives its name. A new effect needs a line
    // here as well as a row in the table, and its place here also sets its place in m_All_Effects.
    constexpr std::pair<std::string_view, std::string Data_Effect::*> kEvents[] = {
        {"smoke", &Data_Effect::m_Pref_Effect_Smoke},
        {"smoke_orange", &Data_Effect::m_Pref_Effect_Smoke_Orange},
        {"skill_flash", &Data_Effect::m_Pref_Effect_Toa_Sang},
        {"destroy_turret", &Data_Effect::m_Pref_Effect_Destroy_Turret},
        {"stun", &Data_Effect::m_Pref_Effect_Stun},
        {"holy_water", &Data_Effect::m_Pref_Effect_Holy_Water},
        {"electric", &Data_Effect::m_Pref_Effect_Electric},
        {"trap", &Data_Effect::m_Pref_Effect_Trap},
        {"stun_booster", &Data_Effect::m_Pref_Effect_Stun_By_Item_SP},
        {"cross", &Data_Effect::m_Pref_Effect_Cross},
        {"air_condition", &Data_Effect::m_Pref_Effect_Air_Condition},
        {"scare", &Data_Effect::m_Pref_Effect_Scare},
        {"explosion_poison", &Data_Effect::m_Pref_Effect_Explosion_Poison},
        {"lightning", &Data_Effect::m_Pref_Effect_Lighting},
        {"burn_health", &Data_Effect::m_Pref_Effect_Burn_Health},
        {"charm", &Data_Effect::m_Pref_Effect_Charm},
        {"heart_trail", &Data_Effect::m_Pref_Effect_Health_Fly},
        {"meteorite_trail", &Data_Effect::m_Pref_Thien_Thach},
        {"explosion_meteorite", &Data_Effect::m_Pref_Effect_Explosion_Thien_Thach},
        {"coin", &Data_Effect::m_Pref_Effect_Coin},
        {"shield", &Data_Effect::m_Pref_Effect_Shield},
        {"burn_door", &Data_Effect::m_Pref_Effect_Burn_Door},
        {"burn_door_wizard", &Data_Effect::m_Pref_Effect_Burn_DoorWid},
        {"calida", &Data_Effect::m_Pref_Effect_Calida},
        {"heal_calida", &Data_Effect::m_Pref_Effect_Heal_Calida},
        {"eilif", &Data_Effect::m_Pref_Effect_Eilif},
        {"heal_eilif", &Data_Effect::m_Pref_Effect_Heal_Eilif},
        {"fire", &Data_Effect::m_Pref_Effect_Fire},
        {"explosion_fire", &Data_Effect::m_Pref_Effect_Explosion_Fire},
        {"coin_mining_machine", &Data_Effect::m_Pref_Effect_Coin_Mining_Machine},
        {"stun_safeguard", &Data_Effect::m_Pref_Effect_Stun_By_Safeguard},
        {"rocket", &Data_Effect::m_Pref_Effect_Rocket},
        {"smoke_temp_door", &Data_Effect::m_Pref_Effect_Smoke_Temp_Door},
    };
    for (const auto& [event, field] : kEvents) {
        // The field has to be read before it is appended on the next line, otherwise the list
        // would receive the value it had before loading. Each effect can then be reached by its
        // field or by walking the list.
        file["effects"][event].Read(content.effects.*field);
        content.effects.m_All_Effects.push_back(content.effects.*field);
    }
}
