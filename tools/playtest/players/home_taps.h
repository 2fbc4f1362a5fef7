// The things that a player does between nights, as touches of the screen. Each starts and ends at the hub, except
// Start_Night, answers every popup that Home opens by itself on the way, and throws Playtest_Failure when a screen
// does not lead where it should.
#pragma once

class Playtest;
struct Track;

namespace Home_Taps {

// Takes the night's reward if its result is showing, and follows whatever lessons and offers await at home.
void Come_Home(Playtest& game);
// Buys what Choose_Home_Purchase asks for, until it asks for nothing.
void Spend(Playtest& game);
// Buys a door shield when there is none left and the gems allow it.
void Restock_Shield(Playtest& game);
// `night` counts from 1. Returns once Ready has been tapped.
void Start_Night(Playtest& game, const Track& track, int night);

}  // namespace Home_Taps
