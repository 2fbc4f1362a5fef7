// The game's three scenes. Each function makes its scene's objects, whose hooks then run in the order they were made.
#pragma once

void Build_Start_Scene();
void Build_Home_Scene();
void Build_Match_Scene();

// The part of the start-up scene that lasts for the whole run and holds the player's state.
void Build_Foundation();
