// Bytes from outside the program, made safe to put in a message or a log line.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `bytes` with every control character and every byte that is not part of well-formed UTF-8 written as `\xNN`, so
/// that a message stays one readable line whatever a file held. A backslash is left as it is: the escapes are for a
/// reader, and escaping an escaped text again changes nothing.
std::string printable(std::string_view bytes);

}  // namespace engine
