#include "evaluation/moment.hpp"

#include "astro/calendar.hpp"
#include "astro/equation_of_time.hpp"
#include "platform/text_to_number.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace evaluation {

using platform::civil::Calendar;

Evaluation Evaluate(const Moment& m) {
  Evaluation result;
  result.jd = astro::DateTimeToJD(m.year, m.month, m.day, m.hour, m.minute, m.second, m.zone);
  result.mjd = astro::DateTimeToMJD(m.year, m.month, m.day, m.hour, m.minute, m.second, m.zone);
  result.equationOfTime = astro::EquationOfTime(result.jd);
  result.ut = UniversalTime(result.jd);
  return result;
}

CalendarMoment UniversalTime(double jd) {
  CalendarMoment ut;
  const bool gregorian = astro::IsGregorianJD(jd);
  ut.calendar = gregorian ? Calendar::Gregorian : Calendar::Julian;
  astro::JDToDateTime(jd, gregorian, ut.year, ut.month, ut.day, ut.hour, ut.minute, ut.second);
  return ut;
}

int DaysInEntryMonth(std::int32_t year, std::int32_t month) {
  // The first of the month decides: October 1582 has 31 days in either calendar.
  const Calendar calendar = astro::IsGregorianDate(year, month, 1) ? Calendar::Gregorian
                                                                    : Calendar::Julian;
  return platform::civil::DaysInMonth(calendar, year, month);
}

double CheckedZoneHours(double hours, std::string_view text) {
  if (!(std::fabs(hours) <= kLargestZoneHours)) {
    throw std::runtime_error(platform::QuotedText(text) +
                             " is not a valid time zone: the offset from UT must lie"
                             " between -24 and 24 hours");
  }
  return hours;
}

}  // namespace evaluation
