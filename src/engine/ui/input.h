#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/pointer_router.h"

namespace engine {

class TextField;

enum class PointerKind { Mouse, Touch };
// clang-format off
enum class Key {
    Backspace, Delete, Enter, Escape, Left, Right, Home, End, Copy, Paste,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

/// The primary pointer and the keyboard. Whoever drives the application feeds events in at any time; `update` turns
/// them into this frame's state and hands them to the interface. Points are in canvas pixels, from the centre, y up.
///
/// A frame sees at most one press or one release, so the quickest tap still lasts a frame. A mouse press on the map is
/// held back until it moves or ends: a slow click is then as short a tap as a quick one.
class Input {
public:
    void pointer_down(Vec2 point, PointerKind kind = PointerKind::Touch);
    void pointer_move(Vec2 point);
    void pointer_up(Vec2 point);
    /// Ends the press without a tap, as when the window loses the focus.
    void pointer_cancel();
    /// Positive notches roll away from the player.
    void scroll(float notches);
    void key_down(Key key);
    void type(std::string utf8);

    void update();

    Vec2 pointer() const { return pointer_; }
    bool pressed() const { return pressed_; }
    /// From the frame of the press up to, but not including, that of the release.
    bool held() const { return held_; }
    bool released() const { return released_; }
    bool key_pressed(Key key) const;

    /// Whether a widget that blocks taps is under the pointer. A press that began on one counts until it is over, so
    /// the tap that closes a popup never reaches the map behind it.
    bool pointer_over_interface() const;

    /// The field that typing goes to, if any.
    Ref<TextField> focus() const { return focus_; }
    bool wants_text() const { return bool(focus_); }

    std::string clipboard() const { return read_clipboard ? read_clipboard() : clipboard_; }
    void set_clipboard(std::string text);
    /// The platform layer sets these to reach the system's clipboard; without them it is private to this run.
    std::function<std::string()> read_clipboard;
    std::function<void(const std::string&)> write_clipboard;

private:
    friend class TextField;

    struct Down {
        Vec2 point;
        PointerKind kind;
    };
    struct Move {
        Vec2 point;
    };
    struct Up {
        Vec2 point;
    };
    struct Cancel {};
    struct Wheel {
        float notches;
    };
    using Event = std::variant<Down, Move, Up, Cancel, Wheel, Key, std::string>;

    void handle(const Down& event);
    void handle(const Move& event);
    void handle(const Up& event);
    void handle(const Cancel& event);
    void handle(const Wheel& event);
    void handle(Key key);
    void handle(const std::string& text);
    /// Reports the press that was held back, and leaves the event that gave it away for the next frame.
    void let_press_through(Event cause);

    std::deque<Event> events_;
    std::vector<Key> keys_;
    PointerRouter router_;
    Ref<TextField> focus_;
    std::string clipboard_;
    Vec2 pointer_;
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
    bool held_back_ = false;
    bool began_on_interface_ = false;
    mutable std::optional<bool> over_interface_;  // found when first asked for in a frame
};

/// The running application's input.
Input& input();

}  // namespace engine
