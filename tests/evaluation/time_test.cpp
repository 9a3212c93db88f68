// Time and zones: the forms people write a zone in, the texts on their way to
// one, the errors; the zone box's text of an offset; local times read in a
// zone's rules (once, skipped by a change, passed twice), with the note the
// user reads; the local seconds of a date in either calendar.
#include "evaluation/time.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// The zone forms every zone message lists, as the user reads them.
const std::string kZoneForms =
    "use hours (1, 5.5, -3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT with an "
    "offset (UTC, UTC+1, GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET).";

// A resolution's note in English; empty when there is none.
std::string NoteText(const evaluation::Resolution& r) {
  // The note is optional and may be dereferenced only when set. A local time that occurs exactly
  // once carries none, so the caller compares with an empty string.
  return r.note ? platform::EnglishText(*r.note) : std::string();
}

using evaluation::Offset;
using Kind = evaluation::ZoneSpec::Kind;

// Each text is read under its own decimal separator and compared in kind, offset and name. The
// clock forms add up field by field: 5:45 is 5 * 3600 + 45 * 60 = 20700, and 0:53:28 is 53 * 60 +
// 28 = 3208. The sign covers the whole offset, also before a zero hour: -0:30 is -1800.
TEST(ParseZone, ReadsTheFormsPeopleWrite) {
  const struct {
    const char* text;
    // The decimal separator in force. Under a comma both "5,5" and "5.5" give 19800; under a point
    // "5,5" is refused, as the test of refused texts checks.
    char separator;
    Kind kind;
    // Stays 0 for a named zone, whose offset depends on the moment and comes from its rules later.
    std::int32_t seconds;
    const char* name;
  } cases[] = {
      {"1", '.', Kind::kFixed, 3600, ""},
      {"5.5", '.', Kind::kFixed, 19800, ""},
      {"5,5", ',', Kind::kFixed, 19800, ""},
      {"5.5", ',', Kind::kFixed, 19800, ""},  // "." means nothing else
      {"-3.5", '.', Kind::kFixed, -12600, ""},
      {"+05:30", '.', Kind::kFixed, 19800, ""},
      {"-03:30", '.', Kind::kFixed, -12600, ""},
      {"5:45", '.', Kind::kFixed, 20700, ""},
      {"0:53:28", '.', Kind::kFixed, 3208, ""},
      {"-0:30", '.', Kind::kFixed, -1800, ""},
      {"24", '.', Kind::kFixed, 86400, ""},
      {"-24:00", '.', Kind::kFixed, -86400, ""},
      {"UTC", '.', Kind::kFixed, 0, ""},
      {"gmt", '.', Kind::kFixed, 0, ""},
      {"Z", '.', Kind::kFixed, 0, ""},
      {"z", '.', Kind::kFixed, 0, ""},
      {"UTC+1", '.', Kind::kFixed, 3600, ""},
      {"UTC+05:30", '.', Kind::kFixed, 19800, ""},
      {"GMT-3", '.', Kind::kFixed, -10800, ""},  // behind Greenwich, as people mean it
      {"UT-2,5", ',', Kind::kFixed, -9000, ""},
      {"Europe/Berlin", '.', Kind::kNamed, 0, "Europe/Berlin"},
      {"America/St_Johns", '.', Kind::kNamed, 0, "America/St_Johns"},
      {"America/Port-au-Prince", '.', Kind::kNamed, 0, "America/Port-au-Prince"},
      {"Etc/GMT-3", '.', Kind::kNamed, 0, "Etc/GMT-3"},
      {"EST", '.', Kind::kNamed, 0, "EST"},
      {"CET", '.', Kind::kNamed, 0, "CET"},
      {"Universal", '.', Kind::kNamed, 0, "Universal"},
  };
  for (const auto& c : cases) {
    const platform::Result<evaluation::ZoneReading> read =
        evaluation::ParseZone(c.text, c.separator);
    // Two layers are checked before the zone is used: the result holds no error, and the reading
    // inside it holds a zone. Text that is merely unfinished passes the first and not the second.
    ASSERT_TRUE(read) << c.text;
    const std::optional<evaluation::ZoneSpec>& zone = read->zone;
    ASSERT_TRUE(zone) << c.text;
    EXPECT_EQ(zone->kind, c.kind) << c.text;
    EXPECT_EQ(zone->offset.seconds, c.seconds) << c.text;
    EXPECT_EQ(zone->name, c.name) << c.text;
  }
}

// On the way to a zone: a reading without a zone from ParseZone (no error),
// an error where the text must be complete; neither throws.
TEST(ParseZone, TextsOnTheirWayToAZone) {
  // Apart from the empty text, these are beginnings of valid zones: "+05:3" can still become
  // "+05:30", and "5:30:1" can become "5:30:15". Refusing them in ParseZone would report an error
  // while the user is still typing.
  for (const char* text : {"", "-", "+", "5:", "+05:", "+05:3", "5:30:", "5:30:1", "UTC+",
                           "gmt-", "UTC+5:"}) {
    const platform::Result<evaluation::ZoneReading> read = evaluation::ParseZone(text, '.');
    // The streamed message is evaluated only when the assertion fails, so error() is not called on
    // a result that holds a reading.
    ASSERT_TRUE(read) << text << ": " << read.error().Text();
    EXPECT_FALSE(read->zone) << text;
    const platform::Result<evaluation::ZoneSpec> complete =
        evaluation::ParseCompleteZone(text, '.');
    ASSERT_FALSE(complete) << text << " was taken as complete";
    // The message quotes the text as typed, so the one for the empty text starts with two
    // quotation marks side by side.
    EXPECT_EQ(complete.error().Text(),
              "'" + std::string(text) + "' is not a valid time zone: " + kZoneForms);
  }
  // A complete text is complete for both.
  const platform::Result<evaluation::ZoneSpec> complete =
      evaluation::ParseCompleteZone("5:30", '.');
  ASSERT_TRUE(complete);
  EXPECT_EQ(complete->offset.seconds, 19800);
}

TEST(ParseZone, RefusesOtherTextsWithOneSetOfMessages) {
  // The ending for text that cannot be read as a zone at all. It is spelled out here, so a change
  // of the wording has to be made in this string as well as in the shared list of forms.
  const std::string forms =
      " is not a valid time zone: use hours (1, 5.5, -3.5), hours and minutes (+05:30, -03:30, "
      "5:45), UTC or GMT with an offset (UTC, UTC+1, GMT-3), Z, or a zone name (Europe/Berlin, "
      "Asia/Kolkata, EST, CET).";
  // The ending for text that reads as a number or clock time but lies too far from UT. The limits
  // themselves are allowed: "24" and "-24:00" are read above, while "24:00:01" is refused.
  // "-24,000001" is only 0.0036 s past the limit, so the check must precede rounding to whole
  // seconds. "1400" counts as 1400 hours, not as 14:00, and "1e2" as 100 hours; "1e400" overflows
  // a double and gets the other message.
  const std::string range =
      " is not a valid time zone: the offset from UT must lie between -24 and 24 hours.";
  const struct {
    const char* text;
    char separator;
    std::string message;
  } cases[] = {
      {"5:60", '.', "'5:60'" + forms},
      {"5:3a", '.', "'5:3a'" + forms},
      {"123:00", '.', "'123:00'" + forms},
      {":30", '.', "':30'" + forms},
      {"5:30:60", '.', "'5:30:60'" + forms},
      {"UTC+x", '.', "'UTC+x'" + forms},
      {"5;5", ',', "'5;5'" + forms},
      {"Europe Berlin", '.', "'Europe Berlin'" + forms},
      {"1.5.2", '.', "'1.5.2'" + forms},
      {"5,5", '.', "'5,5'" + forms},
      {"24.5", '.', "'24.5'" + range},
      {"-24,000001", ',', "'-24,000001'" + range},
      {"24:00:01", '.', "'24:00:01'" + range},
      {"UTC+25", '.', "'UTC+25'" + range},
      {"1400", '.', "'1400'" + range},
      {"1e400", '.', "'1e400'" + forms},
      {"1e2", '.', "'1e2'" + range},
  };
  for (const auto& c : cases) {
    // Returned, not thrown, by both readings.
    const platform::Result<evaluation::ZoneReading> read =
        evaluation::ParseZone(c.text, c.separator);
    ASSERT_FALSE(read) << c.text << " was read";
    EXPECT_EQ(read.error().Text(), c.message);
    const platform::Result<evaluation::ZoneSpec> complete =
        evaluation::ParseCompleteZone(c.text, c.separator);
    ASSERT_FALSE(complete) << c.text << " was read";
    EXPECT_EQ(complete.error().Text(), c.message);
  }
  // The name is well formed, so parsing succeeds and value() may be called; only the lookup can
  // tell that no such zone exists. The finder returns null for every name, which ZoneOf turns into
  // an error.
  const platform::Result<evaluation::Zone> unknown =
      evaluation::ZoneOf(evaluation::ParseCompleteZone("Mars/Olympus", '.').value(),
                         "Mars/Olympus", [](std::string_view) { return nullptr; }, nullptr);
  ASSERT_FALSE(unknown);
  EXPECT_EQ(unknown.error().Text(),
            "'Mars/Olympus' is not a known time zone: use hours (1, 5.5, -3.5), hours and "
            "minutes (+05:30, -03:30, 5:45), UTC or GMT with an offset (UTC, UTC+1, GMT-3), Z, "
            "or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET).");
}

// Quarter and hundredth hours as decimals, anything else as h:mm[:ss]; each
// text reads back to the same offset.
TEST(OffsetText, ReadsBack) {
  // A hundredth of an hour is 36 seconds, so multiples of 36 are written as decimals: 20700 / 36 =
  // 575 gives 5.75. 3208 and -1200 are not multiples and take the clock form, in which the
  // separator plays no part.
  const struct {
    int seconds;
    char separator;
    const char* text;
  } cases[] = {
      {0, '.', "0"},        {3600, '.', "1"},        {7200, ',', "2"},
      {19800, '.', "5.5"},  {19800, ',', "5,5"},     {20700, '.', "5.75"},
      {-12600, '.', "-3.5"}, {-9000, '.', "-2.5"},   {50400, '.', "14"},
      {36, '.', "0.01"},    {3208, '.', "0:53:28"},  {-1200, '.', "-0:20"},
      {-3208, ',', "-0:53:28"}, {-10800, '.', "-3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(evaluation::OffsetText(Offset{c.seconds}, c.separator), c.text) << c.seconds;
    const platform::Result<evaluation::ZoneSpec> back =
        evaluation::ParseCompleteZone(c.text, c.separator);
    // The text is read back under the separator it was written with; "5,5" would not survive a
    // reading under a point.
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(back->offset.seconds, c.seconds) << c.text;
  }
  // This form pads the hours to two digits, shows the sign and adds the seconds only when there
  // are some: -12600 is 3 h 30 min west, 3208 is 53 min 28 s east.
  EXPECT_EQ(evaluation::UtOffsetText(Offset{-12600}), "UT-03:30");
  EXPECT_EQ(evaluation::UtOffsetText(Offset{3208}), "UT+00:53:28");
}

// One change of the offset, from `before` to `after`, at the instant `at`.
class OneChange final : public evaluation::ZoneRules {
 public:
  OneChange(std::int64_t at, std::int32_t before, std::int32_t after)
      : at_(at), before_(before), after_(after) {}
  platform::Result<evaluation::OffsetSpan> SpanAt(std::int64_t utSeconds) const override {
    return utSeconds < at_ ? evaluation::OffsetSpan{before_, std::nullopt, at_}
                           : evaluation::OffsetSpan{after_, at_, std::nullopt};
  }
  const char* Name() const override { return "Test/Zone"; }

 private:
  // In UT seconds since 1970, not local ones; the tests below subtract an offset from a local time
  // to place it.
  std::int64_t at_;
  std::int32_t before_, after_;
};

// The local time of `seconds` after 1970-01-01 00:00 local (hand-worked for
// the days used here: 10^6 s is 1970-01-12 13:46:40).
evaluation::LocalTime Local(std::int64_t seconds) {
  // For 10^6 the quotient is 11 and the remainder 49600, which is 13:46:40 on day 12. The month is
  // fixed to January, so the argument must not be negative and must stay below 31 days.
  const std::int64_t day = seconds / 86400, s = seconds % 86400;
  return {1970, 1, static_cast<std::int32_t>(1 + day), static_cast<std::int32_t>(s / 3600),
          static_cast<std::int32_t>(s / 60 % 60), static_cast<std::int32_t>(s % 60)};
}

using evaluation::LocalKind;

// Rules that give UT+1 before the instant `at` and no offset from it on, as
// the system's zone does for an instant the C library cannot convert.
class NoOffsetFrom final : public evaluation::ZoneRules {
 public:
  explicit NoOffsetFrom(std::int64_t at) : at_(at) {}
  platform::Result<evaluation::OffsetSpan> SpanAt(std::int64_t utSeconds) const override {
    if (utSeconds >= at_) {
      return platform::Error(platform::MessageId::kNoSystemOffset, {std::to_string(utSeconds)});
    }
    return evaluation::OffsetSpan{3600, std::nullopt, at_};
  }
  const char* Name() const override { return "Test/Failing"; }

 private:
  std::int64_t at_;
};

// Rules that give no offset make every reading of a local time near them
// give their Error, never a wrong offset; far from it, they read as usual.
TEST(Resolve, RulesWithoutAnOffsetGiveTheirError) {
  const NoOffsetFrom rules(1'000'000);
  // 10^6 + 2 days + 1 h local: the first instant asked, a day before it
  // (less no offset yet), is 10^6 + 86400 + 3600 = 1090000.
  const std::string expected =
      "The system's time zone gives no offset for the instant 1090000 s from 1970.";
  const evaluation::LocalTime after = Local(1'000'000 + 2 * 86400 + 3600);
  const platform::Result<evaluation::Resolution> resolved = evaluation::Resolve(rules, after);
  ASSERT_FALSE(resolved);
  EXPECT_EQ(resolved.error().Text(), expected);
  const platform::Result<Offset> offset = evaluation::ResolvedOffset(rules, after);
  ASSERT_FALSE(offset);
  EXPECT_EQ(offset.error().Text(), expected);
  // Three days before the change of rules: UT+1, read on both sides.
  const platform::Result<evaluation::Resolution> before =
      evaluation::Resolve(rules, Local(1'000'000 - 3 * 86400));
  ASSERT_TRUE(before);
  EXPECT_EQ(before->offset, Offset{3600});
  // A copy of the rules for a span that reaches the instant fails as they do;
  // one that stays clear of it (less its three days' margin) is made.
  EXPECT_FALSE(evaluation::SnapshotRules(rules, 0, 1'000'000));
  EXPECT_TRUE(evaluation::SnapshotRules(rules, 0, 1'000'000 - 4 * 86400));
}

// Spring: UT+1 to UT+2 at UT 10^6 s, so the local clock jumps from
// 10^6 + 3600 to 10^6 + 7200. Autumn: UT+2 to UT+1, the local hour from
// 10^6 + 3600 to 10^6 + 7200 passes twice.
TEST(Resolve, OnceSkippedOrTwice) {
  constexpr std::int64_t t = 1'000'000;
  const OneChange spring(t, 3600, 7200), autumn(t, 7200, 3600);
  const struct {
    const evaluation::ZoneRules* rules;
    std::int64_t local;
    std::int32_t offset;
    LocalKind kind;
    std::int32_t other;
  } cases[] = {
      {&spring, t + 3599, 3600, LocalKind::kOnce, 3600},
      {&spring, t + 3600, 3600, LocalKind::kSkipped, 7200},
      {&spring, t + 5400, 3600, LocalKind::kSkipped, 7200},
      {&spring, t + 7199, 3600, LocalKind::kSkipped, 7200},
      {&spring, t + 7200, 7200, LocalKind::kOnce, 7200},
      {&spring, t + 86400 * 3, 7200, LocalKind::kOnce, 7200},
      {&autumn, t + 3599, 7200, LocalKind::kOnce, 7200},
      {&autumn, t + 3600, 7200, LocalKind::kTwice, 3600},
      {&autumn, t + 7199, 7200, LocalKind::kTwice, 3600},
      {&autumn, t + 7200, 3600, LocalKind::kOnce, 3600},
      {&autumn, t - 86400 * 3, 7200, LocalKind::kOnce, 7200},
  };
  for (const auto& c : cases) {
    const evaluation::Resolution r = evaluation::Resolve(*c.rules, Local(c.local)).value();
    EXPECT_EQ(r.offset.seconds, c.offset) << c.local - t;
    EXPECT_EQ(r.kind, c.kind) << c.local - t;
    EXPECT_EQ(r.other.seconds, c.other) << c.local - t;
    EXPECT_EQ(r.instant.unixSeconds, c.local - c.offset) << c.local - t;
    EXPECT_FALSE(r.secondPass);
    EXPECT_EQ(!r.note, c.kind == LocalKind::kOnce) << c.local - t;
  }
}

// A clock knows which pass of a repeated time it shows.
TEST(Resolve, AClocksReadingKeepsItsOffset) {
  const OneChange autumn(1'000'000, 7200, 3600);
  const evaluation::LocalTime twice = Local(1'000'000 + 5400);
  const evaluation::Resolution second = evaluation::Resolve(autumn, twice, Offset{3600}).value();
  EXPECT_EQ(second.offset.seconds, 3600);
  EXPECT_EQ(second.other.seconds, 7200);
  EXPECT_TRUE(second.secondPass);
  EXPECT_EQ(second.instant.unixSeconds, 1'000'000 + 5400 - 3600);
  const evaluation::Resolution first = evaluation::Resolve(autumn, twice, Offset{7200}).value();
  EXPECT_EQ(first.offset.seconds, 7200);
  EXPECT_FALSE(first.secondPass);
}

TEST(Resolve, SaysHowAChangeWasRead) {
  // 2026-03-29 02:30 is local second 20541 * 86400 + 9000; a change there.
  const evaluation::LocalTime m{2026, 3, 29, 2, 30, 0};
  const std::int64_t local = 20541LL * 86400 + 9000;
  EXPECT_EQ(NoteText(evaluation::Resolve(OneChange(local - 3600 - 1800, 3600, 7200), m).value()),
            "02:30:00 on 2026-03-29 does not exist in Test/Zone (the clocks moved from "
            "UT+01:00 to UT+02:00): read with the offset before the change, UT+01:00.");
  EXPECT_EQ(NoteText(evaluation::Resolve(OneChange(local - 7200 + 1800, 7200, 3600), m).value()),
            "02:30:00 on 2026-03-29 happens twice in Test/Zone (the clocks moved from UT+02:00 "
            "to UT+01:00): read as the first time, UT+02:00; the second is UT+01:00.");
  EXPECT_EQ(NoteText(evaluation::Resolve(OneChange(local - 7200 + 1800, 7200, 3600), m,
                                         Offset{3600})
                         .value()),
            "02:30:00 on 2026-03-29 happens twice in Test/Zone (the clocks moved from UT+02:00 "
            "to UT+01:00): the clock is at the second time, UT+01:00.");
  EXPECT_EQ(NoteText(evaluation::Resolve(evaluation::FixedRules(Offset{3600}), m).value()), "");
}

// A fixed zone, a named one and an unknown name.
TEST(ZoneOf, GivesEachSpecItsRules) {
  const auto berlin = std::make_shared<const OneChange>(0, 3600, 7200);
  const evaluation::ZoneFinder find = [&](std::string_view name) {
    return name == "Test/Zone" ? berlin : nullptr;
  };
  const auto system = std::make_shared<const evaluation::FixedRules>(Offset{-10800});
  const evaluation::Zone fixed =
      evaluation::ZoneOf(evaluation::ParseCompleteZone("5:30", '.').value(), "5:30", find, system)
          .value();
  EXPECT_EQ(fixed.rules->OffsetAt(123).value(), 19800);
  const evaluation::Zone named =
      evaluation::ZoneOf(evaluation::ParseCompleteZone("Test/Zone", '.').value(), "Test/Zone",
                         find, system)
          .value();
  EXPECT_EQ(named.rules, berlin);
  EXPECT_EQ(evaluation::ZoneOf({}, "", find, system).value().rules, system);
  const platform::Result<evaluation::Zone> unknown = evaluation::ZoneOf(
      evaluation::ParseCompleteZone("Mars/Base", '.').value(), "Mars/Base", find, system);
  ASSERT_FALSE(unknown) << "an unknown name was taken";
  EXPECT_EQ(unknown.error().Text(), "'Mars/Base' is not a known time zone: " + kZoneForms);
}

// Hand-worked: 2026-03-29 is day 20541 after 1970-01-01; the calendar reform
// joins 1582-10-04 (Julian) and 1582-10-15 (Gregorian), -141428 and -141427.
TEST(LocalTime, CountsTheLocalDateAndTime) {
  const struct {
    evaluation::LocalTime m;
    std::int64_t seconds;
  } cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0},
      {{2026, 3, 29, 2, 30, 0}, 20541LL * 86400 + 9000},
      {{1969, 12, 31, 23, 59, 59}, -1},
      {{1582, 10, 4, 0, 0, 0}, -141428LL * 86400},
      {{1582, 10, 15, 0, 0, 0}, -141427LL * 86400},
  };
  // Seconds() counts the written date and time without applying any zone. The two dates of 1582
  // must come out exactly one day apart, though ten calendar dates between them are missing, and a
  // moment before 1970 must count backwards: its last second is -1.
  for (const auto& c : cases) EXPECT_EQ(c.m.Seconds(), c.seconds) << c.m.year;
}

}  // namespace
