#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Input;

/// Feeds a window's mouse, touch, wheel, key and text events to the application's input, and lends it the clipboard.
class InputBridge {
public:
    InputBridge(SDL_Window& window, Input& input);

    void handle(const SDL_Event& event);
    /// Turns the system's text entry, and with it any input method, on only while a text field has the focus.
    void follow_text_focus() const;

private:
    void handle_finger(const SDL_Event& event);
    Vec2 window_size() const;
    Vec2 to_canvas(Vec2 window_point) const;

    SDL_Window& window_;
    Input& input_;
    std::optional<std::int64_t> finger_;  ///< The first finger down is the pointer; others are ignored until it lifts.
};

}  // namespace engine
