#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "foundation/date_time.h"
#include "foundation/save/data_saved.h"
#include "support/game_test.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using testing::AnyOf;
using testing::StartsWith;

// The shipped plan has eight days with ten times between them. The first launch is on 5 January at nine.
class ReminderPlan : public GameTest {
protected:
    nlohmann::json Plan() {
        run_frames(1);
        return nlohmann::json::parse(engine::read_file(file("reminders.json")));
    }
    std::string Due(int id) { return Plan().at(std::to_string(id)).at("due"); }
    static int Counter() { return app().preferences().get_int("KEY_NOTIFICATION_DAY_QUILLET_CONNECTED"); }
};

TEST_F(ReminderPlan, TheFirstLaunchPlansEveryDayAndATail) {
    EXPECT_EQ(Plan().size(), 10u + 15);
    EXPECT_EQ(Due(100), "2027-01-05 12:00:00");
    EXPECT_THAT(Due(202), AnyOf("2027-01-06 20:00:00", "2027-01-06 20:30:00"));
    EXPECT_THAT(Due(807), StartsWith("2027-01-12 19:"));
    EXPECT_THAT(Due(819), AnyOf(StartsWith("2027-01-14 19:"), StartsWith("2027-01-15 19:")));

    const nlohmann::json first = Plan();
    now += 14h;
    restart();
    EXPECT_EQ(Plan(), first) << "it is still the same day";
    EXPECT_EQ(Counter(), 1);
}

TEST_F(ReminderPlan, LaterLaunchesMoveOnByOneDayEachInThePlayersLanguage) {
    DataSaved::Set_Current_Language("Vietnamese");
    now += days(2);
    restart();
    EXPECT_EQ(Counter(), 2);
    EXPECT_EQ(Plan().size(), 7u + 15);
    EXPECT_THAT(Due(302), StartsWith("2027-01-08 19:"));
    EXPECT_EQ(Plan()["302"]["title"], "Vòng quay đã sẵn sàng");

    for (int launch = 0; launch < 7; ++launch) restart();
    EXPECT_EQ(Plan().size(), 15u);
    EXPECT_THAT(Due(800), AnyOf(StartsWith("2027-01-08 19:"), StartsWith("2027-01-09 19:")));
}

TEST_F(ReminderPlan, AClockSetBackCountsAsALaterDayOnlyPastTheStartOfAMonth) {
    const nlohmann::json first = Plan();
    now -= days(4);
    restart();
    EXPECT_EQ(Plan(), first) << "the first of January is no later day than the fifth";
    EXPECT_EQ(Counter(), 1);

    now -= days(1);
    restart();
    EXPECT_EQ(Counter(), 2) << "the thirty-first of December is, by its month";
    EXPECT_EQ(Plan().size(), 7u + 15);
}

TEST_F(ReminderPlan, AFileBeyondTheBoundsIsLeftForANewPlan) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"1": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "nested more than 64 deep at line 1, column 70"},
        {R"({"1": {}})" + std::string("\0{}", 3), "more follows the end of the JSON at line 1, column 10"},
    };
    for (const auto& [text, complaint] : cases) {
        quit();
        engine::replace_file(file("reminders.json"), text);
        now += days(1);
        start();
        EXPECT_EQ(logged(std::string("Reminders were not read: ") + complaint), 1);
        EXPECT_FALSE(Plan().contains("1"));
        EXPECT_GT(Plan().size(), 15u);
    }
}

TEST_F(ReminderPlan, AnUnreadableDateStartsOverAndTheNightIsLeftAlone) {
    app().preferences().set_string("KEY_NOTIFICATION_DAY_FIRST_CONNECTED", "5/1/27");
    now += days(3) + 13h + 30min;
    restart();
    EXPECT_EQ(Counter(), 1);
    EXPECT_FALSE(Plan().contains("100"));
    EXPECT_THAT(Due(201), StartsWith("2027-01-09 12:"));
}

}  // namespace
