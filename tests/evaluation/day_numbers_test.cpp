// A JD or an MJD back to its local moment: every local moment the entry holds
// goes out as the JD and MJD texts the results show and comes back to the
// second, in fixed zones and in zones with summer time; the numbers that are
// refused, and why.
#include "evaluation/day_numbers.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "evaluation/moment.hpp"
#include "evaluation/texts.hpp"
#include "evaluation/time.hpp"
#include "support/locales.hpp"

#include "sunday_rules.hpp"

namespace {

using evaluation::DayNumberKind;
using test_zones::kBerlin;
using test_zones::kNewYork;
using evaluation::LocalTime;
using evaluation::Offset;

const evaluation::FixedRules kUt(Offset{0}), kKathmandu(Offset{20700}), kStJohns(Offset{-12600}),
    kKiritimati(Offset{50400}), kBaker(Offset{-43200}), kAmsterdamMean(Offset{1172}),
    kDayAhead(Offset{86400}), kDayBehind(Offset{-86400});

// What "at" does with a local moment: the offset Resolve gives it, the JD and
// MJD of the moment read at that offset, as the results show them.
struct Printed {
  std::string jd, mjd;
};
Printed AtTexts(const LocalTime& l, const evaluation::ZoneRules& rules,
                const platform::LocaleSettings& locale) {
  const evaluation::Resolution r = evaluation::Resolve(rules, l).value();
  const evaluation::Evaluation e = evaluation::Evaluate(
      {l, r.offset});
  return {evaluation::DayNumberText(e.jd, locale), evaluation::DayNumberText(e.mjd, locale)};
}

std::string Show(const LocalTime& l) {
  return std::to_string(l.year) + "-" + std::to_string(l.month) + "-" + std::to_string(l.day) +
         " " + std::to_string(l.hour) + ":" + std::to_string(l.minute) + ":" +
         std::to_string(l.second);
}

bool Same(const LocalTime& a, const LocalTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second;
}

// Both numbers back to the moment `expected`, with the offset `offset`.
void ExpectBack(const Printed& p, char separator, const evaluation::ZoneRules& rules,
                const LocalTime& expected, std::int32_t offset, const std::string& what) {
  for (const auto& [text, kind] : {std::pair{p.jd, DayNumberKind::kJd},
                                   std::pair{p.mjd, DayNumberKind::kMjd}}) {
    const auto back = evaluation::LocalMomentOfText(text, kind, separator, rules);
    ASSERT_TRUE(back) << what << " " << text << ": " << back.error().Text();
    EXPECT_TRUE(Same(back->local, expected))
        << what << " " << text << " gave " << Show(back->local);
    EXPECT_EQ(back->offset.seconds, offset) << what << " " << text;
  }
}

// A stride through the entry's whole range: every seventh year from -32768,
// each with its own month, day and time of day, in zones either side of
// Greenwich, with an offset of odd seconds, and with summer time.
TEST(DayNumbers, EveryYearOfTheEntryComesBackToTheSecond) {
  const evaluation::ZoneRules* zones[] = {&kUt,      &kKathmandu, &kStJohns, &kKiritimati,
                                          &kBaker,   &kAmsterdamMean, &kBerlin, &kNewYork};
  const platform::LocaleSettings dot = test_support::Dot24();
  int k = 0;
  for (std::int32_t year = -32768; year <= 32767; year += 7, ++k) {
    const LocalTime l{year, k % 12 + 1, k % 28 + 1, (k * 7) % 24, (k * 13) % 60, (k * 29) % 60};
    if (evaluation::IsSkippedByTheReform(l.year, l.month, l.day)) continue;
    const evaluation::ZoneRules& rules = *zones[k % std::size(zones)];
    const evaluation::Resolution r = evaluation::Resolve(rules, l).value();
    if (r.kind == evaluation::LocalKind::kSkipped) continue;  // the gaps have their own test
    ExpectBack(AtTexts(l, rules, dot), '.', rules, l, r.offset.seconds,
               Show(l) + " in " + rules.Name());
  }
}

// The edges of the range and of the calendars, the day numbers' own zeros
// (printed with an exponent just after them), and the hours that summer time
// skips or repeats.
TEST(DayNumbers, EdgesComeBack) {
  const struct {
    LocalTime local;
    const evaluation::ZoneRules* rules;
    LocalTime back;
    std::int32_t offset;
  } cases[] = {
      {{32767, 12, 31, 23, 59, 59}, &kUt, {32767, 12, 31, 23, 59, 59}, 0},
      {{32767, 12, 31, 23, 59, 59}, &kBaker, {32767, 12, 31, 23, 59, 59}, -43200},
      {{32767, 12, 31, 23, 59, 59}, &kDayBehind, {32767, 12, 31, 23, 59, 59}, -86400},
      {{-32768, 1, 1, 0, 0, 0}, &kUt, {-32768, 1, 1, 0, 0, 0}, 0},
      {{-32768, 1, 1, 0, 0, 0}, &kDayAhead, {-32768, 1, 1, 0, 0, 0}, 86400},
      {{-32768, 1, 1, 0, 0, 0}, &kKiritimati, {-32768, 1, 1, 0, 0, 0}, 50400},
      // The last Julian and the first Gregorian day, also across a zone.
      {{1582, 10, 4, 23, 59, 59}, &kUt, {1582, 10, 4, 23, 59, 59}, 0},
      {{1582, 10, 15, 0, 0, 0}, &kUt, {1582, 10, 15, 0, 0, 0}, 0},
      // (today's rules put both in summer time).
      {{1582, 10, 15, 0, 30, 0}, &kBerlin, {1582, 10, 15, 0, 30, 0}, 7200},
      {{1582, 10, 4, 23, 30, 0}, &kNewYork, {1582, 10, 4, 23, 30, 0}, -14400},
      // Year 1, 1 BC (year 0), 2 BC, the Julian leap days of 5 BC and 1500.
      {{1, 1, 1, 0, 0, 0}, &kUt, {1, 1, 1, 0, 0, 0}, 0},
      {{0, 12, 31, 23, 59, 59}, &kKathmandu, {0, 12, 31, 23, 59, 59}, 20700},
      {{-1, 12, 31, 12, 0, 0}, &kStJohns, {-1, 12, 31, 12, 0, 0}, -12600},
      {{-4, 2, 29, 12, 0, 0}, &kStJohns, {-4, 2, 29, 12, 0, 0}, -12600},
      {{1500, 2, 29, 6, 0, 0}, &kUt, {1500, 2, 29, 6, 0, 0}, 0},
      // JD 0 and one second after it ("1.15740740740741E-5"); MJD 0 likewise.
      {{-4712, 1, 1, 12, 0, 0}, &kUt, {-4712, 1, 1, 12, 0, 0}, 0},
      {{-4712, 1, 1, 12, 0, 1}, &kUt, {-4712, 1, 1, 12, 0, 1}, 0},
      {{-4712, 1, 1, 11, 59, 59}, &kUt, {-4712, 1, 1, 11, 59, 59}, 0},
      {{1858, 11, 17, 0, 0, 1}, &kUt, {1858, 11, 17, 0, 0, 1}, 0},
      {{1858, 11, 16, 23, 59, 59}, &kUt, {1858, 11, 16, 23, 59, 59}, 0},
      // Skipped: read with the offset before the change, so the instant is
      // an hour later on the summer clock.
      {{2026, 3, 29, 2, 30, 0}, &kBerlin, {2026, 3, 29, 3, 30, 0}, 7200},
      {{2026, 3, 8, 2, 0, 0}, &kNewYork, {2026, 3, 8, 3, 0, 0}, -14400},
      // Repeated: read as the first pass, still in summer time.
      {{2026, 10, 25, 2, 30, 0}, &kBerlin, {2026, 10, 25, 2, 30, 0}, 7200},
      {{2026, 11, 1, 1, 59, 59}, &kNewYork, {2026, 11, 1, 1, 59, 59}, -14400},
      // Just either side of the changes.
      {{2026, 3, 29, 1, 59, 59}, &kBerlin, {2026, 3, 29, 1, 59, 59}, 3600},
      {{2026, 10, 25, 3, 0, 0}, &kBerlin, {2026, 10, 25, 3, 0, 0}, 3600},
  };
  for (const auto& c : cases) {
    for (const platform::LocaleSettings& locale : {test_support::Dot24(), test_support::Comma24()}) {
      ExpectBack(AtTexts(c.local, *c.rules, locale), locale.decimalSeparator, *c.rules, c.back,
                 c.offset, Show(c.local) + " in " + c.rules->Name());
    }
  }
}

// The second pass of a repeated hour is its own instant: 01:30 UT on the
// autumn day in Berlin is 02:30 on the winter clock (00:30 UT is its first).
TEST(DayNumbers, TheSecondPassOfARepeatedHour) {
  const struct {
    const char* text;
    DayNumberKind kind;
    std::int32_t offset;
  } cases[] = {
      {"2461338.5208333333", DayNumberKind::kJd, 7200},  // 2026-10-25 00:30 UT
      {"2461338.5625", DayNumberKind::kJd, 3600},        // 2026-10-25 01:30 UT
      {"61338.0625", DayNumberKind::kMjd, 3600},
  };
  for (const auto& c : cases) {
    const auto back = evaluation::LocalMomentOfText(c.text, c.kind, '.', kBerlin);
    ASSERT_TRUE(back) << c.text;
    EXPECT_TRUE(Same(back->local, {2026, 10, 25, 2, 30, 0})) << c.text << Show(back->local);
    EXPECT_EQ(back->offset.seconds, c.offset) << c.text;
  }
}

// Nearest second, whichever side of it the number lies; hand-worked: JD
// 2451545 is 2000-01-01 12:00:00 UT and a second is 1/86400 = 0.0000115741 d.
TEST(DayNumbers, NearestSecond) {
  const struct {
    const char* text;
    DayNumberKind kind;
    LocalTime local;
    char separator = '.';
  } cases[] = {
      {"2451545.0000057", DayNumberKind::kJd, {2000, 1, 1, 12, 0, 0}},   // 0.49 s
      {"2451545.0000059", DayNumberKind::kJd, {2000, 1, 1, 12, 0, 1}},   // 0.51 s
      {"2451544.9999942", DayNumberKind::kJd, {2000, 1, 1, 11, 59, 59}},  // -0.50 s and a bit
      {"2451544.99999999", DayNumberKind::kJd, {2000, 1, 1, 12, 0, 0}},
      {"51544.99999999", DayNumberKind::kMjd, {2000, 1, 2, 0, 0, 0}},  // 0.86 ms before
      {"51544.4999942", DayNumberKind::kMjd, {2000, 1, 1, 11, 59, 59}},
      {"-0.5", DayNumberKind::kJd, {-4712, 1, 1, 0, 0, 0}},  // JD 0 is its noon
      {"  2451545  ", DayNumberKind::kJd, {2000, 1, 1, 12, 0, 0}},
      {"2.451545E6", DayNumberKind::kJd, {2000, 1, 1, 12, 0, 0}},
      {"+51544.5", DayNumberKind::kMjd, {2000, 1, 1, 12, 0, 0}},
      // Under a decimal comma: the comma, and a point pasted from elsewhere.
      {"2451545,0000059", DayNumberKind::kJd, {2000, 1, 1, 12, 0, 1}, ','},
      {"2451545.0000059", DayNumberKind::kJd, {2000, 1, 1, 12, 0, 1}, ','},
      {"51544,5", DayNumberKind::kMjd, {2000, 1, 1, 12, 0, 0}, ','},
  };
  for (const auto& c : cases) {
    const auto back = evaluation::LocalMomentOfText(c.text, c.kind, c.separator, kUt);
    ASSERT_TRUE(back) << c.text << ": " << back.error().Text();
    EXPECT_TRUE(Same(back->local, c.local)) << c.text << " gave " << Show(back->local);
  }
}

TEST(DayNumbers, RefusedWithOneMessage) {
  const std::string jdNumber = " is not a Julian Day: use a number such as 2460384.91666667.";
  const std::string mjdNumber =
      " is not a Modified Julian Day: use a number such as 60384.4166666667.";
  const std::string range = " lies outside the years -32768 to 32767 that a date can hold.";
  const struct {
    const char* text;
    DayNumberKind kind;
    char separator;
    const evaluation::ZoneRules* rules;
    std::string message;
  } cases[] = {
      {"abc", DayNumberKind::kJd, '.', &kUt, "'abc'" + jdNumber},
      {"", DayNumberKind::kJd, '.', &kUt, "''" + jdNumber},
      {"nan", DayNumberKind::kJd, '.', &kUt, "'nan'" + jdNumber},
      {"NaN", DayNumberKind::kMjd, '.', &kUt, "'NaN'" + mjdNumber},
      {"inf", DayNumberKind::kJd, '.', &kUt, "'inf'" + jdNumber},
      {"-Infinity", DayNumberKind::kJd, '.', &kUt, "'-Infinity'" + jdNumber},
      // Beyond a double is beyond the years, as 1e300 is: the same fault.
      {"1e400", DayNumberKind::kJd, '.', &kUt,
       "'1e400' lies outside the years -32768 to 32767 that a date can hold."},
      {"1e400x", DayNumberKind::kJd, '.', &kUt, "'1e400x'" + jdNumber},
      {"2460384.5.5", DayNumberKind::kJd, '.', &kUt, "'2460384.5.5'" + jdNumber},
      {"2460384,5", DayNumberKind::kJd, '.', &kUt, "'2460384,5'" + jdNumber},
      // Under a comma locale the example is written with its comma.
      {"2 460 384", DayNumberKind::kJd, ',', &kUt,
       "'2 460 384' is not a Julian Day: use a number such as 2460384,91666667."},
      {"0x10", DayNumberKind::kMjd, '.', &kUt, "'0x10'" + mjdNumber},
      {"1e9", DayNumberKind::kJd, '.', &kUt, "'1e9'" + range},
      {"-1e300", DayNumberKind::kMjd, '.', &kUt, "'-1e300'" + range},
      // Hand-worked with Meeus's chapter 7: 32768-01-01 00:00 UT is JD
      // 13689325.5, the day after the last the entry holds.
      {"13689325.5", DayNumberKind::kJd, '.', &kUt, "'13689325.5'" + range},
      // A day earlier, still 32768 on a clock a day ahead of UT.
      {"13689324.5", DayNumberKind::kJd, '.', &kDayAhead, "'13689324.5'" + range},
      // -32768-01-01 00:00 (Julian) is JD -10247454.5; a second before it is
      // out, and so is that instant itself on a clock behind UT.
      {"-10247454.5000116", DayNumberKind::kJd, '.', &kUt, "'-10247454.5000116'" + range},
      {"-10247454.5", DayNumberKind::kJd, '.', &kBaker, "'-10247454.5'" + range},
  };
  for (const auto& c : cases) {
    const auto back = evaluation::LocalMomentOfText(c.text, c.kind, c.separator, *c.rules);
    ASSERT_FALSE(back) << c.text << " gave " << Show(back->local);
    EXPECT_EQ(back.error().Text(), c.message);
  }
  // The first and last instants the entry holds in UT.
  EXPECT_TRUE(evaluation::LocalMomentOfText("13689325.4999884", DayNumberKind::kJd, '.', kUt));
  EXPECT_TRUE(evaluation::LocalMomentOfText("-10247454.5", DayNumberKind::kJd, '.', kUt));
}

}  // namespace
