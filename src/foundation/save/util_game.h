// The one door to the preference store. A value is stored under "<key>_<child>_<application id>"; the forms without a
// child use "none".
// Everything set during a frame reaches the disk together at its end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace UtilGame {

inline constexpr std::string_view KEY_INSTALL = "KEY_INSTALL_GAME";

// These three are stored as they stand, without child or application id.
inline constexpr std::string_view KEY_DATABASE = "KEY_DATABASE_VO@R_n@est_Qlt";
inline constexpr std::string_view DATE_INITIALIZED = "date_initialized";
inline constexpr std::string_view Time_INITIALIZED = "time_INITIALIZED";

inline constexpr std::string_view kNoChild = "none";

std::string Stored_Key(std::string_view key, std::string_view child = kNoChild);

int GetDataInt(std::string_view key, int fallback, std::string_view child);
void SetDataInt(std::string_view key, int value, std::string_view child);
bool GetDataBool(std::string_view key, bool fallback, std::string_view child);
void SetDataBool(std::string_view key, bool value, std::string_view child);
std::string GetDataString(std::string_view key, std::string_view fallback, std::string_view child);
void SetDataString(std::string_view key, std::string_view value, std::string_view child);
bool isHashkeyData(std::string_view key, std::string_view child);
void DeleteKeyData(std::string_view key, std::string_view child);

int GetInt(std::string_view key, int fallback);
// Nothing when the key is missing or holds what cannot be read as a number.
std::optional<int> FindInt(std::string_view key);
void SetInt(std::string_view key, int value);
bool GetBool(std::string_view key, bool fallback);
void SetBool(std::string_view key, bool value);
std::string GetString(std::string_view key, std::string_view fallback);
void SetString(std::string_view key, std::string_view value);
bool isHashkey(std::string_view key);

bool IsConnectionNetwork();

}  // namespace UtilGame
