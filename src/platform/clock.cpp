/*
 * Takes the local date and time from Qt and narrows the parts to 16-bit fields.
 */
#include "platform/clock.hpp"

#include <QDateTime>

namespace platform {

LocalMoment SystemClock::Now() const {
  // Read once: separate readings for date and time could straddle midnight and pair the old day
  // with 00:00.
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return LocalMoment{static_cast<std::uint16_t>(date.year()), static_cast<std::uint16_t>(date.month()),
                     static_cast<std::uint16_t>(date.day()),  static_cast<std::uint16_t>(time.hour()),
                     static_cast<std::uint16_t>(time.minute()), static_cast<std::uint16_t>(time.second()),
                     static_cast<std::uint16_t>(time.msec()), now.offsetFromUtc()};
}

}  // namespace platform
