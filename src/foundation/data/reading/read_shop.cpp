/*
 * Reads the chests with their keys, the shop's packs, boosters and devices, and the free rewards
 * into Content. Besides the shape of the tables, it checks them against what the game shows
 * elsewhere, such as the odds box or the tile of the last gift. Read_Chests needs the characters
 * in Content beforehand, since it asks for their ranks. Lists that belong together, such as chests
 * and keys or boosters and icons, are filled in the same pass and match by position.
 */
#include <fmt/format.h>

#include "foundation/data/reading/table_readers.h"

namespace {

struct Rank_Odds {
    Type_Rank_Character rank;
    float percent;
};

// What the shop's odds box promises, by chest.
constexpr Rank_Odds kShownOdds[][2] = {
    {{Type_Rank_Character::Common, 61}, {Type_Rank_Character::Uncommon, 39}},
    {{Type_Rank_Character::Rare, 72}, {Type_Rank_Character::Epic, 28}},
    {{Type_Rank_Character::Epic, 40}, {Type_Rank_Character::Legendary, 60}},
};

// The caller must have set the chest's rank, because it picks the row of shown odds, and that
// table has rows for three chests.
void Read_Chest_Characters(const Table_Node& list, const Content& content, Data_Info_Chest& chest) {
    std::vector<Data_Each_Charater_Chest>& entries = chest.m_Data_Each_Charater_Chest;
    for (const Table_Node& row : list.Rows()) {
        entries.push_back(
            {row["character"].As<Type_Character>(), row["percent"].Positive<float>(), row["cards"].Positive<int>()});
        // The entry is already stored when it is checked, so a wrong character is noted and still
        // counts towards the sums below.
        row.Require(Contains(kAllCharacters, entries.back().m_Type_Character), "must be a character");
    }
    list.Require(Is_Percent(Sum_Of(entries, &Data_Each_Charater_Chest::m_Percent_Rate), 100),
                 "the percents must add up to 100");
    // Both shown odds of a chest add up to 100, as in 61 + 39. Together with the total above, this
    // leaves no share for a third rank.
    for (const Rank_Odds& odds : kShownOdds[To_Int(chest.m_TypeChestRank)]) {
        // Adds up the entries of one rank and counts the others as 0. Two Common characters at
        // 30.5 each give the 61 shown for the first chest; at 30 each they give 60, which is
        // reported.
        const float percent = Sum_Of(entries, [&](const Data_Each_Charater_Chest& entry) {
            return content.characters.Get_Type_Rank(entry.m_Type_Character) == odds.rank ? entry.m_Percent_Rate : 0;
        });
        list.Require(Is_Percent(percent, odds.percent),
                     fmt::format("the shop shows {}% for {}, not {}%", odds.percent, Enum_Name(odds.rank), percent));
    }
}

// A key is sold for gems only, so the entry before that price stays empty.
Data_Info_Key Make_Key(Type_Key_Chest_Rank rank, int gems) {
    // The list is made just long enough for kGemPriceEntry to be its last place, which is why the
    // price can be written through back().
    Data_Info_Key key{std::vector<Type_Price_Update>(Data_Info_Key::kGemPriceEntry + 1), rank};
    key.m_Type_Price_Update.back() = {Type_Money::Coin, static_cast<float>(gems)};
    return key;
}

// The row of an enum member in a table that is indexed directly, which grows to reach it.
template <class Row, Named_Enum E>
Row& Row_At(std::vector<Row>& table, E key) {
    // Taking the larger size keeps the table from shrinking: after member 5 it has 6 rows, and
    // asking for member 2 leaves it so. Growing may move the rows, so a returned reference holds
    // only until the next call on the same table.
    table.resize(std::max<std::size_t>(table.size(), To_Int(key) + 1));
    return table[To_Int(key)];
}

void Read_Shop_Devices(const Table_Node& list, Data_Item_Shop_Turret_Manager& shop) {
    for (const Table_Node& row : list.Rows()) {
        const auto type = row["device"].As<Type_Turret>();
        // Stops before the table grows for a device that can't be placed.
        if (!Is_Placeable(type)) row.Fail("this cannot be built on a tile");
        // Devices that the file leaves out but that lie below a listed one get default rows here.
        // m_All_Turret is what tells which are really for sale, in the order of the file.
        Row_At(shop.m_All_Item_Shop_Turrets, type) = {type, {row["blood"].Positive<int>(), Type_Money::Money}};
        shop.m_All_Turret.push_back(type);
    }
    // A repeated device overwrites its row in the table, so the repetition shows in this list
    // alone.
    list.Require(!Has_Duplicates(shop.m_All_Turret), "lists a device twice");
    list.Require(Contains(shop.m_All_Turret, Type_Turret::Repair_Station), "the shop's tutorial needs Repair_Station");
}

}  // namespace

void Read_Chests(const Table_Node& file, Content& content) {
    std::vector<Type_Character> in_Chests;
    for (const auto& [rank, row] :
         file["chests"].Rows_By<Type_Chest_Rank::Common_Chest, Type_Chest_Rank::Legendary_Chest>()) {
        Data_Info_Chest& chest = content.chests.m_All_Data_Info_Chest.emplace_back();
        // Set before the characters are read, as their check looks up the shown odds by this rank.
        chest.m_TypeChestRank = rank;
        // The cast keeps the number, so a chest is opened by the key whose enum value equals its
        // own. The two enums must stay in the same order.
        chest.m_Unlock_Type_Key_Chest_Rank = static_cast<Type_Key_Chest_Rank>(rank);
        content.keys.m_All_Data_Info_Key_Chest.push_back(
            Make_Key(chest.m_Unlock_Type_Key_Chest_Rank, row["key_gems"].Positive<int>()));

        Read_Chest_Characters(row["characters"], content, chest);
        for (const auto& entry : chest.m_Data_Each_Charater_Chest) in_Chests.push_back(entry.m_Type_Character);

        for (const Table_Node& money : row["blood"].Rows()) {
            chest.m_Data_Each_Money.push_back({money["percent"].Positive<float>(), money["blood"].Positive<int>()});
        }
        row["blood"].Require(Is_Percent(Sum_Of(chest.m_Data_Each_Money, &Data_Each_Money::m_Percent_Rate), 100),
                             "the percents must add up to 100");
    }
    // Runs after the last chest, since a character may come from whichever of them. Being in
    // several is fine.
    for (const Type_Character character : kAllCharacters) {
        file["chests"].Require(Contains(in_Chests, character),
                               Enum_Name(character) + " is in no chest, the only source of cards");
    }
}

void Read_Shop(const Table_Node& file, Content& content) {
    for (const auto& [type, list] : file["packs"].Members<Type_Pack>()) {
        // Packs are stored by enum value and may come in a different order in the file. One that
        // is skipped below a listed one remains a default row.
        Model_Pack& pack = Row_At(content.shop.all_Packs, type);
        pack.type_Pack = type;
        for (const Table_Node& row : list.Rows()) {
            pack.list_Reward.push_back({row["reward"].As<Type_Reward>(), row["amount"].Positive<int>()});
        }
    }
    for (const auto& [type, row] : file["boosters"].Rows_By<kAllBoosters.front(), kAllBoosters.back()>()) {
        content.boosters.m_All_Item_Supports.push_back({type, row["name"].As<Model_Name>(),
                                                        row["description"].As<Model_Name>(),
                                                        row["gems"].Positive<int>(), row["seconds"].Positive<float>()});
        row["sprite"].Read(content.home_Sprites.m_Icon_Item_Supports.emplace_back());
    }
    // The match gets its copy after the loop, when the list is complete; icons added later would
    // not reach it.
    content.match_Sprites.m_Data_Icon_Item_Support = content.home_Sprites.m_Icon_Item_Supports;
    Read_Shop_Devices(file["devices"], content.shop_Devices);
}

void Read_Free_Rewards(const Table_Node& file, Content& content) {
    constexpr int kGiftDays = 7;
    constexpr int kShownLastGift = 50;
    constexpr int kWheelSectors = 6;
    Data_Free_Rewards& rewards = content.free_Rewards;

    for (const Table_Node& day : file["daily_gift"].Rows(kGiftDays))
        rewards.m_Reward_Day_1_6.push_back(day.Positive<int>());
    // The exact count of seven above guarantees that there is a last day, and that it is the
    // seventh.
    file["daily_gift"].Require(rewards.m_Reward_Day_1_6.back() == kShownLastGift,
                               "the last day's tile always shows 50");

    for (const Table_Node& sector : file["wheel"].Rows(kWheelSectors)) {
        // A sector's chance may be 0, but its amount may not. Chance and amount go to separate
        // lists that share the sector's index.
        rewards.m_Data_Rate_Rewards.push_back(sector["percent"].As<float>());
        rewards.m_Data_Rewards.push_back(sector["amount"].Positive<int>());
    }
    file["wheel"].Require(Is_Percent(Sum_Of(rewards.m_Data_Rate_Rewards, std::identity()), 100),
                          "the percents must add up to 100");
}
