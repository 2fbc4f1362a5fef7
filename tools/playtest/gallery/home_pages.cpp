/*
 * Pictures the home screen first as a new player sees it and then with progress behind it. The
 * progress is written straight into the save, and a restart brings the home screen up again with
 * it and with a reward to collect. Most pages go through Visit, which leaves the hub by one button
 * and returns by another, so each visit counts on the one before having come back.
 * Shoot_Save_Notices is shared with the pages of the night.
 */
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "foundation/save/saved_channels.h"
#include "playtest/gallery/areas.h"
#include "screens/home/canvas_home.h"
#include "screens/home/hub/tutorial_spotlight.h"
#include "screens/home/hub/ui_home.h"
#include "screens/home/notices/ui_home_notice_manager.h"
#include "screens/home/notices/ui_notice.h"
#include "screens/saving/ui_save_notice.h"

namespace {

void Visit(Gallery& gallery, std::string_view button, std::string_view page, std::string_view way_Back) {
    gallery.Game().Tap(button);
    gallery.Shoot(page);
    gallery.Game().Tap(way_Back);
    // Gives the closed screen a second to clear, so that it is neither in the next picture nor in
    // the way of the next tap.
    gallery.Game().Wait(1);
}

void New_Player_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    gallery.Shoot("hub-new", 1);
    Visit(gallery, "Btn_Play", "nights-new", "Btn_Back");
    game.Tap("Btn_Challenge");
    gallery.Shoot("lock-hint");
    game.Wait(2);

    for (const auto& [page, lesson] :
         {std::pair{"spotlight-items", Tutorial_Spotlight::kItems}, {"spotlight-shop", Tutorial_Spotlight::kShop}}) {
        Canvas_Home::Instance->m_UI_Home->Show_Tut_Shop_Item(lesson);
        gallery.Shoot(page);
    }
}

// Six nights and four story levels won, and the last night's reward still to collect.
void Save_Some_Progress() {
    // Nights count from 0, so 0 to 5 are won and 6 is the next one open.
    for (int night = 0; night < 6; ++night) DataSaved::Set_Level_Complete(night);
    DataSaved::Set_Max_Level_Unlocked(6);
    DataSaved::Set_Max_Level_Unlocked_Mode_Challenge(2);
    Database& profile = *Database::instance;
    for (int level = 0; level < 4; ++level) {
        profile.Set_Current_Loading_Level_Story(level, false);
        profile.Increase_Unlock_Level_Story();
        // Gives the levels different numbers of finished missions: 1, 2, 3 and again 1 for levels
        // 0 to 3.
        for (int mission = 0; mission <= level % 3; ++mission) profile.Select_Mission_Complete(level, mission, false);
    }
    profile.IncreaseXpUser(1500, false);
    profile.SetXpRewardInGame(120);
    DataSaved::Set_Coin(1240, false);
    DataSaved::Set_Money(8460, false);
    DataSaved::Set_Energy(7, false);
    DataSaved::Set_Is_Free_Spin(false);
    DataSaved::Set_Coin_Reward_In_Game(10);
    DataSaved::Set_Blood_Reward_In_Game(180);
    // Marks the amounts above as waiting to be collected; Home_Pages waits for that notice after
    // the restart.
    DataSaved::Set_Is_Collecting_Reward(true);
}

void Notice_Pages(Gallery& gallery) {
    // Raised without a wait between them, so that the three share one picture.
    UI_Notice::Play_Anim_Not_Enough_Moneys();
    UI_Notice::Instance->Play_Anim_Unlock_Level();
    UI_Notice::Play_Anim_Not_Enough_Gems();
    gallery.Shoot("toasts", 0.7f);
    gallery.Game().Wait(2);
    UI_Home_Notice_Manager::Instance->Open_UI_Collect_Reward_Item_Support(Type_Item_Support{}, 3);
    gallery.Shoot("reward-boosters");
    gallery.Game().Wait(2);
    UI_Home_Notice_Manager::Instance->Open_UI_Collect_Reward_Skin(Type_Character::Witch);
    gallery.Shoot("reward-character");
}

}  // namespace

// Raised on the channel, because a disk that really fails would keep the pictures from being written too.
void Shoot_Save_Notices(Gallery& gallery, std::string_view prefix) {
    Bool_Global_Variable& is_Saving = saved_channels().m_Live_Data_Is_Saving;
    // The failure has to come first, since saving again is only news after it. The variable is
    // left at true.
    for (const bool value : {false, true}) {
        is_Saving.Set_Value(value);
        gallery.Shoot(fmt::format("{}-{}", prefix, value ? "saving-again" : "not-saving"));
        // Waits out the notice, so that it does not show in the next picture.
        gallery.Game().Wait(UI_Save_Notice::kShownSeconds);
    }
}

void Home_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    game.Until("UI_Home");
    // Has to come before the progress is saved, as these pages need the untouched save of a fresh
    // launch.
    New_Player_Pages(gallery);

    Save_Some_Progress();
    game.Restart();
    game.Until("UI_Notice_Collect_Reward");
    // The settling times add up: the three pictures fall about 0.5, 1.8 and 3.8 seconds after the
    // notice appears, and so follow the reward until the hub is clear.
    gallery.Shoot("reward");
    gallery.Shoot("reward-flying", 1.3f);
    gallery.Shoot("hub", 2);
    Visit(gallery, "Btn_Play", "nights", "Btn_Back");
    Visit(gallery, "Btn_Challenge", "challenge", "Btn_Back");
    // The way back names its screen as well, because several screens have a Btn_Close.
    Visit(gallery, "Btn_Story", "story", "UI_Select_Level_Story/Btn_Close");
    Visit(gallery, "Counters/Energy", "energy", "UI_Refill_Energy/Btn_Close");
    Visit(gallery, "Btn_Mode_Play_Player", "hub-monster", "Btn_Mode_Play_Boss");
    game.Tap("Btn_Setting");
    game.Tap("Btn_Vibration");
    Visit(gallery, "Btn_Language", "settings", "UI_Setting/Btn_Close");
    Shoot_Save_Notices(gallery, "hub");
    Notice_Pages(gallery);
}
