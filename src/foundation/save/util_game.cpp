/*
 * Reads and writes preferences under keys built from the caller's key, a child and the application
 * id. The Data functions take the child, and the short forms fill in kNoChild. Bools share the int
 * storage as 0 and 1. The id comes from the settings, so those must be loaded before a key is
 * formed.
 */
#include "foundation/save/util_game.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/storage/preferences.h"
#include "foundation/settings.h"

namespace UtilGame {
namespace {

// A stored key, formed on the stack: saved values are read every frame.
class Key {
public:
    Key(std::string_view key, std::string_view child) {
        using namespace std::string_view_literals;
        // With an id of X, "key_coin" and "none" give "key_coin_none_X". Parts are joined
        // unescaped, so "a_b" with "c" and "a" with "b_c" name the same entry.
        for (const std::string_view part : {key, "_"sv, child, "_"sv}) m_Text.append(part);
        m_Text.append(settings().application_Id);
    }

    // The view points into this object and must not outlive it; a temporary Key lasts until the
    // full expression using it ends.
    operator std::string_view() const { return {m_Text.data(), m_Text.size()}; }

private:
    // A key longer than 128 characters moves to the heap.
    fmt::basic_memory_buffer<char, 128> m_Text;
};

engine::Preferences& Store() {
    return engine::app().preferences();
}

}  // namespace

std::string Stored_Key(std::string_view key, std::string_view child) {
    return std::string(Key(key, child));
}

int GetDataInt(std::string_view key, int fallback, std::string_view child) {
    return Store().get_int(Key(key, child), fallback);
}

void SetDataInt(std::string_view key, int value, std::string_view child) {
    const Key stored(key, child);
    Store().set_int(stored, value);
    engine::log::info("KEY_OK : {}", std::string_view(stored));
}

bool GetDataBool(std::string_view key, bool fallback, std::string_view child) {
    // Any stored number but 0 reads as true.
    return GetDataInt(key, fallback, child) != 0;
}

void SetDataBool(std::string_view key, bool value, std::string_view child) {
    // Calls the store directly, so it skips the log line of SetDataInt.
    Store().set_int(Key(key, child), value);
}

std::string GetDataString(std::string_view key, std::string_view fallback, std::string_view child) {
    return Store().get_string(Key(key, child), fallback);
}

void SetDataString(std::string_view key, std::string_view value, std::string_view child) {
    Store().set_string(Key(key, child), std::string(value));
}

bool isHashkeyData(std::string_view key, std::string_view child) {
    return Store().has(Key(key, child));
}

void DeleteKeyData(std::string_view key, std::string_view child) {
    Store().erase(Key(key, child));
}

int GetInt(std::string_view key, int fallback) {
    return GetDataInt(key, fallback, kNoChild);
}

std::optional<int> FindInt(std::string_view key) {
    // Takes no fallback, so a missing value can be told from a stored 0.
    return Store().find_int(Key(key, kNoChild));
}

void SetInt(std::string_view key, int value) {
    Store().set_int(Key(key, kNoChild), value);
}

bool GetBool(std::string_view key, bool fallback) {
    return GetDataBool(key, fallback, kNoChild);
}

void SetBool(std::string_view key, bool value) {
    SetDataBool(key, value, kNoChild);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return GetDataString(key, fallback, kNoChild);
}

void SetString(std::string_view key, std::string_view value) {
    SetDataString(key, value, kNoChild);
}

bool isHashkey(std::string_view key) {
    return isHashkeyData(key, kNoChild);
}

bool IsConnectionNetwork() {
    // Reports the setting; no connection is tested.
    return settings().online;
}

}  // namespace UtilGame
