#include "foundation/settings.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/application.h"
#include "engine/storage/json_bounds.h"
#include "foundation/save/encryption_utility.h"

namespace {

using Json = nlohmann::json;

// One object of a settings file. Reading a member consumes it, so that what is left at the end is a misspelling.
class Section {
public:
    Section(Json& json, std::string path) : m_Json(json), m_Path(std::move(path)) {}

    void Read(const char* name, bool& value) {
        if (const auto json = Take(name, &Json::is_boolean, "true or false")) value = json->get<bool>();
    }

    void Read(const char* name, std::string& value) {
        if (const auto json = Take(name, &Json::is_string, "a text")) value = json->get<std::string>();
    }

    void Read(const char* name, int& value, int least = 0) {
        const auto json = Take(name, &Json::is_number_integer, "a whole number");
        if (!json) return;
        const double number = json->get<double>();
        Require(number >= least, name, fmt::format("must be at least {}", least));
        Require(number <= std::numeric_limits<int>::max(), name, "is too large");
        value = json->get<int>();
    }

    void Read(const char* name, float& value) {
        const auto json = Take(name, &Json::is_number, "a number");
        if (!json) return;
        const double number = json->get<double>();
        Require(number >= 0 && number <= std::numeric_limits<float>::max(), name, "is out of range");
        value = static_cast<float>(number);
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
        Section section(*json, m_Path + name + '.');
        read(section, value);
        section.Finish();
    }

    void Require(bool holds, std::string_view name, std::string_view rule) const {
        if (!holds) throw std::runtime_error(fmt::format("{}{} {}", m_Path, name, rule));
    }

    void Finish() const {
        if (!m_Json.empty()) Require(false, m_Json.begin().key(), "is not a setting");
    }

private:
    std::optional<Json> Take(const char* name, bool (Json::*is_Kind)() const, const char* kind) {
        const auto member = m_Json.find(name);
        if (member == m_Json.end()) return std::nullopt;
        Require(((*member).*is_Kind)(), name, fmt::format("must be {}", kind));
        std::optional<Json> value(std::in_place, std::move(*member));
        m_Json.erase(member);
        return value;
    }

    Json& m_Json;
    std::string m_Path;
};

void Read_Root(Section& section, Root_Settings& root) {
    section.Read("main_levels", root.m_Total_Level, 1);
    section.Read("challenge_levels", root.m_Total_Level_Mode_Challenge, 1);
    section.Read("tutorials", root.m_Is_On_Tutorials);
    section.Read("skip_booster_tutorial", root.isTutorialByPendrulo);
    section.Read("disable_log", root.DisEnableLog);
    section.Read("log_analytics", root.DisEnableLog_ADS);
    section.Read("test_mode", root.is_Test_Level);
    section.Read("test_levels_to_unlock", root.m_Max_Level_Unlock);
}

void Read_Test(Section& section, Test_Switches& test) {
    section.Read("night_length_tenths", test.m_Time_Full_Level_pencent, 1);
    section.Read("max_energy", test.m_Max_Energy, 1);
    section.Read("max_common_keys", test.m_Max_Common);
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
    section.Read("min_segment_percent", loading.minSegmentPercentage, 1);
    section.Read("max_segment_percent", loading.maxSegmentPercentage, 1);
    section.Read("min_segment_seconds", loading.minSegmentTime);
    section.Read("max_segment_seconds", loading.maxSegmentTime);
}

void Read_All(Section& section, Settings& all) {
    section.Read("application_id", all.application_Id);
    section.Require(!all.application_Id.empty(), "application_id", "must not be empty");
    section.Read("version_code", all.version_Code, 1);
    section.Read("profile_key", all.profile_Key);
    section.Require(all.profile_Key.size() == EncryptionUtility::kKeyLength, "profile_key",
                    "must be 32 characters long");
    section.Read("device_model", all.device_Model);
    section.Read("online", all.online);
    section.Read("root", all.root, Read_Root);
    section.Read("test", all.test, Read_Test);
    section.Read("loading", all.loading, Read_Loading);
    section.Read("remote_values", all.remote_Values);
}

void Read_File(const std::filesystem::path& path, Settings& all) {
    try {
        std::string text;
        try {
            text = engine::read_json_file(path);
        } catch (const std::system_error&) {
            throw std::runtime_error("cannot be read");
        }
        Json json = Json::parse(text);
        if (!json.is_object()) throw std::runtime_error("must hold a JSON object");
        Section section(json, "");
        Read_All(section, all);
        section.Finish();
    } catch (const std::exception& error) {
        throw engine::FatalError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

}  // namespace

Settings Load_Settings(const std::filesystem::path& shipped, const std::filesystem::path& user) {
    Settings all;
    Read_File(shipped, all);
    if (std::filesystem::exists(user)) Read_File(user, all);
    return all;
}

const Settings& settings() {
    return engine::app().state<Settings>();
}
