#pragma once
// The Sun's own time at a longitude: the local clock time of solar noon on a
// date, and what a sundial reads at a moment. No Qt, no state.
//
// Both rest on the equation of time E (apparent minus mean solar time): the
// mean Sun crosses the meridian of longitude L (degrees east) at
// 12:00 UT - L/15 h, and the true Sun E earlier. So the apparent solar time
// at a UT is UT + L/15 h + E, and the transit falls at
// UT = 12:00 - L/15 h - E(transit) (Meeus, Astronomical Algorithms, 2nd ed.,
// chapter 28; the NOAA Solar Calculator's "solar noon").
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "evaluation/time.hpp"
#include "platform/error.hpp"

namespace evaluation {

// ---------------------------------------------------------------------------
// A longitude as people write it

// Reads `text` as a longitude in degrees east of Greenwich, -180..180:
//  - a decimal: an optional sign, digits with at most one decimal point,
//    which is `decimalSeparator` or "." ("13.4", "-71.06", "0,5" under ",");
//  - [sign]d:mm or [sign]d:mm:ss: one to three digits of degrees, then two
//    digits of minutes and of seconds, each below 60 ("13:24" is 13.4,
//    "-71:03:36" is -71.06);
//  - either form followed by "E" or "W" (either case, spaces before it
//    allowed): "W" negates ("71.06W" is -71.06), "E" keeps the value. A sign
//    and a letter together ("-71W", "+13E") are refused as contradictory or
//    redundant rather than guessed at.
// Spaces before and after the whole text are ignored. Any other text, and a
// value beyond 180 either way, gives the Error kNotALongitude. "-0" reads as 0.
platform::Result<double> ParseLongitude(std::string_view text, char decimalSeparator);

// ---------------------------------------------------------------------------
// The results

// A time of day on a clock, whole seconds.
struct ClockTime {
  std::int32_t hour = 0, minute = 0, second = 0;  // 0..23, 0..59, 0..59
  friend constexpr bool operator==(ClockTime, ClockTime) = default;
};

// "HH:MM:SS", every field two digits.
std::string ClockText(ClockTime time);

// The offset in force at an instant: a zone's rules, or a table row's; or the
// Error of rules that give none.
using OffsetAtInstant = std::function<platform::Result<Offset>(Instant)>;

struct SolarNoon {
  double utSeconds = 0.0;  // the transit, seconds since 1970-01-01 00:00 UT, unrounded
  Offset offset;           // the offset in force at the transit
  ClockTime clock;         // the local clock time of the transit, nearest second
};

// The Sun's transit of `longitude` (degrees east) on the local date
// `year`-`month`-`day` (a real date, read as the entry reads dates: Julian
// up to 1582-10-04), read on the clock with the offset `offsetAt` gives at
// that instant. The transit is found at its own equation of time: from
// 12:00 - L/15 h on the date's mean solar day, UT = 12:00 - L/15 h - E(UT)
// is iterated until a step moves it less than a millisecond. When a zone's
// offset is far from its longitude's, the transit on the date's clock may
// belong to the mean solar day before or after it; that one is taken.
// Nothing when no transit falls on the date's clock (a date that a zone
// skipped, such as 2011-12-30 in Pacific/Apia). The Error `offsetAt` gives,
// if it gives one.
platform::Result<std::optional<SolarNoon>> SolarNoonOn(std::int32_t year, std::int32_t month,
                                                       std::int32_t day, double longitude,
                                                       const OffsetAtInstant& offsetAt);

// What a sundial at `longitude` (degrees east) reads at the whole-second
// instant `ut`, given the equation of time there (minutes, as the results
// show it): UT + longitude/15 h + E, modulo 24 h, to the nearest second --
// rounded as the UT line rounds the Julian Day's time of day.
ClockTime SundialTime(Instant ut, double equationOfTime, double longitude);

}  // namespace evaluation
