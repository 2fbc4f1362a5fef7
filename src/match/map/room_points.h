// The places in and around a room that a designer does not have to mark.
#pragma once

#include "match/map/map_layout.h"

// Fills in the room's bounds, turret locations, wall faces and the standing points of golems and monsters, from its
// floor and its door.
void Derive_Room_Points(const Map_Layout& map, Room_Layout& room);
