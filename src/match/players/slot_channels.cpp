/*
 * Passes a value on to its channel until the level ends.
 */
#include "match/players/slot_channels.h"

#include "match/game/game_controller.h"

void Slot_Channels::Notify(Bool_Global_Variable& channel, bool value) {
    if (!Game_Controller::Get_Is_End_Level()) channel.Set_Value(value);
}
