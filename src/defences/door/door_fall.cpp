/*
 * Pauses the match to offer a fix for a fallen door, or opens the room once the door is lost.
 */
#include "defences/door/door_fall.h"

#include "foundation/tags.h"
#include "match/characters/character_controller.h"
#include "match/game/game_controller.h"
#include "match/room/room_controller.h"
#include "screens/match/canvas_in_game.h"
#include "screens/match/fix_door/ui_fix_door_now.h"
#include "services/ads/ads_controller.h"

namespace Door_Fall {

void Offer_Fix(int saves_Left, Action fixed, Action declined) {
    engine::clock().set_time_scale(0);
    Ads_Controller::Show_Intertital(true, false, [=, canvas = Canvas_In_Game::Instance] {
        // This runs only after the advert, by when the canvas may have gone.
        if (canvas) canvas->m_UI_Fix_Door_Now->Open_UI(fixed, declined, saves_Left);
    });
}

void Open_Room(Room_Controller& room) {
    room.On_Kill_Door_Success();
    const Ref<Character_Controller> human = Game_Controller::Instance->Get_Curr_Character_Controller();
    // A human outside the room keeps their tag; only one standing inside is given the new one.
    if (human && room.Check_Inside_In_Room(human->position())) {
        Game_Controller::Instance->Change_Tag_Character_Player(Tags::Character, room);
    }
}

}  // namespace Door_Fall
