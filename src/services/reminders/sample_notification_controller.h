// Plans, at launch, the reminders shown while the game is closed: what is left of the plan's days, and then fifteen
// more like its last. Each plan replaces the one before.
#pragma once

#include "engine/scene/component.h"
#include "foundation/date_time.h"
#include "services/reminders/notification_data_multi.h"

class SampleNotificationController : public engine::Component {
public:
    explicit SampleNotificationController(NotificationDataMulti plan) : notificationData(std::move(plan)) {}

    static void ScheduleCustom(int id, float timeDelay, std::string Message, std::string title_notif);
    static void CancelAll();
    static void Cancel_ID(int id);

private:
    void on_create() override;
    void on_start() override;

    void Push_Notification();
    void Plan_First_Launch(DateTime now, int varR);
    // `dayCur` counts the launches that have planned so far, not calendar days.
    void Push_Notif(DateTime dateTimeNow, int varR, int dayCur);

    // Schedules the days after `today`, and returns how many reminders that made.
    int Plan_Days_After(DateTime now, int today);
    void Plan_Tail(DateTime now, int first_day, int id_offset);
    static void Schedule(int id, const NotificationTimeMulti& time, std::chrono::seconds delay);

    static LanguageType GetLanguage();
    static const std::vector<NotificationTimeMulti>& Times_Of(const NotificationDayMulti& day);
    int Day_Count() const { return static_cast<int>(notificationData.list_NotificationDays.size()); }

    NotificationDataMulti notificationData;
};
