#include "platform/clock.hpp"

#include <QDateTime>

#include "platform/time_zone.hpp"

namespace platform {

SystemClock::SystemClock() : zone_(SystemZone()) {}

evaluation::LocalMoment SystemClock::Now() const {
  // The clock's instant, and its local reading by the zone's own rules, so
  // that the reading and every later offset agree whatever form TZ takes.
  const std::int64_t ut = QDateTime::currentMSecsSinceEpoch();
  const std::int64_t seconds = ut >= 0 ? ut / 1000 : -((-ut + 999) / 1000);
  // The present always has an offset: the C library fails only for years
  // beyond the range of tm_year.
  const std::int32_t offset = zone_->OffsetAt(seconds).value();
  const QDateTime local =
      QDateTime::fromMSecsSinceEpoch(ut + std::int64_t{offset} * 1000, Qt::UTC);
  const QDate date = local.date();
  const QTime time = local.time();
  evaluation::LocalMoment now;
  now.local = {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
  now.offset = evaluation::Offset{offset};
  now.instant = evaluation::Instant{seconds};
  now.msec = static_cast<std::uint16_t>(ut - seconds * 1000);
  return now;
}

}  // namespace platform
