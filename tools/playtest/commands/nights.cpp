/*
 * Plays a range of nights, each with one or more seeds, and prints a line of JSON for each that
 * comes to a result. Play_Nights splits the work among processes, Play_Share walks through one
 * process's part, and Play_And_Report builds a new game for each night, enters it, plays it and
 * prints the line. A night that throws is named on stderr and the rest of the share still runs;
 * the command as a whole fails at the end.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "foundation/save/database.h"
#include "playtest/commands/commands.h"
#include "playtest/night.h"
#include "playtest/players/account.h"
#include "playtest/players/player.h"
#include "screens/home/canvas_home.h"
#include "screens/match/waiting_room/ui_waiting_room.h"

namespace {

// Filled by position in the command's callback. The first four fields are all strings, so a change
// in their order would still compile there and mix them up.
struct Request {
    std::string mode, nights, player, account;
    int seeds = 1;
    int jobs = 1;
};

// "7" or "1-20".
std::pair<int, int> Parse_Nights(std::string_view text) {
    // Without a dash, `substr` takes the whole text and the first number serves as the last too.
    // "7" gives 7 to 7, "3-5" gives 3 to 5, and "0" and "5-3" are refused.
    const std::size_t dash = text.find('-');
    const auto first = Parse_Number<int>(text.substr(0, dash));
    const auto last = dash == text.npos ? first : Parse_Number<int>(text.substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first)
        throw CLI::ValidationError("--nights", "expected N or FIRST-LAST");
    return {*first, *last};
}

// The real waiting room draws the other guests; only its pause for them to check in is passed over.
void Enter_Night(Playtest& game, const Track& track, int night, Account account) {
    if (!game.Wait_For([] { return static_cast<bool>(Canvas_Home::Instance); }, Playtest::kUntilSeconds)) {
        throw Playtest_Failure("the game did not reach home");
    }
    if (night > track.Count_Nights()) throw Playtest_Failure("there is no such night");
    Set_Up_Account(account, track, night);
    Database::instance->SetHardLevel(track.is_Hard);
    // The saved level counts from 0, so night 1 is level 0. Tutorials are on only for the first
    // story night, and not for the `max` account.
    Save_Choices({.mode = track.mode,
                  .level = night - 1,
                  .tutorials = track.mode == Type_Mode_Gameplay::Story && night == 1 && account != Account::max});
    Canvas_Home::Instance->m_UI_Waiting_Room->Open_UI();
    game.Step(2);
    engine::clock().set_time_scale(1);  // the offer of a trial stops it
    app().scenes().load(Enum_Name(Type_Scene::In_Game));
}

void Play_And_Report(const Request& request, Playtest::Options options, int night) {
    // Taken before the game is built, so the wall time includes starting up and quitting.
    const auto start = std::chrono::steady_clock::now();
    // The --mode option accepts only names from kTracks, so the search finds one. The player and
    // account names are checked in the same way before `value` is called on them.
    const Track& track = *std::ranges::find(kTracks, request.mode, &Track::name);
    Playtest game(options);
    Enter_Night(game, track, night, Enum_From_Name<Account>(request.account).value());
    const Night_Result result = Play_Night(game, Enum_From_Name<Player>(request.player).value());
    game.Quit();

    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    // Keeps two decimals: 12.346 becomes 1234.6, then 1235, then 12.35.
    const auto hundredths = [](double value) { return std::round(value * 100) / 100; };
    const nlohmann::ordered_json line{{"mode", track.name},
                                      {"night", night},
                                      {"seed", options.seed},
                                      {"won", result.won},
                                      {"game_seconds", hundredths(result.game_Seconds)},
                                      {"wall_seconds", hundredths(wall.count())},
                                      {"owners_left", result.owners_Left},
                                      {"killed_all", result.killed_All},
                                      {"lowest_door", hundredths(result.lowest_Door)},
                                      {"bed_level", result.bed_Level},
                                      {"monster_level", result.monster_Level}};
    fmt::print("{}\n", line.dump());
    // The jobs share one stdout. Flushing after each line keeps a full buffer from being written
    // out in the middle of one, between the lines of other jobs.
    std::fflush(stdout);
}

// Plays every `jobs`th night from the `job`th on, and returns whether all of them came to a result.
bool Play_Share(const Request& request, Playtest::Options options, int job) {
    const auto [first, last] = Parse_Nights(request.nights);
    const std::uint64_t first_Seed = options.seed;
    bool is_Sound = true;
    // The index runs over all pairs of night and seed, with the seed changing fastest. Nights 3-4
    // with 2 seeds make indexes 0 to 3, and index 3 is night 4 with the second seed. With 2 jobs,
    // job 0 takes indexes 0 and 2, and job 1 takes 1 and 3.
    for (int index = job; index < (last - first + 1) * request.seeds; index += request.jobs) {
        const int night = first + index / request.seeds;
        options.seed = first_Seed + index % request.seeds;
        try {
            Play_And_Report(request, options, night);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "playtest: {} night {}, seed {}: {}\n", request.mode, night, options.seed,
                       failure.what());
            is_Sound = false;
        }
    }
    return is_Sound;
}

// A process holds one game at a time, so each job is a process.
void Play_Nights(const Request& request, const Playtest::Options& options) {
    if (!options.data_dir.empty())
        throw CLI::ValidationError("--data-dir", "every night starts from a save of its own");
    // The result is dropped: this call refuses a bad range once, before any process is started,
    // instead of once in each job.
    Parse_Nights(request.nights);
    // This process is job 0 itself, so the loop starts at 1, and 4 jobs make 3 children. The forks
    // come before job 0 builds its first game.
    for (int job = 1; job < request.jobs; ++job) {
        const pid_t child = fork();
        if (child < 0) throw Playtest_Failure("cannot start another job");
        // The child must exit here, or it would go on with the loop and fork jobs of its own.
        if (child == 0) std::exit(Play_Share(request, options, job) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    bool is_Sound = Play_Share(request, options, 0);
    // `wait` returns -1 once no children are left. The status is nonzero after a failed exit and
    // also when a signal killed the child, so a crashed job counts as a failure.
    for (int status = 0; wait(&status) > 0;) is_Sound &= status == 0;
    if (!is_Sound) throw Playtest_Failure("not every night came to a result");
}

template <class Enum>
CLI::IsMember Names_Of() {
    std::vector<std::string> names;
    for (const auto& member : kEnumMembers<Enum>) names.emplace_back(member.name);
    return CLI::IsMember(names);
}

}  // namespace

void Add_Nights_Command(CLI::App& program, const Playtest::Options& options) {
    CLI::App* command = program.add_subcommand("nights", "Play nights with a stand-in player, one line of JSON each");
    std::vector<std::string> modes;
    for (const Track& track : kTracks) modes.emplace_back(track.name);
    const auto add = [command](const char* name, const char* const help, std::string usual) {
        // The usual value is also what `as` returns when the option is not given, so the callback
        // needs no defaults of its own.
        return command->add_option(name, help)->default_str(std::move(usual));
    };
    const CLI::Option* mode = add("--mode", "Which nights", "main")->check(CLI::IsMember(modes));
    const CLI::Option* nights = add("--nights", "N or FIRST-LAST, from 1", "1");
    const CLI::Option* player = add("--player", "Who plays", "skilled")->check(Names_Of<Player>());
    const CLI::Option* account = add("--account", "With what progress", "earned")->check(Names_Of<Account>());
    const CLI::Option* seeds =
        add("--seeds", "How many of each night, from --seed up", "1")->check(CLI::PositiveNumber);
    const CLI::Option* jobs = add("--jobs", "How many to play at once", "1")->check(CLI::PositiveNumber);
    command->callback([=, &options] {
        Play_Nights({mode->as<std::string>(), nights->as<std::string>(), player->as<std::string>(),
                     account->as<std::string>(), seeds->as<int>(), jobs->as<int>()},
                    options);
    });
}
