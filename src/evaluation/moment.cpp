#include "evaluation/moment.hpp"

#include "astro/calendar.hpp"
#include "astro/equation_of_time.hpp"

#include <cmath>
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
  std::int16_t low16 = 0;
  astro::JDToDateTime(jd, gregorian, low16, ut.month, ut.day, ut.hour, ut.minute, ut.second);
  ut.year = low16;
  // The year that `jd` lies in, to within a year or so: days from JD 1721059.5
  // (0000-01-01 Gregorian) over the mean Gregorian year. Far enough from the
  // edge of the 16-bit range, that estimate picks the true year among those
  // with the same low 16 bits. Beyond any date the window can enter (and for
  // NaN) the core's value stands.
  const double days = jd - 1721059.5;
  if (std::fabs(days) < 1e9) {
    const auto estimate = static_cast<std::int64_t>(std::floor(days / 365.2425));
    const auto offset = static_cast<std::int16_t>(static_cast<std::uint16_t>(
        static_cast<std::uint16_t>(low16) - static_cast<std::uint16_t>(estimate & 0xFFFF)));
    ut.year = static_cast<std::int32_t>(estimate + offset);
  }
  return ut;
}

bool IsSkippedByTheReform(std::int32_t year, std::int32_t month, std::int32_t day) {
  return year == 1582 && month == 10 && day >= 5 && day <= 14;
}

int DaysInEntryMonth(std::int32_t year, std::int32_t month) {
  // The first of the month decides: October 1582 has 31 days in either calendar.
  const Calendar calendar = astro::IsGregorianDate(year, month, 1) ? Calendar::Gregorian
                                                                    : Calendar::Julian;
  return platform::civil::DaysInMonth(calendar, year, month);
}

}  // namespace evaluation
