// A small dictionary that keeps its entries in the order they were added, and is stored as two parallel lists.
#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Pendrulo {

template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    SerializableDictionary() = default;

    // From the stored lists. A repeated key keeps its first value, and whatever lacks a partner is dropped. The
    // positions are sorted by key to find each key's first one, in n log n steps for a list of any length.
    SerializableDictionary(const std::vector<TKey>& keys, const std::vector<TValue>& values) {
        std::vector<std::size_t> order(std::min(keys.size(), values.size()));
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::ranges::stable_sort(order, std::less<>{}, [&keys](std::size_t i) -> const TKey& { return keys[i]; });
        std::vector<bool> first(order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            first[order[i]] = i == 0 || keys[order[i - 1]] < keys[order[i]];
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (first[i]) dictionary.emplace_back(keys[i], values[i]);
        }
    }

    int Count() const { return static_cast<int>(dictionary.size()); }
    const std::vector<Entry>& GetDictionary() const { return dictionary; }
    bool ContainsKey(const TKey& key) const { return TryGetValue(key) != nullptr; }

    // Null when the key is absent.
    const TValue* TryGetValue(const TKey& key) const {
        const auto entry = std::ranges::find(dictionary, key, &Entry::first);
        return entry != dictionary.end() ? &entry->second : nullptr;
    }

    TValue Get_Or(const TKey& key, TValue fallback) const {
        const TValue* value = TryGetValue(key);
        return value ? *value : fallback;
    }

    // Throws when the key is absent.
    const TValue& operator[](const TKey& key) const {
        if (const TValue* value = TryGetValue(key)) return *value;
        throw std::out_of_range("the key is not in the dictionary");
    }

    // A key that is already present keeps its value.
    void Add(const TKey& key, TValue value) {
        if (!ContainsKey(key)) dictionary.emplace_back(key, std::move(value));
    }

    void Set(const TKey& key, TValue value) {
        Add(key, {});
        std::ranges::find(dictionary, key, &Entry::first)->second = std::move(value);
    }

    void Clear() { dictionary.clear(); }

    bool operator==(const SerializableDictionary&) const = default;

private:
    std::vector<Entry> dictionary;
};

// Stored as {"keys": [...], "values": [...]}.
template <class Json, class TKey, class TValue>
void to_json(Json& json, const SerializableDictionary<TKey, TValue>& dictionary) {
    json = {{"keys", Json::array()}, {"values", Json::array()}};
    for (const auto& [key, value] : dictionary.GetDictionary()) {
        json["keys"].push_back(key);
        json["values"].push_back(value);
    }
}

}  // namespace Pendrulo
