#include "platform/time_zone.hpp"

#include <QByteArray>
#include <QDateTime>
#include <limits>

namespace platform {

TimeZoneRules::TimeZoneRules(QTimeZone zone)
    : zone_(std::move(zone)), name_(zone_.id().toStdString()) {}

std::optional<TimeZoneRules> TimeZoneRules::Find(std::string_view id) {
  const QByteArray bytes(id.data(), static_cast<qsizetype>(id.size()));
  // The list of available ids leaves out zones the database has, such as
  // Etc/GMT-3; validity alone lets any word through, read as a POSIX TZ
  // string ("Berlin" as a zone named "Ber" at UT). An id of the list, or a
  // valid area/location id, is a zone of the database.
  if (id.empty()) return std::nullopt;
  if (!QTimeZone::isTimeZoneIdAvailable(bytes) && id.find('/') == std::string_view::npos) {
    return std::nullopt;
  }
  QTimeZone zone(bytes);
  if (!zone.isValid()) return std::nullopt;
  return TimeZoneRules(std::move(zone));
}

TimeZoneRules TimeZoneRules::System() {
  TimeZoneRules rules(QTimeZone::systemTimeZone());
  // Qt names the zone of a TZ it could not identify by its offset only.
  if (rules.name_.empty()) rules.name_ = "the system's zone";
  return rules;
}

OffsetSpan TimeZoneRules::SpanAt(std::int64_t utSeconds) const {
  if (utSeconds >= last_.from && utSeconds < last_.until) return last_;
  const QDateTime at = QDateTime::fromSecsSinceEpoch(utSeconds, Qt::UTC);
  OffsetSpan span;
  span.offset = zone_.offsetFromUtc(at);
  // The span between the transitions around the instant; without either, the
  // offset holds on that side for ever.
  const QTimeZone::OffsetData before = zone_.previousTransition(at.addSecs(1));
  const QTimeZone::OffsetData after = zone_.nextTransition(at);
  span.from = before.atUtc.isValid() ? before.atUtc.toSecsSinceEpoch()
                                     : std::numeric_limits<std::int64_t>::min();
  span.until = after.atUtc.isValid() ? after.atUtc.toSecsSinceEpoch()
                                     : std::numeric_limits<std::int64_t>::max();
  if (!(utSeconds >= span.from && utSeconds < span.until)) {
    // Transitions Qt cannot place around the instant: the offset is asked
    // again a day later (no zone changes its offset twice in a day).
    span.from = utSeconds;
    span.until = utSeconds + 86400;
  }
  last_ = span;
  return span;
}

}  // namespace platform
