/*
 * Converts between DateTime and the C library's tm, and counts days by calendar arithmetic. Now
 * returns the fixed time if one is set, otherwise the system clock in local time. Make lets mktime
 * normalise its input, while Format passes the stored fields on as they are.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::optional<DateTime> g_fixed;

DateTime FromTm(const std::tm& t, int ms) {
  DateTime d;
  d.year = t.tm_year + 1900;
  d.month = t.tm_mon + 1;
  d.day = t.tm_mday;
  d.hour = t.tm_hour;
  d.minute = t.tm_min;
  d.second = t.tm_sec;
  d.millisecond = ms;
  d.dayOfWeek = t.tm_wday;
  d.dayOfYear = t.tm_yday + 1;
  return d;
}

std::tm ToTm(const DateTime& d) {
  std::tm t{};
  t.tm_year = d.year - 1900;
  t.tm_mon = d.month - 1;
  t.tm_mday = d.day;
  t.tm_hour = d.hour;
  t.tm_min = d.minute;
  t.tm_sec = d.second;
  t.tm_wday = d.dayOfWeek;
  t.tm_yday = d.dayOfYear - 1;
  // A negative value leaves it to the C library to find out whether daylight saving applies.
  t.tm_isdst = -1;
  return t;
}
}  // namespace

DateTime DateTime::Now() {
  {
    std::lock_guard lock(g_mutex);
    if (g_fixed) return *g_fixed;
  }
  const auto now = std::chrono::system_clock::now();
  const std::time_t tt = std::chrono::system_clock::to_time_t(now);
  const int ms = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm t{};
  // The reentrant form writes into our own tm; plain localtime shares one static buffer between
  // threads.
  localtime_r(&tt, &t);
  return FromTm(t, ms);
}

void DateTime::SetFixedNow(std::optional<DateTime> fixed) {
  std::lock_guard lock(g_mutex);
  g_fixed = fixed;
}

DateTime DateTime::Make(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  std::mktime(&t);  // normalises and fills the week and year days
  return FromTm(t, 0);
}

std::string DateTime::Format(const char* fmt) const {
  std::tm t = ToTm(*this);
  char buf[128];
  // strftime returns 0 when the text and its terminator do not fit in 128 bytes, so the result is
  // then empty.
  const size_t n = std::strftime(buf, sizeof buf, fmt, &t);
  return std::string(buf, n);
}

long long DateTime::DaysSinceEpoch() const {
  // Civil-from-days inverse (proleptic Gregorian).
  int y = year;
  const unsigned m = static_cast<unsigned>(month);
  const unsigned d = static_cast<unsigned>(day);
  // Years are counted from March, so that a leap day falls at the end; January and February belong
  // to the year before. 1970-01-01 becomes year 1969 with era 4, yoe 369, doy 306 and doe 135080,
  // and 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<long long>(era) * 146097 + static_cast<long long>(doe) - 719468;
}

}  // namespace engine
