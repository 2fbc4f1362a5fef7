#include "playtest/commands/commands.h"
#include "playtest/players/home_taps.h"
#include "playtest/players/player.h"
#include "playtest/players/track.h"

namespace {

constexpr int kMostTries = 15;

// Returns how many tries it took.
int Win_Night(Playtest& game, const Track& track, int night) {
    for (int tries = 1; tries <= kMostTries; ++tries) {
        Home_Taps::Start_Night(game, track, night);
        const Night_Result result = Play_Night(game, Player::skilled);
        fmt::print("{} {}: {} after {:.0f} s\n", track.name, night, result.won ? "won" : "lost", result.game_Seconds);
        std::fflush(stdout);
        Home_Taps::Come_Home(game);
        Home_Taps::Spend(game);
        if (result.won) return tries;
    }
    throw Playtest_Failure(fmt::format("{} night {} was lost {} times", track.name, night, kMostTries));
}

}  // namespace

void Add_Campaign_Command(CLI::App& program, const Playtest::Options& options) {
    program.add_subcommand("campaign", "Play from a fresh save to the last night of every mode, by taps alone")
        ->callback([&options] {
            Playtest game(options);
            Home_Taps::Come_Home(game);
            int nights = 0, tries = 0;
            for (const Track& track : kTracks) {
                for (int night = 1; night <= track.Count_Nights(); ++night, ++nights)
                    tries += Win_Night(game, track, night);
            }
            fmt::print("won all {} nights in {} tries and {:.1f} hours of play\n", nights, tries,
                       game.Seconds() / 3600);
            game.Quit();
        });
}
