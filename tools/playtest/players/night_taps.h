// The things that a player does in a night, as touches of the screen. The night runs on meanwhile, so a purchase may
// come to nothing; the next look at the room shows what happened.
#pragma once

#include <vector>

#include "engine/scene/ref.h"

class Playtest;
class Room_Controller;
struct Offer;

namespace Night_Taps {

// Deals with one thing that has stopped the night or covers it: a lesson, a dialogue, a choice or a menu left open.
// False when there is none.
bool Answer_Prompt(Playtest& game);
// Steers with the stick until the character lies down, the bed is taken or the stick goes away.
void Walk_To_Bed(Playtest& game, const Room_Controller& room);
// The length of the way there, in tiles.
float Measure_Walk(const Room_Controller& room);
// The rooms without an owner that the human may take: on the tutorial night, only the tutorial's.
std::vector<engine::Ref<Room_Controller>> Free_Rooms();
void Buy(Playtest& game, const Offer& offer);
// Buy in two halves, for whoever reads the menu in between: the tap on the place, which is false when it cannot be
// found, and the tap on the menu's card.
bool Open_Menu(Playtest& game, const Offer& offer);
void Choose(Playtest& game, const Offer& offer);
// Each is false when its button is not ready.
bool Mend_Door(Playtest& game);
bool Shield_Door(Playtest& game);

}  // namespace Night_Taps
