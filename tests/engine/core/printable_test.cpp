#include "engine/core/printable.h"

#include <gtest/gtest.h>

namespace {

using engine::printable;
using namespace std::string_literals;

TEST(PrintableTest, ControlCharactersAndMalformedUtf8AreEscapedAndTheRestKept) {
    const std::pair<std::string, std::string> cases[] = {
        {"Đêm 夜 🦇 \\x41 \"a\"", "Đêm 夜 🦇 \\x41 \"a\""},
        {"a\0b"s, "a\\x00b"},
        {"line\nnext\r\t\x7F", "line\\x0Anext\\x0D\\x09\\x7F"},
        {"\xC2\x85", "\\xC2\\x85"},                    // a control character beyond ASCII
        {"\xFF\xFE", "\\xFF\\xFE"},                    // never in UTF-8
        {"\xC0\x80", "\\xC0\\x80"},                    // an overlong NUL
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // half of a surrogate pair
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
        {"\xE1\x80", "\\xE1\\x80"},                    // cut short at the end
        {"\xE1x\xE2\x82\xAC", "\\xE1x€"},              // cut short by the next character
        {"\x80", "\\x80"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(printable(bytes), expected);
        EXPECT_EQ(printable(printable(bytes)), expected);
    }
}

}  // namespace
