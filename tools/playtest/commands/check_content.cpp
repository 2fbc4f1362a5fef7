/*
 * Adds the command that prints the problems found in the game's content and in any map files
 * named, and fails if there are any.
 */
#include "app/check_content.h"

#include "playtest/commands/commands.h"

void Add_Check_Content_Command(CLI::App& program, const Playtest::Options& options) {
    CLI::App* command = program.add_subcommand(
        "check-content", "Name every broken rule or reference in the tables, maps and assets, and in the maps given");
    // Shared with the callback, because parsing fills the list after this function has returned.
    const auto maps = std::make_shared<std::vector<std::filesystem::path>>();
    command->add_option("FILE", *maps, "A map file to check as well, shipped or not");
    command->callback([maps, &options] {
        // The game itself would stop at the first broken rule.
        Playtest::Options bare = options;
        bare.start = [](engine::Application&) {};
        const Playtest game(bare);

        // Both checks finish before anything is printed, so a single run lists the problems of
        // both.
        Content_Problems problems = Check_Content(Content_Check::Thorough);
        problems.Add(Check_Map_Files(*maps));
        for (const Content_Problem& problem : problems.all) fmt::print("{}\n", problem.Describe());
        if (!problems.all.empty())
            throw Playtest_Failure(fmt::format("problems in the content: {}", problems.all.size()));
    });
}
