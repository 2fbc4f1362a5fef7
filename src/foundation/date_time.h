// Readings of the local clock, and the whole-second stamps they are saved as. No time zone is ever applied: a stamp
// counts local time from 1970-01-01 00:00:00.
#pragma once

#include <chrono>
#include <optional>
#include <string>

using DateTime = std::chrono::local_seconds;

namespace MyExtensions {

DateTime Now();
// 00:00:00 of the current day.
DateTime Today();

int Get_TimeStamp(DateTime date);
int Get_TimeStamp_Seconds(DateTime date);
// The stamp of 00:00:00 of the date's day.
int Get_TimeStamp_Not_Second(DateTime date);
int Get_TimeStamp_Day(DateTime date);
DateTime TimeStamp_To_Date(int timeStamp);

// The number of midnights between the two, not of 24-hour periods.
int Get_Sub_Day(DateTime later, DateTime earlier);
int Get_Sub_Second(DateTime later, DateTime earlier);

// "2027-01-05 09:00:00", and back.
std::string Date_To_Text(DateTime date);
std::optional<DateTime> Text_To_Date(const std::string& text);

}  // namespace MyExtensions
