// Enums whose members know their own names. The names are part of saved keys, analytics events and the tables, so
// each is written exactly once: in the declaration.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Declares `enum class Type { ... }`. A member's value, where one is given, must be a decimal literal.
#define NAMED_ENUM(Type, ...)                           \
    enum class Type { __VA_ARGS__ };                    \
    constexpr std::string_view Enum_Declaration(Type) { \
        return #__VA_ARGS__;                            \
    }                                                   \
    static_assert(true)

template <class E>
concept Named_Enum = requires(E value) {
    Enum_Declaration(value);
};

template <class E>
struct Enum_Member {
    E value{};
    std::string_view name;
};

namespace named_enum_detail {

constexpr std::string_view Trim(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

constexpr int Parse_Value(std::string_view text) {
    if (text.starts_with('-')) return -Parse_Value(text.substr(1));
    int value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') throw "a NAMED_ENUM value must be a decimal literal";
        value = value * 10 + (digit - '0');
    }
    return value;
}

template <Named_Enum E>
consteval auto Parse_Members() {
    constexpr std::string_view kDeclaration = Enum_Declaration(E{});
    std::array<Enum_Member<E>, std::count(kDeclaration.begin(), kDeclaration.end(), ',') + 1> members;
    std::string_view rest = kDeclaration;
    int value = 0;
    for (Enum_Member<E>& member : members) {
        const std::string_view text = rest.substr(0, rest.find(','));
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos) value = Parse_Value(Trim(text.substr(equals + 1)));
        member = {static_cast<E>(value++), Trim(text.substr(0, equals))};
        rest.remove_prefix(std::min(rest.size(), text.size() + 1));
    }
    return members;
}

}  // namespace named_enum_detail

// Every member in declaration order, markers such as None and Total included.
template <Named_Enum E>
inline constexpr auto kEnumMembers = named_enum_detail::Parse_Members<E>();

template <Named_Enum E>
constexpr int To_Int(E value) {
    return static_cast<int>(value);
}

template <Named_Enum E>
constexpr bool Is_Enum_Member(E value) {
    return std::ranges::find(kEnumMembers<E>, value, &Enum_Member<E>::value) != kEnumMembers<E>.end();
}

// The member's name, or the decimal number of a value that is no member.
template <Named_Enum E>
std::string Enum_Name(E value) {
    const auto member = std::ranges::find(kEnumMembers<E>, value, &Enum_Member<E>::value);
    return member != kEnumMembers<E>.end() ? std::string(member->name) : std::to_string(To_Int(value));
}

template <Named_Enum E>
constexpr std::optional<E> Enum_From_Name(std::string_view name) {
    const auto member = std::ranges::find(kEnumMembers<E>, name, &Enum_Member<E>::name);
    return member != kEnumMembers<E>.end() ? std::optional(member->value) : std::nullopt;
}

// The consecutive values from First to Last, both included.
template <auto First, decltype(First) Last>
inline constexpr auto kEnumRange = [] {
    std::array<decltype(First), To_Int(Last) - To_Int(First) + 1> values{};
    int value = To_Int(First);
    for (auto& entry : values) entry = static_cast<decltype(First)>(value++);
    return values;
}();
