// Journeys: playtest scripts of one step a line. docs/playtest.md lists the steps.
#pragma once

#include <iosfwd>
#include <string_view>

class Playtest;

// Runs every step. Throws Playtest_Failure, naming `name` and the line, at the first that is malformed or fails.
// What `see` and `saved` report goes to `out`.
void Run_Journey(Playtest& game, std::istream& script, std::string_view name, std::ostream& out);
