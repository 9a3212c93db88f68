#pragma once
// A local moment read in a zone's rules: the offset that makes it an instant,
// and what to say when the local time falls in a change of the offset. No Qt:
// the rules come from the platform layer (platform::ZoneRules).
#include <cstdint>
#include <string>

#include "evaluation/moment.hpp"
#include "evaluation/table_rows.hpp"
#include "platform/date_time.hpp"
#include "platform/zone_rules.hpp"

namespace evaluation {

// The local date and time of day of `moment` (its zone is not used) as
// seconds since 1970-01-01 00:00 counted as if the local clock were UT; the
// date is read in the calendar the core reads it in (Julian up to 1582-10-04).
std::int64_t LocalSeconds(const Moment& moment);

enum class LocalTime {
  kOnce,     // the local time happens once
  kSkipped,  // the clocks jumped over it (02:30 on the spring day in Berlin)
  kTwice,    // the clocks passed it twice (02:30 on the autumn day in Berlin)
};

struct ZoneReading {
  std::int32_t offsetSeconds = 0;  // the offset used, east of Greenwich
  LocalTime kind = LocalTime::kOnce;
  std::int32_t otherOffsetSeconds = 0;  // kSkipped, kTwice: the offset not used
  // kTwice read as its second pass (a clock's reading says which pass it is);
  // `offsetSeconds` is then the offset after the change.
  bool secondPass = false;
};

// `reading` for a local time a clock gave with `clockOffset`: a repeated
// time becomes its second pass when the clock was there.
ZoneReading AtClockOffset(ZoneReading reading, std::int32_t clockOffset);

// The offset of the local time `localSeconds` (see LocalSeconds) under
// `rules`. A local time in a change of the offset is read with the offset in
// force just before the change: a skipped time as the instant the clock would
// have shown had it not moved (02:30 in Berlin on 2026-03-29 is 01:30 UT,
// 03:30 summer time), a repeated time as its first pass (02:30 on 2026-10-25
// is 00:30 UT, not 01:30). Changes less than two days apart are not told apart.
ZoneReading ReadLocalTime(const platform::ZoneRules& rules, std::int64_t localSeconds);

// `moment` with its zone set from `reading`, in hours.
Moment InZone(Moment moment, const ZoneReading& reading);

// What the user is told of a skipped or repeated local time (empty for one
// that happens once), for the moment's local time in zone `zoneName`:
// "02:30:00 on 2026-03-29 does not exist in Europe/Berlin (the clocks moved
// from UT+01:00 to UT+02:00): read with the offset before the change, UT+01:00."
std::string LocalTimeNote(const Moment& moment, const ZoneReading& reading,
                          const std::string& zoneName);

// The table's zone rule for a zone with rules: each row's offset by
// ReadLocalTime (a row in a change is read with the offset before it), from a
// copy of `rules`' offsets for the rows whose local date values lie in
// [first, last], made here, on the caller's thread; the rule reads only that
// copy, so several threads may call it at once. Rows outside the span take
// the offset at its nearer end.
ZoneRule SnapshotRule(const platform::ZoneRules& rules, platform::DateTimeValue first,
                      platform::DateTimeValue last);

// "UT+05:30", "UT-03:30", "UT+00:53:28": an offset in seconds as a note shows it.
std::string UtOffsetText(std::int32_t seconds);

}  // namespace evaluation
