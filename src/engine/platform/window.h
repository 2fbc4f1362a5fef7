#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/platform/desktop.h"
#include "engine/platform/sdl_device.h"

union SDL_Event;

namespace engine {

class Application;

/// The game's window, and the loop that drives an application in it. It stays hidden until there is a frame to show.
class Window {
public:
    /// Throws FatalError, above all when there is no display.
    Window(const std::string& title, bool fullscreen);

    void set_icon(Sprite icon);
    /// Returns when the window is closed or the application asks to quit.
    void run(Application& application);

private:
    void handle(const SDL_Event& event, Application& application);
    void set_minimised(bool minimised, Application& application);
    void toggle_fullscreen();

    /// Whether the desktop has drawn a frame round the window: there is a window manager to ask for full screen.
    bool is_framed() const;

    Display display_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    SdlDevice device_;
    bool minimised_ = false;
    /// Where the window was before it was made to cover the display by hand; empty when it does not.
    struct Placement {
        int x, y, width, height;
    };
    std::optional<Placement> covering_from_;
};

}  // namespace engine
