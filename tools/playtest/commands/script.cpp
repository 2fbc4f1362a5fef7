/*
 * Adds the subcommand that plays a journey from a named file or standard input in a newly launched
 * game, and quits the game afterwards.
 */
#include <fstream>
#include <iostream>

#include "playtest/commands/commands.h"
#include "playtest/journey.h"

void Add_Script_Command(CLI::App& program, const Playtest::Options& options) {
    CLI::App* command = program.add_subcommand("script", "Run a journey, one step a line");
    const CLI::Option* file = command->add_option("FILE", "The journey, or - for standard input")->required();
    command->callback([file, &options] {
        const auto name = file->as<std::string>();
        std::ifstream stream(name);
        // Some platforms let a directory open as a stream, hence the second test.
        if (name != "-" && (!stream || std::filesystem::is_directory(name))) {
            throw Playtest_Failure("cannot read " + name);
        }
        Playtest game(options);
        Run_Journey(game, name == "-" ? std::cin : stream, name, std::cout);
        game.Quit();
    });
}
