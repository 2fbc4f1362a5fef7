/*
 * Checks the reminders the game plans at each launch and keeps in reminders.json, one entry per id
 * with its due time. The tests move the fixture's clock, now, restart the game, and compare the
 * file with the count of days kept in the preferences. One test puts damaged or odd files in place
 * of the plan and checks the log, the amount read and the plan written afterwards. The file is
 * read only after a frame has run, so the plan is in place by then.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/json_bounds.h"
#include "engine/storage/preferences.h"
#include "foundation/date_time.h"
#include "foundation/save/data_saved.h"
#include "support/bytes_read.h"
#include "support/game_test.h"
#include "support/hostile_files.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using testing::AnyOf;
using testing::StartsWith;

// The shipped plan has eight days with ten times between them. The first launch is on 5 January at nine.
class ReminderPlan : public GameTest {
protected:
    // Each call runs a frame and reads the file anew. A missing or broken file makes the parse
    // throw, which fails the test.
    nlohmann::json Plan() {
        run_frames(1);
        return nlohmann::json::parse(engine::read_file(file("reminders.json")));
    }
    // An id that is not in the plan throws instead of giving an empty time.
    std::string Due(int id) { return Plan().at(std::to_string(id)).at("due"); }
    static int Counter() { return app().preferences().get_int("KEY_NOTIFICATION_DAY_QUILLET_CONNECTED"); }
};

TEST_F(ReminderPlan, TheFirstLaunchPlansEveryDayAndATail) {
    // Ten times from the eight shipped days and fifteen in the tail.
    EXPECT_EQ(Plan().size(), 10u + 15);
    // In these ids the hundreds give the day: 100 is on the first, 5 January, 202 on the second,
    // and 807 on the eighth, 12 January. Where a due time may vary, the matchers name the times
    // allowed or only the hour.
    EXPECT_EQ(Due(100), "2027-01-05 12:00:00");
    EXPECT_THAT(Due(202), AnyOf("2027-01-06 20:00:00", "2027-01-06 20:30:00"));
    EXPECT_THAT(Due(807), StartsWith("2027-01-12 19:"));
    EXPECT_THAT(Due(819), AnyOf(StartsWith("2027-01-14 19:"), StartsWith("2027-01-15 19:")));

    const nlohmann::json first = Plan();
    // From nine in the morning to eleven at night, still 5 January, so neither the plan nor the
    // count may change.
    now += 14h;
    restart();
    EXPECT_EQ(Plan(), first) << "it is still the same day";
    EXPECT_EQ(Counter(), 1);
}

TEST_F(ReminderPlan, LaterLaunchesMoveOnByOneDayEachInThePlayersLanguage) {
    DataSaved::Set_Current_Language("Vietnamese");
    now += days(2);
    restart();
    // Two days have passed, but the count goes up by one for the launch. 7 January is therefore
    // day two, and reminder 302, of day three, falls on 8 January.
    EXPECT_EQ(Counter(), 2);
    // The three times of day one have dropped out of the ten.
    EXPECT_EQ(Plan().size(), 7u + 15);
    EXPECT_THAT(Due(302), StartsWith("2027-01-08 19:"));
    EXPECT_EQ(Plan()["302"]["title"], "Vòng quay đã sẵn sàng");

    // The clock is not moved in this loop, yet each restart moves on a day. From 2 the count
    // reaches 9, past the eight shipped days, so only the tail of fifteen is left.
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

    // This makes it 31 December 2026. It lies before 5 January 2027, but month 12 is above month
    // 1, and that decides it.
    now -= days(1);
    restart();
    EXPECT_EQ(Counter(), 2) << "the thirty-first of December is, by its month";
    EXPECT_EQ(Plan().size(), 7u + 15);
}

// Each is said in one line that names the file, and a new plan takes its place.
TEST_F(ReminderPlan, AFileThatCannotBeReadIsToldAndLeftForANewPlan) {
    // Returns a maker that holds its own copy of the text, since it is run much later, in the loop
    // below.
    const auto write = [](std::string text) {
        return [text](const std::filesystem::path& at) { engine::replace_file(at, text); };
    };
    // The columns follow from the texts. The opening part before the brackets takes 6 columns and
    // its brace is level one, so the bracket in column 70 is the 64th and opens level 65. The
    // second text is complete after 9 characters, so the zero byte in column 10 is the first thing
    // too many; its length of 3 is given because a plain literal would end at that byte. The list
    // is valid JSON but not an object.
    std::vector<Hostile_File> cases = {
        {"too deep", write(R"({"1": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
         "nested more than 64 deep at line 1, column 70"},
        {"more after the end", write(R"({"1": {}})" + std::string("\0{}", 3)),
         "more follows the end of the JSON at line 1, column 10"},
        {"cut short", write(R"({"1": {"due": "2027-01)"), "[json.exception.parse_error.101] parse error at line 1"},
        {"a list", write(R"([{"due": "2027-01-06 12:00:00"}])"), "it holds array"},
        {"endless", Make_Endless_Plain_File, "it is longer than the 1048576 bytes allowed"},
    };
    std::ranges::move(Hostile_Files(), std::back_inserter(cases));
    quit();
    // Measures what a start with a good file reads, to be allowed for in each case below.
    std::uint64_t before = Bytes_Read();
    start();
    const std::uint64_t start_up = Bytes_Read() - before;
    for (const auto& [shape, make, reason] : cases) {
        quit();
        std::filesystem::remove(file("reminders.json"));
        make(file("reminders.json"));
        // A new day for each case, so the launch has a new plan to make.
        now += days(1);
        // Taken after the file is made, so only what the start reads is counted.
        before = Bytes_Read();
        start();
        // At most the bound and a block, beside what every start reads.
        EXPECT_LT(Bytes_Read() - before, start_up + engine::JsonBounds{}.largest_bytes + 65536) << shape;
        EXPECT_EQ(logged("Reminders were not read: " + file("reminders.json").string() + ": " + reason), 1) << shape;
        // Along with the check above, this allows no second line about reading and, so far, none
        // about saving.
        EXPECT_EQ(logged("Reminders were not"), 1) << shape;
        run_frames(1);
        // symlink_status does not follow links, so only a real directory comes in here. A file
        // cannot take its place, so saving fails, is told once, and there is no plan to parse.
        if (is_directory(std::filesystem::symlink_status(file("reminders.json")))) {
            EXPECT_EQ(logged("Reminders were not saved"), 1);
            continue;
        }
        // "1" is the id used in the damaged texts; it must not find its way into the new plan.
        EXPECT_FALSE(Plan().contains("1")) << shape;
        // The day moves on with the cases, so fewer shipped times remain each time, but the tail
        // of fifteen stays.
        EXPECT_GE(Plan().size(), 15u) << shape;
    }
}

TEST_F(ReminderPlan, AnUnreadableDateStartsOverAndTheNightIsLeftAlone) {
    app().preferences().set_string("KEY_NOTIFICATION_DAY_FIRST_CONNECTED", "5/1/27");
    // From nine on 5 January this leads to 22:30 on 8 January.
    now += days(3) + 13h + 30min;
    restart();
    // The first day could not be read, so today becomes day one. Its reminder 100 is due at noon,
    // which is over, and is left out; day two begins at twelve on 9 January.
    EXPECT_EQ(Counter(), 1);
    EXPECT_FALSE(Plan().contains("100"));
    EXPECT_THAT(Due(201), StartsWith("2027-01-09 12:"));
}

}  // namespace
