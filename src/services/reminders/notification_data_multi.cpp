#include "services/reminders/notification_data_multi.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationTimeMulti, timePush, list_Title, list_StrInfor)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LanguageNotificationMulti, TypeLanguage, list_Times)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationDayMulti, id, list_LanguageTimes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationDataMulti, list_NotificationDays, test_title, test_message)

namespace {

// With more, the days that follow the plan would overlap it.
constexpr std::size_t kMaxDays = 9;
constexpr std::size_t kLanguages = 2;

}  // namespace

NotificationDataMulti NotificationDataMulti::Load(const std::filesystem::path& file) {
    const auto require = [&](bool holds, std::string_view rule) {
        if (!holds) throw std::runtime_error(fmt::format("{}: {}", file.string(), rule));
    };
    auto plan = nlohmann::json::parse(engine::read_file(file)).get<NotificationDataMulti>();
    const auto& days = plan.list_NotificationDays;
    require(!days.empty() && days.size() <= kMaxDays, "the plan needs 1 to 9 days");
    for (const NotificationDayMulti& day : days) {
        require(day.list_LanguageTimes.size() == kLanguages, "each day needs an English and a Vietnamese row");
        for (const LanguageNotificationMulti& row : day.list_LanguageTimes) {
            require(&day != &days.back() || row.list_Times.size() <= 1,
                    "the last day may have one time only, or the ids of the days after it collide");
            for (const NotificationTimeMulti& time : row.list_Times) {
                require(time.timePush >= 0 && time.timePush < 24, "timePush must be 0 to 23");
                require(!time.list_Title.empty() && time.list_Title.size() == time.list_StrInfor.size(),
                        "each time needs as many titles as messages, and at least one");
            }
        }
    }
    return plan;
}
