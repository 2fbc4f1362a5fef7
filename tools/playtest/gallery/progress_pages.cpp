/*
 * Shoots the home screen's story missions, daily quests, perks, profile, daily gift and wheel, and
 * then the quest panel inside a match. Each group first writes the progress it needs into the
 * save, then opens its panel by tapping, so the writes have to come before the tap. The groups
 * share one running game and one save, and run in a fixed order. The night is loaded last because
 * it leaves the home screen that the others tap on.
 */
#include "foundation/save/data_home_game.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "playtest/gallery/areas.h"
#include "playtest/night.h"
#include "screens/home/daily_quests/ui_daily_quest_ingame.h"
#include "screens/home/perks/perk.h"
#include "screens/match/canvas_in_game.h"

namespace {

// The panel's name serves both as the path to its button and as the thing to wait for. Waiting
// until it has gone keeps the next tap from meeting a panel that is still closing.
void Close(Playtest& game, const std::string& panel) {
    game.Tap(panel + "/Btn_Close");
    game.Until_No(panel);
}

// Each call unlocks one more level, whichever `level` is passed, so callers go through the levels
// in order and once each. Story_Mission_Pages wins level 0 with two missions, then the rest with
// one.
void Win_Story_Level(int level, int missions) {
    Database::instance->Increase_Unlock_Level_Story();
    for (int mission = 0; mission < missions; ++mission)
        Database::instance->Select_Mission_Complete(level, mission, false);
}

void Story_Mission_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    Win_Story_Level(0, 2);
    game.Tap("Btn_Story_Mission");
    game.Tap("Story_Level_1/Mission_1/Btn_Claim");
    gallery.Shoot("missions");
    for (int level = 1; level < GameData::kStoryLevels; ++level) Win_Story_Level(level, 1);
    game.Tap("UIStoryMission/Btn_Hard");
    gallery.Shoot("missions-hard");
    game.Wheel({0, 0}, -100);
    gallery.Shoot("missions-last", 2);
    Close(game, "UIStoryMission");
}

void Quest_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    DataSaved::Set_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_1, true);
    DataSaved::Set_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_2, true);
    DataSaved::Set_Type_Quest_Mission_Daily(Type_Mission_Daily::Mission_3, Type_Quest_Daily::Kill_3_Monster);
    // Leaves the third quest at 2, one short of the three its kind names, so the page shows
    // claimable and unfinished quests together.
    DataSaved::Set_Progress_Mission_Daily(Type_Mission_Daily::Mission_3, 2);
    game.Tap("Btn_Daily_Quest");
    game.Wait(0.5f);
    game.Tap("UI_Daily_Quest/Mission_1/Btn_Claim");
    gallery.Shoot("quests", 0.8f);
    Close(game, "UI_Daily_Quest");
}

void Perk_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    const std::vector<Perk> blood = Perk::Get_Track(Type_Money::Money);
    // Adds the price of the first three perks and buys two, which leaves enough for the third.
    // With prices of 10, 20 and 30 it adds 60 and spends 30. That is why place 1 is shot as owned
    // and place 2 as on sale.
    DataSaved::Increase_Money(
        blood[0].Get_Definition().price + blood[1].Get_Definition().price + blood[2].Get_Definition().price, true);
    blood[0].Buy();
    blood[1].Buy();
    game.Tap("Tab_Perks");
    gallery.Shoot("perks");
    for (const auto& [page, place] : {std::pair{"perk-owned", 1}, {"perk-on-sale", 2}, {"perk-locked", 4}}) {
        game.Tap_At({0, -700});
        game.Tap(blood[place].Get_Kind_Name());
        gallery.Shoot(page);
    }
    game.Wheel({0, -500}, 100);
    game.Wait(3);
    game.Tap(Perk::Get_Track(Type_Money::Coin).back().Get_Kind_Name());
    gallery.Shoot("perk-last");
    game.Tap("Tab_Home");
}

void Profile_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    Database::instance->IncreaseXpUser(Database::XPLevelUpgrade(20) + 900, true);
    DataHomeGame::Instance->SetUnlockCharacterIcon(Type_Character::Miner);
    game.Tap("Btn_User_Info");
    game.Tap("Avatars/Cell_3");
    gallery.Shoot("profile");
    game.Tap("UI_User_Info/Btn_Title");
    game.Tap("Titles/Cell_2");
    game.Tap("Btn_Name");
    gallery.Shoot("profile-titles");
    game.Press(engine::Key::Enter);
    Close(game, "UI_User_Info");
}

void Gift_And_Wheel_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    game.Tap("Btn_Daily_Gift");
    gallery.Shoot("gift");
    Close(game, "UI_Daily_Gift");

    // The fifth day of the second week.
    DataSaved::Set_Index_Claimed_Daily_Gift(11);
    DataSaved::Set_Day_7_Claimed_Skin(true);
    DataSaved::Set_Reset_Day_3_Claimed(true);
    // The claimed index of 11 is 7 + 4, and 4 counted from zero is the fifth day. The panel closes
    // by itself after the claim, so the code only waits for it to go.
    game.Tap("Btn_Daily_Gift");
    game.Tap("UI_Daily_Gift/Btn_Claim");
    gallery.Shoot("gift-claimed", 0.8f);
    game.Until_No("UI_Daily_Gift");

    game.Tap("Btn_Spin");
    gallery.Shoot("wheel");
    game.Tap("Btn_Spin_Free");
    // The paid button marks the end of the free spin, so no spin time has to be guessed.
    game.Until("Btn_Spin_Ads");
    gallery.Shoot("wheel-paying", 0.8f);
}

}  // namespace

void Progress_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    game.Until("UI_Home");
    game.Until_No("LoadingManager");
    DataSaved::Set_Max_Level_Unlocked(2);
    DataSaved::Set_Current_Loading_Level(1);

    Story_Mission_Pages(gallery);
    Quest_Pages(gallery);
    Perk_Pages(gallery);
    Profile_Pages(gallery);
    Gift_And_Wheel_Pages(gallery);

    Load_Night({});
    game.Until("UI_GamePlay");
    game.Until_No("UI_Loading");
    Canvas_In_Game::Instance->m_UI_Daily_Quest_InGame->Open_UI();
    gallery.Shoot("quests-in-match");
}
