// The `fuzz` program: feeds one of the game's readers damaged inputs. It is meant for the `sanitize` preset, where a
// bad access or an overflow ends it. An input depends on its number alone, so any one can be made again.

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <cstring>
#include <iostream>

#include "engine/application.h"
#include "engine/storage/files.h"
#include "foundation/settings.h"
#include "fuzz/readers.h"

// Has the sanitizers abort, so that the handler below can name the input.
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}

namespace {

struct Fuzz_Options {
    std::string reader;
    std::uint64_t first = 1;
    int runs = 100'000;
    bool print = false;
    bool longest = false;
    std::string seeds;
};

// Written beforehand, because a signal handler may not format.
char g_Last_Words[160];

void Say_Last_Words(int) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, g_Last_Words, std::strlen(g_Last_Words));
    _exit(EXIT_FAILURE);
}

// The first inputs of the coverage-guided harness: each sample's name, a line break and its text; then the hostile
// shapes in the same way.
void Write_Seeds(const Reader& reader, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<Sample> seeds = reader.samples;
    seeds.insert(seeds.end(), reader.refused.begin(), reader.refused.end());
    seeds.insert(seeds.end(), reader.hostile.begin(), reader.hostile.end());
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const Sample& seed = seeds[i];
        engine::replace_file(folder / fmt::format("{:02}-{}", i, seed.name), seed.name + '\n' + seed.text);
    }
    fmt::print("{} seeds in {}\n", seeds.size(), folder.string());
}

void Fuzz(const Fuzz_Options& options) {
    engine::Application application({.asset_dir = NIGHTLATCH_ASSET_DIR});
    application.state<Settings>() = Load_Settings(application.asset_path("settings.json"), {});
    const engine::TemporaryFolder scratch;
    const Reader reader = All_Readers().at(options.reader)(scratch.path());
    if (options.longest) return fmt::print("{}\n", reader.longest);
    for (const Sample& sample : reader.samples) {
        if (!reader.read(sample)) throw std::runtime_error(sample.name + " is refused even undamaged");
    }
    for (std::size_t i = 0; i < reader.refused.size(); ++i) {
        if (reader.read(reader.refused[i])) throw std::runtime_error(fmt::format("hostile input {} is accepted", i));
    }
    for (const Sample& shape : reader.hostile) reader.read(shape);
    if (!options.seeds.empty()) return Write_Seeds(reader, options.seeds);

    int accepted = 0;
    for (std::uint64_t number = options.first; number < options.first + options.runs; ++number) {
        engine::Random random(number);
        const Sample& good = random.pick(reader.samples);
        const Sample damaged{good.name, reader.mutator.Mutate(good.text, random)};
        *fmt::format_to_n(g_Last_Words, sizeof g_Last_Words - 1, "fuzz: see {} with: {} --first {} --runs 1 --print\n",
                          good.name, options.reader, number)
             .out = '\0';
        if (options.print) std::cout << damaged.text << std::endl;
        accepted += reader.read(damaged);
    }
    fmt::print("{}: {} inputs, {} accepted\n", options.reader, options.runs, accepted);
}

}  // namespace

int main(int argc, char** argv) {
    Fuzz_Options options;
    CLI::App program("Feeds one of Nightlatch's readers damaged inputs.", "fuzz");
    program.add_option("READER", options.reader)->required()->check(CLI::IsMember(All_Readers()));
    program.add_option("--runs", options.runs, "How many inputs (default 100000)")->check(CLI::PositiveNumber);
    program.add_option("--first", options.first, "The number of the first input (default 1)");
    program.add_flag("--print", options.print, "Print each input before it is read");
    program.add_flag("--longest", options.longest, "Print the longest input of the harness fuzz_READER, and stop");
    program.add_option("--seeds", options.seeds,
                       "Write the undamaged inputs of the harness fuzz_READER to this folder");
    CLI11_PARSE(program, argc, argv);

    std::signal(SIGABRT, Say_Last_Words);
    try {
        Fuzz(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "fuzz: {}\n{}", failure.what(), g_Last_Words);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
