#include "platform/clock.hpp"

#include <QDateTime>

namespace platform {

LocalMoment SystemClock::Now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  const auto field = [](int value) { return static_cast<std::uint16_t>(value); };
  return LocalMoment{field(date.year()),   field(date.month()),  field(date.day()),
                     field(time.hour()),   field(time.minute()), field(time.second()),
                     field(time.msec()),   now.offsetFromUtc()};
}

}  // namespace platform
