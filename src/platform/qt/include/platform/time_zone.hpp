#pragma once
// Time zones from the system: the zones of its time-zone database through
// Qt's QTimeZone (tzdata on Linux, the registry's zones on Windows), and the
// system's own zone as the C library reads the TZ environment variable.
#include <QTimeZone>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "evaluation/time.hpp"

namespace platform {

// The rules of one zone of the database. Not for use from several threads at
// once (it keeps the span of the offset it last gave, so that a table's rows
// in one season cost one look-up).
class TimeZoneRules final : public evaluation::ZoneRules {
 public:
  // The zone of an IANA id ("Europe/Berlin", "UTC", "Etc/GMT-3", "CET"), or
  // nothing when the database has no such zone.
  static std::optional<TimeZoneRules> Find(std::string_view id);
  // The rules of a valid zone Qt made.
  static TimeZoneRules Of(QTimeZone zone);

  // Never an Error: Qt gives every zone of the database an offset.
  platform::Result<evaluation::OffsetSpan> SpanAt(std::int64_t utSeconds) const override;
  const char* Name() const override { return name_.c_str(); }

 private:
  explicit TimeZoneRules(QTimeZone zone);
  QTimeZone zone_;
  std::string name_;
  // The span last given, if any.
  mutable std::optional<evaluation::OffsetSpan> last_;
};

// The rules of a zone of the database by its id, or null (a ZoneFinder).
std::shared_ptr<const evaluation::ZoneRules> FindZone(std::string_view id);

// The system's zone, read once: with TZ unset, the system's setting; with TZ
// naming a zone of the database ("Europe/Berlin", ":Europe/Berlin",
// "/usr/share/zoneinfo/Asia/Kathmandu"), that zone through QTimeZone; any
// other TZ -- a POSIX rule string such as "UTC+3" (three hours behind UT),
// "<-03>3" or "AEST-10AEDT,M10.1.0,M4.1.0/3", a file outside the database --
// through the C library's own localtime_r, the conversion `date` uses. Those
// rules give the Error kNoSystemOffset {the instant in Unix seconds} from
// OffsetAt and SpanAt for an instant localtime_r cannot convert (a year
// beyond the range of tm_year).
std::shared_ptr<const evaluation::ZoneRules> SystemZone();

}  // namespace platform
