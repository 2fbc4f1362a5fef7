/*
 * Runs a random-input session for each of a row of seeds, then reports what was covered and which
 * seeds failed. Run_Monkeys counts the seed up in its own copy of the game's options, and
 * Survives_Monkey plays one session and turns a Playtest_Failure into `false`, so that the later
 * seeds still get their turn. All sessions add to one Monkey_Coverage, which is printed before any
 * failure is thrown.
 */
#include "playtest/monkey/monkey.h"

#include "engine/graphics/renderer.h"
#include "playtest/commands/commands.h"

namespace {

struct Monkey_Run {
    float minutes = 30;
    int seeds = 1;
    std::string save, side;  // when empty, the seed decides
    bool trace = false;
    std::filesystem::path shots;
};

// Any four seeds in a row cover both saves on both sides.
Monkey::Options Choose_Monkey(const Monkey_Run& run, std::uint64_t seed) {
    // An empty name matches no enum value, so the seed decides. Seeds 1, 2, 3 and 4 give fresh
    // player, rich player, fresh monster and rich monster. Seed 0 wraps around in the subtraction
    // to a remainder of 3 and so fits the same cycle, as rich monster.
    return {.save = Enum_From_Name<Monkey_Save>(run.save).value_or(seed % 2 ? Monkey_Save::fresh : Monkey_Save::rich),
            .side = Enum_From_Name<Monkey_Side>(run.side).value_or((seed - 1) % 4 < 2 ? Monkey_Side::player
                                                                                      : Monkey_Side::monster),
            .trace = run.trace};
}

bool Survives_Monkey(const Monkey_Run& run, const Playtest::Options& game, Monkey_Coverage& coverage) {
    const Monkey::Options options = Choose_Monkey(run, game.seed);
    // Said first, in case of a crash.
    fmt::print("--seed {} --save {} --side {}: ", game.seed, Enum_Name(options.save), Enum_Name(options.side));
    // The line has no newline yet, so without the flush it could be lost in the buffer when the
    // process dies.
    std::fflush(stdout);
    Monkey monkey(game, options, coverage);
    try {
        monkey.Play(run.minutes);
        // Quitting is inside the try block, so a failure while shutting down counts against the
        // seed too.
        monkey.Game().Quit();
    } catch (const Playtest_Failure& failure) {
        fmt::print("FAILED: {}\n{}\n", failure.what(), monkey.Describe_Last_Actions());
        // A failure may come when no application exists, and then there is nothing to take a
        // picture of.
        if (!run.shots.empty() && engine::Application::exists()) {
            const engine::Vec2 size = engine::canvas_size() / 2.f;
            std::filesystem::create_directories(run.shots);
            engine::save_png(engine::take_screenshot(engine::to_int(size.x), engine::to_int(size.y)).picture,
                             run.shots / fmt::format("monkey-{}.png", game.seed));
        }
        return false;
    }
    fmt::print("ok\n");
    return true;
}

void Print_Coverage(const Monkey_Coverage& coverage) {
    std::vector<std::string> opened, never, results;
    for (const auto& [panel, times] : coverage.panels) {
        // Panels with a count of zero are in the map too, which is how the ones never opened can
        // be named.
        times > 0 ? opened.push_back(fmt::format("{} {}", panel, times)) : never.push_back(panel);
    }
    for (const auto& [night, times] : coverage.results) results.push_back(fmt::format("{} {}", night, times));
    fmt::print("actions: {}\nresults: {}\nopened: {}\nnever opened: {}\n", coverage.actions, fmt::join(results, ", "),
               fmt::join(opened, ", "), fmt::join(never, ", "));
    fmt::print("devices: {}\n", fmt::join(coverage.devices, ", "));
    for (const auto& [warning, times] : coverage.warnings) fmt::print("warned {} times: {}\n", times, warning);
}

void Run_Monkeys(const Monkey_Run& run, Playtest::Options game) {
    Monkey_Coverage coverage;
    std::vector<std::uint64_t> failed;
    for (int i = 0; i < run.seeds; ++i, ++game.seed) {
        if (!Survives_Monkey(run, game, coverage)) failed.push_back(game.seed);
    }
    Print_Coverage(coverage);
    // Thrown last, so the coverage is printed even when seeds failed. Each number listed can be
    // passed to --seed to repeat that session.
    if (!failed.empty()) throw Playtest_Failure(fmt::format("failed seeds: {}", fmt::join(failed, " ")));
}

}  // namespace

void Add_Monkey_Command(CLI::App& program, const Playtest::Options& options) {
    CLI::App* command = program.add_subcommand("monkey", "Random taps, drags, typing, clock jumps and restarts");
    // Shared with the callback, because the options write into it during parsing, after this
    // function has returned.
    auto run = std::make_shared<Monkey_Run>();
    command->add_option("--minutes", run->minutes, "Game minutes for each seed (default 30)")
        ->check(CLI::PositiveNumber);
    command->add_option("--seeds", run->seeds, "How many seeds, counting up from --seed")->check(CLI::PositiveNumber);
    command->add_option("--save", run->save, "By default they take turns")->check(CLI::IsMember({"fresh", "rich"}));
    command->add_option("--side", run->side, "By default they take turns")->check(CLI::IsMember({"player", "monster"}));
    command->add_flag("--trace", run->trace, "Print every action");
    command->add_option("--shots", run->shots, "Save a picture of each failure here")->type_name("DIR");
    command->callback([run, &options] { Run_Monkeys(*run, options); });
}
