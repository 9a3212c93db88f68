/*
 * Turns an entered local date, time and zone into Julian day numbers, the equation of time and the
 * matching universal time. The Julian day is computed first, because the equation of time and the
 * UT date are both derived from it and not from the entry. The calendar queries further down hand
 * over to astro::civil.
 */
#include "evaluation/moment.hpp"

#include "astro/calendar.hpp"
#include "astro/civil_calendar.hpp"
#include "astro/equation_of_time.hpp"

#include <cmath>
#include <string>

namespace evaluation {


Evaluation Evaluate(const Moment& m) {
  Evaluation result;
  result.jd = astro::DateTimeToJD(m.year, m.month, m.day, m.hour, m.minute, m.second, m.zone);
  result.mjd = astro::DateTimeToMJD(m.year, m.month, m.day, m.hour, m.minute, m.second, m.zone);
  result.equationOfTime = astro::EquationOfTime(result.jd);
  result.ut = UniversalTime(result.jd);
  return result;
}

CalendarMoment UniversalTime(double jd) {
  // One flag selects the calendar for the conversion and for the label, so the date and its
  // calendar name agree.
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

}  // namespace evaluation
