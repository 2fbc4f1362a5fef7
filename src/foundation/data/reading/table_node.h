// A value inside a table file that knows where it is, so that every complaint names its file and row.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "foundation/data/content_problems.h"
#include "foundation/data/model_name.h"
#include "foundation/data/value_records.h"

// A value of the wrong shape ends the reading of its file; a broken rule is noted and reading goes on.
class Table_Node {
public:
    template <class Key>
    using Keyed_Rows = std::vector<std::pair<Key, Table_Node>>;

    // Passes the file's root to `read`, then reports every key that `read` never asked for.
    static void Read_File(const std::filesystem::path& path, Content_Problems& problems,
                          const std::function<void(const Table_Node&)>& read);

    bool Has(std::string_view key) const;
    Table_Node operator[](std::string_view key) const;

    // The entries of a list, which must not be empty.
    std::vector<Table_Node> Rows() const;
    std::vector<Table_Node> Rows(int exact_Count) const;
    std::vector<Table_Node> Rows_If_Any() const;

    // The members of an object in the file's order, by name or by the enum member of that name.
    Keyed_Rows<std::string> Members() const;
    template <Named_Enum E>
    Keyed_Rows<E> Members() const {
        Keyed_Rows<E> rows;
        for (const auto& [name, row] : Members()) rows.emplace_back(row.template To_Enum<E>(name), row);
        return rows;
    }

    // One row for each enum member from First to Last, in that order. Each must be there.
    template <auto First, auto Last>
    Keyed_Rows<decltype(First)> Rows_By() const {
        Keyed_Rows<decltype(First)> rows;
        for (const auto key : kEnumRange<First, Last>) rows.emplace_back(key, (*this)[Enum_Name(key)]);
        return rows;
    }

    // Numbers are never negative and texts never empty. A time is "m:ss" or "m:ss+levels", a colour "#RRGGBB".
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }
    template <class T>
    T Positive() const {
        const T value = As<T>();
        Require(value > 0, "must be above 0");
        return value;
    }
    template <class T>
    T Or(std::string_view key, T fallback) const {
        return Has(key) ? (*this)[key].template As<T>() : fallback;
    }

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;
    void Read(Model_Name& value) const;
    void Read(std::string& english, std::string& vietnamese) const;
    void Read(Model_Time& value) const;
    void Read(engine::Color& value) const;
    void Read(engine::Sprite& value) const { value = Find_Sprite(As<std::string>()); }
    template <Named_Enum E>
    void Read(E& value) const {
        value = To_Enum<E>(As<std::string>());
    }
    template <class T>
    void Read(std::vector<T>& values) const {
        for (const Table_Node& row : Rows()) values.push_back(row.As<T>());
    }
    template <class T>
    std::vector<T> List_If_Any() const {
        return Rows_If_Any().empty() ? std::vector<T>() : As<std::vector<T>>();
    }

    std::string Text_If_Any() const;

    // An empty sprite, and a missing asset on this row, when there is none of that name.
    engine::Sprite Find_Sprite(const std::string& name) const;

    void Require(bool holds, std::string_view rule) const;
    [[noreturn]] void Fail(std::string_view rule) const;

private:
    struct File;

    Table_Node(File& file, const nlohmann::ordered_json& json, std::string row);
    Table_Node Member(const std::string& key, const nlohmann::ordered_json& json) const;
    void Report_Unread_Keys() const;

    template <Named_Enum E>
    E To_Enum(const std::string& name) const {
        const std::optional<E> value = Enum_From_Name<E>(name);
        if (!value) Fail("\"" + name + "\" is not a name that can stand here");
        return *value;
    }

    File* m_File;
    const nlohmann::ordered_json* m_Json;
    std::string m_Row;
};

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <class T>
bool Has_Duplicates(std::vector<T> list) {
    std::ranges::sort(list);
    return std::ranges::adjacent_find(list) != list.end();
}

// Whole numbers add up in 64 bits, since each of them may fill 32.
template <class List, class Field>
auto Sum_Of(const List& list, Field field) {
    decltype(std::int64_t{} + std::invoke(field, *std::begin(list))) sum{};
    for (const auto& entry : list) sum += std::invoke(field, entry);
    return sum;
}

// Equal but for the rounding of percents that were added up.
inline bool Is_Percent(float sum, float expected) {
    return std::abs(sum - expected) < 0.01f;
}
