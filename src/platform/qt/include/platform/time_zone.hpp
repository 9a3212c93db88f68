#pragma once
// Time zones from the system's time-zone database, through Qt's QTimeZone
// (tzdata on Linux, the registry's zones on Windows).
#include <QTimeZone>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/zone_rules.hpp"

namespace platform {

// The rules of one zone of the database. Not for use from several threads at
// once (it keeps the span of the offset it last gave, so that a table's rows
// in one season cost one look-up).
class TimeZoneRules final : public ZoneRules {
 public:
  // The zone of an IANA id ("Europe/Berlin", "UTC", "Etc/GMT-3"), or nothing
  // when the database has no such zone.
  static std::optional<TimeZoneRules> Find(std::string_view id);
  // The system's zone: the TZ environment variable, else the system's setting.
  static TimeZoneRules System();

  OffsetSpan SpanAt(std::int64_t utSeconds) const override;
  std::int32_t OffsetAt(std::int64_t utSeconds) const override { return SpanAt(utSeconds).offset; }
  const char* Name() const override { return name_.c_str(); }

 private:
  explicit TimeZoneRules(QTimeZone zone);
  QTimeZone zone_;
  std::string name_;
  // The span last given (none at first: an empty span).
  mutable OffsetSpan last_{0, 1, 0};
};

}  // namespace platform
