// The places in and around a room that a designer does not have to mark.
#pragma once

#include <optional>
#include <span>

#include "match/map/map_layout.h"

// Fills in the room's bounds, turret locations, wall faces and the standing points of golems and monsters, from its
// floor and its door.
void Derive_Room_Points(const Map_Layout& map, Room_Layout& room);

// Of the rectangles of clear room floor that hold `held`, when it is given, the largest; of those as large, the one
// whose lower left corner comes first in the room's floor, and then its upper right. The tiles `kept_Clear` do not
// count as clear. Its two corners, or nothing.
std::vector<Vec2> Largest_Clear_Rectangle(const Map_Layout& map, const Room_Layout& room,
                                          std::span<const Cell> kept_Clear = {}, std::optional<Cell> held = {});
