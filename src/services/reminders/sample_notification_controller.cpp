#include "services/reminders/sample_notification_controller.h"

#include "engine/application.h"
#include "engine/storage/preferences.h"
#include "foundation/root_manager.h"
#include "foundation/save/data_saved.h"
#include "services/outside/back_ends.h"
#include "services/outside/reminder_service.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;

constexpr std::string_view kFirstDateKey = "KEY_NOTIFICATION_DAY_FIRST_CONNECTED";
constexpr std::string_view kDayCounterKey = "KEY_NOTIFICATION_DAY_QUILLET_CONNECTED";

// A first launch outside these hours gets no reminder for the same day, which would come in the night.
constexpr hours kEarliestLaunch = 4h;
constexpr hours kLatestLaunch = 20h;
constexpr int kTailStartDay = 8;
constexpr int kTailDays = 15;
constexpr int kTestId = 1;
constexpr float kTestDelaySeconds = 5;

// Under two whole days since the first launch, with its year, month and day each no earlier than today's. They are
// compared one by one, so a clock set back past the start of a month counts as a later day.
bool Is_First_Launch_Day(DateTime first, DateTime now) {
    const std::chrono::year_month_day first_Day{floor<days>(first)};
    const std::chrono::year_month_day today{floor<days>(now)};
    return now - first < days(2) && first_Day.year() >= today.year() && first_Day.month() >= today.month() &&
           first_Day.day() >= today.day();
}

// From now until that hour of that day, on the hour six times in ten and otherwise at half past.
std::chrono::seconds Delay_Until(DateTime now, int day, int hour) {
    const auto minute = engine::cosmetic_random().range(0, 10) <= 5 ? 0min : 30min;
    return floor<days>(now) + days(day) + hours(hour) + minute - now;
}

}  // namespace

void SampleNotificationController::on_create() {
    Push_Notification();
}

void SampleNotificationController::on_start() {
    if (RootManager::Instance && RootManager::Instance->isTestNotifile) {
        ScheduleCustom(kTestId, kTestDelaySeconds, notificationData.test_message, notificationData.test_title);
    }
}

// A first date that cannot be read counts as a first launch.
void SampleNotificationController::Push_Notification() {
    const engine::Preferences& preferences = engine::app().preferences();
    const DateTime now = MyExtensions::Now();
    const int varR = engine::cosmetic_random().range(1, 3);
    const std::optional<DateTime> first = MyExtensions::Text_To_Date(preferences.get_string(kFirstDateKey));
    if (!first) {
        Plan_First_Launch(now, varR);
    } else if (!Is_First_Launch_Day(*first, now)) {
        Push_Notif(now, varR, preferences.get_int(kDayCounterKey));
    }
}

void SampleNotificationController::Plan_First_Launch(DateTime now, int varR) {
    engine::Preferences& preferences = engine::app().preferences();
    preferences.set_string(kFirstDateKey, MyExtensions::Date_To_Text(now));
    preferences.set_int(kDayCounterKey, 1);
    CancelAll();

    const NotificationDayMulti& today = notificationData.list_NotificationDays.at(0);
    const hours hour = floor<hours>(now - floor<days>(now));
    if (hour >= kEarliestLaunch && hour <= kLatestLaunch) {
        for (int id = today.id; const NotificationTimeMulti& time : Times_Of(today)) {
            Schedule(id++, time, hours(time.timePush));
        }
    }
    const int planned = static_cast<int>(Times_Of(today).size()) + Plan_Days_After(now, 0);
    Plan_Tail(now, kTailStartDay + varR, Day_Count() + planned + 1);
}

void SampleNotificationController::Push_Notif(DateTime dateTimeNow, int varR, int dayCur) {
    engine::app().preferences().set_int(kDayCounterKey, dayCur + 1);
    CancelAll();
    if (dayCur >= Day_Count()) {
        Plan_Tail(dateTimeNow, varR, 0);
    } else {
        const int planned = Plan_Days_After(dateTimeNow, dayCur);
        Plan_Tail(dateTimeNow, kTailStartDay + varR - dayCur, Day_Count() + planned + 1);
    }
}

int SampleNotificationController::Plan_Days_After(DateTime now, int today) {
    int planned = 0;
    for (int index = today + 1; index < Day_Count(); ++index) {
        const NotificationDayMulti& day = notificationData.list_NotificationDays.at(index);
        for (int id = day.id + index; const NotificationTimeMulti& time : Times_Of(day)) {
            Schedule(id++, time, Delay_Until(now, index - today, time.timePush));
            ++planned;
        }
    }
    return planned;
}

void SampleNotificationController::Plan_Tail(DateTime now, int first_day, int id_offset) {
    const NotificationDayMulti& last = notificationData.list_NotificationDays.back();
    for (int day = 0; day < kTailDays; ++day) {
        for (int id = last.id + id_offset + day; const NotificationTimeMulti& time : Times_Of(last)) {
            Schedule(id++, time, Delay_Until(now, first_day + day, time.timePush));
        }
    }
}

void SampleNotificationController::Schedule(int id, const NotificationTimeMulti& time, std::chrono::seconds delay) {
    const int variant = engine::cosmetic_random().range(0, static_cast<int>(time.list_StrInfor.size()));
    ScheduleCustom(id, static_cast<float>(delay.count()), time.list_StrInfor.at(variant), time.list_Title.at(variant));
}

void SampleNotificationController::ScheduleCustom(int id, float timeDelay, std::string Message,
                                                  std::string title_notif) {
    Back_Ends::Reminders().Schedule(
        {.id = id, .delay_seconds = timeDelay, .title = std::move(title_notif), .message = std::move(Message)});
}

void SampleNotificationController::CancelAll() {
    Back_Ends::Reminders().Cancel_All();
}

void SampleNotificationController::Cancel_ID(int id) {
    Back_Ends::Reminders().Cancel(id);
}

LanguageType SampleNotificationController::GetLanguage() {
    using enum LanguageType;
    return DataSaved::Is_Vietnamese_Lang() ? V_VIETNAM : V_ENGLISH;
}

const std::vector<NotificationTimeMulti>& SampleNotificationController::Times_Of(const NotificationDayMulti& day) {
    return day.list_LanguageTimes.at(static_cast<std::size_t>(GetLanguage())).list_Times;
}
