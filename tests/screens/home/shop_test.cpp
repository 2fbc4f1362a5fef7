/*
 * Plays the shop, its chests and the two lessons that lead into it, mostly by taps, and then
 * compares the screen with the save. Most tests hand out an exact amount through Give, buy
 * something, and check that nothing is left over. Several restart the game in the middle of an
 * animation, so a purchase has to be in the save before its effects have finished. The lesson
 * tests set progress in the save first and restart, so that home opens with the spotlight on the
 * right tab.
 */
#include <fmt/format.h>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/components/test_click_anim_bottom.h"
#include "foundation/save/database.h"
#include "screens/home/canvas_home.h"
#include "screens/home/chests/chest_lesson.h"
#include "screens/home/chests/ui_popup_chest.h"
#include "screens/home/shop/item_buy_money.h"
#include "shopping_test.h"

namespace {

using Chest_Lesson::Stage;

constexpr auto kCommonKey = Type_Key_Chest_Rank::Common_Key_Chest;
constexpr auto kRareKey = Type_Key_Chest_Rank::Rare_Key_Chest;

// The chest tests expect 2 from this count: the character a new save owns and the one drawn from
// the chest.
int Owned_Characters() {
    return static_cast<int>(std::ranges::count_if(kAllCharacters, DataSaved::Get_Skin_Character_Bought));
}

class ShopTest : public ShoppingTest {
protected:
    // Needs the chest popup to be up already. Close appears only when the opening has played out,
    // hence the five seconds allowed for it.
    void Finish_Chest() {
        game.Tap("Btn_Open");
        game.Tap("UI_Popup_Chest/Btn_Close", 5);
    }

    // As the nights that teach them leave it.
    void Come_Home_With_Chest_Lesson_Due() {
        Chest_Lesson::Go_To(Stage::Due);
        // The stage is written first and the restart follows, because home starts the lesson as it
        // opens. The helper leaves the player in the shop.
        Restart();
        game.Until("Tutorial_Spotlight");
        game.Tap("Tutorial_Spotlight/Tab_Shop");
    }
};

// The tab bar marks the page shown, so that no tab of it is left a dead tap: a marked tab does nothing.
TEST_F(ShopTest, TheTabBarFollowsTheShopsPagesAndItsClose) {
    const auto marked = [] { return Test_Click_AnimBottom::Instance->targetIndex; };
    game.Tap("Tab_Items");
    game.Until("UI_Shop");
    EXPECT_EQ(marked(), Test_Click_AnimBottom::kItemsTab);
    // No tab is tapped here: changing the page inside the shop has to move the mark as well.
    game.Tap("UI_Shop/Btn_Treasure");
    EXPECT_EQ(marked(), Test_Click_AnimBottom::kShopTab);
    game.Tap("UI_Shop/Btn_Close");
    game.Until_No("UI_Shop");
    EXPECT_EQ(marked(), Test_Click_AnimBottom::kHomeTab);
}

TEST_F(ShopTest, AChestPaysOnceThoughTheGameIsQuitWhileItOpens) {
    Give(content().keys.Get_Data_Info_Key_Chest(kRareKey).Get_Gem_Price(), 0);
    game.Tap("Tab_Shop");
    game.Tap("Rare_Chest/Btn_Buy_Key");
    game.Expect("Rare_Chest/\"1/1\"");
    game.Tap("Rare_Chest/Btn_Open_Chest");
    // The blood is in the save before Btn_Open is tapped. This amount is the reference for the
    // check after the restart, where a lost or repeated payment would differ.
    const int blood = DataSaved::Get_Sum_Money();
    EXPECT_GT(blood, 0);
    game.Tap("Btn_Open");
    // At 3.8 seconds the opening is still running, as the missing Close button confirms, so the
    // restart cuts it short.
    game.Wait(3.8f);
    game.Expect_No("UI_Popup_Chest/Btn_Close");

    Restart();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), blood);
    EXPECT_EQ(DataSaved::Get_Sum_Key_Card_Character(kRareKey), 0);
    EXPECT_EQ(Owned_Characters(), 2);
    // The drawn character is also put on at once, and that too survives the restart.
    EXPECT_NE(DataSaved::Get_Skin_Character_Equipped(), Type_Character::Student);
}

// A second tap while the catcher shrinks starts the opening again and costs nothing more.
TEST_F(ShopTest, ATapWhileTheChestStartsToOpenOpensItAgain) {
    Give(content().keys.Get_Data_Info_Key_Chest(kRareKey).Get_Gem_Price(), 0);
    game.Tap("Tab_Shop");
    game.Tap("Rare_Chest/Btn_Buy_Key");
    game.Tap("Rare_Chest/Btn_Open_Chest");
    const int blood = DataSaved::Get_Sum_Money();
    game.Tap("Btn_Open");
    // A tenth of a second is short enough for the catcher to take a second tap; 0.3 seconds after
    // that one it no longer does.
    game.Wait(0.1f);
    game.Tap("Btn_Open");
    game.Wait(0.3f);
    EXPECT_FALSE(game.Can_Tap("Btn_Open"));
    // Counted from the second tap, Close must be missing at about 3.8 seconds and there by about
    // 4.1, so the opening has run once more in full.
    game.Wait(3.5f);
    game.Expect_No("UI_Popup_Chest/Btn_Close");
    game.Until("UI_Popup_Chest/Btn_Close", 0.3f);
    game.Tap("UI_Popup_Chest/Btn_Close");
    EXPECT_EQ(DataSaved::Get_Sum_Money(), blood);
    EXPECT_EQ(DataSaved::Get_Sum_Key_Card_Character(kRareKey), 0);
    EXPECT_EQ(Owned_Characters(), 2);
}

// The card's first figure is its health and the second its attack, each beside its own icon.
TEST_F(ShopTest, TheCardShowsEachFigureBesideItsIcon) {
    constexpr auto kDrawn = Type_Character::Witch;
    const Data_Info_Character& drawn = content().characters.Get_Data_Info_Character(kDrawn);
    // With equal figures a swap of the two would go unnoticed.
    ASSERT_NE(drawn.m_Hp, drawn.m_Atk);
    UI_Popup_Chest& popup = *Canvas_Home::Instance->m_UI_Popup_Chest;
    // The popup is filled by hand, without a purchase, so the drawn character is known. The
    // contents are set before the popup opens.
    popup.Type_Key(kRareKey, {kDrawn, Chest_Reward::New_Character, 0}, 10);
    popup.Open_UI();
    game.Tap("Btn_Open");
    game.Until("UI_Popup_Chest/Btn_Close", 5);
    game.Wait(0.5f);
    game.Expect(fmt::format("Card/Stats/Health/\"{}\"", drawn.m_Hp));
    game.Expect(fmt::format("Card/Stats/Attack/\"{}\"", drawn.m_Atk));
}

TEST_F(ShopTest, AChestWithoutACharacterShowsOnlyItsBlood) {
    UI_Popup_Chest& popup = *Canvas_Home::Instance->m_UI_Popup_Chest;
    // An empty reward stands for a chest that held no character, so the card must stay away while
    // the blood is still shown.
    popup.Type_Key(kRareKey, {}, 1234);
    popup.Open_UI();
    game.Tap("Btn_Open");
    game.Until("UI_Popup_Chest/Btn_Close", 5);
    game.Expect("\"1234\"");
    game.Expect_No("UI_Popup_Chest/Card");
}

// While the video keys last, the common chest offers a key for a video and none for gems.
TEST_F(ShopTest, TheVideoKeysRunOutAndTheDailyKeyComesBack) {
    game.Tap("Tab_Shop");
    // The number left is read once and each pass uses up one video key, so the loop ends exactly
    // when the offer should change to gems.
    for (int left = DataSaved::Get_Data_Common_Chest_Remaining(); left > 0; --left) {
        game.Expect_No("Common_Chest/Btn_Buy_Key");
        game.Tap("Btn_Video_Key");
        Watch_Video();
        game.Tap("Common_Chest/Btn_Open_Chest");
        Finish_Chest();
    }
    game.Expect_No("Btn_Video_Key");
    game.Expect("Common_Chest/Btn_Buy_Key");

    // Two days in a row show that the daily key returns each time and not just after the video
    // keys have run out.
    for (int day = 0; day < 2; ++day) {
        game.Expect_No("Common_Chest/Btn_Open_Chest");
        game.Move_Clock(std::chrono::hours(24));
        // The key's counter follows the clock; the chest's tile is drawn again when its page shows or the gems change.
        game.Until("Free_Key/Txt_Ready", 3);
        game.Wait(1.5f);
        game.Expect_No("Common_Chest/Btn_Open_Chest");
        // Leaving the treasure page and coming back redraws the chest's tile, which then offers
        // the key that was already due.
        game.Tap("UI_Shop/Btn_Items");
        game.Tap("UI_Shop/Btn_Treasure");
        game.Tap("Common_Chest/Btn_Open_Chest");
        Finish_Chest();
        EXPECT_EQ(DataSaved::Get_Sum_Key_Card_Character(kCommonKey), 0);
    }
}

TEST_F(ShopTest, GemsAndBloodAreKeptThoughTheGameIsQuitWhileTheyFly) {
    const int pack = content().shop.Get_Model_Pack(Type_Pack::Pack_Free_Gem).list_Reward.at(0).number;
    Give(Item_Buy_Money::kPrice.m_Price, 0);
    game.Tap("UI_Base/Blood");
    game.Wait(0.3f);
    game.Tap("Btn_Buy_Blood");
    // The gems cover one purchase, so the second tap must add nothing: after the restart there are
    // 0 gems and a single portion of blood.
    game.Tap("Btn_Buy_Blood");
    Restart();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), Item_Buy_Money::kBlood);

    game.Tap("UI_Base/Gems");
    game.Wait(0.3f);
    game.Tap("Btn_Free_Gems");
    Watch_Video();
    Restart();
    // The gems were at 0 after the first restart, so the total must equal the pack exactly, paid
    // once although the game was quit straight after the video.
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), pack);
}

TEST_F(ShopTest, ItemsCostExactlyTheirPriceAndThenSendThePlayerForMore) {
    constexpr auto kBooster = Type_Item_Support::Stun;
    const Type_Turret device = content().shop_Devices.m_All_Turret.front();
    const int boosters = DataSaved::Get_Sum_Item_Support(kBooster);
    // Gems for the booster and blood for the device, each to the exact price, so that both
    // purchases empty the wallet.
    Give(content().boosters.Get_Data_Item_Support(kBooster).m_Price,
         content().shop_Devices.Get_Data_Item_Shop_Turret(device).m_Price.m_Price);
    game.Tap("Tab_Items");
    game.Tap("Stun/Btn_Buy");
    const std::string buy_Device = Enum_Name(device) + "/Btn_Buy";
    // The device's place in the list depends on the data, so the page is scrolled notch by notch
    // until its button can be tapped; 40 notches bound the search.
    for (int notch = 0; notch < 40 && !game.Can_Tap(buy_Device); ++notch) {
        game.Wheel({0, 0}, -1);
        game.Wait(0.5f);
    }
    // The list may still be gliding, and a tap needs the button to stand still.
    game.Wait(1);
    game.Tap(buy_Device);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(kBooster), boosters + 1);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(device), 1);
    EXPECT_EQ(DataSaved::Get_Sum_Coin() + DataSaved::Get_Sum_Money(), 0);

    // The blood is gone now, so the same button leads to the popup for more, and the count of
    // devices must stay at 1.
    game.Tap(buy_Device);
    game.Until("UI_Not_Enough_Gem/Blood");
    game.Tap("Btn_Get_More");
    // After a detour for more blood, the first Close only goes back to the treasure page. The
    // second, made from the items page, leaves the shop.
    game.Tap("UI_Shop/Btn_Close");
    game.Expect("Treasure_Page");
    game.Tap("Btn_Items");
    game.Tap("UI_Shop/Btn_Close");
    game.Expect_No("UI_Shop");
    game.Expect("UI_Home");
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(device), 1);
}

TEST_F(ShopTest, TheWheelPutsTheOddsAway) {
    game.Tap("Tab_Shop");
    game.Tap("Rare_Chest/Btn_Odds");
    game.Wait(1);
    game.Expect("\"72%\"");
    game.Wheel({0, -500}, -1);
    game.Until_No("UI_Detail_Shop_Chest", 1);
}

TEST_F(ShopTest, TheItemLessonGivesAShieldAndARepairStation) {
    const int shields = DataSaved::Get_Sum_Item_Support(Type_Item_Support::Door_Protect);
    const int stations = DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station);
    Give(0, 0);
    // Having used an item in a match is what makes this lesson due, and home looks at it as it
    // opens, hence the restart.
    DataSaved::Set_Complete_Tut_Use_Item(true);
    Restart();
    game.Until("Tutorial_Spotlight");
    game.Tap("Tutorial_Spotlight/Tab_Items");
    game.Tap("Door_Protect/\"Free\"");
    // The tile's stock must rise at once, while the lesson is still going on.
    game.Expect("Door_Protect/Stock/\"" + std::to_string(shields + 1) + '"');
    game.Wait(0.6f);
    game.Tap("Repair_Station/\"Free\"");
    game.Expect_No("Repair_Station/\"Free\"");
    game.Tap("Tutorial_Spotlight/Tab_Home");
    game.Expect_No("UI_Shop");
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station), stations + 1);
}

// Where the lesson's hand lies over a tile's words, the player cannot read what they are given.
class ItemLessonHandsTest : public ShopTest, public testing::WithParamInterface<const char*> {
protected:
    // The hand is turned, so its own rectangle is asked about points spread over the letters.
    static void Expect_Words_Clear(std::string_view tile) {
        constexpr int kSteps = 8;
        const auto hands = Find_Targets(std::string(tile) + "/Hand/Wrist/Picture");
        // With no hand in sight the words would count as clear without anything having been
        // tested, so exactly one is demanded.
        ASSERT_EQ(hands.size(), 1u) << tile;
        const Widget& hand = *hands[0]->get<Widget>();
        Find_Targets(tile).at(0)->for_each<Label>([&](const Label& words) {
            // Labels that are hidden or empty have no letters to cover.
            if (!words.object().active() || words.text().empty()) return;
            const Widget& box = words.widget();
            // The letters' bounds are in the label's own space, while the hand is asked about
            // canvas points. If the box starts at (-50, -20) in its own space and at (300, 100) on
            // the canvas, the shift is (350, 120).
            const Vec2 shift = box.canvas_rect().min - box.rect().min;
            const engine::Rect letters = words.text_bounds();
            int covered = 0;
            // Both ends are included, so 8 steps give 9 points along each side and 81 over the
            // letters. One covered point is enough to fail.
            for (int i = 0; i <= kSteps; ++i) {
                for (int j = 0; j <= kSteps; ++j) {
                    const Vec2 point = shift + Vec2{std::lerp(letters.min.x, letters.max.x, float(i) / kSteps),
                                                    std::lerp(letters.min.y, letters.max.y, float(j) / kSteps)};
                    covered += hand.contains(point);
                }
            }
            EXPECT_EQ(covered, 0) << tile << ": " << words.text();
        });
    }
};

TEST_P(ItemLessonHandsTest, LeaveTheTilesWordsReadable) {
    DataSaved::Set_Current_Language(GetParam());
    DataSaved::Set_Complete_Tut_Use_Item(true);
    Restart();
    game.Until("Tutorial_Spotlight");
    game.Tap("Tutorial_Spotlight/Tab_Items");
    game.Wait(0.6f);
    Expect_Words_Clear("Door_Protect");
    // Taking the shield moves the hand on to the repair station, and the wait lets it get there.
    game.Tap("Door_Protect/Btn_Buy");
    game.Wait(0.6f);
    Expect_Words_Clear("Repair_Station");
}

// The words differ in length between the languages, so a hand that clears one may cover the other.
INSTANTIATE_TEST_SUITE_P(Both_Languages, ItemLessonHandsTest, testing::Values("English", "Vietnamese"));

TEST_F(ShopTest, AfterTheFreeShieldTheFirstShopPageOpenedSlidesDownOnce) {
    DataSaved::Set_Complete_Tut_Use_Item(true);
    DataSaved::Set_Complete_Tut_Home_Buy_Item_Door(true);
    game.Tap("Tab_Shop");
    game.Until("UI_Shop");
    // Opening the shop is enough to set this flag, which then keeps the slide from playing again.
    EXPECT_TRUE(Database::instance->GetTutDoorContinue());
}

TEST_F(ShopTest, TheChestLessonLeadsToTheStudentsFirstLevel) {
    Come_Home_With_Chest_Lesson_Due();
    game.Expect("Common_Chest/Hand");
    game.Tap("Common_Chest/Btn_Open_Chest");
    Finish_Chest();
    // The lesson's chest must hold the student's cards, since the upgrade that follows is paid
    // with them.
    EXPECT_GT(DataSaved::Get_Sum_Card_Character(Type_Character::Student), 0);
    game.Tap("Tutorial_Spotlight/Tab_Characters");
    game.Expect("UI_Info_Skin/Hand");
    game.Tap("Btn_Upgrade");
    game.Tap("Btn_Level_Up");
    game.Expect("\"Level 1/5\"");
    // The hand goes away once the level has been gained; the lesson itself is over only when the
    // player is back at home.
    game.Expect_No("UI_Info_Skin/Hand");
    game.Tap("Btn_Back");
    game.Tap("Tab_Home");
    EXPECT_TRUE(Chest_Lesson::Is_At(Stage::Over));
}

// When one night makes both lessons due, the chest's goes first and the items' still follows it.
TEST_F(ShopTest, TheItemLessonFollowsAChestLessonDueTheSameNight) {
    DataSaved::Set_Complete_Tut_Use_Item(true);
    // Both lessons are due now. The helper taps the spotlight on the shop tab, which shows that
    // the chest's lesson was chosen first.
    Come_Home_With_Chest_Lesson_Due();
    game.Tap("Common_Chest/Btn_Open_Chest");
    Finish_Chest();
    game.Tap("Tutorial_Spotlight/Tab_Characters");
    game.Tap("Btn_Upgrade");
    game.Tap("Btn_Level_Up");
    game.Tap("Btn_Back");
    game.Tap("Tab_Home");
    ASSERT_TRUE(Chest_Lesson::Is_At(Stage::Over));
    // The item lesson starts on the next opening of home, now that the chest's no longer stands
    // before it.
    Restart();
    game.Until("Tutorial_Spotlight/Tab_Items");
}

// The hand points to the chest only as the lesson gives its key; after a restart the key is still there to open it.
TEST_F(ShopTest, TheChestLessonGoesOnAfterARestartAtEitherStep) {
    Come_Home_With_Chest_Lesson_Due();
    game.Expect("Common_Chest/Hand");
    Restart();
    game.Tap("Tab_Shop");
    game.Expect_No("Common_Chest/Hand");
    game.Expect("Common_Chest/\"1/1\"");
    game.Tap("Common_Chest/Btn_Open_Chest");
    // The chest is quit before its popup has been played through, yet the lesson must already have
    // moved on to the characters tab.
    Restart();
    game.Tap("Tab_Shop");
    game.Until("Tutorial_Spotlight/Tab_Characters", 1);
}

}  // namespace
