#include "evaluation/zone.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "astro/calendar.hpp"
#include "platform/conversions.hpp"

namespace evaluation {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr double kUnixEpochJD = 2440587.5;  // 1970-01-01 00:00 UT

// Consecutive spans of a zone's offsets, copied: read-only once made.
class Snapshot final : public platform::ZoneRules {
 public:
  Snapshot(const platform::ZoneRules& rules, std::int64_t from, std::int64_t until) {
    for (std::int64_t t = from;;) {
      const platform::OffsetSpan span = rules.SpanAt(t);
      spans_.push_back(span);
      if (span.until >= until || span.until <= t) break;
      t = span.until;
    }
  }
  platform::OffsetSpan SpanAt(std::int64_t utSeconds) const override {
    // The last span that starts at or before the instant; the first before all.
    const auto after = std::upper_bound(
        spans_.begin(), spans_.end(), utSeconds,
        [](std::int64_t t, const platform::OffsetSpan& span) { return t < span.from; });
    return after == spans_.begin() ? spans_.front() : *(after - 1);
  }
  std::int32_t OffsetAt(std::int64_t utSeconds) const override {
    return SpanAt(utSeconds).offset;
  }
  const char* Name() const override { return "snapshot"; }

 private:
  std::vector<platform::OffsetSpan> spans_;
};

// Local date values (days since 1899-12-30) to local seconds since 1970.
std::int64_t DateValueSeconds(platform::DateTimeValue value) {
  constexpr double kUnixEpochDateValue = 25569.0;  // 1970-01-01
  return static_cast<std::int64_t>(std::floor((value - kUnixEpochDateValue) * kDay));
}

}  // namespace

ZoneRule SnapshotRule(const platform::ZoneRules& rules, platform::DateTimeValue first,
                      platform::DateTimeValue last) {
  // A local time is read at instants within two days of it (ReadLocalTime
  // looks a day either side, and offsets stay within a day).
  constexpr std::int64_t kMargin = 3 * kDay;
  const auto copy = std::make_shared<const Snapshot>(rules, DateValueSeconds(first) - kMargin,
                                                     DateValueSeconds(last) + kMargin);
  return [copy](const LocalDateTime& l) {
    const Moment local{l.year, l.month, l.day, l.hour, l.minute, l.second, 0.0};
    return ReadLocalTime(*copy, LocalSeconds(local)).offsetSeconds / 3600.0;
  };
}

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
