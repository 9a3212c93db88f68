#pragma once
// Time and zones, in one place: offsets, instants, local date-times, the zone
// a person names (a fixed offset, a zone of the time-zone database, or the
// system's), read from text once with one set of messages, and the one rule
// that turns a local time into an instant. No Qt: the rules of named zones
// and of the system's zone come from the platform layer through ZoneRules.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error.hpp"

namespace evaluation {

// An offset of local time from UT, in whole seconds east of Greenwich:
// local = UT + offset (19800 in Kolkata; 3600 or 7200 in Berlin; -10800 for
// the POSIX TZ string "UTC+3").
struct Offset {
  std::int32_t seconds = 0;
  // Hours east of Greenwich, for the core's arithmetic only.
  constexpr double Hours() const { return seconds / 3600.0; }
  friend constexpr bool operator==(Offset, Offset) = default;
};

// An instant: seconds since 1970-01-01 00:00 UT, without leap seconds (Unix time).
struct Instant {
  std::int64_t unixSeconds = 0;
  friend constexpr bool operator==(Instant, Instant) = default;
};

// A local civil date and time of day, the date read in the calendar the core
// reads it in (Julian up to 1582-10-04, Gregorian after it).
struct LocalTime {
  std::int32_t year = 2000;  // astronomical numbering: 0 is 1 BC
  std::int32_t month = 1, day = 1, hour = 0, minute = 0, second = 0;
  // Seconds since 1970-01-01 00:00 counted as if the local clock were UT.
  std::int64_t Seconds() const;
  friend constexpr bool operator==(const LocalTime&, const LocalTime&) = default;
};

// An instant as a local date and time of day in a zone: a day number read
// back, or a clock's reading with the offset it was read at (which tells the
// two passes of a repeated hour apart).
struct LocalMoment {
  LocalTime local;  // Julian calendar before 1582-10-15, Gregorian from then on
  Offset offset;    // the offset in force at `instant`: local = UT + offset
  Instant instant;  // whole seconds
  // The milliseconds past `instant`'s second a clock read (0..999); 0 for a
  // day number, which is read to the whole second. No computation uses them.
  std::uint16_t msec = 0;
};

// ---------------------------------------------------------------------------
// A zone's rules

// An offset and the instants between which it holds, [from, until), in Unix
// seconds; a bound that is not there means the offset holds for ever on
// that side.
struct OffsetSpan {
  std::int32_t offset = 0;
  std::optional<std::int64_t> from, until;
  // Whether the offset holds at `utSeconds`.
  constexpr bool Contains(std::int64_t utSeconds) const {
    return (!from || utSeconds >= *from) && (!until || utSeconds < *until);
  }
};

// The offset of a zone at each instant.
class ZoneRules {
 public:
  virtual ~ZoneRules() = default;
  // The offset in force at `utSeconds` (Unix time), in seconds east of
  // Greenwich, with a span it holds in that contains the instant; else the
  // Error saying why the zone has none (the system's zone read through the
  // C library: kNoSystemOffset).
  virtual platform::Result<OffsetSpan> SpanAt(std::int64_t utSeconds) const = 0;
  // The offset alone (a zone may give it at less cost than its span), or the
  // Error of SpanAt.
  virtual platform::Result<std::int32_t> OffsetAt(std::int64_t utSeconds) const {
    const platform::Result<OffsetSpan> span = SpanAt(utSeconds);
    if (!span) return span.error();
    return span->offset;
  }
  // The zone's name for messages: "Europe/Berlin".
  virtual const char* Name() const = 0;
};

// The rules of one offset for ever.
class FixedRules final : public ZoneRules {
 public:
  explicit FixedRules(Offset offset) : offset_(offset) {}
  platform::Result<OffsetSpan> SpanAt(std::int64_t) const override;  // never an Error
  const char* Name() const override { return "a fixed offset"; }

 private:
  Offset offset_;
};

// ---------------------------------------------------------------------------
// Zones as people write them

// The zone a person names.
struct ZoneSpec {
  enum class Kind {
    kSystem,  // the system's zone with its rules (no zone given)
    kFixed,   // one offset for every moment: `offset`
    kNamed,   // a zone of the time-zone database, with its rules: `name`
  };
  Kind kind = Kind::kSystem;
  Offset offset;
  std::string name;
};

// A zone offset lies within a day either way; anything beyond is a typing or
// pasting slip, not a place on Earth.
inline constexpr std::int32_t kLargestOffsetSeconds = 24 * 3600;

// The names of the time-zone database that are abbreviations rather than
// Area/Location names, and are taken as zones with the database's rules.
// Other abbreviations (PST, IST, BST) are ambiguous or unknown to it.
inline constexpr std::string_view kAbbreviatedZones[] = {
    "CET", "EET", "MET", "WET", "EST", "MST", "HST", "EST5EDT", "CST6CDT", "MST7MDT", "PST8PDT"};

// What a text typed into a zone box reads as so far: a zone, or nothing yet
// for a text on its way to one ("5:" on its way to "5:30").
struct ZoneReading {
  std::optional<ZoneSpec> zone;  // nothing: the text is incomplete
};

// Reads `text` as one of:
//  - hours, with `decimalSeparator` or "." as the decimal point: "1", "5.5", "-3.5";
//  - [sign]h:mm or [sign]h:mm:ss, h one or two digits, mm and ss two digits
//    below 60: "+05:30" is 5.5 h, "-03:30" is -3.5 h, "5:45" is 5.75 h;
//  - "UTC", "GMT" or "UT" (any case), alone (0) or followed by a sign and
//    either form above: "UTC+1", "GMT-3" (three hours behind Greenwich, as
//    people write it -- not the inverted sign of POSIX TZ strings); "Z" is UTC;
//  - a name: an ASCII letter, then letters, digits and "_+-/":
//    "Europe/Berlin", "America/St_Johns", "CET" (whether the database has
//    it is the caller's question: the error kUnknownZone).
// Returns a reading without a zone for a text on its way to one: empty, a
// lone sign, "UTC+", or [sign]h: with at most one minute digit ("5:",
// "+05:3"). Returns the platform::Error kNotAZone (kZoneBeyondADay) for any other
// text and for an offset beyond a day either way. Throws
// nothing.
platform::Result<ZoneReading> ParseZone(std::string_view text, char decimalSeparator);

// As ParseZone, for a text that must be complete: a text on its way to a
// zone is the error kNotAZone too.
platform::Result<ZoneSpec> ParseCompleteZone(std::string_view text, char decimalSeparator);

// `offset` as the zone box shows it: whole hundredths of an hour (multiples
// of 36 s) in the shortest decimal text with `decimalSeparator` ("1", "5.5",
// "-3.5", "5.75"); any other offset, such as a local mean time of the 19th
// century, as [-]h:mm:ss ("0:53:28"), which ParseZone reads back.
std::string OffsetText(Offset offset, char decimalSeparator);

// "UT+05:30", "UT-03:30", "UT+00:53:28": an offset as a note shows it.
std::string UtOffsetText(Offset offset);

// ---------------------------------------------------------------------------
// A zone with its rules

// The rules of a named zone, or null when the database has no such zone.
using ZoneFinder = std::function<std::shared_ptr<const ZoneRules>(std::string_view name)>;

// A zone ready to resolve local times.
struct Zone {
  ZoneSpec zoneSpec;
  std::shared_ptr<const ZoneRules> rules;  // never null
};

// `zoneSpec` with its rules: the fixed offset's, `find(zoneSpec.name)`'s, or
// `system`; the platform::Error kUnknownZone for a name the
// database does not have.
platform::Result<Zone> ZoneOf(const ZoneSpec& zoneSpec, std::string_view text,
                              const ZoneFinder& find, std::shared_ptr<const ZoneRules> system);

// ---------------------------------------------------------------------------
// Local time to instant

// How a local time lies in its zone.
enum class LocalKind {
  kOnce,     // the local time happens once
  kSkipped,  // the clocks jumped over it (02:30 on the spring day in Berlin)
  kTwice,    // the clocks passed it twice (02:30 on the autumn day in Berlin)
};

struct Resolution {
  Instant instant;  // the local time minus `offset`
  Offset offset;    // the offset used
  LocalKind kind = LocalKind::kOnce;
  Offset other;  // kSkipped, kTwice: the offset not used
  // kTwice read as its second pass (a clock's reading says which pass it is);
  // `offset` is then the offset after the change.
  bool secondPass = false;
  // What the user is told of a skipped or repeated local time, none for one
  // that happens once: in English, "02:30:00 on 2026-03-29 does not exist in
  // Europe/Berlin (the clocks moved from UT+01:00 to UT+02:00): read with the
  // offset before the change, UT+01:00."
  std::optional<platform::Message> note;
};

// The instant of `local` under `rules`. A local time in a change of the
// offset is read with the offset in force just before the change: a skipped
// time as the instant the clock would have shown had it not moved (02:30 in
// Berlin on 2026-03-29 is 01:30 UT, 03:30 summer time), a repeated time as
// its first pass (02:30 on 2026-10-25 is 00:30 UT, not 01:30). When a clock
// gave `local` with `clockOffset`, that offset is used, and a repeated time
// is its second pass when the clock was there. Changes less than two days
// apart are not told apart. The Error of `rules` when they give no offset.
platform::Result<Resolution> Resolve(const ZoneRules& rules, const LocalTime& local,
                                     std::optional<Offset> clockOffset = std::nullopt);

// The offset Resolve gives `local` under `rules`, without its note: for
// the many local times of a table, where the note is not wanted.
platform::Result<Offset> ResolvedOffset(const ZoneRules& rules, const LocalTime& local);

// A copy of `rules`' offsets for the local times in [first, last] (local
// seconds, see LocalTime::Seconds) and for the instants within three days of
// them, made here, on the caller's thread. The copy reads nothing but itself,
// so several threads may read it at once; instants outside the span take the
// offset at its nearer end. The Error of `rules` when they give no offset
// for an instant of the span; the copy itself never gives one.
platform::Result<std::shared_ptr<const ZoneRules>> SnapshotRules(const ZoneRules& rules,
                                                                 std::int64_t first,
                                                                 std::int64_t last);

}  // namespace evaluation
