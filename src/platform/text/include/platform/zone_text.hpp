#pragma once
// Time zones as people write them, read without Qt and without a locale object
// (the decimal separator is passed in). Whether a name is a zone of the
// time-zone database is for the platform layer to say (platform/time_zone.hpp).
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct ZoneText {
  enum class Kind {
    kOffset,      // a fixed offset: `hours`
    kName,        // a zone's name, to look up: `name` ("Europe/Berlin")
    kIncomplete,  // on the way to an offset: "", "-", "+", "5:", "+05:3"
  };
  Kind kind = Kind::kIncomplete;
  double hours = 0.0;  // hours east of Greenwich: local = UT + hours
  std::string name;
};

// The forms ReadZoneText takes, for error messages.
inline constexpr std::string_view kZoneForms =
    "use hours (1, 5.5, -3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT "
    "with an offset (UTC, UTC+1, GMT-3) or a zone name (Europe/Berlin, Asia/Kolkata)";

// Reads `text` as one of:
//  - hours as StrToFloat reads them with `decimalSeparator`: "1", "5.5", "-3.5";
//  - [sign]h:mm or [sign]h:mm:ss, h one or two digits, mm and ss two digits
//    below 60: "+05:30" is 5.5 h, "-03:30" is -3.5 h, "5:45" is 5.75 h;
//  - "UTC", "GMT" or "UT" (any case), alone (0) or followed by a sign and
//    either form above: "UTC+1", "GMT-3" (three hours behind Greenwich, as
//    people write it -- not the inverted sign of POSIX TZ strings);
//  - a name: an ASCII letter, then letters, digits and "_+-/":
//    "Europe/Berlin", "America/St_Johns";
//  - incomplete: empty, a lone sign, or [sign]h: with at most one minute digit.
// No range check here (see evaluation::CheckedZoneHours). A text of digits,
// signs and separators that StrToFloat refuses throws its ConversionError;
// any other text throws ConversionError "'<text>' is not a valid time zone:
// <kZoneForms>.".
ZoneText ReadZoneText(std::string_view text, char decimalSeparator);

// The message for a text that names no known zone (same form as above).
std::string UnknownZoneMessage(std::string_view text);

// `seconds` east of Greenwich as the zone box shows it: whole hundredths of
// an hour (multiples of 36 s) in the shortest decimal text with
// `decimalSeparator` ("1", "5.5", "-3.5", "5.75"); any other offset, such as a
// local mean time of the 19th century, as [-]h:mm:ss ("0:53:28"), which
// ReadZoneText reads back to the same seconds.
std::string OffsetText(std::int32_t seconds, char decimalSeparator);

}  // namespace platform
