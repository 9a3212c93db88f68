#pragma once
// A Julian Day or a Modified Julian Day back to the local moment it names:
// the number read from text, the instant to the nearest whole second, and
// that instant's local date and time of day in a zone, with the offset in
// force then. No Qt; the zone's rules come in through ZoneRules.
#include <cstdint>
#include <string_view>

#include "evaluation/time.hpp"
#include "platform/error.hpp"

namespace evaluation {

// Which day count a number is.
enum class DayNumberKind {
  kJd,   // Julian Day: days since -4712-01-01 12:00 UT (Julian calendar)
  kMjd,  // Modified Julian Day: JD - 2400000.5, days since 1858-11-17 00:00 UT
};

// The years a local date can hold, as the entry does.
inline constexpr std::int32_t kFirstEntryYear = -32768;
inline constexpr std::int32_t kLastEntryYear = 32767;

// The instant of day number `days` to the nearest whole second (a half
// second goes up, toward the later instant). The whole days and the fraction
// of the double are taken apart exactly before the fraction is turned into
// seconds, so a JD or an MJD printed with 15 significant digits comes back to
// the second it was printed for, in any year the entry holds. The Error
// "... is not a number" for NaN or an infinity, and "... lies outside the
// years -32768 to 32767" for a count beyond a few million years.
platform::Result<Instant> InstantOfDayNumber(double days, DayNumberKind kind);

// `instant` in the zone of `rules`: the offset that holds then, and the local
// date (Julian before 1582-10-15, as the entry reads dates) and time. The
// Error "... lies outside the years -32768 to 32767" when the local year
// falls outside what the entry holds.
platform::Result<LocalMoment> LocalMomentOf(Instant instant, const ZoneRules& rules);

// Reads `text` as a JD or an MJD: an optional sign, digits with at most one
// decimal point, which is `decimalSeparator` or "." (these numbers never hold
// digit grouping, so a number pasted with "." under a "," locale is taken),
// an optional exponent ("1.15740740740741E-5", the general text of a small
// day count), and spaces before or after. Then InstantOfDayNumber and
// LocalMomentOf. One Error, naming `text`, for a text that is no number (NaN
// and the infinities included) or whose instant the entry cannot hold.
platform::Result<LocalMoment> LocalMomentOfText(std::string_view text, DayNumberKind kind,
                                                char decimalSeparator, const ZoneRules& rules);

}  // namespace evaluation
