#include "engine/platform/desktop.h"

#include <SDL.h>

#include <csignal>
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

// The box does not wrap its text, and a long line would run off the screen.
std::string wrapped(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t column = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        if (column > 0 && column + 1 + word.size() > width) {
            lines += '\n';
            column = 0;
        } else if (column > 0) {
            lines += ' ';
            ++column;
        }
        lines += word;
        column += word.size();
        if (end < text.size() && text[end] == '\n') {
            lines += '\n';
            column = 0;
        }
        start = end + 1;
    }
    return lines;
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
        // SDL turns these signals into a quit event that the box never reads; the game is ending anyway.
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        constexpr std::size_t kLineWidth = 72;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped(message, kLineWidth).c_str(), nullptr);
    } catch (const FatalError&) {
        // There is nobody to show it to.
    }
}

}  // namespace engine
