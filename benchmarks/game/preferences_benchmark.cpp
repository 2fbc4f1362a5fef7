// The cost of reaching Home with preferences that the game did not write as they are: one very long value, or millions
// of rows that it never reads. Each launch is measured against a clean start on the same machine, one after the other.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <time.h>

#include "engine/storage/files.h"
#include "playtest/playtest.h"
#include "support/peak_memory.h"
#include "support/run_sql.h"

namespace {

namespace fs = std::filesystem;
using Stopwatch = std::chrono::steady_clock;

constexpr std::string_view kTrialList = "KEY_Try_Skin_Character_Array_By_String_none_org.nightlatch.game";
constexpr int kLongValueDoublings = 22;  // of a 25-byte list: 100 MiB
constexpr int kForeignRows = 2'000'000;

double Process_Seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Launch {
    double wall_seconds = 0;
    double process_seconds = 0;
    double peak_mebibytes = 0;  // above what was resident before the launch
};

// From the launch to the first frame of Home, on a copy of the saves in `saves`.
Launch Reach_Home(const fs::path& saves) {
    const engine::TemporaryFolder folder;
    fs::copy(saves, folder.path(), fs::copy_options::recursive);
    const Peak_Memory memory;
    const auto wall = Stopwatch::now();
    const double process = Process_Seconds();
    {
        Playtest game(Playtest::Options{.data_dir = folder.path()});
        game.Until("UI_Home");
    }
    return {std::chrono::duration<double>(Stopwatch::now() - wall).count(), Process_Seconds() - process,
            memory.Mebibytes_Above_Start()};
}

// The saves of a player who has reached Home once, with `sql` run on the preferences afterwards.
struct Saves {
    engine::TemporaryFolder clean, crafted;

    explicit Saves(const std::string& sql) {
        Playtest(Playtest::Options{.data_dir = clean.path()}).Until("UI_Home");
        fs::copy(clean.path(), crafted.path(), fs::copy_options::recursive);
        Run_Sql(crafted.path() / "preferences.db", sql);
    }
};

void Start_Against_Clean(benchmark::State& state, const std::string& sql) {
    const Saves saves(sql);
    Launch clean, crafted;
    for (auto _ : state) {
        const Launch a = Reach_Home(saves.clean.path());
        const Launch b = Reach_Home(saves.crafted.path());
        state.SetIterationTime(b.wall_seconds);
        clean.wall_seconds += a.wall_seconds, crafted.wall_seconds += b.wall_seconds;
        clean.process_seconds += a.process_seconds, crafted.process_seconds += b.process_seconds;
        clean.peak_mebibytes = std::max(clean.peak_mebibytes, a.peak_mebibytes);
        crafted.peak_mebibytes = std::max(crafted.peak_mebibytes, b.peak_mebibytes);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["file_MiB"] =
        static_cast<double>(fs::file_size(saves.crafted.path() / "preferences.db")) / (1 << 20);
    state.counters["clean_s"] = clean.wall_seconds / runs;
    state.counters["wall_ratio"] = crafted.wall_seconds / clean.wall_seconds;
    state.counters["cpu_ratio"] = crafted.process_seconds / clean.process_seconds;
    state.counters["clean_peak_MiB"] = clean.peak_mebibytes;
    state.counters["peak_MiB"] = crafted.peak_mebibytes;
}

void preferences_start_long_value(benchmark::State& state) {
    Start_Against_Clean(state, fmt::format("INSERT OR REPLACE INTO preferences VALUES ('{}', (WITH RECURSIVE "
                                           "list(n, text) AS (SELECT 0, '0|1|0|1|0|1|0|1|0|1|0|1|0' UNION ALL "
                                           "SELECT n + 1, text || '|' || text FROM list WHERE n < {}) "
                                           "SELECT text FROM list WHERE n = {}))",
                                           kTrialList, kLongValueDoublings, kLongValueDoublings));
}
BENCHMARK(preferences_start_long_value)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void preferences_start_foreign_rows(benchmark::State& state) {
    Start_Against_Clean(state, fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                           "WHERE i < {}) INSERT INTO preferences SELECT 'foreign ' || i, i FROM n",
                                           kForeignRows));
}
BENCHMARK(preferences_start_foreign_rows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
