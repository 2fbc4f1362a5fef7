// Texts that follow the language.
#pragma once

#include "foundation/data/model_name.h"
#include "foundation/prelude.h"

namespace kit {

/// What a label says: one text for both languages, `{"English", "Tiếng Việt"}`, or a name from a table.
struct Words : Model_Name {
    Words() = default;
    Words(const char* text) : Model_Name{text, text} {}
    Words(const std::string& text) : Model_Name{text, text} {}
    Words(std::string english, std::string vietnamese) : Model_Name{std::move(english), std::move(vietnamese)} {}
    Words(Model_Name name) : Model_Name(std::move(name)) {}
};

/// Shows `words` in the current language, and in the other as soon as that is chosen, until the label is given
/// another text.
void Set_Words(Label& label, Words words);

}  // namespace kit
