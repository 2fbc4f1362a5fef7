/*
 * Translates SDL events into calls on the application's Input. Mouse and touch share a single
 * pointer: the first finger down claims it, and mouse motion is ignored until that finger lifts or
 * the window loses focus. Positions go through to_canvas, so Input sees canvas coordinates with
 * the origin in the middle and y pointing up. Text entry runs the other way: follow_text_focus
 * reads what Input wants and has to be called again whenever that may have changed.
 */
#include "engine/platform/input_bridge.h"

#include <SDL.h>

#include "engine/graphics/renderer.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool needs_control = false;
};

constexpr KeyBinding kKeyBindings[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    {SDLK_c, Key::Copy, true},        {SDLK_v, Key::Paste, true},
};

// The table is searched first. C without Control fails its binding and falls through to the
// letters, while Control+C becomes Copy.
std::optional<Key> key_of(const SDL_KeyboardEvent& event) {
    for (const KeyBinding& binding : kKeyBindings) {
        if (binding.code != event.keysym.sym || (binding.needs_control && !(event.keysym.mod & KMOD_CTRL))) continue;
        // Holding a key down goes on editing, but does not go on confirming or closing.
        if (event.repeat && (binding.key == Key::Enter || binding.key == Key::Escape)) break;
        return binding.key;
    }
    const SDL_Keycode code = event.keysym.sym;
    if (code < SDLK_a || code > SDLK_z || event.repeat) return std::nullopt;
    // Relies on Key listing its letters in alphabetical order without gaps: SDLK_d is 3 past
    // SDLK_a, so it gives the third key after Key::A.
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
}

}  // namespace

InputBridge::InputBridge(SDL_Window& window, Input& input) : window_(window), input_(input) {
    input.read_clipboard = [] {
        // SDL allocates this text, and it has to be given back with SDL_free.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    };
    input.write_clipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
}

void InputBridge::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input_.pointer_down(to_canvas({event.button.x, event.button.y}), PointerKind::Mouse);
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input_.pointer_up(to_canvas({event.button.x, event.button.y}));
        case SDL_MOUSEMOTION:
            if (finger_) return;
            return input_.pointer_move(to_canvas({event.motion.x, event.motion.y}));
        case SDL_MOUSEWHEEL:
            return input_.scroll(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return handle_finger(event);
        case SDL_KEYDOWN:
            if (const auto key = key_of(event.key)) input_.key_down(*key);
            return;
        case SDL_TEXTINPUT:
            return input_.type(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            // The release may go to another window, so the press is dropped here; a finger left
            // set would block the mouse and later touches.
            finger_.reset();
            return input_.pointer_cancel();
    }
}

void InputBridge::follow_text_focus() const {
    // Starts or stops text entry on a change only, which makes this cheap to call every frame.
    if (input_.wants_text() == static_cast<bool>(SDL_IsTextInputActive())) return;
    input_.wants_text() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void InputBridge::handle_finger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad reports fingers too, but moves the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives touches as fractions of the window, from 0 to 1. Scaled by its size, they are in
    // the same units as mouse positions.
    const Vec2 point = to_canvas(Vec2{touch.x, touch.y} * window_size());
    if (event.type == SDL_FINGERDOWN && !finger_) {
        finger_ = touch.fingerId;
        input_.pointer_down(point, PointerKind::Touch);
    } else if (event.type == SDL_FINGERMOTION && finger_ == touch.fingerId) {
        input_.pointer_move(point);
    } else if (event.type == SDL_FINGERUP && finger_ == touch.fingerId) {
        finger_.reset();
        input_.pointer_up(point);
    }
}

Vec2 InputBridge::window_size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window_, &width, &height);
    return Vec2(width, height);
}

// The point is taken as a fraction of the viewport from its centre, then scaled to the canvas.
// With a viewport of 800 x 600 centred on (400, 300) and a canvas of 1600 x 1200, (600, 150) gives
// (0.25, -0.25), then (400, -300), and flipping y makes it (400, 300). Points in the letterbox
// bars land outside the canvas.
Vec2 InputBridge::to_canvas(Vec2 window_point) const {
    const Vec2 window = window_size();
    const Rect viewport = letterbox(window);
    return (window_point - viewport.center()) / viewport.size() * canvas_for(window) * Vec2{1, -1};
}

}  // namespace engine
