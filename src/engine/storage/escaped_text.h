// Text from outside the program made fit for a message: bytes that would not show, or would garble a log or a terminal,
// are written out as escapes, so that a player or a designer sees what the file holds.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` with each control character, and each byte that is not part of well-formed UTF-8, written as `\xHH` (tab,
/// line feed and carriage return as `\t`, `\n` and `\r`), and each backslash doubled, so that no two texts look alike.
std::string escaped(std::string_view text);

}  // namespace engine
