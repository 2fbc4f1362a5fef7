/*
 * Plays the characters screens through taps and checks the outcome in the save, on the screen or
 * in the figure's rig data. Most tests put a balance in place, open a character's page with Show
 * or Show_Upgrades, tap through a purchase and read DataSaved. Show opens the page directly, while
 * tests that tap a tile or tab also cover the way in and out. The expected prices, stars and card
 * counts are taken from the game's own content and growth tables, so they follow a change of
 * balance, but the numbers of levels per star are written into the tests.
 */
#include <fmt/format.h>

#include "engine/animation/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "foundation/components/test_click_anim_bottom.h"
#include "foundation/language_manager.h"
#include "screens/home/canvas_home.h"
#include "screens/home/characters/character_growth.h"
#include "screens/home/characters/layout_shop_character.h"
#include "screens/home/characters/ui_info_skin.h"
#include "screens/home/shop/ui_not_enough_gem.h"
#include "shopping_test.h"

namespace {

using enum Type_Character;

const Data_Info_Character& Definition(Type_Character character) {
    return content().characters.Get_Data_Info_Character(character);
}

// The helpers look up the info popup through Canvas_Home::Instance on each call and keep no
// pointer to it, so they also work after a restart.
class CharactersTest : public ShoppingTest {
protected:
    // Opens the page without a tile or tab, then steps two frames so that it can settle before it
    // is tapped or read.
    void Show(Type_Character character) {
        Canvas_Home::Instance->m_UI_Info_Skin->Open_UI(true, Type_Player::None, character, false);
        game.Step(2);
    }

    // Ownership is written before the page opens, so that the page is built for an owned character
    // and offers Btn_Upgrade. Nothing is paid for this, so balances set beforehand stay exact.
    void Show_Upgrades(Type_Character character) {
        DataSaved::Set_Skin_Character_Bought(character, true);
        Show(character);
        game.Tap("Btn_Upgrade");
    }

    // The sprites of a skill's star hint, first to last star shown.
    static std::vector<Sprite> Star_Hint(int skill) {
        std::vector<Sprite> painted;
        Canvas_Home::Instance->m_UI_Info_Skin->object()
            .find(fmt::format("Skill_{}", skill))
            ->find("Star_Hint")
            ->for_each<Image>([&painted](const Image& star) {
                // Inactive stars are skipped, so the length of the result is part of what a
                // comparison checks.
                if (star.object().active()) painted.push_back(star.sprite());
            });
        return painted;
    }
    // Turns a growth row's star codes into sprites for comparison with Star_Hint: 0 is white, 1
    // yellow and 2 purple, so {1, 1, 0} gives two yellow stars and a white one. Any other code
    // makes at() throw.
    static std::vector<Sprite> Painted(const std::vector<int>& codes) {
        const std::array sprites{engine::sprite("icons/star-white"), engine::sprite("icons/star-yellow"),
                                 engine::sprite("icons/star-purple")};
        std::vector<Sprite> painted;
        for (const int code : codes) painted.push_back(sprites.at(code));
        return painted;
    }

    // Compares addresses, not contents: the figure must use the very rig data that the content
    // names for this character and skin. The three frames give a page change time to reach the
    // figure.
    bool Figure_Is(Type_Character character, bool is_Skin_2) {
        game.Step(3);
        const auto figure = Canvas_Home::Instance->m_UI_Info_Skin->object().find("Figure")->get<Rig>();
        return figure->data() == &engine::rig_data(content().skeletons.Get_Skeleton_Asset_Character_Asset_Reference(
                                     is_Skin_2, character));
    }
};

TEST_F(CharactersTest, PricesAndStatsBuildOnTheLowerStars) {
    const Character_Growth top(Witch, 3, 4);
    const Info_Type_Rank &first = top.Row(1), &second = top.Row(2), &third = top.Row(3);
    EXPECT_EQ(Character_Growth(Witch, 1, 0).Next_Price().m_Price, first.m_Dollar_1_Each_level);
    // Star 1 has 5 levels and star 2 has 10. At star 3, level 4, the price counts both lower stars
    // in full and 5 levels of the third: the 4 held and the one about to be bought.
    EXPECT_EQ(top.Next_Price().m_Price,
              5 * first.m_Dollar_1_Each_level + 10 * second.m_Dollar_1_Each_level + 5 * third.m_Dollar_1_Each_level);
    // Level 10 is the last of star 2, so the next step is a star, priced by the current row and
    // not by the row of the star it leads to.
    EXPECT_EQ(Character_Growth(Witch, 2, 10).Next_Price().m_Price, second.m_Gem_1_Update_Star);
    // Health counts the levels already held, 5 + 10 + 4, where the price above counts 5 for the
    // third star. Star bonuses come from rows 2 and 3 only, since the first star adds none.
    EXPECT_FLOAT_EQ(top.Config_Dame_Total().health,
                    Definition(Witch).m_Hp + 5 * first.m_Health_Increase_With_Each_Level_Star +
                        10 * second.m_Health_Increase_With_Each_Level_Star + second.m_Health_Increase_With_Each_Star +
                        4 * third.m_Health_Increase_With_Each_Level_Star + third.m_Health_Increase_With_Each_Star);
}

TEST_F(CharactersTest, BuyingEquipsOnceAndMovesTheTileToTheFront) {
    // A copy, because the price is needed again after Restart().
    const Data_Info_Character witch = Definition(Witch);
    ASSERT_EQ(witch.type_Money, Type_Money::Coin);
    // One coin short of the price, the closest balance that must still be refused.
    Give(witch.price - 1, 0);
    game.Expect("Tile_Miner/Lock/Price");
    Show(Witch);
    game.Tap("UI_Info_Skin/Btn_Buy");
    game.Until("UI_Not_Enough_Gem/Gems");
    game.Tap("UI_Not_Enough_Gem/Btn_Close");
    EXPECT_FALSE(DataSaved::Get_Skin_Character_Bought(Witch));

    // Enough for two, so that a second charge would show. Give replaces the balance instead of
    // adding to it: the test ends with exactly one price left, without the coins of the failed
    // try.
    Give(2 * witch.price, 0);
    game.Tap("UI_Info_Skin/Btn_Buy");
    game.Expect_No("UI_Info_Skin/Btn_Buy");
    // The open popup covers the tile. Once it is closed, the tile must be within reach without
    // scrolling.
    EXPECT_FALSE(game.Can_Tap("Tile_Witch"));
    game.Tap("UI_Info_Skin/Btn_Close");
    EXPECT_TRUE(game.Can_Tap("Tile_Witch"));
    // Once owned, its cards take the place of its price.
    game.Expect_No("Tile_Witch/Price");
    game.Expect("Tile_Witch/Cards");

    Restart();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), witch.price);
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Witch);
}

// A tile's details open over the hub and leave the tab bar where it was.
TEST_F(CharactersTest, ATilesDetailsLeaveTheTabBarAlone) {
    game.Tap("Tile_Miner");
    game.Expect("UI_Info_Skin");
    EXPECT_EQ(Test_Click_AnimBottom::Instance->targetIndex, Test_Click_AnimBottom::kHomeTab);
}

// The characters tab closed the hub; left without it, the player would face an empty frame whose marked tab is dead.
TEST_F(CharactersTest, ClosingTheCharactersTabsDetailsLeadsHome) {
    game.Tap("Tab_Characters");
    game.Until("UI_Info_Skin");
    game.Tap("UI_Info_Skin/Btn_Close");
    game.Until_No("UI_Info_Skin");
    game.Expect("Btn_Play");
    EXPECT_EQ(Test_Click_AnimBottom::Instance->targetIndex, Test_Click_AnimBottom::kHomeTab);
}

// On the way it shows the third skill's stars at star 2, which lie beyond the rank's table.
TEST_F(CharactersTest, TheWholePathEndsAtMaxWithEverySkill) {
    Give(0, 10'000'000);
    Show_Upgrades(Eilif);
    // Five taps fill the first star's levels. The sixth asks for cards, of which there are none
    // yet, and so opens the shortage popup.
    for (int level = 0; level < 5; ++level) game.Tap("Btn_Level_Up");
    game.Tap("Btn_Level_Up");
    game.Until("UI_Not_Enough_Gem/Cards");
    game.Tap("UI_Not_Enough_Gem/Btn_Close");

    const Character_Growth start(Eilif);
    // Exactly the cards for the steps from star 1 to 2 and from 2 to 3, so the sum must come down
    // to 0 at the end.
    DataSaved::Set_Card_Character(start.Row(1).m_Gem_1_Update_Star + start.Row(2).m_Gem_1_Update_Star, Eilif, true);
    game.Tap("Btn_Level_Up");
    game.Expect("\"Level 0/10\"");
    EXPECT_TRUE(DataSaved::Get_Is_Unlock_Skill_2(Eilif));
    EXPECT_FALSE(DataSaved::Get_Is_Unlock_Skill_3(Eilif));
    // At star 2 the third skill's hint looks past the last star row, and paints the last one.
    EXPECT_EQ(Star_Hint(3), Painted(start.Row(3).star));

    // The 10 levels of star 2, one tap for the third star, then its 15 levels: 26 taps in all.
    for (int step = 0; step < 10 + 1 + 15; ++step) game.Tap("Btn_Level_Up");
    game.Expect("\"MAX\"");
    EXPECT_TRUE(DataSaved::Get_Is_Unlock_Skill_3(Eilif));
    EXPECT_EQ(DataSaved::Get_Sum_Card_Character(Eilif), 0);

    // One more tap at the maximum must neither raise the level nor take any money.
    const int blood = DataSaved::Get_Sum_Money();
    game.Tap("Btn_Level_Up");
    game.Expect("\"Level 15/15\"");
    EXPECT_EQ(DataSaved::Get_Sum_Money(), blood);
}

// A one-star character short of cards is shown no card of a rank that it does not have.
TEST_F(CharactersTest, ACardShortageShowsACardOfNoRank) {
    Give(0, 10'000'000);
    Show_Upgrades(Eilif);
    // Five levels and then the tap for the second star, which fails for want of cards.
    for (int level = 0; level < 5 + 1; ++level) game.Tap("Btn_Level_Up");
    game.Until("UI_Not_Enough_Gem/Cards");
    int pictures = 0;
    Canvas_Home::Instance->m_UI_Not_Enough_Gem->object().find("Cards")->for_each<Image>([&pictures](Image& picture) {
        // Images without a sprite have no name to check. The count of the others proves that the
        // loop looked at something, as it would also pass on an empty row.
        if (!picture.sprite()) return;
        ++pictures;
        EXPECT_FALSE(picture.sprite().name().starts_with("loot/card-")) << picture.sprite().name();
    });
    EXPECT_GT(pictures, 0);
}

TEST_F(CharactersTest, ASkillIsSoldOnlyOnce) {
    const int price = Definition(Eilif).price_Skill_3;
    // Money for two purchases, so that a second sale would go through if the game allowed it and
    // would leave 0 instead of one price.
    Give(2 * price, 0);
    Show_Upgrades(Eilif);
    game.Tap("Skill_3/Btn_Buy_Skill");
    // A second go at it, as a player would while the button is there.
    if (game.Can_Tap("Skill_3/Btn_Buy_Skill")) game.Tap("Skill_3/Btn_Buy_Skill");
    EXPECT_TRUE(DataSaved::Get_Is_Unlock_Skill_3(Eilif));
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), price);
    game.Expect_No("Skill_3/Btn_Buy_Skill");
    // The upgrade's burst belongs to levels and stars.
    game.Expect_No("Burst");
}

// Going back from the first character wraps to the last. The two steps forward then pass the first
// again and end on the second, so the wrap is tested both ways.
TEST_F(CharactersTest, TheFigureFollowsThePageRoundTheOrder) {
    const std::vector<Type_Character>& order = content().characters.m_All_Type_Characters;
    Show(order.front());
    game.Tap("Btn_Prev");
    EXPECT_TRUE(Figure_Is(order.back(), false));
    game.Tap("Btn_Next");
    game.Tap("Btn_Next");
    EXPECT_TRUE(Figure_Is(order[1], false));
}

TEST_F(CharactersTest, TheSecondSkinIsAPreviewUntilBoughtAndWorn) {
    game.Tap("Tab_Characters");
    game.Tap("Btn_Change_Skin");
    // The figure already wears the second skin here, though it is neither bought nor paid for.
    EXPECT_TRUE(Figure_Is(Student, true));
    game.Tap("Btn_Buy_Skin");
    EXPECT_FALSE(DataSaved::Get_Is_Bought_Skin_2(Student));

    // Exactly the price, so the balance must end at 0. Buying alone does not put the skin on: that
    // takes the separate tap on Btn_Wear_Skin.
    Give(Definition(Student).price_Skin_2, 0);
    game.Tap("Btn_Buy_Skin");
    EXPECT_FALSE(DataSaved::Get_Is_Using_Skin_2(Student));
    game.Tap("Btn_Wear_Skin");
    Restart();
    EXPECT_TRUE(DataSaved::Get_Is_Using_Skin_2(Student));
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
}

TEST_F(CharactersTest, AVideoLendsACharacterButASkippedOneDoesNot) {
    game.Tap("Tile_Miner");
    game.Tap("Btn_Try");
    // The skipped video comes first: Btn_Try must still be there afterwards, as no trial was
    // given.
    game.Tap("Btn_Skip", 5);
    game.Until_No("UI_Video_Card");
    game.Tap("Btn_Try");
    Watch_Video();
    game.Tap("Btn_Equip_Trial");
    game.Expect("On_Trial");
    // A trial equips the character without making it owned, so the offer to buy it must stay.
    game.Expect("UI_Info_Skin/Btn_Buy");
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Miner);
    EXPECT_FALSE(DataSaved::Get_Skin_Character_Bought(Miner));
}

TEST_F(CharactersTest, TheShopGivesTheUpgradeViewBackAsItWas) {
    // With nothing to spend, the level-up fails and leads to Btn_Get_More, the way into the shop.
    Give(0, 0);
    Show_Upgrades(Student);
    game.Tap("Btn_Level_Up");
    game.Tap("Btn_Get_More");
    game.Tap("UI_Shop/Btn_Close");
    // The tab bar is hidden in the upgrade view, so its absence shows that closing the shop led
    // back there and not to the hub.
    game.Expect_No("Tab_Home");
    game.Tap("Btn_Back");
    game.Tap("Tab_Home");
    game.Expect_No("UI_Info_Skin");
}

TEST_F(CharactersTest, EveryCharactersTextsFitInBothLanguages) {
    const auto expect_fit = [] {
        // for_each also reaches hidden labels, so only active ones are judged. A failure prints
        // the text that did not fit.
        Canvas_Home::Instance->m_UI_Info_Skin->object().for_each<Label>(
            [](const Label& label) { EXPECT_FALSE(label.object().active() && label.overflows()) << label.text(); });
    };
    for (const int language : {0, 1}) {
        Language_Manager::Instance->UseLanguage(language);
        for (const Type_Character character : kAllCharacters) {
            Show(character);
            // The buttons are numbered from 1, and each skill is opened in turn because its text
            // is only checked while it is shown.
            for (std::size_t skill = 1; skill <= Definition(character).mTypeSkillIcons.size(); ++skill) {
                game.Tap("Btn_Skill_" + std::to_string(skill));
                expect_fit();
            }
            Show_Upgrades(character);
            expect_fit();
            game.Tap("Btn_Back");
        }
    }
}

TEST_F(CharactersTest, TheDeveloperKeysAreDeadForAPlayer) {
    engine::input().key_down(engine::Key::A);
    // Two frames give a key handler the chance to run before its absence is checked.
    game.Step(2);
    EXPECT_FALSE(DataSaved::Get_Skin_Character_Bought(Miner));
}

}  // namespace
