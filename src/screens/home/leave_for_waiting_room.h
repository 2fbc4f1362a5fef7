#pragma once

class Base_UI;

// Swaps the hub, its frame and a panel over them for the waiting room. The mode and the level must be saved first.
void Leave_For_Waiting_Room(Base_UI& panel);
