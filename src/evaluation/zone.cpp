#include "evaluation/zone.hpp"

#include <cmath>

#include "astro/calendar.hpp"
#include "platform/conversions.hpp"

namespace evaluation {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr double kUnixEpochJD = 2440587.5;  // 1970-01-01 00:00 UT

}  // namespace

std::int64_t LocalSeconds(const Moment& m) {
  // The day's number exactly (a midnight's JD is a whole number and a half),
  // then the time of day in whole seconds, so that nothing is rounded twice.
  const double midnight = astro::DateTimeToJD(m.year, m.month, m.day, 0, 0, 0, 0.0);
  const auto days = static_cast<std::int64_t>(std::llround(midnight - kUnixEpochJD));
  return days * kDay + static_cast<std::int64_t>(m.hour) * 3600 + m.minute * 60 + m.second;
}

ZoneReading ReadLocalTime(const platform::ZoneRules& rules, std::int64_t localSeconds) {
  // The offsets a day either side; the local time is an instant of the zone
  // under each offset that is in force at the instant it gives.
  const std::int32_t before = rules.OffsetAt(localSeconds - kDay);
  const std::int32_t after = rules.OffsetAt(localSeconds + kDay);
  const bool underBefore = rules.OffsetAt(localSeconds - before) == before;
  if (before == after) return {before, LocalTime::kOnce, before};
  const bool underAfter = rules.OffsetAt(localSeconds - after) == after;
  if (underBefore && underAfter) return {before, LocalTime::kTwice, after};
  if (underBefore) return {before, LocalTime::kOnce, before};
  if (underAfter) return {after, LocalTime::kOnce, after};
  return {before, LocalTime::kSkipped, after};
}

ZoneReading AtClockOffset(ZoneReading reading, std::int32_t clockOffset) {
  if (reading.kind == LocalTime::kTwice && clockOffset == reading.otherOffsetSeconds &&
      !reading.secondPass) {
    reading.otherOffsetSeconds = reading.offsetSeconds;
    reading.secondPass = true;
  } else if (reading.kind != LocalTime::kTwice) {
    reading.kind = LocalTime::kOnce;  // the clock shows only times that exist
    reading.otherOffsetSeconds = clockOffset;
  }
  reading.offsetSeconds = clockOffset;
  return reading;
}

Moment InZone(Moment moment, const ZoneReading& reading) {
  moment.zone = reading.offsetSeconds / 3600.0;
  return moment;
}

std::string UtOffsetText(std::int32_t seconds) {
  const std::int64_t magnitude = std::llabs(seconds);
  std::string text = std::string("UT") + (seconds < 0 ? "-" : "+") +
                     platform::FormatInt2(magnitude / 3600) + ":" +
                     platform::FormatInt2(magnitude / 60 % 60);
  if (magnitude % 60 != 0) text += ":" + platform::FormatInt2(magnitude % 60);
  return text;
}

std::string LocalTimeNote(const Moment& m, const ZoneReading& reading,
                          const std::string& zoneName) {
  if (reading.kind == LocalTime::kOnce) return {};
  using platform::FormatInt2;
  const std::string when = FormatInt2(m.hour) + ":" + FormatInt2(m.minute) + ":" +
                           FormatInt2(m.second) + " on " + platform::ZeroPadded(m.year, 4) + "-" +
                           FormatInt2(m.month) + "-" + FormatInt2(m.day);
  const std::int32_t from = reading.secondPass ? reading.otherOffsetSeconds : reading.offsetSeconds;
  const std::int32_t to = reading.secondPass ? reading.offsetSeconds : reading.otherOffsetSeconds;
  const std::string change =
      " (the clocks moved from " + UtOffsetText(from) + " to " + UtOffsetText(to) + ")";
  if (reading.secondPass) {
    return when + " happens twice in " + zoneName + change + ": the clock is at the second time, " +
           UtOffsetText(reading.offsetSeconds) + ".";
  }
  if (reading.kind == LocalTime::kSkipped) {
    return when + " does not exist in " + zoneName + change +
           ": read with the offset before the change, " + UtOffsetText(reading.offsetSeconds) +
           ".";
  }
  return when + " happens twice in " + zoneName + change + ": read as the first time, " +
         UtOffsetText(reading.offsetSeconds) + "; the second is " +
         UtOffsetText(reading.otherOffsetSeconds) + ".";
}

}  // namespace evaluation
