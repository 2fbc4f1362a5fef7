// The cost of reading the profile at start-up, as far as Home needs it: from the encrypted file to the record, for a
// veteran's profile and for the largest ones that the bounds let through.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>

#include "engine/application.h"
#include "engine/storage/files.h"
#include "engine/storage/json_bounds.h"
#include "foundation/save/encryption_utility.h"
#include "foundation/save/game_data.h"
#include "foundation/settings.h"
#include "support/peak_memory.h"
#include "support/widest_object.h"

namespace {

namespace fs = std::filesystem;

// The shortest entries fill the text with as many of them as it holds: ids of a single digit, and marks of the story
// levels, which are all kept until the repeats are found.
constexpr std::string_view kId = "1,";
constexpr std::string_view kMarkValue = "true,";
constexpr std::size_t kDictionaryFrame = 64;  // the bytes around the two lists

struct Profile_Files {
    engine::Application application{{.asset_dir = NIGHTLATCH_ASSET_DIR}};
    engine::TemporaryFolder folder;

    Profile_Files() { application.state<Settings>() = Load_Settings(application.asset_path("settings.json"), {}); }

    fs::path Write(std::string_view name, std::string_view json) {
        const fs::path file = folder.path() / name;
        engine::replace_file(file, EncryptionUtility::Encrypt(json));
        return file;
    }
};

// `prefix`, then as many entries as fit in the largest text, then `suffix`.
std::string Largest(std::string_view prefix, std::string_view entry, std::string_view suffix) {
    const std::size_t room = engine::JsonBounds{}.largest_bytes - prefix.size() - suffix.size();
    std::string text(prefix);
    for (std::size_t i = 0; i < room / entry.size(); ++i) text += entry;
    text.pop_back();  // the last separator
    return text.append(suffix);
}

std::string Largest_Dictionary() {
    const std::size_t entries =
        (engine::JsonBounds{}.largest_bytes - kDictionaryFrame) / (kId.size() + kMarkValue.size());
    std::string keys;
    std::string values;
    for (std::size_t i = 0; i < entries; ++i) {
        keys += fmt::format("{},", i % GameData::kStoryLevels);
        values += kMarkValue;
    }
    keys.pop_back(), values.pop_back();
    return fmt::format(R"({{"isSelectLevelNotiMission":{{"keys":[{}],"values":[{}]}}}})", keys, values);
}

std::string Veteran() {
    GameData veteran;
    veteran.stringNameUser = "Đức";
    veteran.xpUser = 45'000;
    veteran.levelUnlockStory = veteran.levelUnlockStoryHard = GameData::kStoryWinsCounted;
    for (KeyValuePair& level : veteran.listLevelCompleteMission) level.value = {true, true, true};
    veteran.checkUnlockIcon.fill(true);
    return veteran.To_Json();
}

void Read_Profile(benchmark::State& state, const std::string& json) {
    Profile_Files files;
    const fs::path file = files.Write("GameData.json", json);
    std::vector<std::string> changes;
    double peak = 0;
    for (auto _ : state) {
        changes.clear();
        const Peak_Memory memory;
        benchmark::DoNotOptimize(GameData::From_File(file, &changes));
        peak = std::max(peak, memory.Mebibytes_Above_Start());
    }
    state.counters["file_KiB"] = static_cast<double>(fs::file_size(file)) / 1024;
    state.counters["peak_MiB"] = peak;
    state.counters["changes"] = static_cast<double>(changes.size());
}

void profile_veteran(benchmark::State& state) {
    Read_Profile(state, Veteran());
}
BENCHMARK(profile_veteran)->Unit(benchmark::kMillisecond);

void profile_most_notice_keys(benchmark::State& state) {
    Read_Profile(state, Largest_Dictionary());
}
BENCHMARK(profile_most_notice_keys)->Unit(benchmark::kMillisecond);

void profile_longest_title_list(benchmark::State& state) {
    Read_Profile(state, Largest(R"({"titleNew":[)", kId, "]}"));
}
BENCHMARK(profile_longest_title_list)->Unit(benchmark::kMillisecond);

void profile_longest_name(benchmark::State& state) {
    Read_Profile(state, Largest(R"({"stringNameUser":")", "a", R"("})"));
}
BENCHMARK(profile_longest_name)->Unit(benchmark::kMillisecond);

void profile_widest_object(benchmark::State& state) {
    Read_Profile(state, Widest_Object(false));
}
BENCHMARK(profile_widest_object)->Unit(benchmark::kMillisecond);

void profile_widest_object_of_one_name(benchmark::State& state) {
    Read_Profile(state, Widest_Object(true));
}
BENCHMARK(profile_widest_object_of_one_name)->Unit(benchmark::kMillisecond);

// A hundred megabytes, refused by their size.
void profile_far_too_long(benchmark::State& state) {
    Profile_Files files;
    const fs::path file = files.Write("GameData.json", Veteran());
    fs::resize_file(file, std::uintmax_t{100} << 20);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(GameData::From_File(file));
        } catch (const std::runtime_error&) {
        }
    }
}
BENCHMARK(profile_far_too_long)->Unit(benchmark::kMicrosecond);

}  // namespace
