/*
 * Checks the lookups behind the game's data: enum names, table entries by key or level, device
 * numbers, buying limits, sprites and weighted random draws. Some tests read the real content, so
 * they depend on its values, while others build a small table to isolate one rule. Random results
 * are checked by what may never appear, by counts within a margin, or by repeating the draws on a
 * copy of the generator.
 */
#include <set>

#include "engine/engine_test.h"
#include "foundation/data/content.h"

namespace {

using Table_Lookup = EngineTest;

TEST(Named_Enum, NamesFollowTheDeclarationAcrossGapsAndNegativeValues) {
    EXPECT_EQ(Enum_Name(Type_Player::None), "None");
    EXPECT_EQ(Enum_Name(Type_Player::Player_1), "Player_1");
    EXPECT_EQ(Enum_Name(Type_Turret::Energy), "Energy");
    // A value without a name comes out as its number.
    EXPECT_EQ(Enum_Name(static_cast<Type_Character>(77)), "77");
    EXPECT_EQ(Enum_From_Name<Type_Player>("Boss_Medusa"), static_cast<Type_Player>(105));
    // The start of a name is not enough: only a whole name is found.
    EXPECT_EQ(Enum_From_Name<Type_Player>("Boss_"), std::nullopt);
}

TEST_F(Table_Lookup, KeysWrapLevelsClampAndAnEmptyTableThrows) {
    const std::vector<int> table{10, 11, 12}, empty;
    EXPECT_EQ(Wrapped_Entry(table, Type_Turret::None), 11);
    EXPECT_EQ(Clamped_Entry(table, -3), 10);
    EXPECT_EQ(Clamped_Entry(table, 99), 12);
    // The three lookups treat a key off the table differently: exact throws already at 3, the
    // size, and clamped takes the nearest end.
    EXPECT_THROW(Exact_Entry(table, 3), std::out_of_range);
    // Wrapping does not reach below zero: -1 throws and does not come round to the last entry.
    EXPECT_THROW(Wrapped_Entry(table, -1), std::out_of_range);
    // An empty table has no entry to wrap or clamp to, so both throw here too.
    EXPECT_THROW(Wrapped_Entry(empty, 0), std::out_of_range);
    EXPECT_THROW(Clamped_Entry(empty, 0), std::out_of_range);
}

TEST_F(Table_Lookup, PastItsLastLevelADeviceKeepsNameAndPriceButHasNoNumbers) {
    const Model_Info_Turret last = content().devices.Get_Data_Info_Turret(Type_Turret::Bed, 19);
    const Model_Info_Turret beyond = content().devices.Get_Data_Info_Turret(Type_Turret::Bed, 20);
    EXPECT_TRUE(last.model_Skills && last.requirement_Upgrades);
    // Levels count from 0, so 19 is the twentieth and last. Beyond it both parts are empty and a
    // caller must test them before use, while name and price stay those of the last level.
    EXPECT_FALSE(beyond.model_Skills || beyond.requirement_Upgrades);
    EXPECT_EQ(beyond.model_Names, last.model_Names);
    EXPECT_EQ(beyond.price_Upgrades.price_Coin, last.price_Upgrades.price_Coin);
}

TEST_F(Table_Lookup, ALevelsNumbersHoldOnlyWhatDevicesRead) {
    const Data_Info_Turret definition{.type_Turret = Type_Turret::Turret,
                                      .model_Names = {{"Pea", "Đậu"}},
                                      .model_Skills = {{.coin = 1,
                                                        .HP = 2,
                                                        .energy = 3,
                                                        .damage = 4,
                                                        .range = 5,
                                                        .speed = 6,
                                                        .damage_Penetration = 0.5f,
                                                        .time_Dame_Penetration = 7}},
                                      .m_All_Price_Upgrades = {{}}};
    const Model_Skill numbers = My_Utils::Get_Data_Info_Turret(definition, 0).model_Skills.value();
    // The definition says 7, but this field is not carried over. All the others arrive unchanged.
    EXPECT_EQ(numbers.time_Dame_Penetration, 0);
    EXPECT_EQ(std::tuple(numbers.coin, numbers.HP, numbers.energy, numbers.damage, numbers.range, numbers.speed,
                         numbers.damage_Penetration),
              std::tuple(1, 2, 3, 4.f, 5.f, 6.f, 0.5f));
}

TEST_F(Table_Lookup, TheFirstTabThatListsADeviceSetsItsLimit) {
    const Data_Tab_Buy_Turret_Manager tabs{{{{{Type_Turret::Turret, Type_Buy_Turret::Limited, 2}}},
                                            {{{Type_Turret::Turret, Type_Buy_Turret::Limited, 5}}}}};
    // The device is listed twice, with 2 and then 5, and the first tab wins.
    EXPECT_EQ(tabs.Get_Number_Limit(Type_Turret::Turret), 2);
    // A device that no tab lists has no limit.
    EXPECT_EQ(tabs.Get_Type_Buy_Turret(Type_Turret::Trap), Type_Buy_Turret::Unlimited);
    // The tab has one entry, so index 1 gives null and does not throw.
    EXPECT_EQ(tabs.m_All_Tab[0].Get_Model_Tab_Buy_Turret(1), nullptr);
}

TEST_F(Table_Lookup, OnslaughtsOwnBulletsLeaveOnlyTheBedTurret) {
    const Data_Sprite_In_Game& sprites = content().match_Sprites;
    const auto bullet = [&](Type_Character who, Type_Turret from) {
        return sprites.Get_Sprite_Bullet_Player(who, 0, from);
    };
    // The student stands for the ordinary bullets: the same for a plain turret, different for the
    // bed's.
    EXPECT_EQ(bullet(Type_Character::Onslaught, Type_Turret::Turret),
              bullet(Type_Character::Student, Type_Turret::Turret));
    EXPECT_NE(bullet(Type_Character::Onslaught, Type_Turret::Turret_Bed),
              bullet(Type_Character::Student, Type_Turret::Turret_Bed));
}

TEST_F(Table_Lookup, TheLastCaseOfTurretCapsIsNeverDrawn) {
    using enum Type_Max_Turret;
    // A case lists counts and caps: two of Max_1 and three of Max_3 make five entries. The second
    // case holds only Max_2, so a single draw of it would fail the comparison.
    const Data_Max_Turret_Can_Build caps{{{{{2, Max_1}, {3, Max_3}}}, {{{5, Max_2}}}}};
    // If both cases were equally likely, twenty draws would miss the second about once in a
    // million runs.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_TRUE(
            std::ranges::is_permutation(caps.Get_Random_Max_Turret(), std::array{Max_1, Max_1, Max_3, Max_3, Max_3}));
    }
}

TEST_F(Table_Lookup, GiftsComeByWeight) {
    const Data_Reward_Gift_in_Game gifts{
        {{Type_Turret::Coin, 0, 80}, {Type_Turret::Bible, 0, 0}, {Type_Turret::Trap, 0, 20}}};
    int coins = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const Type_Turret gift = gifts.Get_Random_Reward().value().type_Turret;
        // A weight of 0 means never, not seldom.
        ASSERT_NE(gift, Type_Turret::Bible);
        coins += gift == Type_Turret::Coin;
    }
    // 80 of a total weight of 100 over 2000 draws gives 1600. The margin is more than four
    // standard deviations, so chance hardly ever breaks it.
    EXPECT_NEAR(coins, 1600, 80);
}

TEST_F(Table_Lookup, SeveralGiftsDifferAvoidTheExceptionAndStopWhenNoneIsLeft) {
    using enum Type_Turret;
    const Data_Reward_Gift_in_Game gifts{{{Turret, 0, 90}, {Trap, 0, 5}, {Cross, 0, 5}, {Bible, 0, 0}}};
    std::multiset<Type_Turret> given;
    // Three are asked for, but the exception and the weight of 0 leave two. The multiset would
    // show a gift given twice.
    for (const Model_Rate_Reward& gift : gifts.Get_Random_Reward(3, {Turret})) given.insert(gift.type_Turret);
    EXPECT_EQ(given, (std::multiset{Trap, Cross}));
}

// A pass that draws the exception's kind draws again, from the whole table left, so the picks take the draws that the
// table's weights give them.
TEST_F(Table_Lookup, APassThatDrawsTheExceptionsKindDrawsAgain) {
    using enum Type_Turret;
    const Data_Reward_Gift_in_Game gifts{{{Turret, 0, 90}, {Trap, 0, 5}, {Cross, 0, 5}, {Bible, 0, 0}}};
    // A copy taken before the call, so it yields the same numbers that the call will use.
    engine::Random draws = engine::random();
    std::vector<Model_Rate_Reward> left = gifts.Get_Data();
    std::vector<Type_Turret> expected;
    for (int pass = 0; pass < 2; ++pass) {
        int index = -1;
        do {
            int roll = draws.range(0, Data_Reward_Gift_in_Game::Get_Max_Rate(left));
            // Takes the weights off the roll until it falls below zero. Of 100, a roll of 93
            // leaves 3 after the first entry and -2 after the second, which is Trap.
            for (index = 0; (roll -= left[index].rate) >= 0; ++index) {
            }
        } while (left[index].type_Turret == Turret);
        expected.push_back(left[index].type_Turret);
        // A pick is removed, so the second pass rolls over a total of 95.
        left.erase(left.begin() + index);
    }

    std::vector<Type_Turret> given;
    for (const Model_Rate_Reward& gift : gifts.Get_Random_Reward(2, {Turret})) given.push_back(gift.type_Turret);
    EXPECT_EQ(given, expected);
    // Equal next numbers mean that both generators have advanced by the same amount.
    EXPECT_EQ(engine::random().next(), draws.next()) << "as many draws as the passes took";
}

}  // namespace
