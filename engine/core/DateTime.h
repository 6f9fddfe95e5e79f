#pragma once
// Local date and time. Tests may fix "now" to check date-dependent rules.
#include <optional>
#include <string>

namespace engine {

struct DateTime {
  int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int dayOfWeek = 4;  // 0 = Sunday
  int dayOfYear = 1;  // 1-366

  static DateTime Now();
  // Makes Now() return `fixed` (nullopt: the real clock again).
  static void SetFixedNow(std::optional<DateTime> fixed);
  // A date with the derived fields (day of week and year) filled in.
  static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // strftime-style format of this time ("%Y/%m/%d %H:%M:%S").
  std::string Format(const char* strftimeFormat) const;
  // Days since 1970-01-01 of the date part (for day differences).
  long long DaysSinceEpoch() const;
};

}  // namespace engine
