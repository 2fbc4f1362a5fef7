// How the skilled player spends: a door that will stand the next visit, then income while there is time for it to pay,
// with turrets kept a step behind the bed, and spare power put into devices.
#pragma once

#include "playtest/players/room_view.h"

// Empty while it is saving up.
std::optional<Offer> Plan_Purchase(const Room_View& view);
