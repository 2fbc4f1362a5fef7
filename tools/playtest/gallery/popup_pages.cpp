// The waiting room, and the popups that a night brings up from its loading to its result.
#include "defences/bed/bed_controller.h"
#include "defences/devices/ground_controller.h"
#include "defences/door/door_controller.h"
#include "foundation/data/content.h"
#include "foundation/save/data_saved.h"
#include "match/game/game_controller.h"
#include "match/map/level_controller.h"
#include "match/players/data_player.h"
#include "match/room/room_controller.h"
#include "playtest/gallery/areas.h"
#include "playtest/night.h"
#include "screens/home/canvas_home.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/devices/ui_upgrade.h"
#include "screens/match/gift/gift_in_game_controller.h"
#include "screens/match/hud/ui_gameplay.h"
#include "screens/match/waiting_room/ui_try_skin.h"
#include "screens/match/waiting_room/ui_waiting_room.h"

namespace {

// The order matters: the countdown notice has to be up before Go_To_Bed, and the room is looked up
// last and dereferenced at once, so the player must have one by then. The reference belongs to the
// night loaded here, so callers finish with it before they load the next.
Room_Controller& Start_In_Bed(Playtest& game, const Night& night) {
    Load_Night(night);
    game.Step(2);
    game.Until("UI_Notice_Count_Down_Start_Game");
    Go_To_Bed(game);
    return *Level_Controller::Instance->Get_Room_Curr_Player();
}

// Asks the room afresh on each call, so a tile that has been built on is no longer offered once
// the room stops listing it. With no free ground left, at(0) throws instead of giving a bad
// reference.
Base_Turret& Free_Tile(const Room_Controller& room) {
    return *room.Get_Free_Grounds().at(0);
}

// Upgrades go straight to the device before its popup opens, so the page shows the final level.
// They add up over calls on the same device: the bed is shot as it stands, then again after 17
// more. Closing the popup leaves the screen free for the next page.
void Shoot_Upgrade(Gallery& gallery, std::string_view page, Base_Turret& device, int upgrades = 0) {
    gallery.Game().Step(2);
    for (int i = 0; i < upgrades; ++i) device.Upgrade_Item_Success();
    device.On_Turret_Click();
    gallery.Shoot(page);
    gallery.Game().Tap("UI_Upgrade/Btn_Close");
}

// The door's popup stays open while the door falls and is mended, and then offers the level after the mended one.
void Shoot_Mended_Door(Gallery& gallery, Door_Controller& door) {
    Playtest& game = gallery.Game();
    DataSaved::Set_Coin(100, true);
    door.On_Turret_Click();
    game.Step(2);
    // The blow comes only after the popup has opened, since the page is about a popup that
    // outlives the fall. The tap that follows is given a patience of 3 seconds for the repair
    // button to come up.
    door.Take_Damage_Percent(1);
    game.Tap("Btn_Fix_By_Gem", 3);
    gallery.Shoot("door-mended");
    game.Tap("UI_Upgrade/Btn_Close");
}

void Build_Pages(Gallery& gallery, const Room_Controller& room) {
    Playtest& game = gallery.Game();
    Free_Tile(room).On_Turret_Click();
    // The enum member's name is also the name of the tab's button, so renaming a member breaks the
    // tap. Pages are numbered from 1: the tab with value 0 is shot as build-1.
    for (const auto& tab : kEnumMembers<Type_Tab_Buy_Turret>) {
        game.Tap(tab.name);
        gallery.Shoot("build-" + std::to_string(To_Int(tab.value) + 1));
    }

    const auto stock = [](int each) {
        for (const Type_Turret kind : content().shop_Devices.m_All_Turret)
            DataSaved::Set_Sum_Item_Shop_Turret(kind, each);
    };
    // Writes a zero for each device kind the shop lists, so the empty page does not depend on what
    // the save held.
    stock(0);
    game.Tap("Btn_Packback");
    gallery.Shoot("backpack-empty");
    stock(2);
    // The flag is cleared once there is stock again and before the tap on Btn_Building, so the
    // lesson is caught from the building side with something to point to.
    DataSaved::Set_Complete_Tut_Use_Packback_Item(false);
    game.Tap("Btn_Building");
    gallery.Shoot("backpack-lesson");
    game.Tap("Btn_Packback");
    gallery.Shoot("backpack");
    game.Tap("UI_Packback/Btn_Close");

    // The lesson's hand on the only card, at the top of the list.
    stock(0);
    DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Repair_Station, 1);
    Free_Tile(room).On_Turret_Click();
    game.Tap("Btn_Packback");
    gallery.Shoot("backpack-station-lesson");
    game.Tap("UI_Packback/Btn_Close");
}

void Upgrade_Pages(Gallery& gallery, const Room_Controller& room) {
    // The trailing auto& hands back the built device itself; a plain auto return would deduce a
    // value and try to copy it. Each call builds on the tile that is first free at that moment,
    // and the build is done before Shoot_Upgrade starts, being one of its arguments.
    const auto build = [&room](Type_Turret kind) -> auto& {
        return *Free_Tile(room).Start_Build_New_Turret(kind);
    };
    Shoot_Upgrade(gallery, "bed", *room.Get_Bed_Controller());
    Shoot_Upgrade(gallery, "bed-condition", *room.Get_Bed_Controller(), 17);
    Shoot_Upgrade(gallery, "door", *room.Get_Door_Of_Room(), 2);
    // Uses the door that the line above has already raised by two levels, so the order of these
    // calls decides which levels the popup shows.
    Shoot_Mended_Door(gallery, *room.Get_Door_Of_Room());
    Shoot_Upgrade(gallery, "turret", build(Type_Turret::Turret), 2);
    Shoot_Upgrade(gallery, "turret-last", build(Type_Turret::Turret), 17);
    Shoot_Upgrade(gallery, "piercing", build(Type_Turret::Turret_Pierce));
    Shoot_Upgrade(gallery, "tower", build(Type_Turret::Energy_Tower), 7);
    Shoot_Upgrade(gallery, "bed-turret", build(Type_Turret::Turret_Bed));
    Shoot_Upgrade(gallery, "mine", build(Type_Turret::Mine_Gold));
}

// The lesson flag is cleared before the box appears, so the first gift is the free one. Once it is
// claimed, the item's click handler is called directly, with no second box to wait for, and the
// same popup is shot with its video offer.
void Gift_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    DataSaved::Set_Is_Complete_Tut_Gift_In_Game(false);
    Gift_In_Game_Controller::Instance->Start_CD_Time();
    Gift_In_Game_Controller::Instance->Start_Show_Gift();
    gallery.Shoot("gift-box", 3.5f);
    game.Tap("Item_Gift_In_Game");
    gallery.Shoot("gift-free");
    game.Tap("UI_Gift_In_Game/Btn_Free");
    gallery.Shoot("gift-reward");
    game.Tap("UI_Reward_Gift_In_Home/Btn_Claim");
    Gift_In_Game_Controller::Instance->_Btn_Item_Gift_On_Click();
    gallery.Shoot("gift-video");
    game.Tap("UI_Gift_In_Game/Btn_Close");
}

void Tutorial_Popup_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    const Room_Controller& room =
        Start_In_Bed(game, {.level = 0, .character = Type_Character::Student, .tutorials = true});
    // The claimed mission is written to the save before the popup opens, which puts the player at
    // the wanted lesson without playing the missions before it. The build lesson below is reached
    // the same way.
    DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(Type_Mission_Tut::Mission_2));
    Shoot_Upgrade(gallery, "bed-lesson", *room.Get_Bed_Controller());
    DataSaved::Set_Index_Claimed_Mission_Tutorial(To_Int(Type_Mission_Tut::Mission_6));
    Free_Tile(room).On_Turret_Click();
    gallery.Shoot("build-lesson");
    // Each lesson keeps its own hand.
    Canvas_In_Game::Instance->m_UI_GamePlay->Show_Tut_Fix_Door();
    gallery.Shoot("repair-over-build");
    game.Tap("Btn_Skill_1");

    Game_Controller::Instance->Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire);
    gallery.Shoot("tutorial-reward", 1);
}

// Brings the result up directly, whatever the state of the night, and leaves it open. A caller
// that wants another page after it has to load a new night.
void Shoot_Result(Gallery& gallery, std::string_view page, Status_Win_Lose status, float seconds) {
    Game_Controller::Instance->Show_UI_Win_Lose(status);
    gallery.Shoot(page, seconds);
}

}  // namespace

void Popup_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    game.Until_No("LoadingManager");
    // Nothing waits for this night to be ready: it is loaded only to catch the loading screen 3
    // seconds in, and the tutorial pages then load their own.
    Load_Night({});
    gallery.Shoot("loading", 3);
    Tutorial_Popup_Pages(gallery);

    // This one night serves the build, upgrade, gift and win pages, and `room` is used only while
    // it lasts. The two results after the win each load a night of their own.
    const Room_Controller& room = Start_In_Bed(game, {.level = 4});
    Data_Player::Of_Slot(Type_Player::Player_1).Increase_Coin(400, true);
    Build_Pages(gallery, room);
    Upgrade_Pages(gallery, room);
    Gift_Pages(gallery);
    Shoot_Result(gallery, "win", Status_Win_Lose::Player_Mode_Win_Out_Of_Time, 1.4f);

    Start_In_Bed(game, {});
    Shoot_Result(gallery, "lose", Status_Win_Lose::Player_Mode_Lose, 3.5f);
    Start_In_Bed(game, {});
    Shoot_Result(gallery, "monster-win", Status_Win_Lose::Vampire_Mode_Win, 3.5f);
}

void Lobby_Pages(Gallery& gallery) {
    Playtest& game = gallery.Game();
    game.Until_No("LoadingManager");
    UI_Waiting_Room& lobby = Canvas_Home::Instance->Get_UI_Waiting_Room();
    lobby.Open_UI();
    gallery.Shoot("first-night");

    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    // Levels count from 0, so the last of ten would be 9. The size is cast to int before 1 is
    // taken off, which keeps the sum signed.
    DataSaved::Set_Current_Loading_Level_Mode_Challenge(
        static_cast<int>(content().challenge_Levels.m_All_Level.size()) - 1);
    lobby.Open_UI();
    gallery.Shoot("challenge");

    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
    // Completes levels 0 to 10 and then makes 11 the current one, the first not yet completed. The
    // lobby is opened again after the writes so that it shows them.
    for (int level = 0; level < 11; ++level) DataSaved::Set_Level_Complete(level);
    DataSaved::Set_Current_Loading_Level(11);
    lobby.Open_UI();
    gallery.Shoot("free-trial");
    game.Tap("Btn_Try");

    // Opens the trial popup directly for a chosen character. It has to be closed again before
    // Btn_Ready is tapped on the lobby beneath.
    lobby.object().get_below<UI_Try_Skin>()->Open_UI(true, true, Type_Player::None, Type_Character::Raven, false);
    gallery.Shoot("video-trial");
    game.Tap("UI_Try_Skin/Btn_Close");
    game.Tap("Btn_Ready");
    gallery.Shoot("checking-in", 3.2f);
}
