#include "engine/platform/desktop.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path base_folder(const char* variable, const char* below_home) {
    // The XDG rules say that a relative path is to be ignored.
    if (const std::filesystem::path chosen = environment(variable); chosen.is_absolute()) return chosen;
    if (const std::filesystem::path home = environment("HOME"); !home.empty()) return home / below_home;
    throw FatalError(fmt::format("neither HOME nor {} is set: choose a folder with --data-dir", variable));
}

}  // namespace

UserFolders user_folders(std::string_view program) {
    return {.data = base_folder("XDG_DATA_HOME", ".local/share") / program,
            .state = base_folder("XDG_STATE_HOME", ".local/state") / program,
            .config = base_folder("XDG_CONFIG_HOME", ".config") / program};
}

std::filesystem::path asset_folder(std::string_view program) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / program;
}

Display::Display() {
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, environment("WAYLAND_DISPLAY").empty() ? "x11" : "x11,wayland");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw FatalError(
            fmt::format("cannot open a display (DISPLAY is \"{}\"): {}", environment("DISPLAY"), SDL_GetError()));
    }
}

Display::~Display() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void show_error_box(const std::string& title, const std::string& message) {
    try {
        const Display display;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    } catch (const FatalError&) {
        // There is nobody to show it to.
    }
}

}  // namespace engine
