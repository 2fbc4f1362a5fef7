// The three ways a table is indexed. Each throws std::out_of_range when there is no entry to give.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

// The entry at the key itself.
template <class T, class Key>
const T& Exact_Entry(const std::vector<T>& table, Key key) {
    return table.at(static_cast<std::size_t>(static_cast<int>(key)));
}

// The entry at the key modulo the table's length.
template <class T, class Key>
const T& Wrapped_Entry(const std::vector<T>& table, Key key) {
    if (table.empty()) throw std::out_of_range("empty table");
    return Exact_Entry(table, static_cast<int>(key) % static_cast<int>(table.size()));
}

// The entry at the level, or the nearer end of the table.
template <class T, class Key>
const T& Clamped_Entry(const std::vector<T>& table, Key level) {
    return Exact_Entry(table, std::min(std::max(static_cast<int>(level), 0), static_cast<int>(table.size()) - 1));
}
