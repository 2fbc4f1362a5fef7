/*
 * Plays all nights of all tracks in order within a single game, so that progress from one night
 * carries into the next. Win_Night repeats a night until it is won and throws once the tries run
 * out, which ends the whole campaign. After the last win, the story missions that are still open
 * are listed.
 */
#include "foundation/save/database.h"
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
        // Flushed so that progress shows at once in a long run, even when the output goes to a
        // pipe.
        std::fflush(stdout);
        Home_Taps::Come_Home(game);
        // Spending follows a loss as well as a win, so a retry can start stronger than the try
        // before it; the shield is restocked only after a loss.
        if (!result.won) Home_Taps::Restock_Shield(game);
        Home_Taps::Spend(game);
        if (result.won) return tries;
    }
    throw Playtest_Failure(fmt::format("{} night {} was lost {} times", track.name, night, kMostTries));
}

// The player does not aim for them, so those that are left are the ones that take some thought.
void Report_Missions_Left(const Track& track) {
    // Levels count from 0 here but are printed from 1, and `done` is read by the same index as
    // `ids`.
    for (int level = 0; level < track.Count_Nights(); ++level) {
        const auto ids = Database::instance->ListMissionPass(level, track.is_Hard);
        const auto done = Database::instance->Get_Data_Mission_Complete(level, track.is_Hard);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (!done[i]) fmt::print("{} {}: mission {} is not done\n", track.name, level + 1, ids[i]);
        }
    }
}

}  // namespace

void Add_Campaign_Command(CLI::App& program, const Playtest::Options& options) {
    program.add_subcommand("campaign", "Play from a fresh save to the last night of every mode, by taps alone")
        ->callback([&options] {
            Playtest game(options);
            Home_Taps::Come_Home(game);
            // Three nights won in 1, 2 and 1 tries give 3 nights in 4 tries.
            int nights = 0, tries = 0;
            for (const Track& track : kTracks) {
                for (int night = 1; night <= track.Count_Nights(); ++night, ++nights)
                    tries += Win_Night(game, track, night);
            }
            for (const Track& track : {kStoryTrack, kHardStoryTrack}) Report_Missions_Left(track);
            fmt::print("won all {} nights in {} tries and {:.1f} hours of play\n", nights, tries,
                       game.Seconds() / 3600);
            game.Quit();
        });
}
