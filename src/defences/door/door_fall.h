// What follows the fall of a door, real or temporary.
#pragma once

#include "foundation/prelude.h"

class Room_Controller;

namespace Door_Fall {

// Freezes the match and, after any advert, asks the human. The offer lets time run again whichever answer it gets.
void Offer_Fix(int saves_Left, Action fixed, Action declined);
// The monsters in the queue, and a character shut inside, find the way open.
void Open_Room(Room_Controller& room);

}  // namespace Door_Fall
