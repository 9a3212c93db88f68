/*
 * Turns a local date, time and zone offset into the day numbers, equation of time and UT date
 * shown for one moment, and reads typed dates and times into such local values. Evaluation runs
 * one way: the local fields and offset give the Julian Day, and the equation of time and the UT
 * fields are then derived from that number. Text passes through syntax, range and calendar checks
 * in turn, and the first that fails decides the refusal. No state is kept between calls.
 */
#include "evaluation/moment.hpp"

#include "astro/calendar.hpp"
#include "astro/civil_calendar.hpp"
#include "astro/equation_of_time.hpp"

#include <cmath>
#include <string>

namespace evaluation {


double JdOf(const Moment& m) {
  const LocalTime& l = m.local;
  return astro::DateTimeToJD(l.year, l.month, l.day, l.hour, l.minute, l.second, m.offset.Hours());
}

Evaluation Evaluate(const Moment& m) {
  const LocalTime& l = m.local;
  Evaluation result;
  result.jd = JdOf(m);
  // Computed from the fields rather than as jd - 2400000.5, which would carry over the rounding of
  // a double near 2.4 million (steps of about 4.7e-10 day).
  result.mjd =
      astro::DateTimeToMJD(l.year, l.month, l.day, l.hour, l.minute, l.second, m.offset.Hours());
  result.equationOfTime = astro::EquationOfTime(result.jd);
  result.ut = UniversalTime(result.jd);
  return result;
}

CalendarMoment UniversalTime(double jd) {
  // One flag both selects the conversion and labels the result, so the calendar reported is the
  // one the fields were computed in.
  const bool gregorian = astro::IsGregorianJD(jd);
  const astro::CivilDateTime t = astro::JDToDateTime(jd, gregorian);
  CalendarMoment ut;
  ut.calendar = gregorian ? Calendar::Gregorian : Calendar::Julian;
  ut.year = t.year;
  ut.month = static_cast<std::uint16_t>(t.month);
  ut.day = static_cast<std::uint16_t>(t.day);
  ut.hour = static_cast<std::uint16_t>(t.hour);
  ut.minute = static_cast<std::uint16_t>(t.minute);
  ut.second = static_cast<std::uint16_t>(t.second);
  return ut;
}

bool IsSkippedByTheReform(std::int32_t year, std::int32_t month, std::int32_t day) {
  return astro::civil::IsSkippedByTheReform(year, month, day);
}

std::optional<int> DaysInEntryMonth(std::int32_t year, std::int32_t month) {
  // The first of the month decides: October 1582 has 31 days in either calendar.
  return astro::civil::DaysInMonth(astro::civil::CalendarOfDate(year, month, 1), year, month);
}

namespace {

// The value of `digits` (1 to `most` ASCII digits), or nothing.
std::optional<std::int32_t> Digits(std::string_view digits, std::size_t most) {
  // The length limit bounds the sum below: six digits reach at most 999999, so the value cannot
  // overflow. Signs and blanks are refused as non-digits.
  if (digits.empty() || digits.size() > most) return std::nullopt;
  std::int32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// [-]Y-M-D as numbers, not yet checked against the calendar.
std::optional<LocalTime> DateFields(std::string_view text) {
  // A leading minus belongs to the year, so the search for the first separator starts after it:
  // "-44-03-13" splits at index 3 into 44, 03 and 13, and the year becomes -44.
  const std::size_t first = text.find('-', text.empty() || text[0] != '-' ? 0 : 1);
  const std::size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const bool negative = text[0] == '-';
  // Up to six digits and two: within the 32-bit range.
  const std::optional<std::int32_t> year = Digits(text.substr(negative ? 1 : 0, first - negative), 
                                                  negative ? 5 : 6);
  const std::optional<std::int32_t> month = Digits(text.substr(first + 1, second - first - 1), 2);
  const std::optional<std::int32_t> day = Digits(text.substr(second + 1), 2);
  if (!year || !month || !day) return std::nullopt;
  return LocalTime{negative ? -*year : *year, *month, *day, 0, 0, 0};
}

// "HH:MM:SS" within 23:59:59 as the time of day of `date`.
std::optional<LocalTime> WithTime(LocalTime date, std::string_view text) {
  // The exact length makes leading zeros compulsory: "9:05:00" is refused, "09:05:00" accepted.
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const std::optional<std::int32_t> h = Digits(text.substr(0, 2), 2);
  const std::optional<std::int32_t> m = Digits(text.substr(3, 2), 2);
  const std::optional<std::int32_t> s = Digits(text.substr(6, 2), 2);
  if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
  date.hour = *h;
  date.minute = *m;
  date.second = *s;
  return date;
}

}  // namespace

std::variant<LocalTime, DateRefusal> ReadLocalTime(std::string_view date,
                                                   std::optional<std::string_view> time) {
  using Reason = DateRefusal::Reason;
  const std::optional<LocalTime> d = DateFields(date);
  // The entry holds years -32768..32767 and real months and days, counted in
  // the calendar the date is read in.
  if (!d || d->year < -32768 || d->year > 32767 || d->month < 1 || d->month > 12 || d->day < 1) {
    return DateRefusal{Reason::kNotADate, {}, 0};
  }
  const int length = *DaysInEntryMonth(d->year, d->month);  // a real month
  if (d->day > length) return DateRefusal{Reason::kNoSuchDay, *d, length};
  // The length check cannot catch these days: 1582-10-10 passes it because October counts 31.
  if (IsSkippedByTheReform(d->year, d->month, d->day)) return DateRefusal{Reason::kReformGap, {}, 0};
  if (!time) return *d;
  // The time is looked at only once the date has passed, so a text wrong in both is refused for
  // its date.
  const std::optional<LocalTime> t = WithTime(*d, *time);
  if (!t) return DateRefusal{Reason::kNotATime, {}, 0};
  return *t;
}

}  // namespace evaluation
