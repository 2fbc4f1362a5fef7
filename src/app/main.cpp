// The `nightlatch` program: the command line, a window, and the game in it.

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/graphics/font.h"
#include "engine/platform/mixer_device.h"
#include "engine/platform/window.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace {

constexpr const char* kProgram = "nightlatch";
constexpr const char* kTitle = "Nightlatch";
constexpr int kUsageError = 2;

struct Options {
    std::string data_dir;
    bool fullscreen = false;
};

engine::Application::Config Make_Config(const Options& options) {
    const engine::UserFolders folders = options.data_dir.empty()
                                            ? engine::user_folders(kProgram)
                                            : engine::UserFolders{options.data_dir, options.data_dir, options.data_dir};
    return {.asset_dir = engine::asset_folder(kProgram),
            .data_dir = folders.data,
            .state_dir = folders.state,
            .config_dir = folders.config,
            .log_name = "nightlatch.log",
            .seed = std::random_device()()};
}

void Play(const Options& options) {
    const engine::Application::Config config = Make_Config(options);
    // A file lost from the installed game is named now, before the window opens and the save is touched.
    engine::check_folder_contents(config.asset_dir);
    engine::Window window(kTitle, options.fullscreen);
    engine::Application application(config);

    // The art index and the font are read before the save is opened, and before a guard could swallow their failure.
    window.set_icon(engine::sprite("app/icon"));
    application.state<engine::Font>();

    application.state<engine::Audio>().device = engine::open_audio_device();
    Start_Game(application);
    application.preferences().allow_background_writes();
    window.run(application);
}

void Report(const std::string& problem) {
    fmt::print(stderr, "{}: {}\n", kProgram, problem);
    engine::show_error_box(kTitle, problem);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command_line("Nightlatch: run for a bed, bar the door and hold out until dawn.", kProgram);
    command_line.set_version_flag("--version", fmt::format("{} {}", kProgram, NIGHTLATCH_VERSION));
    command_line.add_option("--data-dir", options.data_dir, "Keep the saves, the log and the settings in this folder")
        ->type_name("DIR");
    command_line.add_flag("--fullscreen", options.fullscreen, "Start on the whole screen (F11 switches)");

    try {
        command_line.parse(argc, argv);
        // A file that may not grow is then a failed write, which is reported, rather than the end of the program.
        std::signal(SIGXFSZ, SIG_IGN);
        Play(options);
    } catch (const CLI::Success& help_or_version) {
        return command_line.exit(help_or_version);
    } catch (const CLI::ParseError& error) {
        Report(fmt::format("{} (see {} --help)", error.what(), kProgram));
        return kUsageError;
    } catch (const std::exception& error) {
        Report(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
