#include "engine/storage/escaped_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(EscapedText, ShowsWhatWouldNotPrintAndKeepsWellFormedText) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"theme inn", "theme inn"},
        {"Cửa sắt 夜 🦇", "Cửa sắt 夜 🦇"},
        {"a\0b"sv, "a\\x00b"},
        {"\t\r\n\x1B\x7F", "\\t\\r\\n\\x1B\\x7F"},
        {"\\x00", "\\\\x00"},
        {"\xEF\xBB\xBFtheme", "\xEF\xBB\xBFtheme"},
        {"\xFF\xFE", "\\xFF\\xFE"},
        {"\xC3", "\\xC3"},                    // cut short
        {"\xC3(", "\\xC3("},                  // not followed by a continuation
        {"\xC0\x80", "\\xC0\\x80"},           // an overlong NUL
        {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},  // an overlong slash
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"\xC2\x85", "\\xC2\\x85"},  // a control of the upper half
        {"\x80", "\\x80"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(escaped(text), shown) << shown;
}

}  // namespace
}  // namespace engine
