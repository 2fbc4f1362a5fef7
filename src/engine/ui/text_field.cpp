/*
 * Edits a label's UTF-8 text, with the caret kept as a byte offset. Typing, keys and `set_text`
 * all end in `splice`, which alone writes the label; `edit` adds the `changed` signal. Which field
 * has the focus is recorded in the input, and `move_caret` shows the caret only for that field.
 */
#include "engine/ui/text_field.h"

#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 0.5f;

bool starts_character(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so of the two bytes of "é" only the first
    // counts.
    return (byte & 0xC0) != 0x80;
}

bool is_control(char byte) {
    // Without the cast, a signed `char` would make every byte above 0x7F negative and thus a
    // control character.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

int count_characters(std::string_view utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, starts_character));
}

// Stays at 0 at the start; in "aé" it goes from 3 to 1.
std::size_t character_before(std::string_view utf8, std::size_t byte) {
    while (byte > 0 && !starts_character(utf8[--byte])) continue;
    return byte;
}

std::size_t character_after(std::string_view utf8, std::size_t byte) {
    while (byte < utf8.size() && ++byte < utf8.size() && !starts_character(utf8[byte])) continue;
    return byte;
}

}  // namespace

TextField::TextField(Label& label, Object& caret, int max_characters)
    : label_(label), caret_(caret), max_characters_(max_characters) {
    TextStyle style = label.style();
    style.tags = style.wrap = false;
    label.set_style(style);
    caret.set_active(false);
}

const std::string& TextField::text() const {
    return label_->text();
}

void TextField::set_text(std::string_view utf8) {
    splice(0, text().size(), utf8);
}

void TextField::focus() {
    if (focused() || !running()) return;
    // Ended before the focus moves, as `end_editing` does nothing for a field without it.
    if (const Ref<TextField> other = input().focus()) other->end_editing();
    input().focus_ = *this;
    text_before_ = text();
    // Must follow the change of focus, or the caret would not appear.
    move_caret(text().size());
}

void TextField::end_editing() {
    if (!focused()) return;
    input().focus_ = nullptr;
    blink_.kill();
    caret_->set_active(false);
    // Passes a copy, since a listener may change the label's text while the signal runs.
    editing_ended.emit(std::string(text()));
}

void TextField::insert(std::string_view utf8) {
    edit(caret_byte_, caret_byte_, utf8);
}

void TextField::press_key(Key key) {
    const std::size_t before = character_before(text(), caret_byte_);
    const std::size_t after = character_after(text(), caret_byte_);
    switch (key) {
        case Key::Backspace:
            return edit(before, caret_byte_, {});
        case Key::Delete:
            return edit(caret_byte_, after, {});
        case Key::Left:
            return move_caret(before);
        case Key::Right:
            return move_caret(after);
        case Key::Home:
            return move_caret(0);
        case Key::End:
            return move_caret(text().size());
        case Key::Copy:
            return input().set_clipboard(text());
        case Key::Paste:
            return insert(input().clipboard());
        case Key::Escape:
            // Restored first, so that `editing_ended` carries the old text.
            set_text(text_before_);
            return end_editing();
        case Key::Enter:
            return end_editing();
        default:  // letters arrive as typed text
            return;
    }
}

// `begin` and `end` must lie on character boundaries, with `begin` not after `end`.
void TextField::splice(std::size_t begin, std::size_t end, std::string_view utf8) {
    std::string head = text().substr(0, begin);
    const std::string tail = text().substr(end);
    // With a limit of 10, 4 characters before and 3 after, 3 more fit.
    int room = max_characters_ - count_characters(head) - count_characters(tail);
    for (const char byte : utf8) {
        if (is_control(byte)) continue;
        // Only a first byte uses up room or stops the loop, so no character is cut in half.
        if (starts_character(byte) && --room < 0) break;
        head += byte;
    }
    label_->set_text(head + tail);
    move_caret(head.size());
}

void TextField::edit(std::size_t begin, std::size_t end, std::string_view utf8) {
    splice(begin, end, utf8);
    changed.emit(std::string(text()));
}

void TextField::move_caret(std::size_t byte) {
    caret_byte_ = byte;
    if (!focused()) return;
    // The label counts in characters, not bytes.
    caret_->set_local_position(label_->caret(count_characters(std::string_view(text()).substr(0, byte))));
    caret_->set_active(true);
    // Starting the blink afresh keeps the caret visible for a full interval after each move.
    blink_.kill();
    blink_ = tween::delay(*this, kBlinkSeconds, {}).loops(kForever).real_time().on_loop([this] {
        caret_->set_active(!caret_->active_self());
    });
}

}  // namespace engine
