#pragma once
// A clock the test sets.
#include <QDateTime>
#include <QTimeZone>
#include <optional>
#include <stdexcept>

#include "platform/clock.hpp"
#include "platform/time_zone.hpp"

namespace test_support {

// Shows `moment` until the test changes it; starts at 2024-03-15 10:00:00.250
// in UTC. The zone is set by its IANA id, with no change to the process's TZ.
// The offset of a reading is the zone's at that local time, as QDateTime
// places it, unless the test sets `offsetSeconds` (the second pass through an
// hour that happens twice).
class FakeClock final : public platform::Clock {
 public:
  // The local reading the test sets; its offset is found as said above.
  struct Reading {
    std::int32_t year = 0;
    std::uint16_t month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
  };
  Reading moment{2024, 3, 15, 10, 0, 0, 250};
  std::optional<std::int32_t> offsetSeconds;

  void SetZone(const char* id) {
    auto found = platform::FindZone(id);
    if (!found) throw std::invalid_argument(id);
    zone_ = std::move(found);
    id_ = id;
  }

  evaluation::LocalMoment Now() const override {
    const Reading& m = moment;
    const QDateTime local(QDate(m.year, m.month, m.day),
                          QTime(m.hour, m.minute, m.second, m.msec), QTimeZone(id_));
    evaluation::LocalMoment now;
    now.local = {m.year, m.month, m.day, m.hour, m.minute, m.second};
    now.offset = evaluation::Offset{offsetSeconds ? *offsetSeconds : local.offsetFromUtc()};
    now.instant = evaluation::Instant{now.local.Seconds() - now.offset.seconds};
    now.msec = m.msec;
    return now;
  }
  std::shared_ptr<const evaluation::ZoneRules> Zone() const override { return zone_; }

 private:
  QByteArray id_ = "UTC";
  std::shared_ptr<const evaluation::ZoneRules> zone_ = platform::FindZone("UTC");
};

}  // namespace test_support
