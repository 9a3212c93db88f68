// Local times read in a zone's rules: once, skipped by a change, passed twice;
// the local seconds of a date in either calendar; the note the user reads.
#include "evaluation/zone.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// One change of the offset, from `before` to `after`, at the instant `at`.
class OneChange final : public platform::ZoneRules {
 public:
  OneChange(std::int64_t at, std::int32_t before, std::int32_t after)
      : at_(at), before_(before), after_(after) {}
  platform::OffsetSpan SpanAt(std::int64_t utSeconds) const override {
    constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    return utSeconds < at_ ? platform::OffsetSpan{before_, kLeast, at_}
                           : platform::OffsetSpan{after_, at_, kMost};
  }
  std::int32_t OffsetAt(std::int64_t utSeconds) const override {
    return SpanAt(utSeconds).offset;
  }
  const char* Name() const override { return "Test/Zone"; }

 private:
  std::int64_t at_;
  std::int32_t before_, after_;
};

using evaluation::LocalTime;

// Spring: UT+1 to UT+2 at UT 10^6 s, so the local clock jumps from
// 10^6 + 3600 to 10^6 + 7200. Autumn: UT+2 to UT+1, the local hour from
// 10^6 + 3600 to 10^6 + 7200 passes twice.
TEST(ReadLocalTime, OnceSkippedOrTwice) {
  constexpr std::int64_t t = 1'000'000;
  const OneChange spring(t, 3600, 7200), autumn(t, 7200, 3600);
  const struct {
    const platform::ZoneRules* rules;
    std::int64_t local;
    std::int32_t offset;
    LocalTime kind;
    std::int32_t other;
  } cases[] = {
      {&spring, t + 3599, 3600, LocalTime::kOnce, 3600},
      {&spring, t + 3600, 3600, LocalTime::kSkipped, 7200},
      {&spring, t + 5400, 3600, LocalTime::kSkipped, 7200},
      {&spring, t + 7199, 3600, LocalTime::kSkipped, 7200},
      {&spring, t + 7200, 7200, LocalTime::kOnce, 7200},
      {&spring, t + 86400 * 3, 7200, LocalTime::kOnce, 7200},
      {&autumn, t + 3599, 7200, LocalTime::kOnce, 7200},
      {&autumn, t + 3600, 7200, LocalTime::kTwice, 3600},
      {&autumn, t + 7199, 7200, LocalTime::kTwice, 3600},
      {&autumn, t + 7200, 3600, LocalTime::kOnce, 3600},
      {&autumn, t - 86400 * 3, 7200, LocalTime::kOnce, 7200},
  };
  for (const auto& c : cases) {
    const evaluation::ZoneReading r = evaluation::ReadLocalTime(*c.rules, c.local);
    EXPECT_EQ(r.offsetSeconds, c.offset) << c.local - t;
    EXPECT_EQ(r.kind, c.kind) << c.local - t;
    EXPECT_EQ(r.otherOffsetSeconds, c.other) << c.local - t;
    EXPECT_FALSE(r.secondPass);
  }
}

// A clock knows which pass of a repeated time it shows.
TEST(ReadLocalTime, AClocksReadingKeepsItsOffset) {
  const OneChange autumn(1'000'000, 7200, 3600);
  const evaluation::ZoneReading twice = evaluation::ReadLocalTime(autumn, 1'000'000 + 5400);
  const evaluation::ZoneReading second = evaluation::AtClockOffset(twice, 3600);
  EXPECT_EQ(second.offsetSeconds, 3600);
  EXPECT_EQ(second.otherOffsetSeconds, 7200);
  EXPECT_TRUE(second.secondPass);
  const evaluation::ZoneReading first = evaluation::AtClockOffset(twice, 7200);
  EXPECT_EQ(first.offsetSeconds, 7200);
  EXPECT_FALSE(first.secondPass);
}

// Hand-worked: 2026-03-29 is day 20541 after 1970-01-01; the calendar reform
// joins 1582-10-04 (Julian) and 1582-10-15 (Gregorian), -141428 and -141427.
TEST(LocalSeconds, CountsTheLocalDateAndTime) {
  const struct {
    evaluation::Moment m;
    std::int64_t seconds;
  } cases[] = {
      {{1970, 1, 1, 0, 0, 0, 5.5}, 0},
      {{2026, 3, 29, 2, 30, 0, 0.0}, 20541LL * 86400 + 9000},
      {{1969, 12, 31, 23, 59, 59, 0.0}, -1},
      {{1582, 10, 4, 0, 0, 0, 0.0}, -141428LL * 86400},
      {{1582, 10, 15, 0, 0, 0, 0.0}, -141427LL * 86400},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(evaluation::LocalSeconds(c.m), c.seconds) << c.m.year;
  }
}

TEST(LocalTimeNote, SaysHowAChangeWasRead) {
  const evaluation::Moment m{2026, 3, 29, 2, 30, 0, 0.0};
  evaluation::ZoneReading r{3600, LocalTime::kSkipped, 7200};
  EXPECT_EQ(evaluation::LocalTimeNote(m, r, "Europe/Berlin"),
            "02:30:00 on 2026-03-29 does not exist in Europe/Berlin (the clocks moved from "
            "UT+01:00 to UT+02:00): read with the offset before the change, UT+01:00.");
  r = {7200, LocalTime::kTwice, 3600};
  EXPECT_EQ(evaluation::LocalTimeNote(m, r, "Z"),
            "02:30:00 on 2026-03-29 happens twice in Z (the clocks moved from UT+02:00 to "
            "UT+01:00): read as the first time, UT+02:00; the second is UT+01:00.");
  r = {3600, LocalTime::kOnce, 3600};
  EXPECT_EQ(evaluation::LocalTimeNote(m, r, "Z"), "");
  EXPECT_EQ(evaluation::UtOffsetText(-12600), "UT-03:30");
  EXPECT_EQ(evaluation::UtOffsetText(3208), "UT+00:53:28");
}

}  // namespace
