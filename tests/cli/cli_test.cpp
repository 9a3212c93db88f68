// kestrovalunde-cli run in-process: its output is the window's texts and the
// saved file's bytes for the same inputs and locale, and every kind of bad
// input gets its message and exit status, with nothing on standard output.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "astro/earth.hpp"
#include "astro/nutation.hpp"
#include "cli/cli.hpp"
#include "platform/standard_output.hpp"
#include "support/fake_clock.hpp"
#include "support/locales.hpp"

namespace {

using test_support::Comma24;
using test_support::Dot24;

struct Result {
  int status;
  std::string out, err;
};

class Cli : public ::testing::Test {
 protected:
  Result Run(const std::vector<std::string>& args,
             const platform::LocaleSettings& locale = Dot24()) {
    std::ostringstream out, err;
    const cli::Environment environment{locale, &clock_};
    const int status = cli::Run(args, environment, out, err);
    return {status, out.str(), err.str()};
  }

  test_support::FakeClock clock_;  // 2024-03-15 10:00:00.250, UTC unless a test sets its zone
};

// The window at 2024-03-15 10:00:00, zone 0 (its result boxes and UT label).
const char* const kMarchDot =
    "JD   2460384.91666667\n"
    "MJD  60384.4166666667\n"
    "EoT  -8.781 = -8m 46.889s\n"
    "UT = 10:00:00  2024.03.15\n";

TEST_F(Cli, AtShowsTheWindowsTexts) {
  EXPECT_EQ(Run({"at", "2024-03-15", "10:00:00", "--zone", "0"}).out, kMarchDot);
  EXPECT_EQ(Run({"at", "2024-03-15", "10:00:00", "--zone", "0"}, Comma24()).out,
            "JD   2460384,91666667\n"
            "MJD  60384,4166666667\n"
            "EoT  -8,781 = -8m 46,889s\n"
            "UT = 10:00:00  2024.03.15\n");
  // Meeus's 1992-10-13 0h; the time of day defaults to midnight.
  EXPECT_EQ(Run({"at", "1992-10-13", "--zone=0"}).out,
            "JD   2448908.5\n"
            "MJD  48908\n"
            "EoT  13.709 = 13m 42.564s\n"
            "UT = 00:00:00  1992.10.13\n");
}

struct ZoneCase {
  std::vector<std::string> args;
  bool comma;
  const char* utLabel;
};

// The zone in the locale's form (or with "."), negative zones, the Julian
// calendar before the reform and negative years.
const ZoneCase kZoneCases[] = {
    {{"at", "2024-03-15", "10:00:00", "--zone", "5.5"}, false, "UT = 04:30:00  2024.03.15"},
    {{"at", "2024-03-15", "10:00:00", "--zone", "5,5"}, true, "UT = 04:30:00  2024.03.15"},
    {{"at", "2024-03-15", "10:00:00", "--zone", "5.5"}, true, "UT = 04:30:00  2024.03.15"},
    {{"at", "2000-01-01", "--zone", "-1"}, false, "UT = 01:00:00  2000.01.01"},
    {{"at", "--zone", "1", "1582-10-15"}, false, "UT = 23:00:00  1582.10.04"},
    {{"at", "1500-03-01", "00:30:00", "--zone", "1"}, false, "UT = 23:30:00  1500.02.29"},
    {{"at", "1500-02-29", "--zone", "0"}, false, "UT = 00:00:00  1500.02.29"},
    {{"at", "-44-03-15", "12:00:00", "--zone", "0"}, false, "UT = 12:00:00  -44.03.15"},
    {{"at", "2024-03-15", "10:00:00", "--zone", "24"}, false, "UT = 10:00:00  2024.03.14"},
    // The window's first and last years, and their UT a day's zone beyond.
    {{"at", "32767-12-31", "23:00:00", "--zone", "0"}, false, "UT = 23:00:00  32767.12.31"},
    {{"at", "32767-12-31", "23:00:00", "--zone", "-24"}, false, "UT = 23:00:00  32768.01.01"},
    {{"at", "-32768-01-01", "--zone", "24"}, false, "UT = 00:00:00  -32769.12.31"},
    // The days on either side of the reform's gap.
    {{"at", "1582-10-04", "--zone", "0"}, false, "UT = 00:00:00  1582.10.04"},
};

TEST_F(Cli, ZonesAndCalendars) {
  for (const ZoneCase& c : kZoneCases) {
    const Result r = Run(c.args, c.comma ? Comma24() : Dot24());
    EXPECT_EQ(r.status, 0) << c.args[1] << " " << r.err;
    const std::size_t ut = r.out.find("UT = ");
    ASSERT_NE(ut, std::string::npos) << r.out;
    EXPECT_EQ(r.out.substr(ut), std::string(c.utLabel) + "\n") << c.args[1];
  }
}

TEST_F(Cli, NowReadsTheClockInTheSystemsZoneUnlessGivenOne) {
  EXPECT_EQ(Run({"now"}).out, kMarchDot);
  clock_.SetZone("Asia/Kolkata");
  EXPECT_NE(Run({"now"}).out.find("UT = 04:30:00  2024.03.15\n"), std::string::npos);
  // A zone given shows the clock's instant there: the same UT.
  EXPECT_NE(Run({"now", "--zone", "0"}).out.find("UT = 04:30:00  2024.03.15\n"),
            std::string::npos);
  EXPECT_NE(Run({"at", "2024-03-15", "10:00:00"}).out.find("UT = 04:30:00"), std::string::npos);
}

// The clock gives an instant; a zone given says where to show it. In every
// form a zone is written, `now` is the clock's instant: the clock in Berlin
// at 12:00 summer time is 10:00 UT, whatever the zone.
TEST_F(Cli, NowIsTheClocksInstantInAnyZone) {
  clock_.SetZone("Europe/Berlin");
  clock_.moment = {2026, 7, 1, 12, 0, 0, 0};
  const std::string ut = "UT = 10:00:00  2026.07.01\n";
  for (const char* zone : {"Asia/Tokyo", "Etc/UTC", "UTC", "utc", "Z", "GMT", "9", "-3.5",
                           "+05:30", "5:45", "UTC+1", "GMT-3", "EST", "America/St_Johns"}) {
    const Result r = Run({"now", "--zone", zone});
    EXPECT_EQ(r.status, 0) << zone << " " << r.err;
    EXPECT_NE(r.out.find("JD   2461222.91666667\n"), std::string::npos) << zone << "\n" << r.out;
    EXPECT_NE(r.out.find(ut), std::string::npos) << zone << "\n" << r.out;
  }
  // The Sun's times are of the date in the zone given: at 23:30 on 30 June in
  // Berlin (21:30 UT) it is 06:30 on 1 July in Tokyo. At 139.75 E the mean
  // Sun crosses at 12:00 - 19 min = 11:41:00 (135 E is the zone's meridian);
  // the equation of time of -3.8 min puts the transit at 11:44:48 or so on
  // 1 July (30 June's is 12 s earlier). The sundial reads 21:30 + 9:19:00 -
  // 3:47 = 06:45:13 or so.
  clock_.moment = {2026, 6, 30, 23, 30, 0, 0};
  const Result tokyo = Run({"now", "--zone", "Asia/Tokyo", "--longitude", "139.75"});
  EXPECT_NE(tokyo.out.find("UT = 21:30:00  2026.06.30\n"), std::string::npos) << tokyo.out;
  EXPECT_NE(tokyo.out.find("Solar noon 11:44:4"), std::string::npos) << tokyo.out;
  EXPECT_NE(tokyo.out.find("Sundial time 06:45:1"), std::string::npos) << tokyo.out;
}

// Zones as people write them, each at a summer and a winter moment where it
// has summer time: the UT worked out by hand from the zone's offset then.
struct WrittenZone {
  const char* zone;
  const char* date;
  const char* ut;
};
const WrittenZone kWrittenZones[] = {
    {"Europe/Berlin", "2026-07-15", "UT = 10:00:00  2026.07.15"},
    {"Europe/Berlin", "2026-01-15", "UT = 11:00:00  2026.01.15"},
    {"Asia/Kolkata", "2026-07-15", "UT = 06:30:00  2026.07.15"},
    {"America/St_Johns", "2026-07-15", "UT = 14:30:00  2026.07.15"},  // -2:30 in summer
    {"America/St_Johns", "2026-01-15", "UT = 15:30:00  2026.01.15"},  // -3:30 in winter
    {"+05:30", "2026-07-15", "UT = 06:30:00  2026.07.15"},
    {"-03:30", "2026-07-15", "UT = 15:30:00  2026.07.15"},
    {"5:45", "2026-07-15", "UT = 06:15:00  2026.07.15"},
    {"UTC", "2026-07-15", "UT = 12:00:00  2026.07.15"},
    {"utc", "2026-07-15", "UT = 12:00:00  2026.07.15"},
    {"UTC+1", "2026-07-15", "UT = 11:00:00  2026.07.15"},
    {"UTC+05:30", "2026-07-15", "UT = 06:30:00  2026.07.15"},
    {"GMT-3", "2026-07-15", "UT = 15:00:00  2026.07.15"},  // behind Greenwich, as written
    {"1", "2026-07-15", "UT = 11:00:00  2026.07.15"},      // a typed offset holds in summer
    {"5.5", "2026-07-15", "UT = 06:30:00  2026.07.15"},
    {"-3.5", "2026-07-15", "UT = 15:30:00  2026.07.15"},
};

TEST_F(Cli, ZonesAsPeopleWriteThem) {
  for (const WrittenZone& c : kWrittenZones) {
    const Result r = Run({"at", c.date, "12:00:00", "--zone", c.zone});
    EXPECT_EQ(r.status, 0) << c.zone << " " << r.err;
    EXPECT_EQ(r.err, "") << c.zone;
    EXPECT_NE(r.out.find(std::string(c.ut) + "\n"), std::string::npos) << c.zone << "\n" << r.out;
  }
}

// Without --zone, the system's zone with its rules for the moment asked,
// whatever the season of the clock.
TEST_F(Cli, WithoutAZoneTheSystemsRulesForEachMoment) {
  clock_.SetZone("Europe/Berlin");
  clock_.moment = {2026, 12, 16, 12, 0, 0, 0};
  EXPECT_NE(Run({"at", "2026-07-15", "12:00:00"}).out.find("UT = 10:00:00  2026.07.15\n"),
            std::string::npos);
  EXPECT_NE(Run({"at", "2026-01-15", "12:00:00"}).out.find("UT = 11:00:00  2026.01.15\n"),
            std::string::npos);
  EXPECT_NE(Run({"now"}).out.find("UT = 11:00:00  2026.12.16\n"), std::string::npos);
  // A named zone: the same instant, whatever that zone's clocks read.
  EXPECT_EQ(Run({"now", "--zone", "Asia/Kolkata"}).out, Run({"now"}).out);
  // The clock at the second pass of 02:30 on the autumn day: its own offset,
  // the instant known, nothing to note.
  clock_.moment = {2026, 10, 25, 2, 30, 0, 0};
  clock_.offsetSeconds = 3600;
  const Result second = Run({"now"});
  EXPECT_NE(second.out.find("UT = 01:30:00  2026.10.25\n"), std::string::npos) << second.out;
  EXPECT_EQ(second.err, "");
}

// A local time skipped or repeated by a change is read with the offset before
// the change, with a note on standard error; the run succeeds.
TEST_F(Cli, SkippedAndRepeatedLocalTimesAreNoted) {
  const struct {
    std::vector<std::string> args;
    const char* ut;
    const char* note;
  } cases[] = {
      {{"at", "2026-03-29", "02:30:00", "--zone", "Europe/Berlin"},
       "UT = 01:30:00  2026.03.29",
       "kestrovalunde-cli: note: 02:30:00 on 2026-03-29 does not exist in Europe/Berlin (the "
       "clocks moved from UT+01:00 to UT+02:00): read with the offset before the change, "
       "UT+01:00.\n"},
      {{"at", "2026-10-25", "02:30:00", "--zone", "Europe/Berlin"},
       "UT = 00:30:00  2026.10.25",
       "kestrovalunde-cli: note: 02:30:00 on 2026-10-25 happens twice in Europe/Berlin (the "
       "clocks moved from UT+02:00 to UT+01:00): read as the first time, UT+02:00; the second "
       "is UT+01:00.\n"},
      {{"at", "2026-03-29", "03:00:00", "--zone", "Europe/Berlin"}, "UT = 01:00:00  2026.03.29",
       ""},
      {{"at", "2026-10-25", "03:00:00", "--zone", "Europe/Berlin"}, "UT = 02:00:00  2026.10.25",
       ""},
      // West of Greenwich the changes fall at later UTs: New York went from
      // EST (UT-5) to EDT (UT-4) at 07:00 UT on 8 March 2026, and back at
      // 06:00 UT on 1 November.
      {{"at", "2026-03-08", "01:30:00", "--zone", "America/New_York"},
       "UT = 06:30:00  2026.03.08", ""},
      {{"at", "2026-03-08", "02:30:00", "--zone", "America/New_York"},
       "UT = 07:30:00  2026.03.08",
       "kestrovalunde-cli: note: 02:30:00 on 2026-03-08 does not exist in America/New_York (the "
       "clocks moved from UT-05:00 to UT-04:00): read with the offset before the change, "
       "UT-05:00.\n"},
      {{"at", "2026-03-08", "04:00:00", "--zone", "America/New_York"},
       "UT = 08:00:00  2026.03.08", ""},
      {{"at", "2026-11-01", "01:30:00", "--zone", "America/New_York"},
       "UT = 05:30:00  2026.11.01",
       "kestrovalunde-cli: note: 01:30:00 on 2026-11-01 happens twice in America/New_York (the "
       "clocks moved from UT-04:00 to UT-05:00): read as the first time, UT-04:00; the second "
       "is UT-05:00.\n"},
      {{"at", "2026-11-01", "02:30:00", "--zone", "America/New_York"},
       "UT = 07:30:00  2026.11.01", ""},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 0) << c.args[1];
    EXPECT_NE(r.out.find(std::string(c.ut) + "\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, c.note);
  }
  // Each table row in a change gets its note.
  const Result table = Run({"table", "2026-03-28", "02:30:00", "--days", "3", "--zone",
                            "Europe/Berlin"});
  EXPECT_EQ(table.status, 0);
  EXPECT_NE(table.err.find("02:30:00 on 2026-03-29 does not exist"), std::string::npos);
  EXPECT_EQ(table.err.find("2026-03-28"), std::string::npos) << table.err;
}

// The JD of each CSV row against the offset of its own day (zone rules) or
// the one typed: hand-worked from 2026-03-28 00:00 = JD 2461127.5.
TEST_F(Cli, TableRowsTakeTheirDaysOffset) {
  std::vector<double> zones;
  const auto jds = [this, &zones](std::vector<std::string> zone) {
    zones.clear();
    std::vector<std::string> args{"table", "2026-03-27", "12:00:00", "--days", "4",
                                  "--format", "csv"};
    args.insert(args.end(), zone.begin(), zone.end());
    const Result r = Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<double> found;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
      found.push_back(std::stod(line.substr(line.find(',') + 1)));
      // The CSV's last column: the offset that row was read in.
      zones.push_back(std::stod(line.substr(line.rfind(',') + 1)));
    }
    return found;
  };
  const double noonUt = 2461127.5 - 1 + 0.5;  // 2026-03-27 12:00 UT
  const std::vector<double> winterThenSummer{noonUt - 1 / 24.0, noonUt + 1 - 1 / 24.0,
                                             noonUt + 2 - 2 / 24.0, noonUt + 3 - 2 / 24.0};
  const std::vector<double> fixed{noonUt - 1 / 24.0, noonUt + 1 - 1 / 24.0,
                                  noonUt + 2 - 1 / 24.0, noonUt + 3 - 1 / 24.0};
  clock_.SetZone("Europe/Berlin");
  for (const auto& [zone, expected] :
       {std::pair{std::vector<std::string>{}, winterThenSummer},
        std::pair{std::vector<std::string>{"--zone", "Europe/Berlin"}, winterThenSummer},
        std::pair{std::vector<std::string>{"--zone", "1"}, fixed}}) {
    const std::vector<double> found = jds(zone);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_NEAR(found[i], expected[i], 1e-9) << i << (zone.empty() ? "" : " " + zone[1]);
      // The hours before noon UT, from the expected JD, are the row's offset.
      EXPECT_DOUBLE_EQ(zones.at(i), std::round((noonUt + i - expected[i]) * 24)) << i;
    }
  }
}

const char* const kHeader = "Local Time  Date           Kestrovalunde, Min Sec";

struct RowCase {
  const char* date;
  const char* time;
  const char* row;  // under Dot24, zone 0
};

// Rows whose equation of time is known independently (Meeus's example and
// values worked by hand from his method), each a one-day table.
const RowCase kRowCases[] = {
    {"1992-10-13", "00:00:00", "00:00:00    1992-10-13     13 42.564"},
    {"2000-01-01", "12:00:00", "12:00:00    2000-01-01     -03 16.873"},
    {"2000-02-10", "12:00:00", "12:00:00    2000-02-10     -14 13.484"},
    {"2000-11-03", "12:00:00", "12:00:00    2000-11-03     16 25.948"},
    {"2000-03-20", "06:00:00", "06:00:00    2000-03-20     -07 26.936"},
};

TEST_F(Cli, TableRowsAreTheWindowsRows) {
  for (const RowCase& c : kRowCases) {
    const Result r = Run({"table", c.date, c.time, "--days", "1", "--zone", "0"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(kHeader) + "\n" + c.row + "\n");
  }
}

TEST_F(Cli, TableRunsDayByDayInTheLocalesForms) {
  // --crlf: the bytes that Save writes.
  const Result saved =
      Run({"table", "2000-01-01", "12:00:00", "--days", "3", "--zone", "0", "--crlf"});
  const std::string first = std::string(kHeader) + "\r\n12:00:00    2000-01-01     -03 16.873\r\n";
  ASSERT_EQ(saved.out.substr(0, first.size()), first);
  const std::string rest = saved.out.substr(first.size());
  EXPECT_EQ(rest.substr(0, 24), "12:00:00    2000-01-02  ");
  EXPECT_EQ(rest.find("\r\n12:00:00    2000-01-03     "), 37u) << rest;
  EXPECT_EQ(rest.size(), 2 * 39u) << rest;

  // The US form: 12-hour clock after the time, four-digit years.
  platform::LocaleSettings us;
  EXPECT_EQ(Run({"table", "2000-01-01", "12:00:00", "--days", "1", "--zone", "0"}, us).out,
            std::string(kHeader) + "\n12:00:00 pm    1/1/2000     -03 16.873\n");
}

TEST_F(Cli, NoDaysGiveTheHeaderOnly) {
  EXPECT_EQ(Run({"table", "2024-03-15", "10:00:00", "--days", "0"}).out,
            std::string(kHeader) + "\n");
  EXPECT_EQ(Run({"table", "9999-12-30", "00:00:00", "--days", "2"}).status, 0);
}

TEST_F(Cli, CommaSeparatedTable) {
  const Result r =
      Run({"table", "2000-01-01", "13:00:00", "--days", "2", "--zone", "1", "--format", "csv"},
          Comma24());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "local_time,jd,equation_of_time_min,equation_of_time_s,zone_hours");
  EXPECT_EQ(r.out.find("\n2000-01-01T13:00:00,2451545,-3.28122"), r.out.find('\n')) << r.out;
  EXPECT_EQ(r.out.substr(r.out.size() - 3), ",1\n") << r.out;
  EXPECT_NE(r.out.find("\n2000-01-02T13:00:00,2451546,"), std::string::npos) << r.out;

  // Minutes and seconds of the local time survive, in a zone west of Greenwich.
  const Result odd = Run(
      {"table", "2000-01-01", "12:34:56", "--days", "1", "--zone", "-3.75", "--format", "csv"});
  ASSERT_EQ(odd.status, 0) << odd.err;
  EXPECT_NE(odd.out.find("\n2000-01-01T12:34:56,2451545.18"), std::string::npos) << odd.out;
  EXPECT_EQ(odd.out.substr(odd.out.size() - 7), ",-3.75\n") << odd.out;
}

// The window marks an equation of time outside the years -2000..6000; the
// command line prints it with one warning, and succeeds.
TEST_F(Cli, WarnsOnceOutsideTheMethodsYears) {
  const std::string atWarning =
      "kestrovalunde-cli: warning: the year 7000 lies outside the method's range, the years "
      "-2000 to 6000 in which the equation of time is accurate.\n";
  const Result at = Run({"at", "7000-10-10", "--zone", "0"});
  EXPECT_EQ(at.status, 0);
  EXPECT_EQ(at.err, atWarning);
  EXPECT_EQ(at.out.rfind("JD   4278039.5\n", 0), 0u) << at.out;

  const Result early = Run({"at", "-2001-12-31", "--zone", "0"});
  EXPECT_EQ(early.status, 0);
  EXPECT_NE(early.err.find("warning: the year -2001 lies outside"), std::string::npos)
      << early.err;

  // A table that runs from 6000 into 6001 and 6002: one warning for the run.
  const Result table =
      Run({"table", "6000-12-30", "12:00:00", "--days", "400", "--zone", "0", "--format", "csv"});
  EXPECT_EQ(table.status, 0);
  EXPECT_EQ(table.err,
            "kestrovalunde-cli: warning: the table reaches the year 6002, outside the method's "
            "range, the years -2000 to 6000 in which the equation of time is accurate.\n");
  EXPECT_EQ(std::count(table.out.begin(), table.out.end(), '\n'), 401);

  // Inside the years, up to their last day, nothing is said.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"at", "6000-12-31", "23:59:59"},
        std::vector<std::string>{"at", "-2000-01-01"}, std::vector<std::string>{"now"},
        std::vector<std::string>{"table", "5999-12-31", "12:00:00", "--days", "2"},
        std::vector<std::string>{"table", "7000-01-01", "12:00:00", "--days", "0"}}) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 0) << args[1];
    EXPECT_EQ(r.err, "") << args[1];
  }
}

TEST_F(Cli, HelpAndVersion) {
  const Result help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage:\n  kestrovalunde-cli now [--zone Z] [--longitude L]\n", 0), 0u);
  EXPECT_EQ(Run({"--version"}).out, "kestrovalunde-cli 1.0.0\n");
}

// "<command> --help" anywhere among the command's arguments: that command's
// usage alone, with only the options it takes, and nothing computed.
TEST_F(Cli, EachCommandHasItsOwnHelp) {
  const struct {
    std::vector<std::string> args;
    const char* usage;
    bool tableOptions;
  } cases[] = {
      {{"at", "--help"}, "at YYYY-MM-DD [HH:MM:SS] [--zone Z] [--longitude L]", false},
      {{"at", "2024-03-15", "-h", "--zone", "1"},
       "at YYYY-MM-DD [HH:MM:SS] [--zone Z] [--longitude L]", false},
      {{"now", "--help"}, "now [--zone Z] [--longitude L]", false},
      {{"jd", "--help"}, "jd JD [--zone Z] [--longitude L]", false},
      {{"mjd", "-h", "51544"}, "mjd MJD [--zone Z] [--longitude L]", false},
      {{"table", "2024-03-15", "--help"},
       "table YYYY-MM-DD HH:MM:SS --days N [--zone Z] [--crlf] [--format csv]\n"
       "        [--longitude L]",
       true},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 0) << c.usage;
    EXPECT_EQ(r.err, "") << c.usage;
    EXPECT_EQ(r.out.rfind(std::string("Usage:\n  kestrovalunde-cli ") + c.usage + "\n\n", 0), 0u)
        << r.out;
    EXPECT_NE(r.out.find("\n  --zone Z "), std::string::npos) << c.usage;
    EXPECT_NE(r.out.find("\n  --longitude L "), std::string::npos) << c.usage;
    EXPECT_EQ(r.out.find("--days N  ") != std::string::npos, c.tableOptions) << c.usage;
    EXPECT_EQ(r.out.find("kestrovalunde-cli --help | --version"), std::string::npos) << c.usage;
    EXPECT_NE(r.out.find("Exit status: 0 on success"), std::string::npos) << c.usage;
  }
}

// Options stand anywhere after the command, "--" ends them, and an operand
// that starts with "-" (a negative year) needs no "--" unless it could be
// an option: each command line gives the output of the first, its plain form.
TEST_F(Cli, OptionsAnywhereAndTheEndOfOptions) {
  const std::vector<std::vector<std::string>> groups[] = {
      {{"at", "2024-03-15", "10:00:00", "--zone", "1"},
       {"at", "--zone", "1", "2024-03-15", "10:00:00"},
       {"at", "2024-03-15", "--zone=1", "10:00:00"},
       {"at", "--zone", "1", "--", "2024-03-15", "10:00:00"}},
      {{"at", "-44-03-15", "12:00:00", "--zone", "0"},
       {"at", "--zone", "0", "--", "-44-03-15", "12:00:00"},
       {"at", "--zone", "0", "-44-03-15", "12:00:00"}},
      {{"at", "2024-03-15", "10:00:00", "--zone", "-3"},  // a negative value after its option
       {"at", "--zone", "-3", "2024-03-15", "10:00:00"},
       {"at", "--zone=-3", "2024-03-15", "--", "10:00:00"}},
      // Arabic-Indic and Persian digits and the Arabic decimal separator, as
      // the window takes them.
      {{"jd", "2451545.5", "--zone", "0", "--longitude", "13.4"},
       {"jd", "\u0662\u0664\u0665\u0661\u0665\u0664\u0665\u066b\u0665", "--zone", "\u0660",
        "--longitude", "\u06f1\u06f3\u066b\u06f4"}},
      {{"at", "2024-03-15", "10:00:00", "--zone", "1", "--longitude", "-71.06"},
       {"at", "\u06f2\u06f0\u06f2\u06f4-\u06f0\u06f3-\u06f1\u06f5",
        "\u06f1\u06f0:\u06f0\u06f0:\u06f0\u06f0", "--zone", "\u06f1", "--longitude",
        "-\u0667\u0661\u066b\u0660\u0666"}},
      {{"table", "2024-03-15", "10:00:00", "--days", "2", "--format", "csv", "--crlf"},
       {"table", "--crlf", "--days", "2", "2024-03-15", "--format", "csv", "10:00:00"},
       {"table", "--format=csv", "--days=2", "--crlf", "--", "2024-03-15", "10:00:00"}},
  };
  for (const auto& group : groups) {
    const Result plain = Run(group.front());
    ASSERT_EQ(plain.status, 0) << group.front()[1] << " " << plain.err;
    ASSERT_NE(plain.out, "");
    for (const auto& args : group) {
      const Result r = Run(args);
      EXPECT_EQ(r.status, 0) << args[1] << " " << args[2] << " " << r.err;
      EXPECT_EQ(r.out, plain.out) << args[1] << " " << args[2];
    }
  }
  EXPECT_NE(Run(groups[1].front()).out.find("UT = 12:00:00  -44.03.15\n"), std::string::npos);
}

struct BadCase {
  std::vector<std::string> args;
  int status;
  const char* message;
};

const BadCase kBadCases[] = {
    {{}, 2, "Missing command: now, at, jd, mjd or table."},
    {{"yesterday"}, 2, "Unknown command 'yesterday': use now, at, jd, mjd or table."},
    {{"at"}, 2, "Missing date (YYYY-MM-DD)."},
    {{"at", "2024-03-15", "10:00:00", "extra"}, 2, "Unexpected argument 'extra'."},
    {{"now", "2024-03-15"}, 2, "Unexpected argument '2024-03-15'."},
    // "++" would end the command in CLI11's reading: never taken silently.
    {{"at", "2024-03-15", "++"}, 2, "Unexpected argument '++'."},
    {{"table", "2024-03-15", "++", "10:00:00", "--days", "1"}, 2, "Unexpected argument '++'."},
    {{"at", "2024-03-15", "--zone"}, 2, "The option --zone needs a value."},
    {{"at", "2024-03-15", "--days", "3"}, 2, "Unknown option '--days' for at."},
    {{"now", "--crlf"}, 2, "Unknown option '--crlf' for now."},
    {{"table", "2024-03-15", "10:00:00", "--days", "1", "--crlf=x"}, 2,
     "The option --crlf takes no value."},
    {{"table", "2024-03-15", "10:00:00", "--days", "1", "--crlf="}, 2,
     "The option --crlf takes no value."},
    {{"table", "2024-03-15"}, 2, "Missing time of day (HH:MM:SS)."},
    {{"table", "2024-03-15", "10:00:00"}, 2, "Missing --days N."},
    {{"table", "2024-03-15", "10:00:00", "--days", "1", "--format", "xml"}, 2,
     "Unknown format 'xml': use text or csv."},
    // The form is right and the day is not in the calendar: why, in the
    // calendar of that date (1500 and -44 are Julian leap years, 1700 is not Gregorian's).
    {{"at", "1700-02-29"}, 1, "'1700-02-29' does not exist: 1700 is not a leap year."},
    {{"at", "1900-02-29"}, 1, "'1900-02-29' does not exist: 1900 is not a leap year."},
    {{"at", "1501-02-29"}, 1, "'1501-02-29' does not exist: 1501 is not a leap year."},
    {{"at", "2026-02-30"}, 1, "'2026-02-30' does not exist: February 2026 has 28 days."},
    {{"at", "2024-02-30"}, 1, "'2024-02-30' does not exist: February 2024 has 29 days."},
    {{"at", "2026-04-31"}, 1, "'2026-04-31' does not exist: April 2026 has 30 days."},
    {{"at", "-45-02-29"}, 1, "'-45-02-29' does not exist: -45 is not a leap year."},
    {{"at", "2024-01-32"}, 1, "'2024-01-32' does not exist: January 2024 has 31 days."},
    {{"at", "2024-01-00"}, 1, "'2024-01-00' is not a valid date: use YYYY-MM-DD."},
    {{"at", "2024-13-01"}, 1, "'2024-13-01' is not a valid date: use YYYY-MM-DD."},
    {{"at", "2024-03-15x"}, 1, "'2024-03-15x' is not a valid date: use YYYY-MM-DD."},
    {{"at", "32768-01-01"}, 1, "'32768-01-01' is not a valid date: use YYYY-MM-DD."},
    {{"at", "-32769-12-31"}, 1, "'-32769-12-31' is not a valid date: use YYYY-MM-DD."},
    {{"at", "1582-10-05"}, 1,
     "'1582-10-05' is not a valid date: the days 1582-10-05 to 1582-10-14 never existed, as the "
     "Gregorian calendar reform followed Julian 4 October 1582 with Gregorian 15 October."},
    {{"at", "1582-10-14", "12:00:00", "--zone", "0"}, 1,
     "'1582-10-14' is not a valid date: the days 1582-10-05 to 1582-10-14 never existed, as the "
     "Gregorian calendar reform followed Julian 4 October 1582 with Gregorian 15 October."},
    {{"at", "2024-03-15", "24:00:00"}, 1, "'24:00:00' is not a valid time of day: use HH:MM:SS."},
    {{"at", "2024-03-15", "10:00"}, 1, "'10:00' is not a valid time of day: use HH:MM:SS."},
    {{"at", "2024-03-15", "--zone", "x"}, 1, "'x' is not a known time zone: use hours (1, 5.5, "
     "-3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT with an offset (UTC, UTC+1, "
     "GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET)."},
    {{"at", "2024-03-15", "--zone", "Europe/Berlinn"}, 1, "'Europe/Berlinn' is not a known time "
     "zone: use hours (1, 5.5, -3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT with "
     "an offset (UTC, UTC+1, GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, "
     "CET)."},
    {{"at", "2024-03-15", "--zone", ""}, 1, "'' is not a valid time zone: use hours (1, 5.5, "
     "-3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT with an offset (UTC, UTC+1, "
     "GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET)."},
    {{"at", "2024-03-15", "--zone", "+05:3"}, 1, "'+05:3' is not a valid time zone: use hours (1, "
     "5.5, -3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT with an offset (UTC, "
     "UTC+1, GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET)."},
    {{"at", "2024-03-15", "--zone", "5:60"}, 1, "'5:60' is not a valid time zone: use hours (1, "
     "5.5, -3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT with an offset (UTC, "
     "UTC+1, GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET)."},
    {{"at", "2024-03-15", "--zone", "UTC+25"}, 1,
     "'UTC+25' is not a valid time zone: the offset from UT must lie between -24 and 24 hours."},
    {{"at", "2024-03-15", "--zone", "24.5"}, 1,
     "'24.5' is not a valid time zone: the offset from UT must lie between -24 and 24 hours."},
    // A number that does not convert names the option it was given to.
    {{"table", "2024-03-15", "10:00:00", "--days", "x"}, 1,
     "'x' is not a valid integer value for --days."},
    {{"table", "2024-03-15", "10:00:00", "--days", "99999999999"}, 1,
     "'99999999999' is not a valid integer value for --days."},
    // A zone that is no number says it is no zone, with the forms a zone takes.
    {{"at", "2024-03-15", "--zone", "5,5"}, 1,
     "'5,5' is not a valid time zone: use hours (1, 5.5, -3.5), hours and minutes (+05:30, "
     "-03:30, 5:45), UTC or GMT with an offset (UTC, UTC+1, GMT-3), Z, or a zone name "
     "(Europe/Berlin, Asia/Kolkata, EST, CET)."},
    // An option given twice is a slip, whichever value was meant.
    {{"at", "2024-03-15", "--zone", "1", "--zone", "2"}, 2,
     "The option --zone is given more than once."},
    {{"now", "--zone=1", "--zone", "1"}, 2, "The option --zone is given more than once."},
    {{"table", "2024-03-15", "10:00:00", "--days", "1", "--days", "2"}, 2,
     "The option --days is given more than once."},
    {{"table", "2024-03-15", "10:00:00", "--days", "1", "--format", "csv", "--format=csv"}, 2,
     "The option --format is given more than once."},
    {{"table", "2024-03-15", "10:00:00", "--days", "1", "--crlf", "--crlf"}, 2,
     "The option --crlf is given more than once."},
    // After "--" an option's name is an operand.
    {{"at", "2024-03-15", "--", "--zone"}, 1,
     "'--zone' is not a valid time of day: use HH:MM:SS."},
    {{"at", "-x"}, 2, "Unknown option '-x' for at."},
    {{"table", "2024-03-15", "10:00:00", "--days", "-1"}, 1,
     "'-1' is not a valid number of days: use 0 or more."},
    {{"table", "0000-01-01", "10:00:00", "--days", "1"}, 1, "Invalid argument to date encode."},
    {{"table", "-44-03-15", "10:00:00", "--days", "1"}, 1, "Invalid argument to date encode."},
    {{"table", "1899-12-29", "23:59:59", "--days", "1"}, 1,
     "The date must be higher then  30/12/1899"},
    {{"table", "9999-12-30", "00:00:00", "--days", "3"}, 1,
     "3 days from 9999-12-30 run past 9999-12-31, the last day a table can show."},
    // A JD or an MJD that is no number, or whose moment the entry cannot hold.
    {{"jd"}, 2, "Missing Julian Day (JD)."},
    {{"mjd", "--zone", "0"}, 2, "Missing Modified Julian Day (MJD)."},
    {{"jd", "2451545", "1"}, 2, "Unexpected argument '1'."},
    {{"jd", "abc"}, 1, "'abc' is not a Julian Day: use a number such as 2460384.91666667."},
    {{"jd", "nan"}, 1, "'nan' is not a Julian Day: use a number such as 2460384.91666667."},
    {{"jd", "inf"}, 1, "'inf' is not a Julian Day: use a number such as 2460384.91666667."},
    {{"jd", "--", "-inf"}, 1, "'-inf' is not a Julian Day: use a number such as 2460384.91666667."},
    {{"mjd", "NaN"}, 1,
     "'NaN' is not a Modified Julian Day: use a number such as 60384.4166666667."},
    {{"mjd", "60384,5"}, 1,
     "'60384,5' is not a Modified Julian Day: use a number such as 60384.4166666667."},
    // 32768-01-01 00:00 UT (JD 13689325.5, Meeus chapter 7 by hand) and
    // -32768-01-01 00:00 UT less a second, and on a clock a day ahead.
    {{"jd", "13689325.5", "--zone", "0"}, 1,
     "'13689325.5' lies outside the years -32768 to 32767 that a date can hold."},
    {{"jd", "-10247454.5000116", "--zone", "0"}, 1,
     "'-10247454.5000116' lies outside the years -32768 to 32767 that a date can hold."},
    {{"jd", "13689324.5", "--zone", "24"}, 1,
     "'13689324.5' lies outside the years -32768 to 32767 that a date can hold."},
    {{"mjd", "1e300"}, 1, "'1e300' lies outside the years -32768 to 32767 that a date can hold."},
    // Beyond a double is beyond the years too, the same fault as 1e300.
    {{"mjd", "1e5000"}, 1, "'1e5000' lies outside the years -32768 to 32767 that a date can hold."},
    {{"jd", "-1e400", "--zone", "0"}, 1,
     "'-1e400' lies outside the years -32768 to 32767 that a date can hold."},
    {{"jd", "1e5000x"}, 1, "'1e5000x' is not a Julian Day: use a number such as 2460384.91666667."},
    {{"jd", "2451545", "--zone", "x"}, 1, "'x' is not a known time zone: use hours (1, 5.5, "
     "-3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT with an offset (UTC, UTC+1, "
     "GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET)."},
    // A longitude out of range or malformed, for every command.
    {{"at", "2024-03-15", "--longitude", "181"}, 1, "'181' is not a valid longitude: use degrees east of Greenwich from -180 to 180, negative to the west, as a decimal (13.4, -71.06), as d:mm or d:mm:ss (13:24, -71:03:36), or with E or W after it (71.06W, 71:03:36W, 13:24E)."},
    {{"now", "--longitude", "abc"}, 1, "'abc' is not a valid longitude: use degrees east of Greenwich from -180 to 180, negative to the west, as a decimal (13.4, -71.06), as d:mm or d:mm:ss (13:24, -71:03:36), or with E or W after it (71.06W, 71:03:36W, 13:24E)."},
    {{"jd", "2451545", "--longitude", "13:60"}, 1, "'13:60' is not a valid longitude: use degrees east of Greenwich from -180 to 180, negative to the west, as a decimal (13.4, -71.06), as d:mm or d:mm:ss (13:24, -71:03:36), or with E or W after it (71.06W, 71:03:36W, 13:24E)."},
    {{"mjd", "51544.5", "--longitude=-71W"}, 1, "'-71W' is not a valid longitude: use degrees east of Greenwich from -180 to 180, negative to the west, as a decimal (13.4, -71.06), as d:mm or d:mm:ss (13:24, -71:03:36), or with E or W after it (71.06W, 71:03:36W, 13:24E)."},
    {{"table", "2024-03-15", "10:00:00", "--days", "1", "--longitude", "13,4"}, 1,
     "'13,4' is not a valid longitude: use degrees east of Greenwich from -180 to 180, negative to the west, as a decimal (13.4, -71.06), as d:mm or d:mm:ss (13:24, -71:03:36), or with E or W after it (71.06W, 71:03:36W, 13:24E)."},
    {{"at", "2024-03-15", "--longitude"}, 2, "The option --longitude needs a value."},
    // "--name=" has no value: the next argument is not taken as one.
    {{"at", "2024-03-15", "--longitude=", "13"}, 2, "The option --longitude needs a value."},
    {{"at", "2024-03-15", "--zone=", "1"}, 2, "The option --zone needs a value."},
    {{"table", "2024-03-15", "10:00:00", "--days=", "3"}, 2, "The option --days needs a value."},
    {{"--version", "extra"}, 2, "Unexpected argument 'extra'."},
    {{"at", "2024-03-15", "--longitude", "1", "--longitude", "2"}, 2,
     "The option --longitude is given more than once."},
};

TEST_F(Cli, BadInputGetsItsMessageAndStatus) {
  for (const BadCase& c : kBadCases) {
    const Result r = Run(c.args);
    const std::string name = c.args.empty() ? "(none)" : c.args.back();
    EXPECT_EQ(r.status, c.status) << name;
    EXPECT_EQ(r.out, "") << name;
    std::string expected = std::string("kestrovalunde-cli: ") + c.message + "\n";
    if (c.status == 2) expected.insert(expected.size() - 1, "\nTry 'kestrovalunde-cli --help'.");
    EXPECT_EQ(r.err, expected) << name;
  }
  // Under a decimal comma the window's message quotes the text as typed.
  EXPECT_EQ(Run({"at", "2024-03-15", "--zone", "5;5"}, Comma24()).err,
            "kestrovalunde-cli: '5;5' is not a valid time zone: use hours (1, 5.5, -3.5), hours "
            "and minutes (+05:30, -03:30, 5:45), UTC or GMT with an offset (UTC, UTC+1, GMT-3), "
            "Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET).\n");
}

#ifdef KV_CLI_PROGRAM
// The installed program writing into a full disk (/dev/full): the output is
// lost, and the program must say so and fail, for short and long outputs alike.
TEST(CliProgram, ReportsOutputThatCannotBeWritten) {
  if (!std::ifstream("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const std::string errFile = ::testing::TempDir() + "kv_cli_full_err.txt";
  for (const char* args : {"at 2024-03-15 10:00:00 --zone 0", "now --zone 0",
                           "table 2024-03-15 10:00:00 --days 3 --zone 0",
                           "table 2000-01-01 12:00:00 --days 20000 --zone 0 --format csv"}) {
    // Under an emulator when cross-built (KV_TEST_EMULATOR).
    const std::string command = std::string(KV_TEST_EMULATOR) + " '" + KV_CLI_PROGRAM + "' " +
                                args + " >/dev/full 2>'" + errFile + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << args;
    EXPECT_EQ(WEXITSTATUS(status), 1) << args;
    std::ifstream err(errFile);
    const std::string text{std::istreambuf_iterator<char>(err), {}};
    EXPECT_EQ(text, "kestrovalunde-cli: Cannot write the output: No space left on device.\n")
        << args;
  }
  std::remove(errFile.c_str());
}

// A real file system that fills up during a long table: a tmpfs of 16 KiB
// (mounting needs root; skipped elsewhere). The rows that fit stay written,
// the program says why the rest is lost and fails.
TEST(CliProgram, ReportsAFullFileSystem) {
  char folder[] = "/tmp/kv_cli_tmpfs_XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string dir = folder;
  if (std::system(("mount -t tmpfs -o size=16k tmpfs '" + dir + "' 2>/dev/null").c_str()) != 0) {
    ::rmdir(folder);
    GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
  }
  const std::string errFile = ::testing::TempDir() + "kv_cli_tmpfs_err.txt";
  const std::string command = std::string(KV_TEST_EMULATOR) + " '" + KV_CLI_PROGRAM +
                              "' table 2000-01-01 12:00:00 --days 5000 --zone 0 --format csv >'" +
                              dir + "/eot.csv' 2>'" + errFile + "'";
  const int status = std::system(command.c_str());
  std::ifstream written(dir + "/eot.csv", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(written), {}};
  written.close();
  std::system(("umount '" + dir + "'").c_str());
  ::rmdir(folder);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream err(errFile);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}),
            "kestrovalunde-cli: Cannot write the output: No space left on device.\n");
  std::remove(errFile.c_str());
  // Some rows made it, from the header on; 5000 rows of about 60 bytes did not.
  EXPECT_EQ(bytes.rfind("local_time,jd,", 0), 0u);
  EXPECT_LE(bytes.size(), 16u * 1024);
}
#endif

// In-process: a stream that refuses the output. Without a system behind it
// there is no reason to give; through standard output's buffer, on a file
// that is full, the system's.
TEST_F(Cli, OutputThatCannotBeWritten) {
  std::ostringstream refused;
  refused.setstate(std::ios::badbit);
  std::ostringstream err;
  const cli::Environment environment{Dot24(), &clock_};
  EXPECT_EQ(cli::Run({"at", "2024-03-15", "--zone", "0"}, environment, refused, err), 1);
  EXPECT_EQ(err.str(), "kestrovalunde-cli: Cannot write the output.\n");

  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full here";
  {
    platform::os::StandardOutputBuffer buffer(full);
    std::ostream out(&buffer);
    std::ostringstream fullErr;
    EXPECT_EQ(cli::Run({"now", "--zone", "0"}, environment, out, fullErr), 1);
    EXPECT_EQ(fullErr.str(),
              "kestrovalunde-cli: Cannot write the output: No space left on device.\n");
    EXPECT_EQ(buffer.FailureReason(), "No space left on device");
  }
  std::fclose(full);
}

// ---------------------------------------------------------------------------
// A JD or an MJD back to its local moment

// The first line "Local ..." (hand-worked), then byte for byte what "at"
// prints for that moment at the offset shown.
TEST_F(Cli, JdAndMjdGiveTheLocalMomentThenWhatAtPrints) {
  const struct {
    std::vector<std::string> args;
    const char* local;
    std::vector<std::string> at;
    bool comma;
  } cases[] = {
      {{"jd", "2460384.91666667", "--zone", "0"}, "Local 2024-03-15 10:00:00 UT+00:00",
       {"at", "2024-03-15", "10:00:00", "--zone", "0"}, false},
      {{"mjd", "60384.4166666667", "--zone", "5.5"}, "Local 2024-03-15 15:30:00 UT+05:30",
       {"at", "2024-03-15", "15:30:00", "--zone", "5.5"}, false},
      {{"jd", "2460384,91666667", "--zone", "0"}, "Local 2024-03-15 10:00:00 UT+00:00",
       {"at", "2024-03-15", "10:00:00", "--zone", "0"}, true},
      {{"jd", "2460384.91666667", "--zone", "0"}, "Local 2024-03-15 10:00:00 UT+00:00",
       {"at", "2024-03-15", "10:00:00", "--zone", "0"}, true},
      // JD 0 is -4712-01-01 12:00 (Julian); 100.5 days before it, counted
      // back through December (31), November (30), October (31) and 8 days
      // of September of -4713, a common year.
      {{"jd", "-100.5", "--zone", "0"}, "Local -4713-09-23 00:00:00 UT+00:00",
       {"at", "-4713-09-23", "--zone", "0"}, false},
      {{"jd", "--zone", "0", "--", "-100.5"}, "Local -4713-09-23 00:00:00 UT+00:00",
       {"at", "-4713-09-23", "--zone", "0"}, false},
      {{"jd", "2299160.5", "--zone", "0"}, "Local 1582-10-15 00:00:00 UT+00:00",
       {"at", "1582-10-15", "--zone", "0"}, false},
      {{"jd", "2299160.49999", "--zone", "0"}, "Local 1582-10-04 23:59:59 UT+00:00",
       {"at", "1582-10-04", "23:59:59", "--zone", "0"}, false},
      {{"mjd", "0"}, "Local 1858-11-17 00:00:00 UT+00:00", {"at", "1858-11-17"}, false},
      {{"jd", "1.15740740740741E-5", "--zone", "0"}, "Local -4712-01-01 12:00:01 UT+00:00",
       {"at", "-4712-01-01", "12:00:01", "--zone", "0"}, false},
      // Zones with rules: 01:30 UT on the autumn day is the second pass of
      // 02:30 in Berlin (at reads 02:30 as the first, so the offset decides).
      {{"jd", "2461338.5625", "--zone", "Europe/Berlin"}, "Local 2026-10-25 02:30:00 UT+01:00",
       {"at", "2026-10-25", "02:30:00", "--zone", "1"}, false},
      {{"jd", "2461338.5208333333", "--zone", "Europe/Berlin"},
       "Local 2026-10-25 02:30:00 UT+02:00", {"at", "2026-10-25", "02:30:00", "--zone", "2"},
       false},
      {{"mjd", "61107.75", "--zone", "America/New_York"}, "Local 2026-03-08 14:00:00 UT-04:00",
       {"at", "2026-03-08", "14:00:00", "--zone", "America/New_York"}, false},
      {{"mjd", "61107.25", "--zone", "America/New_York"}, "Local 2026-03-08 01:00:00 UT-05:00",
       {"at", "2026-03-08", "01:00:00", "--zone", "America/New_York"}, false},
  };
  for (const auto& c : cases) {
    const platform::LocaleSettings locale = c.comma ? Comma24() : Dot24();
    const Result r = Run(c.args, locale);
    EXPECT_EQ(r.status, 0) << c.args[1] << " " << r.err;
    EXPECT_EQ(r.out, std::string(c.local) + "\n" + Run(c.at, locale).out) << c.args[1];
  }
  // Without --zone: the system's zone, with its offset at that instant.
  clock_.SetZone("Asia/Kolkata");
  EXPECT_EQ(Run({"jd", "2460384.91666667"}).out.substr(0, 35),
            "Local 2024-03-15 15:30:00 UT+05:30\n");
}

// Every local moment "at" is given comes back from the JD and the MJD it
// prints, to the second: through the whole range of years, both calendars,
// negative JDs, fixed zones and zones with rules.
TEST_F(Cli, RoundTripThroughThePrintedNumbers) {
  const struct {
    const char* date;
    const char* time;
    const char* zone;
  } cases[] = {
      {"-32768-01-01", "00:00:00", "0"},
      {"-32768-01-01", "00:00:00", "14"},
      {"-32768-01-01", "00:00:00", "-12"},
      {"32767-12-31", "23:59:59", "0"},
      {"32767-12-31", "23:59:59", "-24"},
      {"32767-12-31", "23:59:59", "Europe/Berlin"},
      {"-4712-02-29", "07:08:09", "0:53:28"},
      {"-0044-03-15", "12:00:00", "Europe/Berlin"},
      {"0000-12-31", "23:59:59", "5:45"},
      {"0001-01-01", "00:00:00", "-3:30"},
      {"1500-02-29", "13:14:15", "America/New_York"},
      {"1582-10-04", "23:59:59", "0"},
      {"1582-10-15", "00:00:00", "0"},
      {"1858-11-17", "00:00:01", "0"},
      {"2024-03-15", "10:00:00", "Asia/Kolkata"},
      {"2026-03-29", "01:59:59", "Europe/Berlin"},
      {"2026-03-29", "03:00:00", "Europe/Berlin"},
      {"2026-10-25", "02:30:00", "Europe/Berlin"},  // the first pass, which at reads
      {"2026-11-01", "01:30:00", "America/New_York"},
      {"9999-12-31", "23:59:59", "-5"},
      {"12345-06-07", "08:09:10", "America/New_York"},
  };
  const auto line = [](const std::string& out, const std::string& head) {
    const std::size_t at = out.find(head);
    return at == std::string::npos ? std::string()
                                   : out.substr(at + head.size(), out.find('\n', at) - at - head.size());
  };
  for (const platform::LocaleSettings& locale : {Dot24(), Comma24()}) {
    for (const auto& c : cases) {
      const Result at = Run({"at", c.date, c.time, "--zone", c.zone}, locale);
      ASSERT_EQ(at.status, 0) << c.date << " " << at.err;
      const std::string date = c.date;  // as the first line writes it, and at takes it
      for (const auto& [command, head] : {std::pair{"jd", "JD   "}, std::pair{"mjd", "MJD  "}}) {
        const std::string number = line(at.out, head);
        ASSERT_FALSE(number.empty()) << at.out;
        const Result back = Run({command, "--zone", c.zone, "--", number}, locale);
        ASSERT_EQ(back.status, 0) << command << " " << number << " " << back.err;
        EXPECT_EQ(back.out.substr(0, back.out.find(" UT")),
                  "Local " + date + " " + c.time)
            << command << " " << number << " in " << c.zone;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The Sun's time at a longitude

// Hand-worked from the design's equation of time at 2000-02-10 12:00 UT,
// -14.224746 min (-853.485 s, -853.497 s at Greenwich's transit): the solar
// noon 12:14:13.497, a sundial at 12:00 UT reads 11:45:46.515. At 13:24E the
// sundial is 53 min 36 s ahead: 12:39:22.515; at UT+1 the noon is 13:14:13
// on the clock. Every form of one longitude gives the same lines.
TEST_F(Cli, SolarNoonAndSundialTime) {
  const std::string moment =
      "JD   2451585\nMJD  51584.5\nEoT  -14.225 = -14m 13.485s\nUT = 12:00:00  2000.02.10\n";
  const struct {
    std::vector<std::string> args;
    const char* sun;
  } cases[] = {
      {{"at", "2000-02-10", "12:00:00", "--zone", "0", "--longitude", "0"},
       "Solar noon 12:14:13\nSundial time 11:45:47\n"},
      {{"at", "2000-02-10", "13:00:00", "--zone", "1", "--longitude", "0"},
       "Solar noon 13:14:13\nSundial time 11:45:47\n"},
      {{"at", "2000-02-10", "12:00:00", "--zone", "0", "--longitude", "0W"},
       "Solar noon 12:14:13\nSundial time 11:45:47\n"},
      {{"jd", "2451585", "--zone", "0", "--longitude", "13:24"},
       "Solar noon 11:20:37\nSundial time 12:39:23\n"},
      {{"jd", "2451585", "--zone", "0", "--longitude", "13.4E"},
       "Solar noon 11:20:37\nSundial time 12:39:23\n"},
      {{"jd", "2451585", "--zone", "0", "--longitude=13:24:00"},
       "Solar noon 11:20:37\nSundial time 12:39:23\n"},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string expected =
        (c.args[0] == "jd" ? "Local 2000-02-10 12:00:00 UT+00:00\n" : "") +
        moment + c.sun;
    EXPECT_EQ(r.out, expected) << c.args.back();
  }
  // Boston, written three ways, negative ones after the option too.
  const Result boston = Run({"at", "2024-03-15", "12:00:00", "--zone", "America/New_York",
                             "--longitude", "71:03:36W"});
  EXPECT_EQ(Run({"at", "2024-03-15", "12:00:00", "--zone", "America/New_York", "--longitude",
                 "-71.06"}).out,
            boston.out);
  EXPECT_EQ(Run({"at", "2024-03-15", "12:00:00", "--zone", "America/New_York",
                 "--longitude=-71:03:36"}).out,
            boston.out);
  // Now, from the clock: 2024-03-15 10:00:00 UT, E = -8m 46.889 s, so a
  // sundial at Greenwich reads 09:51:13.111.
  const std::string now = Run({"now", "--longitude", "0"}).out;
  EXPECT_EQ(now.substr(0, std::string(kMarchDot).size()), kMarchDot);
  EXPECT_EQ(now.substr(now.size() - 22), "Sundial time 09:51:13\n") << now;
  // Without --longitude nothing is added.
  EXPECT_EQ(Run({"now"}).out, kMarchDot);
}

// The table's last field and the CSV's last column: the solar noon of each
// row's date, in that day's offset.
TEST_F(Cli, TableWithSolarNoon) {
  const Result text = Run({"table", "2000-02-10", "12:00:00", "--days", "1", "--zone", "0",
                           "--longitude", "0"});
  EXPECT_EQ(text.out,
            "Local Time  Date           Kestrovalunde, Min Sec  Solar noon\n"
            "12:00:00    2000-02-10     -14 13.484              12:14:13\n");
  const Result crlf = Run({"table", "2000-02-10", "12:00:00", "--days", "1", "--zone", "0",
                           "--longitude", "0", "--crlf"});
  EXPECT_EQ(crlf.out,
            "Local Time  Date           Kestrovalunde, Min Sec  Solar noon\r\n"
            "12:00:00    2000-02-10     -14 13.484              12:14:13\r\n");
  const Result csv = Run({"table", "2000-02-10", "12:00:00", "--days", "1", "--zone", "0",
                          "--longitude", "0", "--format", "csv"});
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
            "local_time,jd,equation_of_time_min,equation_of_time_s,zone_hours,solar_noon");
  EXPECT_EQ(csv.out.substr(csv.out.size() - 10), ",12:14:13\n");
  // Berlin's summer hour as a step, each row's noon the one "at" gives for
  // its date.
  const Result berlin = Run({"table", "2026-03-28", "12:00:00", "--days", "2", "--zone",
                             "Europe/Berlin", "--longitude", "13.4"});
  ASSERT_EQ(berlin.status, 0) << berlin.err;
  for (const char* date : {"2026-03-28", "2026-03-29"}) {
    const std::string at =
        Run({"at", date, "12:00:00", "--zone", "Europe/Berlin", "--longitude", "13.4"}).out;
    const std::string noon = at.substr(at.find("Solar noon ") + 11, 8);
    EXPECT_NE(berlin.out.find(std::string(date) + "     "), std::string::npos);
    EXPECT_NE(berlin.out.find("  " + noon + "\n"), std::string::npos) << noon << berlin.out;
    EXPECT_EQ(noon.substr(0, 3), std::string(date) == "2026-03-28" ? "12:" : "13:");
  }
}

// The solar noon of a table's row, with the rule "at" uses for its date:
// the transit read with the offset in force at its instant. Worked by hand
// or against an independent ephemeris (PyEphem's transits, to the second):
//  - Berlin at 160 W: the transit falls near midnight on the clock; on the
//    Sunday of the spring change the clock jumps from 23:44:54 CET on the
//    28th straight to 00:44:36 CEST on the 30th, so the 29th has none;
//  - New York at 102.5 E: 00:53:35 EST on 1 November (the offset at the
//    transit, 05:53 UT, is already EST);
//  - Apia skipped 2011-12-30: no transit on that date.
// The bare "at" of the 29th says "--:--:--" too, and no row notes a local
// time beyond its own.
TEST_F(Cli, TableSolarNoonIsTheSameDaysAt) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> noons;  // the solar_noon field of each row
  } cases[] = {
      {{"2026-03-28", "--zone", "Europe/Berlin", "--longitude", "-160"},
       {"23:44:54", "", "00:44:36"}},
      {{"2026-10-31", "--zone", "America/New_York", "--longitude", "102.5"},
       {"00:53:37", "00:53:35", "23:53:33"}},
      {{"2011-12-29", "--zone", "Pacific/Apia", "--longitude", "-171.75"},
       {"13:29:06", "", "13:29:35"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"table", c.args[0], "12:00:00", "--days", "3", "--format",
                                  "csv"};
    args.insert(args.end(), c.args.begin() + 1, c.args.end());
    const Result r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);  // the header
    for (const std::string& noon : c.noons) {
      ASSERT_TRUE(std::getline(lines, line)) << r.out;
      EXPECT_EQ(line.substr(line.rfind(',') + 1), noon) << c.args[0] << " " << c.args[2] << "\n"
                                                        << r.out;
    }
    EXPECT_EQ(r.err.find("2026-03-29 does not exist"), std::string::npos) << r.err;
  }
  // Berlin at 172.5 E: the transit at 01:34:53 on the 29th, CET; a clock time
  // of the transit read as local time would have been skipped, but nothing is
  // read that way.
  const Result east = Run({"table", "2026-03-28", "12:00:00", "--days", "3", "--zone",
                           "Europe/Berlin", "--longitude", "172.5"});
  ASSERT_EQ(east.status, 0) << east.err;
  EXPECT_EQ(east.err, "");
  const std::size_t sunday = east.out.find("2026-03-29");
  ASSERT_NE(sunday, std::string::npos) << east.out;
  EXPECT_EQ(east.out.substr(east.out.find('\n', sunday) - 10, 11), "  01:34:53\n") << east.out;
  const Result at = Run({"at", "2026-03-29", "12:00:00", "--zone", "Europe/Berlin",
                         "--longitude", "-160"});
  EXPECT_NE(at.out.find("Solar noon --:--:--\n"), std::string::npos) << at.out;
}

// Every row's solar noon is the one "at" gives for the row's date, over
// tables across changes of several kinds: summer time both ways, a
// half-hour change (Lord Howe), a skipped day (Apia, 2011-12-30), a
// longitude near either end of the dateline, zones far from their meridian.
TEST_F(Cli, EveryRowsSolarNoonIsItsDaysAt) {
  const struct {
    const char* zone;
    const char* start;
    const char* longitude;
  } tables[] = {
      {"Europe/Berlin", "2026-03-27", "-160"},     {"Europe/Berlin", "2026-10-23", "172.5"},
      {"Europe/Berlin", "2026-03-27", "13.4"},     {"America/New_York", "2026-10-30", "102.5"},
      {"America/New_York", "2026-03-06", "-179.9"}, {"Australia/Lord_Howe", "2026-04-03", "159.08"},
      {"Australia/Lord_Howe", "2026-10-02", "-179.99"}, {"Pacific/Apia", "2011-12-27", "-171.75"},
      {"Pacific/Apia", "2011-12-27", "179.99"},    {"Pacific/Chatham", "2026-04-03", "-176.5"},
  };
  for (const auto& t : tables) {
    const Result table = Run({"table", t.start, "12:00:00", "--days", "6", "--zone", t.zone,
                              "--longitude", t.longitude, "--format", "csv"});
    ASSERT_EQ(table.status, 0) << table.err;
    std::istringstream lines(table.out);
    std::string line;
    std::getline(lines, line);
    int rows = 0;
    while (std::getline(lines, line)) {
      ++rows;
      const std::string date = line.substr(0, 10);
      const Result at =
          Run({"at", date, "12:00:00", "--zone", t.zone, "--longitude", t.longitude});
      const std::size_t found = at.out.find("Solar noon ");
      ASSERT_NE(found, std::string::npos) << at.out;
      std::string noon = at.out.substr(found + 11, 8);
      if (noon == "--:--:--") noon.clear();
      EXPECT_EQ(line.substr(line.rfind(',') + 1), noon) << t.zone << " " << t.longitude << " "
                                                        << date;
    }
    EXPECT_EQ(rows, 6) << t.zone;
  }
}

}  // namespace
