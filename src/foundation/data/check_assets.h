// The rigs, effects and sounds that the game asks for by name.
#pragma once

struct Content_Problems;

// Needs sound tables. It loads whatever it checks, so the first match finds it ready.
void Check_Assets(Content_Problems& problems);
