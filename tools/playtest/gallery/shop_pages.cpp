// The characters, the shop and its chests.
#include "engine/ui/scroll_view.h"
#include "foundation/save/data_saved.h"
#include "playtest/gallery/areas.h"
#include "screens/home/canvas_home.h"
#include "screens/home/characters/ui_info_skin.h"
#include "screens/home/chests/chest_lesson.h"
#include "screens/home/shop/ui_card_bonus.h"
#include "screens/home/shop/ui_shop.h"

namespace {

void Show_Character(Type_Character character) {
    Canvas_Home::Instance->m_UI_Info_Skin->Open_UI(true, Type_Player::None, character, false);
}

// Sets the offset directly, so the shot does not depend on how far a drag or a wheel turn carries.
// The page must exist and hold a ScrollView itself, as both lookups are dereferenced at once.
void Scroll_Shop(std::string_view page, float offset) {
    Canvas_Home::Instance->m_UI_Shop->object().find(page)->get<ScrollView>()->set_offset(offset);
}

// Expects the shortage popup to be up already, and closes it so that the caller's next tap reaches
// the page beneath.
void Shoot_Shortage(Gallery& gallery, std::string_view page) {
    gallery.Shoot(page);
    gallery.Game().Tap("UI_Not_Enough_Gem/Btn_Close");
}

void Shoot_Chest_Opening(Gallery& gallery) {
    Playtest& game = gallery.Game();
    game.Tap("Legendary_Chest/Btn_Open_Chest");
    gallery.Shoot("chest-closed");
    game.Tap("Btn_Open");
    // Nothing is tapped between these three shots, so their waits add up: the card comes about
    // 1.75 + 0.9 = 2.65 seconds after the tap and the rewards at about 5.05. Changing one wait
    // shifts the shots after it.
    gallery.Shoot("chest-burst", 1.75f);
    gallery.Shoot("chest-card", 0.9f);
    gallery.Shoot("chest-rewards", 2.4f);
    game.Tap("UI_Popup_Chest/Btn_Close");
}

void Shoot_Lessons(Gallery& gallery) {
    Playtest& game = gallery.Game();
    DataSaved::Set_Complete_Tut_Use_Item(true);
    game.Tap("Btn_Treasure");
    game.Tap("Btn_Items");
    gallery.Shoot("lesson-shield");
    game.Tap("Door_Protect/Btn_Buy");
    gallery.Shoot("lesson-repair", 1);
    // Each lesson is reached by setting its stage by hand and then opening the place where it
    // shows; the stage has to be set before the tap.
    Chest_Lesson::Go_To(Chest_Lesson::Stage::Due);
    game.Tap("Btn_Treasure");
    gallery.Shoot("lesson-chest");
    DataSaved::Set_Complete_Show_Tut_Chest(true);
    Chest_Lesson::Go_To(Chest_Lesson::Stage::Upgrade_Due);
    game.Tap("Tab_Home");
    gallery.Shoot("lesson-tile");
    game.Tap("Tile_Student");
    gallery.Shoot("lesson-upgrade", 2);
    game.Tap("Btn_Upgrade");
    gallery.Shoot("lesson-level");
}

}  // namespace

void Character_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    game.Until_No("LoadingManager");
    game.Tap("Tab_Characters");
    gallery.Shoot("equipped", 2);
    game.Tap("Btn_Change_Skin");
    gallery.Shoot("second-skin", 2);
    game.Tap("Btn_Upgrade");
    game.Tap("Btn_Level_Up");
    // The first tap on Btn_Level_Up is made before any money is set, so it has to meet a save that
    // cannot pay. The same button is tapped again once the balance is filled.
    Shoot_Shortage(gallery, "short-of-blood");
    DataSaved::Set_Money(100'000, true);
    DataSaved::Set_Coin(2'000, true);
    game.Tap("Btn_Level_Up");
    gallery.Shoot("level-up", 0.25f);
    game.Tap("Btn_Back");

    Show_Character(Type_Character::Eilif);
    game.Tap("Btn_Skill_3");
    gallery.Shoot("for-sale");
    game.Tap("UI_Info_Skin/Btn_Buy");
    // Clears the shown mark for rank 5 after the purchase and before the upgrade page opens, so
    // that the page still has the new rank to present.
    DataSaved::Set_Is_Show_Lv_Rank_SKin(Type_Character::Eilif, 5, false);
    game.Tap("Btn_Upgrade");
    gallery.Shoot("star-up", 1.5f);
    game.Tap("Btn_Level_Up");
    Shoot_Shortage(gallery, "short-of-cards");
    game.Tap("Btn_Back");

    Show_Character(Type_Character::Vampire_Hunter);
    game.Tap("Btn_Try");
    game.Until("Btn_Equip_Trial");
    game.Tap("Btn_Equip_Trial", 3);
    gallery.Shoot("on-trial");
    game.Tap("Tab_Home");
    gallery.Shoot("grid");
}

void Shop_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    game.Until_No("LoadingManager");
    // These amounts steer the pages below: 30 has to stay under the price of a rare key for the
    // shortage to come up, while the single legendary key is what opens the chest.
    DataSaved::Set_Coin(30, true);
    DataSaved::Set_Money(1'000, true);
    DataSaved::Set_Key_Card_Character(Type_Key_Chest_Rank::Legendary_Key_Chest, 1);
    game.Tap("Tab_Shop");
    gallery.Shoot("chests");
    game.Tap("Rare_Chest/Btn_Odds");
    gallery.Shoot("odds");
    game.Tap("UI_Detail_Shop_Chest/Box");
    game.Tap("Rare_Chest/Btn_Buy_Key");
    Shoot_Shortage(gallery, "short-of-gems");
    Shoot_Chest_Opening(gallery);

    game.Tap("UI_Base/Gems");
    gallery.Shoot("gems");
    game.Tap("UI_Base/Blood");
    gallery.Shoot("blood");
    game.Tap("Btn_Items");
    gallery.Shoot("boosters");
    Scroll_Shop("Item_Page", 1700);
    gallery.Shoot("devices");
    Scroll_Shop("Item_Page", 3000);
    gallery.Shoot("more-devices");

    // The lessons change tutorial flags and end outside the shop, so they come after the pages
    // that tap through it.
    Shoot_Lessons(gallery);
    spawn(UI_Card_Bonus::Build, Canvas_Home::Instance->object());
    gallery.Shoot("card-bonus");
}
