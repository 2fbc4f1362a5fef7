/*
 * Turns the tables for daily quests, perks, avatars and titles into records of the shared Content.
 * The four functions after the unnamed namespace are the entry points; each takes a file's root
 * node, walks its rows and appends to lists inside Content. A broken rule is noted through Require
 * and the record stays in its list, while a wrong shape or count leaves through Fail. Perks look
 * up the main levels in Content, so those have to be filled in first. Several lists are later
 * addressed by enum value or by matching position, which makes the order of the appends part of
 * the result.
 */
#include <fmt/format.h>

#include "foundation/data/reading/table_readers.h"

namespace {

constexpr int kQuestsPerDay = 3;
constexpr int kAvatars = 37;
constexpr int kFreeAvatars = 2;
constexpr int kTitles = 16;

// The match reports fixed events for each quest kind, so only these conditions can ever complete it.
std::vector<Model_Condition_Quest> Reported_Conditions(Type_Quest_Daily type) {
    using Quest = Type_Quest_Daily;
    using enum Type_Condition_Quest;
    // Survive and kill quests take their amount from their distance to the first of their kind, so
    // those enum members must stay next to each other and in rising order. Survive_3_Night lies 2
    // past Survive_1_Night and gives 2 + 1 = 3 wins.
    switch (type) {
        case Quest::Survive_1_Night:
        case Quest::Survive_2_Night:
        case Quest::Survive_3_Night:
            return {{Win, To_Int(type) - To_Int(Quest::Survive_1_Night) + 1}};
        case Quest::Kill_1_Monster:
        case Quest::Kill_2_Monster:
        case Quest::Kill_3_Monster:
            return {{Kill_Monster, To_Int(type) - To_Int(Quest::Kill_1_Monster) + 1}};
        case Quest::Upgrade_Door_LV_8:
            return {{Upgrade, 8, Type_Turret::Door}};
        case Quest::Upgrade_Bed_LV_8:
            return {{Upgrade, 8, Type_Turret::Bed}};
        case Quest::Energy_Tower_LV_3:
            return {{Upgrade, 3, Type_Turret::Energy_Tower}};
        case Quest::Kill_All_Monster:
            return {{Kill_All_Monster, 1}};
        case Quest::Win_And_No_Build_Repair_Station:
            return {{No_Build_Repair_Station, 1}};
        case Quest::Win_And_No_Build_Turret:
            return {{No_Build_Turret, 1}};
        case Quest::Win_And_No_Use_Fix_Door_Now:
            return {{No_Use_Fix_Door_Now, 1}};
        case Quest::Win_And_Use_Character:
            return {{Win, 0}, {Use_Character, 0}};  // this win is reported with the amount 0
        case Quest::Build_1_Of_2_Turret:
            return {{Build, 1, Type_Turret::Bible}, {Build, 1, Type_Turret::Electrical}};
    }
    // A quest kind without a case gets no conditions. Its row can't pass then, because Read_Quest
    // insists on at least one condition and would not find it here.
    return {};
}

// The result is a count, not the highest index: 3 allows {0}, {1} and {2}. A new quest kind falls
// under 1 unless it is named here.
int Placeholder_Count(Type_Quest_Daily type) {
    if (type == Type_Quest_Daily::Survive_3_Night) return 3;
    return type == Type_Quest_Daily::Survive_2_Night || type == Type_Quest_Daily::Win_And_Use_Character ? 2 : 1;
}

// Whether every brace in the text belongs to one of the placeholders {0} up to {count - 1}.
bool Has_Only_Placeholders(std::string_view text, int count) {
    // The step of 3 jumps over a whole placeholder, so its closing brace isn't met again as a
    // stray one. In "Win {0} of {1}" the search stops at the two opening braces and then finds
    // nothing.
    for (auto at = text.find_first_of("{}"); at != text.npos; at = text.find_first_of("{}", at + 3)) {
        const std::string_view mark = text.substr(at, 3);
        // The length is tested first because a brace near the end of the text leaves fewer than
        // three characters to index. With a count of 2, "{1}" passes, while "{2}", "{}" and a lone
        // "}" do not. One digit is compared, so this scheme holds for counts up to 10.
        if (mark.size() < 3 || mark[0] != '{' || mark[2] != '}' || mark[1] < '0' || mark[1] >= '0' + count)
            return false;
    }
    return true;
}

// Broken rules about the texts or conditions are noted, and the quest is returned all the same, so
// the caller's list gets an entry for it and later entries keep their places.
Data_Daily_Quest Read_Quest(const Table_Node& row, Type_Quest_Daily type) {
    Data_Daily_Quest quest;
    quest.m_Type_Quest_Daily = type;
    row["id"].Read(quest.m_Id_Quest);
    quest.m_Reward = {Type_Reward::Coin, row["gems"].Positive<int>()};

    row["text"].Read(quest.m_Description);
    const int placeholders = Placeholder_Count(type);
    // Both languages are checked, since either may be filled in. A text may leave placeholders
    // out, but can't ask for one more: with a count of 2 the complaint names {1} as the last.
    row["text"].Require(Has_Only_Placeholders(quest.m_Description.name_EN, placeholders) &&
                            Has_Only_Placeholders(quest.m_Description.name_VI, placeholders),
                        fmt::format("this quest fills in nothing beyond {{{}}}", placeholders - 1));

    for (const Table_Node& condition : row["conditions"].Rows()) {
        // Amount and device may be left out of a row and then become 0 and None. The comparison
        // below sees these fallbacks as if they had been written in the file.
        quest.m_Condition_Quest.push_back({condition["type"].As<Type_Condition_Quest>(), condition.Or("amount", 0),
                                           condition.Or("device", Type_Turret::None)});
    }
    // The order of the conditions is free, but their number and contents are not.
    // Build_1_Of_2_Turret may list Electrical before Bible; with one of the two missing, or one
    // listed twice, it breaks the rule.
    row["conditions"].Require(std::ranges::is_permutation(quest.m_Condition_Quest, Reported_Conditions(type)),
                              "these are not what the match reports for this quest");
    return quest;
}

// Fills the part that both tracks share. The currency also picks the key of the price, so a row
// that gives its price under the other track's key fails as incomplete.
void Read_Perk(const Table_Node& row, Type_Money currency, const Content& content, Perk_Definition& perk) {
    row["icon"].Read(perk.type_Icon_Skill_Tree);
    row["name"].Read(perk.name_Skill);
    row["description"].Read(perk.description_Skill);
    perk.type_Money = currency;
    perk.price = row[currency == Type_Money::Coin ? "gems" : "blood"].Positive<int>();
    row["night"].Read(perk.night);
    // Compares with the number of main levels already in Content. If those were not read yet, a
    // night above 0 would be reported here.
    row["night"].Require(perk.night <= std::ssize(content.main_Levels.m_All_Level), "there is no such night");
}

// The key must be present even for a perk that needs nothing, with an empty list as its value.
// Callers add a perk to `earlier` after this call, so a perk can't name itself and the conditions
// can't form a circle.
template <class Perk>
std::vector<Perk> Read_Earlier_Perks(const Table_Node& list, const std::vector<Perk>& earlier) {
    std::vector<Perk> perks = list.List_If_Any<Perk>();
    list.Require(std::ranges::all_of(perks, [&](Perk perk) { return Contains(earlier, perk); }),
                 "can name only perks further down the same track");
    return perks;
}

// Fills two lists: the perks by enum value, for direct lookup, and m_Tree_Order in the order of
// the file. That order decides which perks count as earlier, so moving a row in the file can break
// its conditions.
void Read_Blood_Track(const Table_Node& track, Content& content) {
    constexpr auto kLastPerk = Type_Skill_Tree::Skill_23_Skill_2_Repairer;
    std::vector<Data_Skill_Tree>& perks = content.perks.m_All_Data_Skill_Tree;
    std::vector<Type_Skill_Tree>& order = content.perks.m_Tree_Order;
    // Full size from the start, so that rows can be stored by enum value in whatever order they
    // come, and so that the references taken in the loop stay valid.
    perks.resize(To_Int(kLastPerk) + 1);
    for (const auto& [type, row] : track.Members<Type_Skill_Tree>()) {
        // Has to stop the reading, as a member past the last perk would index beyond the end of
        // the table.
        if (type > kLastPerk) row.Fail("this is not a perk");
        Data_Skill_Tree& perk = perks[To_Int(type)];
        perk.type_Skill_Tree = type;
        Read_Perk(row, Type_Money::Money, content, perk);
        perk.conditions = Read_Earlier_Perks(row["after"], order);
        order.push_back(type);
    }
    // Names in an object are distinct and none past kLastPerk gets here, so equal counts mean that
    // no perk is missing. This must come before the resize, while the size is still the number of
    // real perks.
    track.Require(order.size() == perks.size(), fmt::format("must hold all {} perks", perks.size()));
    // The tree asks for "the next perk" past the last one: those rows repeat it.
    perks.resize(To_Int(Type_Skill_Tree::SKill_None) + 1, Data_Skill_Tree(perks.back()));
}

void Read_Gem_Track(const Table_Node& track, Content& content) {
    using enum Type_Skill_Tree_Gem;
    std::vector<Type_Skill_Tree_Gem> earlier;
    // Rows are visited in enum order, whatever their order in the file. Unlike on the blood track,
    // it is therefore the enum that decides which perks are earlier.
    for (const auto& [type, row] :
         track.Rows_By<Skill_1_Get_1_Random_Turret, Skill_7_Lose_10_Per_Door_Add_10_Per_Damage>()) {
        Data_Skill_Tree_Gem& perk = content.gem_Perks.m_All_Data_Skill_Tree_Gem.emplace_back();
        perk.type_Skill_Tree_Gem = type;
        Read_Perk(row, Type_Money::Coin, content, perk);
        perk.conditions_Gem = Read_Earlier_Perks(row["after"], earlier);
        earlier.push_back(type);
        // The icons form a list of their own that matches the perks by position. A picture that
        // isn't found still adds an empty sprite, which keeps the two in step.
        row["sprite"].Read(content.home_Sprites.m_All_Icon_Skill_Tree_Gem.emplace_back());
    }
}

// The first key found decides, in the order character, monster, level. A second one in the same
// row is never asked for, so it is reported as an unread key; with none of the three, the missing
// "level" ends the reading.
void Read_Avatar_Condition(const Table_Node& row, Data_Info_User_Icon_Unlock& avatar) {
    using enum Type_Condition_Unlock_User_Info;
    if (row.Has("character")) {
        avatar.typeCondition = UNLOCK;
        row["character"].Read(avatar.type_Character);
        row.Require(Contains(kAllCharacters, avatar.type_Character) && avatar.type_Character != Type_Character::Student,
                    "must be a character that a chest can unlock");
    } else if (row.Has("monster")) {
        avatar.typeCondition = KILL;
        row["monster"].Read(avatar.type_Boss);
        row.Require(Is_Monster(avatar.type_Boss), "must be a monster");
    } else {
        avatar.typeCondition = LEVEL;
        const int level = avatar.levelCondition = row["level"].Positive<int>();
        // Levels 2, 4, 10 and 12 pass; 7 fails as odd, and 6 and 8 are the even ones left out.
        row.Require(level % 2 == 0 && level != 6 && level != 8,
                    "avatars unlock only at levels 2, 4 and even levels from 10");
    }
}

}  // namespace

void Read_Quests(const Table_Node& file, Content& content) {
    Data_Daily_Quest_Manager& quests = content.quests;
    // Quests are appended in enum order, so a quest's place in the list is its enum value. The
    // pools below rely on this when they set the levels.
    for (const auto& [type, row] :
         file["quests"].Rows_By<Type_Quest_Daily::Survive_1_Night, Type_Quest_Daily::Build_1_Of_2_Turret>()) {
        quests.m_All_Data_Daily_Quest.push_back(Read_Quest(row, type));
    }

    const std::array pools{&quests.m_Data_Daily_Quest_Level_1, &quests.m_Data_Daily_Quest_Level_2,
                           &quests.m_Data_Daily_Quest_Level_3};
    // Another number of pools ends the reading here, so the loop can index the rows without a
    // check.
    const std::vector<Table_Node> pool_Rows = file["pools"].Rows(pools.size());
    for (std::size_t i = 0; i < pools.size(); ++i) {
        pool_Rows[i].Read(*pools[i]);
        pool_Rows[i].Require(i == 0 || !std::ranges::all_of(*pools[i], Is_Survive_Quest),
                             "needs another kind to replace a survive quest on the last nights");
        // The pool at index 0 gives level 1. A quest listed in several pools keeps the last level
        // written, so one in the first and the third ends with 3.
        for (const Type_Quest_Daily type : *pools[i]) quests.m_All_Data_Daily_Quest[To_Int(type)].m_Level = i + 1;
    }

    const std::array days{&quests.m_Quest_Day_1, &quests.m_Quest_Day_2, &quests.m_Quest_Day_3};
    const std::vector<Table_Node> day_Rows = file["first_days"].Rows(days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        day_Rows[i].Read(*days[i]);
        day_Rows[i].Require(days[i]->size() == kQuestsPerDay && !Has_Duplicates(*days[i]),
                            "must be three different quests");
    }
}

void Read_Perks(const Table_Node& file, Content& content) {
    Read_Blood_Track(file["blood_track"], content);
    Read_Gem_Track(file["gem_track"], content);
}

void Read_Avatars(const Table_Node& file, Content& content) {
    std::vector<Data_Info_User_Icon_Unlock>& avatars = content.avatars.data_Info_User_Icons;
    std::vector<Type_Player> monsters;
    std::vector<int> levels;
    for (const Table_Node& row : file["avatars"].Rows(kAvatars)) {
        Data_Info_User_Icon_Unlock& avatar = avatars.emplace_back();
        row["sprite"].Read(avatar.sprite);
        row["hint"].Read(avatar.name_Des_EN, avatar.name_Des_VI);
        // The row's avatar is already in the list, so the size is 1 and 2 for the two free ones,
        // and the third row is the first to need a condition.
        if (avatars.size() > kFreeAvatars) Read_Avatar_Condition(row, avatar);
        if (avatar.typeCondition == Type_Condition_Unlock_User_Info::KILL) monsters.push_back(avatar.type_Boss);
        if (avatar.typeCondition == Type_Condition_Unlock_User_Info::LEVEL) levels.push_back(avatar.levelCondition);
    }
    // Checked after the loop, once the lists hold the values of the whole table. Characters are
    // not collected, so two avatars may name the same one.
    file["avatars"].Require(!Has_Duplicates(monsters) && !Has_Duplicates(levels),
                            "a monster or a level unlocks only one avatar");
}

void Read_Titles(const Table_Node& file, Content& content) {
    using enum Type_Condition_Title_User_Info;
    std::vector<Type_Condition_Title_User_Info> used;
    for (const Table_Node& row : file["titles"].Rows(kTitles)) {
        Data_Info_User_Title_Unlock& title = content.titles.data_Info_User_Title_Unlocks.emplace_back();
        const auto condition = title.type_Condition_Title = row["condition"].As<Type_Condition_Title_User_Info>();
        // An empty `used` marks the first row. The condition is added to it after the check, or
        // each title would clash with itself.
        row.Require(
            used.empty() ? condition == NewBie : condition > FIRST && condition < NewBie && !Contains(used, condition),
            "the first title is NewBie, and each of the others has a condition of its own");
        used.push_back(condition);
        title.typeCondition = Type_Condition_Unlock_User_Info::Misson;
        row["sprite"].Read(title.sprite);
        row["count"].Read(title.countWork);
        row["color"].Read(title.Color);
        row["title"].Read(title.title_EN, title.title_VI);
        row["hint"].Read(title.name_Des_EN, title.name_Des_VI);
    }
}
