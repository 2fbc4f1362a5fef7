/*
 * Runs a chest tile in the shop: it offers a key for gems or for a video, and spends a key to open
 * the chest. Update_UI reads the saved key counts again and picks the button to show, so it has to
 * run after those counts change. Opening draws the contents here and hands them to the popup. The
 * common chest also takes part in the tutorial, whose stage is saved through Chest_Lesson while
 * the hand's visibility lives in `flag`.
 */
#include "screens/home/chests/item_shop_chest.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "foundation/data/content.h"
#include "foundation/my_extensions.h"
#include "foundation/my_utils.h"
#include "foundation/sound_controller.h"
#include "screens/home/canvas_home.h"
#include "screens/home/chests/chest_lesson.h"
#include "screens/home/chests/ui_detail_shop_chest.h"
#include "screens/home/chests/ui_popup_chest.h"
#include "screens/home/shop/ui_shop.h"
#include "screens/home/shop/wallet.h"
#include "services/ads/ads_controller.h"
#include "services/outside/while_alive.h"

using Chest_Lesson::Stage;

// Key() reads m_Data_Info_Chest, and members are initialized in the order of their declaration.
// The chest reference must therefore stay declared ahead of the key reference.
Item_Shop_Chest::Item_Shop_Chest(Type_Chest_Rank rank)
    : Shop_Tile(Type_Money::Coin),
      m_Data_Info_Chest(content().chests.Get_Data_Info_Chest(rank)),
      m_Data_Info_Key(content().keys.Get_Data_Info_Key_Chest(Key())) {}

// The search is case-sensitive and the first match wins: a text containing Common gives Common
// Chest, while Uncommon does not match.
Model_Name Item_Shop_Chest::CompileName_Chest(std::string_view text) {
    const auto names = [text](std::string_view rank) { return text.find(rank) != text.npos; };
    if (names("Common")) return {"Common Chest", "Rương Thường"};
    if (names("Rare")) return {"Rare Chest", "Rương Hiếm"};
    if (names("Legendary")) return {"Legendary Chest", "Rương Huyền Thoại"};
    return {};
}

Type_Chest_Rank Item_Shop_Chest::Get_Type_Chest_Rank() const {
    return m_Data_Info_Chest.m_TypeChestRank;
}

Type_Key_Chest_Rank Item_Shop_Chest::Key() const {
    return m_Data_Info_Chest.m_Unlock_Type_Key_Chest_Rank;
}

Model_Type_Money Item_Shop_Chest::Key_Price() const {
    return {m_Data_Info_Key.Get_Gem_Price(), Type_Money::Coin};
}

void Item_Shop_Chest::Update_UI() {
    // Comes first because the lesson may add a key, which the count below has to include.
    if (Is_Common()) Update_Lesson();
    const int keys = DataSaved::Get_Sum_Key_Card_Character(Key());
    const int video_Keys = Is_Common() ? DataSaved::Get_Data_Common_Chest_Remaining() : 0;
    // Exactly one of three buttons results: with a key, Open; with no key but 2 videos left, the
    // video button; with neither, the gem price. The video count is 0 for other ranks, so they
    // skip the second case.
    const bool is_Free_Key = keys <= 0 && video_Keys > 0;

    m_Btn_Value_Key_Chest->set_active(keys > 0);
    m_Txt_Key_Chest->set_text(fmt::format("{}/1", keys));
    m_Btn_Value_Gem->set_active(keys <= 0 && !is_Free_Key);
    m_Txt_Price->set_text(Wallet::Price_Text(Key_Price()));
    m_Obj_Bg_Normal_InActive->set_active(!Wallet::Can_Pay(Key_Price()));
    m_Layout_Ads->set_active(is_Free_Key);
    MyExtensions::Set_Text(m_Txt_Remaining_Times, video_Keys);

    const std::string_view mood = keys > 0 ? "Ready" : "Idle";
    // Plays on a change of mood only, so a refresh does not restart the running animation.
    if (m_Anim_Chest->state() != mood) m_Anim_Chest->play(mood);
}

// The hand comes with the lesson's key and goes with its opening; it is not brought back after a restart.
void Item_Shop_Chest::Update_Lesson() {
    // Advance stands last because it writes the saved stage; it must not run unless the earlier
    // conditions hold.
    if (!flag && !DataSaved::Get_Complete_Show_Tut_Chest() && Chest_Lesson::Advance(Stage::Due, Stage::Key_Given)) {
        flag = true;
        // The saved mark limits the gift to one key, even if the lesson should pass this stage
        // again.
        if (!DataSaved::Get_Flag_Tut_Complete_Show_Tut_Chest()) {
            DataSaved::Set_Flag_Tut_Complete_Show_Tut_Chest(true);
            DataSaved::Increase_Sum_Key_Card_Character(Key(), 1);
        }
    }
    m_Obj_Tut_Hand->set_active(flag);
}

void Item_Shop_Chest::_Btn_Item_OnClick() {
    SoundController::Play_Sound_Clicks();
    if (!Wallet::Try_Pay(Key_Price())) return Report_Shortage();
    DataSaved::Increase_Sum_Key_Card_Character(Key(), 1);
    Canvas_Home::Instance->m_UI_Shop->OnReadyOpenUI();
}

void Item_Shop_Chest::Ads_Bonus_Key() {
    // The result arrives after this method has returned, so While_Alive ties the callback, which
    // uses `this`, to the life of the tile.
    Ads_Controller::Show_Video_Reward(While_Alive(*this, [this](bool is_Rewarded) {
        if (!is_Rewarded) return;
        DataSaved::Decrease_Data_Common_Chest_Remaining(1);
        DataSaved::Increase_Sum_Key_Card_Character(Key(), 1);
        Update_UI();
    }));
}

void Item_Shop_Chest::_Btn_Key_Onclick() {
    if (!DataSaved::Get_Complete_Show_Tut_Chest() && Chest_Lesson::Is_At(Stage::Key_Given)) {
        if (Is_Common()) {
            m_Obj_Tut_Hand->set_active(false);
            flag = false;
            // Saved before the contents are drawn and the popup opens, so both already run at the
            // Opening stage.
            Chest_Lesson::Go_To(Stage::Opening);
        }
        DataSaved::Set_Complete_Show_Tut_Chest(true);
    }
    SoundController::Play_Sound_Clicks();
    if (DataSaved::Get_Sum_Key_Card_Character(Key()) <= 0) return Report_Shortage();

    const Canvas_Home& canvas = *Canvas_Home::Instance;
    canvas.m_UI_Shop->OnReadyOpenUI();
    const Chest_Outcome outcome = m_Data_Info_Chest.Get_Random_Data_Rate();
    const int money = m_Data_Info_Chest.Get_Random_Data_Rate_Money();
    canvas.m_UI_Popup_Chest->Type_Key(Key(), outcome, money);
    canvas.m_UI_Popup_Chest->Open_UI();
    // Spent after the popup has its contents, and before Update_UI counts the keys that remain.
    DataSaved::Decrease_Sum_Key_Card_Character(Key(), 1);
    Update_UI();
}

// Opens the odds box. The handler that buys a key differs in name by a single underscore,
// _Btn_Item_OnClick, so take care when binding either.
void Item_Shop_Chest::_Btn_Item_On_Click() {
    SoundController::Play_Sound_Clicks();
    m_UI_Detail_Skill_Tree->Open_UI(*this);
}
