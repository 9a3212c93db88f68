// The Sun's time at a longitude: the forms a longitude is written in; the
// solar noon against an independent long double computation to the second,
// against the NOAA Solar Calculator's algorithm within its accuracy, and on
// dates whose clocks lie far from their meridians or skip a day; the sundial
// time worked by hand from the equation of time.
#include "evaluation/solar_time.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "solar_reference.hpp"
#include "sunday_rules.hpp"

namespace {

using evaluation::ClockTime;
using evaluation::Instant;
using evaluation::Offset;
using solar_reference::real;

TEST(ParseLongitude, ReadsTheFormsPeopleWrite) {
  const struct {
    const char* text;
    char separator;
    double degrees;
  } cases[] = {
      {"13.4", '.', 13.4},
      {"-71.06", '.', -71.06},
      {"+13.4", '.', 13.4},
      {" 13.4 ", '.', 13.4},
      {"0,5", ',', 0.5},
      {"0.5", ',', 0.5},  // these numbers hold no grouping: "." is a point
      {"71.06W", '.', -71.06},
      {"71.06 W", '.', -71.06},
      {"71.06w", '.', -71.06},
      {"13.4E", '.', 13.4},
      {"13:24", '.', 13.4},
      {"013:24", '.', 13.4},
      {"-13:24", '.', -13.4},
      {"13:24E", '.', 13.4},
      {"71:03:36W", '.', -71.06},
      {"-71:03:36", '.', -71.06},
      {"0:00:36", '.', 0.01},
      {"180", '.', 180.0},
      {"-180", '.', -180.0},
      {"180W", '.', -180.0},
      {"180:00:00E", '.', 180.0},
      {"-0", '.', 0.0},
      {"0W", '.', 0.0},
  };
  for (const auto& c : cases) {
    const platform::Result<double> read = evaluation::ParseLongitude(c.text, c.separator);
    ASSERT_TRUE(read) << c.text << ": " << read.error().Text();
    EXPECT_EQ(*read, c.degrees) << c.text;
    EXPECT_FALSE(std::signbit(*read) && *read == 0.0) << c.text << " gave -0";
  }
}

TEST(ParseLongitude, RefusesAnythingElse) {
  const std::string forms =
      " is not a valid longitude: use degrees east of Greenwich from -180 to 180, negative to "
      "the west, as a decimal (13.4, -71.06), as d:mm or d:mm:ss (13:24, -71:03:36), or with E "
      "or W after it (71.06W, 71:03:36W, 13:24E).";
  const struct {
    const char* text;
    char separator;
  } cases[] = {
      {"181", '.'},        {"180.0001", '.'},  {"-180:00:01", '.'}, {"abc", '.'},
      {"13:60", '.'},      {"13:5", '.'},      {"13:05:6", '.'},    {"13:05:60", '.'},
      {"13:24:00:00", '.'}, {"1234:00", '.'},  {"-71W", '.'},       {"+13E", '.'},
      {"-13:24W", '.'},    {"", '.'},          {"W", '.'},          {"-", '.'},
      {"13..4", '.'},      {"13.4.1", '.'},    {"1e2", '.'},        {"13,4", '.'},
      {"nan", '.'},        {"inf", '.'},       {"13.4N", '.'},      {"13 4", '.'},
      {"13:24WW", '.'},    {"- 13", '.'},      {":30", '.'},        {"13:", '.'},
  };
  for (const auto& c : cases) {
    const platform::Result<double> read = evaluation::ParseLongitude(c.text, c.separator);
    ASSERT_FALSE(read) << c.text << " gave " << *read;
    EXPECT_EQ(read.error().Text(), "'" + std::string(c.text) + "'" + forms);
  }
}

evaluation::OffsetAtInstant Fixed(std::int32_t seconds) {
  return [seconds](Instant) { return Offset{seconds}; };
}

evaluation::OffsetAtInstant RulesOf(const evaluation::ZoneRules& rules) {
  return [&rules](Instant at) -> platform::Result<Offset> {
    const platform::Result<std::int32_t> offset = rules.OffsetAt(at.unixSeconds);
    if (!offset) return offset.error();
    return Offset{*offset};
  };
}

// The transit SolarNoonOn gives, for zones that give every instant an offset.
std::optional<evaluation::SolarNoon> NoonOn(std::int32_t year, std::int32_t month,
                                            std::int32_t day, double longitude,
                                            const evaluation::OffsetAtInstant& offsetAt) {
  return evaluation::SolarNoonOn(year, month, day, longitude, offsetAt).value();
}

std::string Show(ClockTime t) { return evaluation::ClockText(t); }

// Whole seconds of a clock's day, and back.
ClockTime ClockOfSeconds(std::int64_t s) {
  s = ((s % 86400) + 86400) % 86400;
  return {static_cast<std::int32_t>(s / 3600), static_cast<std::int32_t>(s / 60 % 60),
          static_cast<std::int32_t>(s % 60)};
}

// Greenwich's solar noon is 12:00 - E at the transit. From the design's
// equation of time at 12:00 UT, E moves by thousandths of a second to the
// transit on these two days near its extremes: 2000-02-10, E = -14.224746 min
// = -853.485 s (-853.497 s at the transit), so 12:14:13.497; 2000-11-03,
// E = +16.432473 min = 985.948 s, so 11:43:34.05. Boston (71:03:36W, 4 h 44
// min 14.4 s behind Greenwich), at UT-5 on the second day: its transit comes
// 4.7 h later, where E has fallen to 16.430893 min (985.854 s, from the long
// double pipeline), so 16:27:48.546 UT, 11:27:49 on the clock.
TEST(SolarNoon, HandWorkedAtTheExtremes) {
  const struct {
    std::int32_t year, month, day;
    double longitude;
    std::int32_t offset;
    ClockTime expected;
  } cases[] = {
      {2000, 2, 10, 0.0, 0, {12, 14, 13}},
      {2000, 11, 3, 0.0, 0, {11, 43, 34}},
      {2000, 11, 3, -71.06, -18000, {11, 27, 49}},
      {2000, 11, 3, 0.0, 3600, {12, 43, 34}},
  };
  for (const auto& c : cases) {
    const auto noon = NoonOn(c.year, c.month, c.day, c.longitude, Fixed(c.offset));
    ASSERT_TRUE(noon);
    EXPECT_EQ(noon->clock, c.expected) << Show(noon->clock);
    EXPECT_EQ(noon->offset.seconds, c.offset);
  }
}

// Exact to the second against the long double pipeline, at places all round
// the globe, on days through the year and across four centuries, in the zone
// of the place and in one far from it. A transit that lies within 2 ms of a
// half second could round either way by either computation and is left out.
TEST(SolarNoon, ToTheSecondAgainstAnIndependentComputation) {
  const double longitudes[] = {0.0, 13.4, -71.06, 151.2093, -122.4194, 85.324, 179.99, -179.99};
  const int dates[][3] = {{1900, 1, 1},  {1955, 3, 21}, {2000, 2, 11}, {2024, 5, 14},
                          {2026, 7, 26}, {2026, 11, 3}, {2050, 9, 1},  {2100, 12, 31}};
  int compared = 0;
  for (const double longitude : longitudes) {
    for (const auto& d : dates) {
      // The place's own mean offset in whole quarter hours, and UT+05:45.
      const std::int32_t own = static_cast<std::int32_t>(std::lround(longitude / 3.75)) * 900;
      for (const std::int32_t offset : {own, 20700}) {
        const auto noon = NoonOn(d[0], d[1], d[2], longitude, Fixed(offset));
        const std::int64_t day = solar_reference::UnixDay(d[0], d[1], d[2]);
        // The transit on the date's clock: its own mean solar day, or one
        // either side of it when the clock lies far from the meridian.
        std::optional<real> transit;
        for (const int shift : {0, -1, 1}) {
          const real ut = solar_reference::ReferenceTransit(day + shift, longitude);
          const real local = ut + offset;
          if (std::floor((local + 0.5L) / 86400.0L) == static_cast<real>(day)) {
            transit = ut;
            break;
          }
        }
        ASSERT_TRUE(transit) << longitude;
        const real expected = *transit;
        ASSERT_TRUE(noon) << longitude << " " << d[0];
        EXPECT_NEAR(static_cast<double>(noon->utSeconds - expected), 0.0, 0.01)
            << longitude << " " << d[0] << "-" << d[1] << "-" << d[2];
        const real clock = solar_reference::ClockSeconds(expected, offset);
        if (std::fabs(clock - std::floor(clock) - 0.5L) < 0.002L) continue;
        ++compared;
        EXPECT_EQ(noon->clock, ClockOfSeconds(static_cast<std::int64_t>(std::floor(clock + 0.5L))))
            << longitude << " " << d[0] << "-" << d[1] << "-" << d[2] << " offset " << offset;
      }
    }
  }
  EXPECT_GT(compared, 100);  // the exclusion above leaves the comparison its cases
}

// NOAA's Solar Calculator computes the equation of time from the Sun's mean
// elements (Smart's series, Meeus eq. 28.3), which leaves out the planetary
// terms of the Earth's orbit: it is good to a few seconds of time. Every day
// of 2026 at Greenwich, at Boston and at Berlin in their summer-time zones
// agrees with it within 4 s (the largest difference, 3.6 s, falls in
// February, at the equation's deepest minimum). No published table to the
// second is used: the values solar calculators print are this algorithm's,
// rounded to the minute or the second.
TEST(SolarNoon, WithinTheNoaaAlgorithmsAccuracyThroughAYear) {
  const struct {
    double longitude;
    const evaluation::ZoneRules* rules;
  } places[] = {{0.0, nullptr}, {-71.06, &test_zones::kNewYork}, {13.4, &test_zones::kBerlin}};
  for (const auto& place : places) {
    const std::int64_t first = solar_reference::UnixDay(2026, 1, 1);
    for (std::int64_t day = first; day < first + 365; ++day) {
      const auto ymd = std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}};
      const auto noon = NoonOn(
          static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
          static_cast<unsigned>(ymd.day()), place.longitude,
          place.rules ? RulesOf(*place.rules) : Fixed(0));
      ASSERT_TRUE(noon);
      const real noaa = solar_reference::NoaaTransit(day, place.longitude);
      const std::int32_t offset =
          place.rules ? place.rules->OffsetAt(static_cast<std::int64_t>(noaa)).value() : 0;
      EXPECT_EQ(noon->offset.seconds, offset);
      const real clock = solar_reference::ClockSeconds(noaa, offset);
      const std::int64_t ours = noon->clock.hour * 3600 + noon->clock.minute * 60 + noon->clock.second;
      EXPECT_NEAR(static_cast<double>(ours - clock), 0.0, 4.0)
          << place.longitude << " day " << day - first << " " << Show(noon->clock);
    }
  }
}

// An offset the zone cannot give is the transit's error, never a clock time.
TEST(SolarNoon, TheZonesErrorWhenItGivesNoOffset) {
  const platform::Result<std::optional<evaluation::SolarNoon>> noon =
      evaluation::SolarNoonOn(2026, 6, 15, 13.4, [](Instant at) -> platform::Result<Offset> {
        return platform::Error(platform::MessageId::kNoSystemOffset,
                               {std::to_string(at.unixSeconds)});
      });
  ASSERT_FALSE(noon);
  EXPECT_EQ(noon.error().Id(), platform::MessageId::kNoSystemOffset);
}

// Summer time: Berlin's solar noon steps by an hour between the Saturday and
// the Sunday of the change, less the half minute the equation of time moves.
TEST(SolarNoon, ReadWithTheOffsetInForceAtTheTransit) {
  const auto saturday = NoonOn(2026, 3, 28, 13.4, RulesOf(test_zones::kBerlin));
  const auto sunday = NoonOn(2026, 3, 29, 13.4, RulesOf(test_zones::kBerlin));
  ASSERT_TRUE(saturday && sunday);
  EXPECT_EQ(saturday->offset.seconds, 3600);
  EXPECT_EQ(sunday->offset.seconds, 7200);
  const std::int64_t day = solar_reference::UnixDay(2026, 3, 28);
  const real sat = solar_reference::ReferenceTransit(day, 13.4L);
  const real sun = solar_reference::ReferenceTransit(day + 1, 13.4L);
  EXPECT_EQ(saturday->clock, ClockOfSeconds(std::llround(solar_reference::ClockSeconds(sat, 3600))));
  EXPECT_EQ(sunday->clock, ClockOfSeconds(std::llround(solar_reference::ClockSeconds(sun, 7200))));
  EXPECT_EQ(saturday->clock.hour, 12);
  EXPECT_EQ(sunday->clock.hour, 13);
}

// A zone that moves a whole day: Samoa went from UT-10 to UT+14 at the end of
// 2011-12-29 local, so its clocks never showed 2011-12-30, and no transit falls
// on that date. Since then Apia (171:45:57W) keeps a clock 25 hours and a half
// ahead of its meridian: the transit on a date's clock is that of the mean
// solar day before it.
class SamoaRules final : public evaluation::ZoneRules {
 public:
  // 2011-12-30 00:00 local at UT-10 is 2011-12-30 10:00 UT.
  static constexpr std::int64_t kChange = 1325239200;
  platform::Result<evaluation::OffsetSpan> SpanAt(std::int64_t t) const override {
    return t < kChange ? evaluation::OffsetSpan{-36000, std::nullopt, kChange}
                       : evaluation::OffsetSpan{50400, kChange, std::nullopt};
  }
  const char* Name() const override { return "Test/Apia"; }
};

TEST(SolarNoon, ClocksFarFromTheirMeridian) {
  const SamoaRules apia;
  const double longitude = -(171.0 + 45.0 / 60 + 57.0 / 3600);
  EXPECT_FALSE(NoonOn(2011, 12, 30, longitude, RulesOf(apia)));
  const struct {
    std::int32_t year, month, day;
    std::int32_t offset;
    int shift;  // the mean solar day of the transit, from the date
  } cases[] = {
      {2011, 12, 29, -36000, 0},
      {2011, 12, 31, 50400, -1},
      {2026, 6, 15, 50400, -1},
  };
  for (const auto& c : cases) {
    const auto noon = NoonOn(c.year, c.month, c.day, longitude, RulesOf(apia));
    ASSERT_TRUE(noon) << c.day;
    EXPECT_EQ(noon->offset.seconds, c.offset);
    const real ut = solar_reference::ReferenceTransit(
        solar_reference::UnixDay(c.year, c.month, c.day) + c.shift, longitude);
    EXPECT_EQ(noon->clock,
              ClockOfSeconds(std::llround(solar_reference::ClockSeconds(ut, c.offset))))
        << c.day << " " << Show(noon->clock);
  }
}

// The design's equation of time at JD 2451545.0, 2000-01-01 12:00:00 UT
// (unix 946728000): -3.281229 min = -196.874 s. A sundial reads
// 12:00 + L/15 h - 196.874 s, modulo a day, to the nearest second.
TEST(SundialTime, HandWorked) {
  constexpr std::int64_t noon2000 = 946728000;
  const struct {
    std::int64_t ut;
    double equationOfTime;
    double longitude;
    ClockTime expected;
  } cases[] = {
      {noon2000, -3.281229, 0.0, {11, 56, 43}},        // 11:56:43.126
      {noon2000, -3.281229, 13.4, {12, 50, 19}},       // + 53:36
      {noon2000, -3.281229, -71.06, {7, 12, 29}},      // - 4:44:14.4: 07:12:28.726
      {noon2000, -3.281229, -180.0, {23, 56, 43}},     // the day before
      {noon2000, -3.281229, 180.0, {23, 56, 43}},
      {noon2000, 0.125, 0.0, {12, 0, 8}},              // 7.5 s: a half goes up
      {noon2000, -0.125, 0.0, {11, 59, 53}},           // 11:59:52.5
      {noon2000 + 43199, 0.01, 0.0, {0, 0, 0}},        // 23:59:59.6 rounds into the next day
      {noon2000 + 43199, 0.02, 0.0, {0, 0, 0}},        // 00:00:00.2
      {noon2000 - 43200, 16.0, -90.0, {18, 16, 0}},    // 00:00 - 6 h + 16 min
  };
  for (const auto& c : cases) {
    EXPECT_EQ(evaluation::SundialTime(Instant{c.ut}, c.equationOfTime, c.longitude), c.expected)
        << c.longitude << " " << c.equationOfTime << " gave "
        << Show(evaluation::SundialTime(Instant{c.ut}, c.equationOfTime, c.longitude));
  }
}

}  // namespace
