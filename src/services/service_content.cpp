/*
 * Fills one Service_Content with three JSON tables as it is constructed. The constructor pairs a
 * file with its reader and the member to fill, and passes `problems` along so that faults in the
 * tables are gathered there. The readers follow the nesting of the JSON: a plan reads its days, a
 * day its languages, a language its times. Rules that the types cannot express are stated with
 * Require beside the values they concern. Other code reaches the result through service_content().
 */
#include "services/service_content.h"

#include "engine/application.h"
#include "foundation/data/reading/table_node.h"
#include "services/ads/typer_ads.h"

namespace {

// With more, the days that follow the plan would overlap it.
constexpr int kMostReminderDays = 9;
constexpr int kHoursInDay = 24;

std::array<std::string, 2> Read_Unit_Pair(const Table_Node& list) {
    const std::vector<Table_Node> rows = list.Rows(2);
    return {rows[0].As<std::string>(), rows[1].As<std::string>()};
}

Ad_Units Read_Ad_Units(const Table_Node& row) {
    return {.app_open = row["app_open"].Text_If_Any(),
            .rectangle = row["rectangle"].Text_If_Any(),
            .banner = Read_Unit_Pair(row["banner"]),
            .collapsible = row["collapsible"].As<std::string>(),
            .full_screen = Read_Unit_Pair(row["full_screen"])};
}

void Read_Ad_Accounts(const Table_Node& root, Ad_Accounts& accounts) {
    const Table_Node mediation = root["mediation"];
    accounts.mediation_key = mediation["key"].Text_If_Any();
    for (const auto& [key, row] : mediation["metadata"].Members()) row.Read(accounts.mediation_metadata[key]);

    const Table_Node mobile_Ads = root["mobile_ads"];
    mobile_Ads["isTestKey"].Read(accounts.isTestKey);
    mobile_Ads["isAllShowLanguage"].Read(accounts.isAllShowLanguage);
    accounts.units = Read_Ad_Units(mobile_Ads["units"]);
    accounts.test_units = Read_Ad_Units(mobile_Ads["test_units"]);

    // The key stays text in the map, but it must be the name of an enumerator in one of the two
    // enums, so a misspelt kind is reported here.
    for (const auto& [kind, row] : root["attribution_tokens"].Members()) {
        row.Require(Enum_From_Name<TyperAds::AD_TYPER_QLT>(kind) || Enum_From_Name<TyperAds::TYPE_REV_AD>(kind),
                    "is no kind of event or advert");
        accounts.attribution_tokens[kind] = row.Text_If_Any();
    }
}

NotificationTimeMulti Read_Reminder(const Table_Node& row) {
    NotificationTimeMulti time;
    row["timePush"].Read(time.timePush);
    row["list_Title"].Read(time.list_Title);
    row["list_StrInfor"].Read(time.list_StrInfor);
    // Checked after the read, on the stored value: 0 and 23 pass, -1 and 24 do not.
    row["timePush"].Require(time.timePush >= 0 && time.timePush < kHoursInDay, "must be an hour from 0 to 23");
    row.Require(time.list_Title.size() == time.list_StrInfor.size(), "needs as many titles as messages");
    return time;
}

NotificationDayMulti Read_Reminder_Day(const Table_Node& row, bool is_Last) {
    constexpr auto kLanguages = kEnumMembers<LanguageType>;
    NotificationDayMulti day{.id = row["id"].As<int>()};
    for (const Table_Node& language : row["list_LanguageTimes"].Rows(kLanguages.size())) {
        // Taken before the new entry is added, while the size is still this row's index: 0 for the
        // first language, 1 for the second. After emplace_back it would point one language too
        // far.
        const LanguageType expected = kLanguages[day.list_LanguageTimes.size()].value;
        LanguageNotificationMulti& entry = day.list_LanguageTimes.emplace_back();
        language["TypeLanguage"].Read(entry.TypeLanguage);
        language.Require(entry.TypeLanguage == expected, "English must come first, then Vietnamese");
        for (const Table_Node& time : language["list_Times"].Rows_If_Any()) {
            entry.list_Times.push_back(Read_Reminder(time));
        }
        // An earlier day may have several times, and the last day may also have none.
        language.Require(!is_Last || entry.list_Times.size() <= 1,
                         "the last day may have one time only, or the ids of the days after it collide");
    }
    return day;
}

void Read_Reminders(const Table_Node& root, NotificationDataMulti& plan) {
    const std::vector<Table_Node> days = root["list_NotificationDays"].Rows();
    root["list_NotificationDays"].Require(std::ssize(days) <= kMostReminderDays, "must have 9 days at most");
    // The last day is known by its address, so the loop must bind a reference; a copy would never
    // match. With no days the body does not run, and back() is not called on an empty vector.
    for (const Table_Node& day : days)
        plan.list_NotificationDays.push_back(Read_Reminder_Day(day, &day == &days.back()));
    root["test_title"].Read(plan.test_title);
    root["test_message"].Read(plan.test_message);
}

void Read_Tips(const Table_Node& root, std::vector<Tip>& tips) {
    for (const Table_Node& row : root.Rows()) {
        tips.push_back(
            {row["picture"].As<engine::Sprite>(), row["title"].As<Model_Name>(), row["text"].As<Model_Name>()});
    }
}

}  // namespace

Service_Content::Service_Content() {
    // The callback holds references to this lambda's own parameters, so it may run only during the
    // Read_File call.
    const auto read = [this](std::string_view name, auto reader, auto& table) {
        Table_Node::Read_File(engine::app().asset_path("data") / name, problems,
                              [&](const Table_Node& root) { reader(root, table); });
    };
    read("ad_accounts.json", Read_Ad_Accounts, ad_Accounts);
    read("reminders.json", Read_Reminders, reminders);
    read("tips.json", Read_Tips, tips);
}

// Needs a current application, whose state holds the tables.
const Service_Content& service_content() {
    return engine::app().state<Service_Content>();
}
