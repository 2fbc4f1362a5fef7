#include "engine/storage/json_bounds.h"

#include <fmt/format.h>

#include <stdexcept>
#include <system_error>

#include "engine/storage/files.h"

namespace engine {
namespace {

void check_size(std::size_t size, const JsonBounds& bounds) {
    if (size > bounds.largest_bytes) {
        throw std::runtime_error(
            fmt::format("it is {} bytes long, more than the {} allowed", size, bounds.largest_bytes));
    }
}

bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

void check_json_bounds(std::string_view text, const JsonBounds& bounds) {
    check_size(text.size(), bounds);
    int depth = 0;
    int line = 1;
    std::size_t line_start = 0;
    bool in_string = false;
    bool ended = false;  // the outermost object, list or text has closed
    const auto refuse = [&](std::string_view what, std::size_t at) {
        throw std::runtime_error(fmt::format("{} at line {}, column {}", what, line, at - line_start + 1));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                in_string = false;
                ended = depth == 0;
            }
        } else if (ended && !is_white_space(c)) {
            refuse("more follows the end of the JSON", i);
        } else if (c == '\0') {
            // The parser takes a NUL for the end of the text, and would read what comes before it alone.
            refuse("a NUL byte", i);
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > bounds.deepest) refuse(fmt::format("nested more than {} deep", bounds.deepest), i);
        } else if ((c == ']' || c == '}') && depth > 0) {
            ended = --depth == 0;
        }
        // A line break cannot stand inside a string, so counting those too only moves the place of a malformed text.
        if (c == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
}

std::string read_json_file(const std::filesystem::path& file, const JsonBounds& bounds) {
    return read_file(file, bounds.largest_bytes);
}

}  // namespace engine
