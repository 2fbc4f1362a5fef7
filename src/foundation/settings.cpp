#include "foundation/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/application.h"
#include "engine/core/printable.h"
#include "engine/storage/files.h"
#include "engine/storage/json_reading.h"
#include "foundation/save/encryption_utility.h"

namespace {

using Json = nlohmann::json;

// A member of the settings, reached through the members that hold it.
template <auto... Path>
auto& Field(Settings& all) {
    return (all.*....*Path);
}

using namespace Settings_Bounds;

constexpr double kLargestInt = std::numeric_limits<int>::max();
constexpr double kMostKeys = 99;
constexpr double kFullBar = 100;
constexpr double kLongestSegmentSeconds = 10;

constexpr Settings_Number kNumbers[] = {
    {"version_code", Field<&Settings::version_Code>, 1, kLargestInt},
    {"root.main_levels", Field<&Settings::root, &Root_Settings::m_Total_Level>, 1, kMostLevels},
    {"root.challenge_levels", Field<&Settings::root, &Root_Settings::m_Total_Level_Mode_Challenge>, 1, kMostLevels},
    {"root.test_levels_to_unlock", Field<&Settings::root, &Root_Settings::m_Max_Level_Unlock>, 0, kMostLevels},
    {"test.night_length_tenths", Field<&Settings::test, &Test_Switches::m_Time_Full_Level_pencent>, 1,
     kLongestNightTenths},
    {"test.max_energy", Field<&Settings::test, &Test_Switches::m_Max_Energy>, 1, kMostEnergy},
    {"test.max_common_keys", Field<&Settings::test, &Test_Switches::m_Max_Common>, 0, kMostKeys},
    {"loading.min_segment_percent", Field<&Settings::loading, &Loading_Settings::minSegmentPercentage>, 1, kFullBar},
    // The top of a segment's range is left out, so one past the full bar lets a segment fill it.
    {"loading.max_segment_percent", Field<&Settings::loading, &Loading_Settings::maxSegmentPercentage>, 1,
     kFullBar + 1},
    {"loading.min_segment_seconds", Field<&Settings::loading, &Loading_Settings::minSegmentTime>, 0,
     kLongestSegmentSeconds},
    {"loading.max_segment_seconds", Field<&Settings::loading, &Loading_Settings::maxSegmentTime>, 0,
     kLongestSegmentSeconds},
};

// Pairs of numbers where the first may not be above the second, once both files are read.
constexpr std::pair<std::string_view, std::string_view> kOrdered[] = {
    {"loading.min_segment_percent", "loading.max_segment_percent"},
    {"loading.min_segment_seconds", "loading.max_segment_seconds"},
};

enum class Settings_File { Shipped, User };

const Settings_Number& Number(std::string_view field) {
    const auto number = std::ranges::find(kNumbers, field, &Settings_Number::field);
    if (number == std::end(kNumbers)) throw std::logic_error(fmt::format("{} is not a number", field));
    return *number;
}

double Value_Of(const Settings_Number& number, Settings& all) {
    return std::visit([&](auto value) { return static_cast<double>(value(all)); }, number.value);
}

std::string Text_Of(const Settings_Number& number, Settings& all) {
    return std::visit([&](auto value) { return fmt::format("{}", value(all)); }, number.value);
}

// One object of a settings file. Reading a member consumes it, so that what is left at the end is a misspelling.
class Section {
public:
    Section(Json& json, std::string path, Settings& all) : m_Json(json), m_Path(std::move(path)), m_All(all) {}

    void Read(const char* name, bool& value) {
        if (const auto json = Take(name, &Json::is_boolean, "true or false")) value = json->get<bool>();
    }

    void Read(const char* name, std::string& value) {
        if (const auto json = Take(name, &Json::is_string, "a text")) value = json->get<std::string>();
    }

    // An object with members of any name, kept as text for their reader to judge.
    void Read(const char* name, std::map<std::string, std::string, std::less<>>& values) {
        const auto json = Take(name, &Json::is_object, "an object");
        if (!json) return;
        for (const auto& [key, value] : json->items()) {
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }

    template <Named_Enum E>
    void Read(const char* name, E& value) {
        std::string text = Enum_Name(value);
        Read(name, text);
        const std::optional<E> member = Enum_From_Name<E>(text);
        Require(member.has_value(), name, fmt::format("must be one of {}", Enum_Declaration(value)));
        value = *member;
    }

    template <class T>
    void Read(const char* name, T& value, void (*read)(Section&, T&)) {
        std::optional<Json> json = Take(name, &Json::is_object, "an object");
        if (!json) return;
        Section section(*json, m_Path + name + '.', m_All);
        read(section, value);
        section.Finish();
    }

    void Require(bool holds, std::string_view name, std::string_view rule) const {
        if (!holds) throw std::runtime_error(engine::printable(fmt::format("{}{} {}", m_Path, name, rule)));
    }

    // Reads the numbers of the table that belong to this object, then finds any member that nothing read.
    void Finish() {
        for (const Settings_Number& number : kNumbers) {
            if (!number.field.starts_with(m_Path)) continue;
            const std::string_view name = number.field.substr(m_Path.size());
            if (name.find('.') != name.npos) continue;  // in an object inside this one
            std::visit([&](auto value) { Read_Number(name, number, value(m_All)); }, number.value);
        }
        if (!m_Json.empty()) Require(false, m_Json.begin().key(), "is not a setting");
    }

private:
    std::optional<Json> Take(std::string_view name, bool (Json::*is_Kind)() const, std::string_view kind) {
        const auto member = m_Json.find(name);
        if (member == m_Json.end()) return std::nullopt;
        Require(((*member).*is_Kind)(), name, fmt::format("must be {}", kind));
        std::optional<Json> value(std::in_place, std::move(*member));
        m_Json.erase(member);
        return value;
    }

    template <class T>
    void Read_Number(std::string_view name, const Settings_Number& number, T& value) {
        constexpr bool kWhole = std::is_same_v<T, int>;
        const std::string kind = fmt::format("{} from {} to {}", kWhole ? "a whole number" : "a number",
                                             static_cast<T>(number.least), static_cast<T>(number.most));
        const auto json = Take(name, kWhole ? &Json::is_number_integer : &Json::is_number, kind);
        if (!json) return;
        const double read = json->get<double>();
        Require(read >= number.least && read <= number.most, name, "must be " + kind);
        value = static_cast<T>(read);
    }

    Json& m_Json;
    std::string m_Path;
    Settings& m_All;
};

void Read_Root(Section& section, Root_Settings& root) {
    section.Read("tutorials", root.m_Is_On_Tutorials);
    section.Read("skip_booster_tutorial", root.isTutorialByPendrulo);
    section.Read("disable_log", root.DisEnableLog);
    section.Read("log_analytics", root.DisEnableLog_ADS);
    section.Read("test_mode", root.is_Test_Level);
}

void Read_Test(Section& section, Test_Switches& test) {
    section.Read("level_variant", test.m_Type_Level_Play_Test);
    section.Read("monster_ai", test.m_Type_AI_Boss);
    section.Read("very_hard_levels", test.m_Is_AB_Level_Very_Hard);
    section.Read("auto_sleep", test.m_Is_AB_Auto_Sleep);
    section.Read("monster_attack_timing", test.m_Is_Test_AB_Time_Vampire_Attack);
    section.Read("match_test_panel", test.is_Test_Coin_In_Game);
    section.Read("no_adverts", test.isTestAD);
    section.Read("test_reminder", test.isTestNotifile);
    section.Read("full_wallet", test.is_Full_Coin);
    section.Read("marketing_build", test.is_Build_For_Marketing);
    section.Read("unlock_all_levels", test.isUnlockAllLevel);
    section.Read("unlock_first_levels", test.is_Test_Unlock_Level);
}

void Read_Loading(Section& section, Loading_Settings& loading) {
    section.Read("loader", loading.loader);
}

void Read_All(Section& section, Settings& all, Settings_File file) {
    // Every saved key ends with the id, so another id would start every saved value afresh, and a long one would
    // lengthen each of them; and a changed profile key would set the player's profile aside as unreadable, and the
    // next change would lose it for good. So the user's file may only repeat the shipped id and key.
    const std::string shipped_Id = all.application_Id;
    section.Read("application_id", all.application_Id);
    section.Require(!all.application_Id.empty(), "application_id", "must not be empty");
    section.Require(all.application_Id.size() <= Settings_Bounds::kLongestApplicationId, "application_id",
                    fmt::format("must be at most {} bytes long", Settings_Bounds::kLongestApplicationId));
    section.Require(file != Settings_File::User || all.application_Id == shipped_Id, "application_id",
                    "can only be changed in the shipped settings");
    const std::string shipped_Key = all.profile_Key;
    section.Read("profile_key", all.profile_Key);
    section.Require(file != Settings_File::User || all.profile_Key == shipped_Key, "profile_key",
                    "can only be changed in the shipped settings");
    section.Require(all.profile_Key.size() == EncryptionUtility::kKeyLength, "profile_key",
                    "must be 32 characters long");
    section.Read("device_model", all.device_Model);
    section.Read("online", all.online);
    section.Read("root", all.root, Read_Root);
    section.Read("test", all.test, Read_Test);
    section.Read("loading", all.loading, Read_Loading);
    section.Read("remote_values", all.remote_Values);
}

void Require_Order(Settings& all) {
    for (const auto& [lower, upper] : kOrdered) {
        const Settings_Number& low = Number(lower);
        const Settings_Number& high = Number(upper);
        if (Value_Of(low, all) > Value_Of(high, all)) {
            throw std::runtime_error(fmt::format("{} ({}) must not be more than {} ({})", lower, Text_Of(low, all),
                                                 upper, Text_Of(high, all)));
        }
    }
}

void Read_File(const std::filesystem::path& path, Settings& all, Settings_File file) {
    try {
        std::string text;
        try {
            text = engine::read_json_file(path);
        } catch (const engine::FileError& failure) {
            if (failure.code() == engine::kTooLong) throw std::runtime_error(failure.reason());
            throw std::runtime_error(fmt::format("cannot be read: {}", failure.reason()));
        }
        // The library keeps the last of two members of one name, so the first would be dropped without a word.
        engine::RepeatedMembers repeated;
        Json json = engine::parse_json<Json>(text, &repeated);
        if (!repeated.empty()) {
            std::string name = repeated.front().substr(1);
            std::ranges::replace(name, '/', '.');
            throw std::runtime_error(fmt::format("{} is given more than once", name));
        }
        if (!json.is_object()) throw std::runtime_error("must hold a JSON object");
        Section section(json, "", all);
        Read_All(section, all, file);
        section.Finish();
        Require_Order(all);
    } catch (const std::exception& error) {
        throw engine::FatalError(engine::printable(fmt::format("{}: {}", path.string(), error.what())));
    }
}

}  // namespace

std::span<const Settings_Number> Settings_Numbers() {
    return kNumbers;
}

Settings Load_Settings(const std::filesystem::path& shipped, const std::filesystem::path& user) {
    Settings all;
    Read_File(shipped, all, Settings_File::Shipped);
    // A loop of links, or anything else that has the name, is read and refused; only no file at all is no override.
    std::error_code unknown;
    if (std::filesystem::status(user, unknown).type() != std::filesystem::file_type::not_found)
        Read_File(user, all, Settings_File::User);
    return all;
}

const Settings& settings() {
    return engine::app().state<Settings>();
}
