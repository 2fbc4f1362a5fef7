// The bounds of a JSON text that comes from outside the program: a file that a player can edit, or a reply. The parser
// itself keeps no bound on depth, while the library copies, compares and writes a value by recursion, so a text that
// nests thousands deep must be refused before it is parsed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct JsonBounds {
    /// Some fifty times the largest shipped table.
    std::size_t largest_bytes = std::size_t{1} << 20;
    /// Objects and lists inside one another; the deepest shipped file has 8.
    int deepest = 64;
};

/// Throws std::runtime_error when `text` is beyond the bounds, holds a NUL byte outside a string, or has anything but
/// white space after its outermost object, list or text; the message names the place in the manner of the parser's own
/// ("... at line 3, column 12"). Anything else, malformed or not, is left to the parser.
void check_json_bounds(std::string_view text, const JsonBounds& bounds = {});

/// The file's contents, which may be no longer than the bounds allow: as `read_file` reads. The rest of the bounds are
/// kept by `parse_json` (json_reading.h).
std::string read_json_file(const std::filesystem::path& file, const JsonBounds& bounds = {});

}  // namespace engine
