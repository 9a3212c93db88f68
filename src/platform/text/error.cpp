/*
 * Builds the English wording of a message from its id and its arguments. The id selects a template
 * by its position in a table, so the table and the MessageId enumeration have to change together.
 * A single walk over the template copies ordinary characters and replaces each placeholder, either
 * with an argument or with one of two longer lists of accepted input forms kept apart from the
 * templates.
 */
#include "platform/error.hpp"

#include <array>
#include <cstddef>

namespace platform {
namespace {

// The forms a zone and a longitude may take, as the messages list them.
constexpr const char* kZoneFormsText =
    "use hours (1, 5.5, -3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT "
    "with an offset (UTC, UTC+1, GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, "
    "EST, CET)";

// Completes a sentence already begun by a template, which also adds the final period; hence the
// lower-case start and the missing period here.
constexpr const char* kLongitudeFormsText =
    "use degrees east of Greenwich from -180 to 180, negative to the west, as a decimal "
    "(13.4, -71.06), as d:mm or d:mm:ss (13:24, -71:03:36), or with E or W after it "
    "(71.06W, 71:03:36W, 13:24E)";

// The English texts in MessageId's order; "%z" and "%l" stand for the zone
// and the longitude forms.
constexpr std::array kEnglish{
    "%1 is not a valid integer value",
    "%1 is not a valid floating point value",
    "%1 is not a valid time zone: the offset from UT must lie between -24 and 24 hours.",
    "%1 is not a valid time zone: %z.",
    "%1 is not a known time zone: %z.",
    "%1 is not a valid longitude: %l.",
    "%1 is not a Julian Day: use a number such as %2.",
    "%1 is not a Modified Julian Day: use a number such as %2.",
    "%1 lies outside the years -32768 to 32767 that a date can hold.",
    "The Julian Day is not a number.",
    "The Modified Julian Day is not a number.",
    "The Julian Day lies outside the years -32768 to 32767 that a date can hold.",
    "The Modified Julian Day lies outside the years -32768 to 32767 that a date can hold.",
    "The local date lies outside the years -32768 to 32767 that a date can hold.",
    "%1 is not the value in use (%2).",
    "Invalid argument to date encode",
    "Invalid argument to time encode",
    "Invalid argument to date decode",
    "Cannot create file %1: %2",
    "Stream write error: %1",
    "Unable to insert a line",
    "The date must be higher then  30/12/1899",
    "The system's time zone gives no offset for the instant %1 s from 1970.",
    "%1 on %2 does not exist in %3 (the clocks moved from %4 to %5): read with the offset "
    "before the change, %6.",
    "%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): read as the first time, "
    "%6; the second is %7.",
    "%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): the clock is at the "
    "second time, %6.",
    "the days 1582-10-05 to 1582-10-14 never existed, as the Gregorian calendar reform "
    "followed Julian 4 October 1582 with Gregorian 15 October",
    "Unknown error",
    "%1",
};
// This catches an added or removed entry, but not two entries swapped: their order must be checked
// by hand. It also relies on kWorded being the last id.
static_assert(kEnglish.size() == static_cast<std::size_t>(MessageId::kWorded) + 1,
              "one English text for each message");

}  // namespace

// Placeholders are a percent sign and one character, so at most nine arguments can be addressed.
// With the arguments "a.txt" and "denied", "Cannot create file %1: %2" becomes "Cannot create file
// a.txt: denied".
std::string EnglishText(const Message& message) {
  const std::string_view text = kEnglish[static_cast<std::size_t>(message.id)];
  // One pass, so that an argument holding "%2" stays as it is.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The null character marks the end of the template, so a percent sign standing last is copied
    // as it is.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] != '%' || next == '\0') {
      out += text[i];
      continue;
    }
    ++i;
    if (next == 'z') {
      out += kZoneFormsText;
    } else if (next == 'l') {
      out += kLongitudeFormsText;
    } else {
      // "%1" gives index 0. A character below "1" wraps round to a huge unsigned index, so the
      // test below drops it just as it drops a number with no argument, leaving nothing in its
      // place.
      const auto arg = static_cast<std::size_t>(next - '1');
      if (arg < message.args.size()) out += message.args[arg];
    }
  }
  return out;
}

}  // namespace platform
