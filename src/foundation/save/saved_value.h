// The declaration of one saved value: its key, its default and, through its type, how it is stored. A declaration
// holds no state; every read goes to the preference store.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/data/named_enum.h"
#include "foundation/date_time.h"
#include "foundation/save/saved_channels.h"
#include "foundation/save/util_game.h"

// A bool, an int or an enum. With `Index` types it is a family of values, whose keys end in the index: an enum by its
// name, an int in decimal, several joined by '_'.
template <class T, class... Index>
class Saved {
public:
    constexpr explicit Saved(std::string_view key, T fallback = {}) : m_Key(key), m_Fallback(fallback) {}

    // Whether the key is stored, whatever it holds.
    bool Exists(Index... index) const { return UtilGame::isHashkey(Key(index...)); }

    // Nothing when the key is missing or holds what cannot be read as a number.
    std::optional<T> Find(Index... index) const {
        const std::optional<int> stored = UtilGame::FindInt(Key(index...));
        if (!stored) return std::nullopt;
        if constexpr (std::is_same_v<T, bool>) {
            return *stored != 0;
        } else {
            return static_cast<T>(*stored);
        }
    }

    T Get(Index... index) const {
        if constexpr (std::is_same_v<T, bool>) {
            return UtilGame::GetBool(Key(index...), m_Fallback);
        } else {
            return static_cast<T>(UtilGame::GetInt(Key(index...), static_cast<int>(m_Fallback)));
        }
    }

    void Set(Index... index, T value) const {
        if constexpr (std::is_same_v<T, bool>) {
            UtilGame::SetBool(Key(index...), value);
        } else {
            UtilGame::SetInt(Key(index...), static_cast<int>(value));
        }
    }

    void Add(Index... index, int delta) const { Set(index..., engine::saturating_add(Get(index...), delta)); }
    // Stops at 0.
    void Take(Index... index, int delta) const { Set(index..., std::max(Get(index...) - delta, 0)); }
    void Remove(Index... index) const { UtilGame::DeleteKeyData(Key(index...), UtilGame::kNoChild); }

private:
    static std::string Suffix(int number) { return std::to_string(number); }
    static std::string Suffix(Named_Enum auto member) { return Enum_Name(member); }

    auto Key(Index... index) const {
        if constexpr (sizeof...(Index) == 0) {
            return m_Key;
        } else {
            std::string key(m_Key);
            ((key += Suffix(index), key += '_'), ...);
            key.pop_back();
            return key;
        }
    }

    std::string_view m_Key;
    T m_Fallback;
};

// A balance that screens show, and so has a channel.
template <class... Index>
class Saved_Balance {
public:
    constexpr Saved_Balance(std::string_view key, Saved_Channel channel, int fallback = 0)
        : m_Value(key, fallback), m_Channel(channel) {}

    int Get(Index... index) const { return m_Value.Get(index...); }

    void Set(Index... index, int value, bool isNotify) const {
        m_Value.Set(index..., value);
        if (isNotify) Notify();
    }

    // Ignores an amount of 0 or less.
    void Increase(Index... index, int amount, bool isNotify) const {
        if (amount > 0) Set(index..., engine::saturating_add(Get(index...), amount), isNotify);
    }

    // Stops at 0. Spending is always announced.
    void Decrease(Index... index, int amount) const {
        m_Value.Take(index..., amount);
        Notify();
    }

    void Notify() const { (saved_channels().*m_Channel).Set_Value(true); }

private:
    Saved<int, Index...> m_Value;
    Saved_Channel m_Channel;
};

// A clock reading. While none is stored it reads as `fallback` does at that moment.
class Saved_Date {
public:
    constexpr Saved_Date(std::string_view key, DateTime (*fallback)()) : m_Stamp(key), m_Fallback(fallback) {}

    DateTime Get() const {
        const std::optional<int> stamp = m_Stamp.Find();
        return stamp ? MyExtensions::TimeStamp_To_Date(*stamp) : m_Fallback();
    }
    void Set(DateTime date) const { m_Stamp.Set(MyExtensions::Get_TimeStamp(date)); }
    void Remove() const { m_Stamp.Remove(); }

private:
    Saved<int> m_Stamp;
    DateTime (*m_Fallback)();
};
