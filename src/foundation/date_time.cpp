/*
 * Takes the engine's clock down to whole local seconds and turns such times into int stamps, day
 * numbers and text, and back. Today() builds on Now(), and day arithmetic works on whole days
 * since 1970, so the time of day drops out of it.
 */
#include "foundation/date_time.h"

#include <fmt/chrono.h>

#include <iomanip>
#include <sstream>

#include "engine/application.h"
#include "engine/core/math.h"

namespace MyExtensions {

using std::chrono::days;
using std::chrono::floor;

DateTime Now() {
    return floor<std::chrono::seconds>(engine::app().now());
}

DateTime Today() {
    return floor<days>(Now());
}

int Get_TimeStamp(DateTime date) {
    return static_cast<int>(date.time_since_epoch().count());
}

int Get_TimeStamp_Seconds(DateTime date) {
    return Get_TimeStamp(date);
}

int Get_TimeStamp_Not_Second(DateTime date) {
    return Get_TimeStamp(floor<days>(date));
}

int Get_TimeStamp_Day(DateTime date) {
    return static_cast<int>(std::chrono::duration_cast<days>(date.time_since_epoch()).count());
}

// Read as unsigned, so that a stamp which wrapped round in 2038 still gives its date.
DateTime TimeStamp_To_Date(int timeStamp) {
    return DateTime(std::chrono::seconds(static_cast<std::uint32_t>(timeStamp)));
}

// Each time is cut to its day before subtracting: 23:59 to 00:01 the next day gives 1, and 00:00
// to 23:59 of one day gives 0.
int Get_Sub_Day(DateTime later, DateTime earlier) {
    return Get_TimeStamp_Day(later) - Get_TimeStamp_Day(earlier);
}

int Get_Sub_Second(DateTime later, DateTime earlier) {
    return engine::to_int(static_cast<double>((later - earlier).count()));
}

std::string Date_To_Text(DateTime date) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(date.time_since_epoch().count()));
}

std::optional<DateTime> Text_To_Date(const std::string& text) {
    std::tm parts{};
    std::istringstream stream(text);
    if (text.empty() || !(stream >> std::get_time(&parts, "%Y-%m-%d %H:%M:%S"))) return std::nullopt;
    // timegm applies no zone or daylight saving, which matches gmtime in Date_To_Text, so a text
    // reads back as the same time.
    return DateTime(std::chrono::seconds(timegm(&parts)));
}

}  // namespace MyExtensions
