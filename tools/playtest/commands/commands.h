// The program's commands, one to a file. Each adds itself to the command line with a callback, which runs once
// `options` has been filled in and reports failure by throwing.
#pragma once

#include <CLI/App.hpp>

#include "playtest/playtest.h"

void Add_Script_Command(CLI::App& program, const Playtest::Options& options);
void Add_Monkey_Command(CLI::App& program, const Playtest::Options& options);
void Add_Gallery_Command(CLI::App& program, const Playtest::Options& options);
void Add_Nights_Command(CLI::App& program, const Playtest::Options& options);
void Add_Campaign_Command(CLI::App& program, const Playtest::Options& options);
void Add_Check_Content_Command(CLI::App& program, const Playtest::Options& options);
