#pragma once

#include <string>

#include "engine/ui/input.h"

namespace engine {

class Label;

/// One line that the player types, shown without tags in a label. A tap gives it the focus; Enter, Escape, a press
/// elsewhere or hiding it ends the editing.
class TextField final : public PointerHandler {
public:
    /// `caret` is a child of the label's object; it is moved, and blinks, while the field has the focus.
    TextField(Label& label, Object& caret, int max_characters);

    const std::string& text() const;
    /// Control characters are dropped, and the text is cut at the limit. Raises nothing.
    void set_text(std::string_view utf8);

    bool focused() const { return input().focus().get() == this; }
    void focus();
    void end_editing();

    /// Typing, as Input hands it on.
    void insert(std::string_view utf8);
    void press_key(Key key);

    Signal<const std::string&> changed;
    /// Escape first puts back the text that the editing began with.
    Signal<const std::string&> editing_ended;

private:
    void on_tap() override { focus(); }
    void on_disable() override { end_editing(); }

    /// Replaces the bytes from `begin` to `end` with as much of `utf8` as fits, and puts the caret after it.
    void splice(std::size_t begin, std::size_t end, std::string_view utf8);
    void edit(std::size_t begin, std::size_t end, std::string_view utf8);
    void move_caret(std::size_t byte);

    Ref<Label> label_;
    Ref<Object> caret_;
    int max_characters_;
    std::size_t caret_byte_ = 0;
    std::string text_before_;
    Tween blink_;
};

}  // namespace engine
