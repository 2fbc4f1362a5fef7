/*
 * Checks editing in a text field and choosing from a dropdown, using one box with a label that
 * each test turns into the control it needs.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {

class TextEntryTest : public InterfaceTest {
protected:
    Object& box = add_widget(canvas, {400, 100}).object();
    Label& label = box.add<Label>();
};

TEST_F(TextEntryTest, AFieldEditsWholeCharactersUpToItsLimit) {
    TextField& field = box.add<TextField>(label, box.add_child("Caret"), 5);
    field.editing_ended.connect(app, [&](const std::string& text) { heard += text; });
    input.type("unheard");
    tap({});
    input.type("Đ\nêm");
    input.key_down(Key::Left);
    input.key_down(Key::Backspace);
    input.set_clipboard("ườngxyz");
    input.key_down(Key::Paste);
    run_seconds(2);
    // The line break is dropped, leaving "Đêm". Left and Backspace remove the whole "ê", and the
    // paste fits three more characters before the "m", counted as characters and not bytes. A tap
    // elsewhere ends the editing.
    EXPECT_EQ(tap({0, 500}), "Đườnm");
    EXPECT_FALSE(input.wants_text());

    tap({});
    input.key_down(Key::Backspace);
    input.key_down(Key::Escape);
    run_frames(1);
    // Escape drops the Backspace and reports the text as it was.
    EXPECT_EQ(heard, "Đườnm");
}

TEST_F(TextEntryTest, ADropdownUnfoldsOverItsNeighbours) {
    auto& dropdown = box.add<Dropdown>(label, [](Object&, const std::string&, bool) {});
    dropdown.set_options({"One", "Two"});
    add_button(canvas, 'n', {400, 400}, {0, -300});
    tap({});
    // The unfolded list takes this tap. Once it has folded, the same point reaches the button.
    EXPECT_EQ(tap({0, -200}), "");
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(label.text(), "Two");
    EXPECT_EQ(tap({0, -200}), "n");
}

}  // namespace
}  // namespace engine
