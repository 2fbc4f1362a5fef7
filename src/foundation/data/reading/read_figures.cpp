/*
 * Turns the table rows for ranks, characters, monster skills and monsters into the parallel lists
 * of Content. The readers append one entry per row, so pictures, rig names and ratios that belong
 * together share the same place in their lists, and a skipped append would shift the later ones.
 * Read_Ranks has to run before Read_Characters, because the card check looks up the star steps of
 * the character's rank. Rules that tie several columns together are checked with Require once the
 * values they compare have been read.
 */
#include <fmt/format.h>

#include "foundation/data/reading/table_readers.h"

namespace {

constexpr int kStars = 3;
constexpr int kStarIcons = 5;
constexpr int kLastStarColour = 2;
constexpr int kDifficulties = kAllDifficulties.size();

// Gives width divided by height, so that is what the m_Ratio_H_W lists hold. An empty picture
// counts as square and gives 1, without its size being asked for.
float Aspect_Ratio(engine::Sprite picture) {
    return picture ? picture.size().x / picture.size().y : 1;
}

Info_Type_Rank Read_Star(const Table_Node& row) {
    Info_Type_Rank star;
    row["health_per_level"].Read(star.m_Health_Increase_With_Each_Level_Star);
    row["health_for_star"].Read(star.m_Health_Increase_With_Each_Star);
    row["damage_per_level"].Read(star.m_Dame_Increase_With_Each_Level_Star);
    row["damage_for_star"].Read(star.m_Dame_Increase_With_Each_Star);
    // This is a number of cards. Check_Card_Cap later adds up the values of stars 0 and 1.
    star.m_Gem_1_Update_Star = row["cards"].Positive<int>();
    star.m_Dollar_1_Each_level = row["blood_step"].Positive<int>();
    for (const Table_Node& icon : row["icons"].Rows(kStarIcons)) {
        star.star.push_back(icon.As<int>());
        icon.Require(star.star.back() <= kLastStarColour, "must be 0, 1 or 2");
    }
    return star;
}

// The result decides how many skill rows are asked for, and through the size of that list also
// whether the second price is read and m_Is_Has_Skill_3 is set.
int Skill_Count(Type_Character type) {
    if (type == Type_Character::Student) return 1;
    return type == Type_Character::Calida || type == Type_Character::Eilif ? 3 : 2;
}

// Needs type_Character to be set already, since the number of skills depends on it.
void Read_Character_Skills(const Table_Node& list, Data_Info_Character& character) {
    const std::vector<Table_Node> skills = list.Rows(Skill_Count(character.type_Character));
    for (const Table_Node& skill : skills) {
        const auto icon = skill["icon"].As<TypeSkillIcon>();
        skill.Require(icon != TypeSkillIcon::First && icon != TypeSkillIcon::Last, "this icon has no picture");
        character.mTypeSkillIcons.push_back(icon);
    }
    // The first skill brings a text but no price. The second and third bring both.
    skills[0]["text"].Read(character.descriptions_Skill_1);
    if (skills.size() > 1) {
        skills[1]["text"].Read(character.descriptions_Skill_2);
        skills[1]["gems"].Read(character.price_Skill_2);
    }
    // With three rows (Calida, Eilif) this becomes true and the third text and price are read.
    // With one or two it is false and those fields keep their starting values.
    character.m_Is_Has_Skill_3 = skills.size() > 2;
    if (character.m_Is_Has_Skill_3) {
        skills[2]["text"].Read(character.descriptions_Skill_3);
        skills[2]["gems"].Read(character.price_Skill_3);
    }
}

// A character without a second skin wears the first in both sets.
void Read_Character_Figure(const Table_Node& row, bool is_Skin_2, Content& content) {
    const auto figure = row.As<std::string>();
    // One figure name leads to the rig and to the pictures in the poses, heads, busts and sleepers
    // folders, so a new figure needs a picture under the same name in each of them.
    const engine::Sprite pose = row.Find_Sprite("poses/" + figure);
    // Appends to one list of a pair. The caller has to run this function once with false and once
    // with true for each character, or the two sets of skins would differ in length and no longer
    // match by index.
    const auto add = [&](auto& first_Skins, auto& second_Skins, const auto& value) {
        (is_Skin_2 ? second_Skins : first_Skins).push_back(value);
    };
    Data_Sprite_Home& home = content.home_Sprites;
    Data_Sprite_In_Game& match = content.match_Sprites;
    add(content.skeletons.m_All_Asset_Anim_Character, content.skeletons.m_All_Asset_Anim_Character_V2, figure);
    add(home.m_All_Icon_Character, home.m_All_Icon_Skin_2_Character, pose);
    add(content.ratios.m_Ratio_H_W_Icon_Character, content.ratios.m_Ratio_H_W_Icon_Character_V2, Aspect_Ratio(pose));
    add(home.m_All_Icon_Character_Small, home.m_All_Icon_Skin_2_Character_Small, row.Find_Sprite("heads/" + figure));
    add(home.m_All_Icon_Character_Small_V2, home.m_All_Icon_Skin_2_Character_Small_V2,
        row.Find_Sprite("busts/" + figure));
    add(match.m_All_Sprite_Character_Sleep, match.m_All_Sprite_Character_Sleep_V2,
        row.Find_Sprite("sleepers/" + figure));
}

// Only the steps at stars 0 and 1 count towards the cap; the third star of the rank is left out.
// The ranks must already be loaded and the character's type and rank set.
void Check_Card_Cap(const Table_Node& row, const Data_Info_Character& character, const Content& content) {
    const auto cards = [&](int star) {
        return content.ranks.Data_Info_Type_CharacteR(star, character.m_Rank_Character).m_Gem_1_Update_Star;
    };
    const int cap = Get_Card_Cap(character.type_Character);
    // The sum is made in 64 bits so that two large card numbers cannot overflow an int. With a cap
    // of 30, steps of 10 and 20 pass, while 10 and 25 do not.
    row.Require(std::int64_t{cards(0)} + cards(1) == cap,
                fmt::format("its rank's two star steps must take {} cards in all", cap));
}

// Turns three columns into one record per difficulty: record i takes the i-th health, damage and
// armour. The columns must therefore list the difficulties in the same order.
std::vector<Model_Stat_Boss> Read_Stats(const Table_Node& row) {
    const auto health = row["health"].Rows(kDifficulties);
    const auto damage = row["damage"].Rows(kDifficulties);
    const auto armour = row["armour"].Rows(kDifficulties);
    std::vector<Model_Stat_Boss> stats;
    for (int i = 0; i < kDifficulties; ++i) {
        stats.push_back({health[i].Positive<float>(), damage[i].Positive<float>(), armour[i].As<int>()});
    }
    return stats;
}

// Expects type_Boss and m_Pool_Skill to be filled in. Most rules have the form "not this, or
// that", which leaves monsters they do not concern alone.
void Check_Skill_Pool(const Table_Node& row, const Data_Info_Boss& monster) {
    using enum Type_Skill_Boss;
    const auto has = [&](Type_Skill_Boss skill) { return Contains(monster.m_Pool_Skill, skill); };
    row.Require(!Has_Duplicates(monster.m_Pool_Skill), "lists a skill twice");
    // Comparing the two truths checks both directions: Dracula without Skill_P fails, and so does
    // another monster that has it.
    row.Require(has(Skill_P) == (monster.type_Boss == Type_Player::Boss_Dracula),
                "Skill_P is Dracula's, and his alone");
    row.Require(!has(Skill_L) || has(Skill_H), "Skill_L does nothing without Skill_H");
    row.Require(!has(Skill_A) || !(has(Skill_K) || has(Skill_N) || has(Skill_O) || has(Skill_P)),
                "Skill_A shuts out the skills K, N, O and P");
    row.Require(monster.type_Boss != Type_Player::Bat_Summoned_Boss_Of_Dracula || monster.m_Pool_Skill.empty(),
                "the bat has no skills");
}

void Read_Monster_Figure(const Table_Node& row, Content& content) {
    const auto figure = row.As<std::string>();
    const engine::Sprite pose = row.Find_Sprite("poses/" + figure);
    content.skeletons.m_All_Asset_Anim_Boss.push_back(figure);
    content.home_Sprites.m_All_Icon_Boss.push_back(pose);
    content.ratios.m_Ratio_H_W_Icon_Boss.push_back(Aspect_Ratio(pose));
    content.home_Sprites.m_All_Icon_Boss_Small.push_back(row.Find_Sprite("heads/" + figure));
}

}  // namespace

void Read_Ranks(const Table_Node& file, Content& content) {
    Data_Sprite_Home& sprites = content.home_Sprites;
    file["default_frame"].Read(sprites.spriteRankDefault);
    for (const auto& [rank, row] : file["ranks"].Rows_By<kAllRanks.front(), kAllRanks.back()>()) {
        // The reference stays good for this turn of the loop, because the table list does not grow
        // again until the next rank.
        Data_Type_Rank_Character& table = content.ranks.m_All_Data_Player.emplace_back();
        table.m_Type_Rank_Character = rank;
        for (const Table_Node& star : row["stars"].Rows(kStars)) table.m_Info_Type_Rank.push_back(Read_Star(star));
        // Crest, card and frame are appended in the same turn as the rank's table, which keeps the
        // four lists in step.
        row["crest"].Read(sprites.m_All_Icon_Character_Small_V3_Layout.emplace_back());
        row["card"].Read(sprites.spritesCard.emplace_back());
        row["frame"].Read(sprites.spriteRank.emplace_back());
    }
}

void Read_Characters(const Table_Node& file, Content& content) {
    for (const auto& [type, row] : file["characters"].Rows_By<kAllCharacters.front(), kAllCharacters.back()>()) {
        Data_Info_Character& character = content.characters.m_All_Data_Player.emplace_back();
        character.type_Character = type;
        row["name"].Read(character.name_Character);
        row["description"].Read(character.descriptions);
        row["price"].Read(character.price);
        row["currency"].Read(character.type_Money);
        // Has to follow the read of the currency, as it tests the stored value.
        row["currency"].Require(character.type_Money != Type_Money::Card, "a character cannot be bought with cards");
        row["health"].Read(character.m_Hp);
        row["attack"].Read(character.m_Atk);
        row["rank"].Read(character.m_Rank_Character);
        // The rank is tested before Check_Card_Cap uses it to look up star steps.
        row["rank"].Require(Contains(kAllRanks, character.m_Rank_Character), "must be one of the five ranks");
        Check_Card_Cap(row["rank"], character, content);
        Read_Character_Skills(row["skills"], character);

        // Rests on the order of the enum: types up to and including Scientist need a second_skin
        // entry in their row. A type inserted before Scientist would need one too.
        const bool has_Skin_2 = type <= Type_Character::Scientist;
        if (has_Skin_2) character.price_Skin_2 = row["second_skin"]["gems"].Positive<int>();
        Read_Character_Figure(row["figure"], false, content);
        // Without a second skin the row's own figure is read again, so the second set still gets
        // an entry and keeps its length.
        Read_Character_Figure((has_Skin_2 ? row["second_skin"] : row)["figure"], true, content);
    }

    std::vector<Type_Character>& order = content.characters.m_All_Type_Characters;
    file["grid_order"].Read(order);
    // A permutation test catches a missing character, a repeated one and a surplus one in a single
    // step, while leaving the order free.
    file["grid_order"].Require(std::ranges::is_permutation(order, kAllCharacters), "must list every character once");
}

void Read_Monster_Skills(const Table_Node& file, Content& content) {
    using enum Type_Skill_Boss;
    constexpr float kSkillLockSeconds = 3;
    constexpr float kDoorBurnSeconds = 5;
    for (const auto& [type, row] : file["skills"].Rows_By<Skill_A, Skill_P>()) {
        Data_Skill_Boss& skill = content.monster_Skills.m_All_Data_Skill_Boss.emplace_back();
        skill.type_Skill_Boss = type;
        row["name"].Read(skill.name_Skills);
        row["description"].Read(skill.name_Descriptions);
        row["duration"].Read(skill.time_Exist);
        row["cooldown"].Read(skill.time_CD);
        row["from_level"].Read(skill.min_Level_Boss);
        row["max_picks"].Read(skill.max_Number_Upgrade);
        // Each of these three rules names the skills it concerns and lets the others through, so a
        // cooldown of 0 is refused for Skill_D alone.
        row.Require(type != Skill_D || skill.time_CD > 0, "the cooldown is the healing interval and must be above 0");
        // The limit itself is too short: 3 s fails and 3.5 s passes.
        row.Require((type != Skill_B && type != Skill_C) || skill.time_Exist > kSkillLockSeconds,
                    "must last more than 3 s to act on a second blow");
        // Here the limit is allowed: 5 s passes and 5.5 s fails.
        row.Require(type != Skill_O || skill.time_Exist <= kDoorBurnSeconds,
                    "must last 5 s at most, or it starts again with no cooldown");
    }
}

void Read_Monsters(const Table_Node& file, Content& content) {
    for (const auto& [type, row] : file["monsters"].Rows_By<kAllMonsters.front(), kAllMonsters.back()>()) {
        Data_Info_Boss& monster = content.monsters.m_All_Info_Boss.emplace_back();
        monster.type_Boss = type;
        row["name"].Read(monster.name_Boss);
        monster.speed_Attack = row["interval"].Positive<float>();
        monster.speed_Move = row["speed"].Positive<float>();
        for (const Table_Node& blows : row["blows_to_level"].Rows(kDifficulties)) {
            monster.XP_By_Levels.push_back(blows.Positive<int>());
        }
        monster.m_Stat_Boss_By_Level = Read_Stats(row["normal"]);
        monster.m_Stat_Boss_Very_Hard_By_Level = Read_Stats(row["very_hard"]);
        // An empty pool is fine for the bat and for ordinary monsters, but Check_Skill_Pool
        // refuses it for Dracula, who must have Skill_P.
        monster.m_Pool_Skill = row["skills"].List_If_Any<Type_Skill_Boss>();
        Check_Skill_Pool(row["skills"], monster);

        // The currency is set here and not read from the row, so the number in the gems column is
        // stored together with Type_Money::Coin.
        content.home_Monsters.m_All_Data_Boss.push_back({type, row["title"].As<Model_Name>(),
                                                         row["description"].As<Model_Name>(), row["gems"].As<int>(),
                                                         Type_Money::Coin});
        Read_Monster_Figure(row["figure"], content);
    }
}
