/*
 * Writes small user settings files into a temporary folder, loads them over the shipped file and
 * checks which values are taken and with which message the others are refused. The table from
 * Settings_Numbers drives the range tests, so a number added there is tried without a new test.
 * Rules for the shipped file itself are tried on a changed copy named shipped.json, because a user
 * file may not change the application id or the profile key.
 */
#include "foundation/settings.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
protected:
    // Overwrites the user file, so nothing from an earlier load in the same test carries over.
    Settings load(const nlohmann::json& user) {
        engine::replace_file(folder.path() / "settings.json", user.dump());
        return Load_Settings(shipped, folder.path() / "settings.json");
    }

    void expect_refusal(const nlohmann::json& user, const std::string& reason) {
        // The match is on part of the message, which leaves the folder in front of the file name
        // free. The dumped JSON tells the cases of a loop apart when one fails.
        EXPECT_THAT([&] { load(user); }, ThrowsMessage<engine::FatalError>(HasSubstr("settings.json: " + reason)))
            << user.dump();
    }

    // Every number of the settings at once, each set to what `value` gives it.
    static nlohmann::json every_number(double (*value)(const Settings_Number&)) {
        nlohmann::json user;
        // Writing through a pointer turns the null document into an object and creates missing
        // parents such as "loading" on the way.
        for (const Settings_Number& number : Settings_Numbers()) user[pointer(number)] = typed(number, value(number));
        return user;
    }

    static bool whole(const Settings_Number& number) {
        // The variant holds an accessor to the field, and an accessor returning int& marks a whole
        // number.
        return std::holds_alternative<int& (*)(Settings&)>(number.value);
    }

    // A whole number is written without a fraction, so that only its size is in question.
    static nlohmann::json typed(const Settings_Number& number, double value) {
        // The bound of 1e18 keeps the cast within 64 bits: 1000.0 is written as 1000, while 1e38
        // stays a floating-point number.
        if (whole(number) && value == std::trunc(value) && std::abs(value) < 1e18) {
            return static_cast<std::int64_t>(value);
        }
        return value;
    }

    static nlohmann::json::json_pointer pointer(const Settings_Number& number) {
        // "loading.min_segment_seconds" becomes "/loading/min_segment_seconds".
        std::string path = "/" + std::string(number.field);
        std::ranges::replace(path, '.', '/');
        return nlohmann::json::json_pointer(path);
    }

    const std::filesystem::path shipped = std::filesystem::path(NIGHTLATCH_ASSET_DIR) / "settings.json";
    engine::TemporaryFolder folder;
};

TEST_F(SettingsTest, EveryNumberTakesBothEndsOfItsRangeAndNothingBeyond) {
    // The numbers move to their ends together because one alone could break the rule between a
    // least and its most: 5 is in range for min_segment_seconds but lies above the shipped maximum
    // of 1.3.
    EXPECT_NO_THROW(load(every_number([](const Settings_Number& number) { return number.least; })));
    const Settings most = load(every_number([](const Settings_Number& number) { return number.most; }));
    EXPECT_EQ(most.root.m_Total_Level_Mode_Challenge, 1000);
    EXPECT_EQ(most.loading.maxSegmentTime, 10);

    for (const Settings_Number& number : Settings_Numbers()) {
        const std::string rule = fmt::format("{} must be {} from {} to {}", number.field,
                                             whole(number) ? "a whole number" : "a number", number.least, number.most);
        // One step outside either end, then a size no int can hold. Whole numbers also get a
        // fraction that lies inside the range, so it is refused for its form.
        std::vector<double> wrong = {number.least - 1, number.most + 1, 1e38};
        if (whole(number)) wrong.push_back(number.least + 0.5);
        for (const double value : wrong) {
            // A fresh document holds just the one wrong value, so the message has to name this
            // number.
            nlohmann::json user;
            user[pointer(number)] = typed(number, value);
            expect_refusal(user, rule);
        }
    }
}

TEST_F(SettingsTest, ALeastAboveItsMostIsRefusedWhicheverFileSetsThem) {
    // The first two cases set one side and leave the other to the shipped file, such as 2 against
    // 1.3. A null reason marks a pair that must load, which equal values do.
    const std::pair<nlohmann::json, const char*> cases[] = {
        {{{"loading", {{"min_segment_seconds", 2}}}},
         "loading.min_segment_seconds (2) must not be more than loading.max_segment_seconds (1.3)"},
        {{{"loading", {{"max_segment_seconds", 0.5}}}},
         "loading.min_segment_seconds (1) must not be more than loading.max_segment_seconds (0.5)"},
        {{{"loading", {{"min_segment_percent", 50}, {"max_segment_percent", 20}}}},
         "loading.min_segment_percent (50) must not be more than loading.max_segment_percent (20)"},
        {{{"loading", {{"min_segment_seconds", 5}, {"max_segment_seconds", 5}}}}, nullptr},
        {{{"loading", {{"min_segment_percent", 1}, {"max_segment_percent", 1}}}}, nullptr},
    };
    for (const auto& [user, reason] : cases) {
        if (reason) {
            expect_refusal(user, reason);
        } else {
            EXPECT_NO_THROW(load(user)) << user.dump();
        }
    }
}

TEST_F(SettingsTest, TheApplicationIdIsTheShippedOneAndNoLongerThanItsBound) {
    // An empty path loads the shipped settings without a user file.
    const std::string shipped_Id = Load_Settings(shipped, {}).application_Id;
    EXPECT_EQ(load({{"application_id", shipped_Id}}).application_Id, shipped_Id);
    expect_refusal({{"application_id", shipped_Id + "x"}},
                   "application_id can only be changed in the shipped settings");

    nlohmann::json packaged = nlohmann::json::parse(engine::read_file(shipped));
    // Both sides of the bound: 64 bytes load, 65 are refused.
    for (const std::size_t length : {std::size_t{64}, std::size_t{65}}) {
        packaged["application_id"] = std::string(length, 'x');
        engine::replace_file(folder.path() / "shipped.json", packaged.dump());
        if (length == 64) {
            EXPECT_EQ(Load_Settings(folder.path() / "shipped.json", {}).application_Id, std::string(64, 'x'));
        } else {
            EXPECT_THAT([&] { Load_Settings(folder.path() / "shipped.json", {}); },
                        ThrowsMessage<engine::FatalError>(HasSubstr("application_id must be at most 64 bytes long")));
        }
    }
}

TEST_F(SettingsTest, TheProfileKeyIsTheShippedOne) {
    // Has the required 32 characters, so in a user file it is refused for where it stands and not
    // for its length.
    const std::string key = "0123456789abcdef0123456789abcdef";
    expect_refusal({{"profile_key", key}}, "profile_key can only be changed in the shipped settings");
    const std::string shipped_Key = Load_Settings(shipped, {}).profile_Key;
    EXPECT_EQ(load({{"profile_key", shipped_Key}}).profile_Key, shipped_Key);  // a copy of the whole shipped file

    nlohmann::json packaged = nlohmann::json::parse(engine::read_file(shipped));
    packaged["profile_key"] = key;
    engine::replace_file(folder.path() / "shipped.json", packaged.dump());
    EXPECT_EQ(Load_Settings(folder.path() / "shipped.json", {}).profile_Key, key);
    packaged["profile_key"] = "short";
    engine::replace_file(folder.path() / "shipped.json", packaged.dump());
    EXPECT_THAT([&] { Load_Settings(folder.path() / "shipped.json", {}); },
                ThrowsMessage<engine::FatalError>(HasSubstr("shipped.json: profile_key must be 32 characters long")));
}

}  // namespace
