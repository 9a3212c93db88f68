#include "cli/cli.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <ostream>

#include "evaluation/day_numbers.hpp"
#include "evaluation/moment.hpp"
#include "evaluation/solar_time.hpp"
#include "evaluation/table_rows.hpp"
#include "evaluation/texts.hpp"
#include "evaluation/time.hpp"
#include "platform/conversions.hpp"
#include "platform/date_time.hpp"
#include "platform/error.hpp"
#include "platform/standard_output.hpp"
#include "platform/text_to_number.hpp"
#include "platform/time_zone.hpp"

#ifndef KV_VERSION
#define KV_VERSION "unknown"
#endif

namespace cli {
namespace {

using platform::Error;
using platform::Result;

// The last date a table row can show, as a date-and-time value: 9999-12-31.
constexpr double kLastTableDay = 2'958'465.0;

// ---------------------------------------------------------------------------
// The usage texts, one piece per command and option, so that "--help" and
// "<command> --help" say the same.

struct CommandText {
  std::string_view name;
  std::string_view usage;        // after "kestrovalunde-cli "
  std::string_view description;  // the "Commands:" entry
  bool table;                    // takes --days, --crlf and --format
};

constexpr std::array<CommandText, 5> kCommands{{
    {"now", "now [--zone Z] [--longitude L]", "  now     the moment of the system clock\n", false},
    {"at", "at YYYY-MM-DD [HH:MM:SS] [--zone Z] [--longitude L]",
     "  at      the given local date (astronomical years: -44 is 45 BC; Julian calendar\n"
     "          up to 1582-10-04, Gregorian from 1582-10-15; the days between never\n"
     "          existed) and time of day (00:00:00 when left out)\n",
     false},
    {"jd", "jd JD [--zone Z] [--longitude L]",
     "  jd      the local moment of a Julian Day (UT), to the nearest second, on a\n"
     "          first line \"Local YYYY-MM-DD HH:MM:SS\" with the offset in force, then\n"
     "          what at prints for it; a negative JD may follow \"--\"\n",
     false},
    {"mjd", "mjd MJD [--zone Z] [--longitude L]",
     "  mjd     the same for a Modified Julian Day (JD - 2400000.5)\n", false},
    {"table",
     "table YYYY-MM-DD HH:MM:SS --days N [--zone Z] [--crlf] [--format csv]\n"
     "        [--longitude L]",
     "  table   N rows, one per day from the given local date (years 1 to 9999, from\n"
     "          1899-12-30 on) at the same time of day, after a header row\n",
     true},
}};

constexpr std::string_view kZoneOptionText =
    "  --zone Z       the zone: hours east of Greenwich, -24 to +24 (local = UT + Z:\n"
    "                 1, 5.5, -3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or\n"
    "                 GMT with an offset (UTC, UTC+1, GMT-3), Z (UTC), or a zone\n"
    "                 name (Europe/Berlin, Asia/Kolkata, EST, CET) with its rules for\n"
    "                 each moment; default: the system's zone (TZ in any form the C\n"
    "                 library takes) with its rules for each moment.\n"
    "                 A local time skipped or repeated by a change of the offset is\n"
    "                 read with the offset before the change, with a note on\n"
    "                 standard error\n";
constexpr std::string_view kLongitudeOptionText =
    "  --longitude L  a place's longitude, for the Sun's time there: degrees east of\n"
    "                 Greenwich, negative to the west, -180 to 180, as a decimal with\n"
    "                 \".\" (13.4, -71.06), d:mm or d:mm:ss (13:24, -71:03:36), either\n"
    "                 followed by E or W (71:03:36W is -71.06). Adds the lines\n"
    "                 \"Solar noon HH:MM:SS\", the local clock time at which the Sun\n"
    "                 crosses that meridian on the date, and \"Sundial time\n"
    "                 HH:MM:SS\", what a sundial there reads at the moment (UT +\n"
    "                 L/15 h + the equation of time); to a table, each day's solar\n"
    "                 noon as a last field and a solar_noon column\n";
constexpr std::string_view kTableOptionsText =
    "  --days N       the number of table rows\n"
    "  --crlf         end table lines in CR LF, as the window's saved file does\n"
    "  --format csv   a table of ISO 8601 local date-times, the JD, the equation of\n"
    "                 time in minutes and in seconds and the zone offset in hours of\n"
    "                 each row, at full precision, with \".\" (the bytes the window\n"
    "                 saves as CSV)\n";
constexpr std::string_view kEndNotesText =
    "\nNumbers and dates follow the locale (LC_ALL, LC_NUMERIC, LC_TIME, LANG). Arabic-Indic\n"
    "and Persian digits are read as 0 to 9, and the Arabic decimal separator as \".\".\n"
    "Outside the years -2000 to 6000 the equation of time is printed with a warning on\n"
    "standard error, as the window marks it.\n"
    "Exit status: 0 on success, 1 for a value that is not valid, 2 for a usage error.\n";

const CommandText* FindCommand(std::string_view name) {
  for (const CommandText& c : kCommands) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// The usage of one command: what "<command> --help" prints.
std::string CommandHelp(const CommandText& command) {
  std::string text = "Usage:\n  kestrovalunde-cli ";
  text += command.usage;
  text += "\n\n";
  text += command.description;
  text += "\nOptions:\n";
  text += kZoneOptionText;
  text += kLongitudeOptionText;
  if (command.table) text += kTableOptionsText;
  text += kEndNotesText;
  return text;
}

// ---------------------------------------------------------------------------
// The arguments

struct Options {
  const CommandText* command = nullptr;
  bool help = false;  // "<command> --help": print its usage, nothing else
  std::vector<std::string> operands;
  std::optional<std::string> zone, days, longitude;
  bool crlf = false;
  bool csv = false;
};

// The value of `read`; its error ends the command, reported by Run.
template <class T>
T Take(Result<T> read) {
  if (!read) throw read.error();
  return std::move(read).value();
}

Error Usage(std::string message) {
  return Error(std::move(message) + "\nTry 'kestrovalunde-cli --help'.");
}

// A number the converter refused, with the option it was given to.
Error ForOption(const Error& error, std::string_view option) {
  return Error(error.Text() + " for " + std::string(option) + ".");
}

// The usage error of an option written with "=" where CLI11 would misread
// it: "--crlf=x" and "--crlf=" give the flag a value, which it does not take;
// "--name=" has no value, and CLI11 would take the next argument as its value
// ("--longitude= 13"). Looks at the options before "--" only.
std::optional<Error> WrongValue(const std::vector<std::string>& args, bool table) {
  for (std::size_t i = 1; i < args.size() && args[i] != "--"; ++i) {
    const std::string& arg = args[i];
    if (table && arg.rfind("--crlf=", 0) == 0) return Usage("The option --crlf takes no value.");
    if (arg.size() > 3 && arg.rfind("--", 0) == 0 && arg.back() == '=') {
      return Usage("The option " + arg.substr(0, arg.size() - 1) + " needs a value.");
    }
  }
  return std::nullopt;
}

// Reads "<command> [operands] [options]" with CLI11: options may stand
// anywhere after the command, as "--zone H" or "--zone=H"; "--" ends them, so
// that an operand may start with "-" ("-44-03-15", a negative year). Without
// "--" such an operand is an operand too, since no option of the program is
// named by a digit (CLI11 reads "-4..." as an option only when "-4" is one).
// Fails with the usage error to report, in the program's own words.
Result<Options> ReadArguments(const std::vector<std::string>& args) {
  Options o;
  o.command = FindCommand(args.front());
  const std::string name(o.command->name);

  CLI::App app{"", name};
  app.set_help_flag("-h,--help");
  app.allow_extras();  // unknown options are reported below, in the program's words
  app.add_option("operands", o.operands);
  std::string zone, days, format, longitude;
  CLI::Option* zoneOption =
      app.add_option("--zone", zone)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  CLI::Option* longitudeOption = app.add_option("--longitude", longitude)
                                     ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  std::vector<CLI::Option*> given{zoneOption, longitudeOption};
  CLI::Option* daysOption = nullptr;
  CLI::Option* formatOption = nullptr;
  CLI::Option* crlfOption = nullptr;
  if (o.command->table) {
    daysOption =
        app.add_option("--days", days)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    formatOption =
        app.add_option("--format", format)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    crlfOption = app.add_flag("--crlf");
    given.insert(given.end(), {daysOption, formatOption, crlfOption});
  }

  if (std::optional<Error> wrong = WrongValue(args, o.command->table)) return *wrong;

  try {
    // CLI11 takes the arguments in reverse order, without the command.
    app.parse(std::vector<std::string>(args.rbegin(), args.rend() - 1));
  } catch (const CLI::CallForHelp&) {
    o.help = true;
    return o;
  } catch (const CLI::ArgumentMismatch&) {
    // An option takes the next argument whatever it is, so its value is
    // missing only when the option is the last argument.
    const std::string& last = args.back();
    return Usage("The option " + last.substr(0, last.find('=')) + " needs a value.");
  } catch (const CLI::ParseError& e) {
    return Usage(e.what());
  }

  // CLI11 keeps the "--" that ended the options among the unknown ones.
  std::vector<std::string> unknown = app.remaining();
  std::erase(unknown, "--");
  if (!unknown.empty()) return Usage("Unknown option '" + unknown.front() + "' for " + name + ".");
  for (const CLI::Option* option : given) {
    if (option->count() > 1) {
      return Usage("The option " + option->get_name() + " is given more than once.");
    }
  }
  // Numbers may be written in Arabic-Indic or Persian digits, as the window takes them.
  for (std::string& operand : o.operands) operand = platform::WithAsciiDigits(operand);
  if (zoneOption->count() > 0) o.zone = platform::WithAsciiDigits(zone);
  if (longitudeOption->count() > 0) o.longitude = platform::WithAsciiDigits(longitude);
  if (daysOption != nullptr && daysOption->count() > 0) o.days = platform::WithAsciiDigits(days);
  if (formatOption != nullptr && formatOption->count() > 0) {
    if (format != "csv" && format != "text") {
      return Usage("Unknown format '" + format + "': use text or csv.");
    }
    o.csv = format == "csv";
  }
  o.crlf = crlfOption != nullptr && crlfOption->count() > 0;

  // The operands each command takes.
  std::size_t least = 0, most = 0;
  std::string missing;
  if (name == "at") {
    least = 1;
    most = 2;
    missing = "date (YYYY-MM-DD)";
  } else if (name == "jd" || name == "mjd") {
    least = most = 1;
    missing = name == "jd" ? "Julian Day (JD)" : "Modified Julian Day (MJD)";
  } else if (name == "table") {
    least = most = 2;
    missing = o.operands.empty() ? "date (YYYY-MM-DD)" : "time of day (HH:MM:SS)";
  }
  if (o.operands.size() < least) return Usage("Missing " + missing + ".");
  if (o.operands.size() > most) return Usage("Unexpected argument '" + o.operands[most] + "'.");
  if (o.command->table && !o.days) return Usage("Missing --days N.");
  return o;
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// "YYYY-MM-DD", the year optionally signed (astronomical numbering, -44 is 45 BC).
struct Date {
  std::int32_t year, month, day;
};

constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

Result<Date> ReadDate(const std::string& text) {
  const Error bad("'" + text + "' is not a valid date: use YYYY-MM-DD.");
  const std::size_t first = text.find('-', text.empty() || text[0] != '-' ? 0 : 1);
  const std::size_t second = first == std::string::npos ? first : text.find('-', first + 1);
  if (second == std::string::npos) return bad;
  const std::string year = text.substr(0, first);
  const std::string month = text.substr(first + 1, second - first - 1);
  const std::string day = text.substr(second + 1);
  const bool negative = !year.empty() && year[0] == '-';
  if (!AllDigits(negative ? year.substr(1) : year) || year.size() > 6 || !AllDigits(month) ||
      month.size() > 2 || !AllDigits(day) || day.size() > 2) {
    return bad;
  }
  // Up to six digits and two: within the 32-bit range, so these convert.
  const Date date{platform::StrToInt(year), platform::StrToInt(month), platform::StrToInt(day)};
  // The window holds years -32768..32767 and real months and days, counted in
  // the calendar the date is read in.
  if (date.year < -32768 || date.year > 32767 || date.month < 1 || date.month > 12 ||
      date.day < 1) {
    return bad;
  }
  const int length = *evaluation::DaysInEntryMonth(date.year, date.month);  // a real month
  if (date.day > length) {
    // The form is right; the day is not in the calendar.
    const std::string why =
        date.month == 2 && date.day == 29
            ? std::to_string(date.year) + " is not a leap year"
            : std::string(kMonthNames[static_cast<std::size_t>(date.month - 1)]) + " " +
                  std::to_string(date.year) + " has " + std::to_string(length) + " days";
    return Error("'" + text + "' does not exist: " + why + ".");
  }
  if (evaluation::IsSkippedByTheReform(date.year, date.month, date.day)) {
    return Error("'" + text + "' is not a valid date: " +
                 std::string(evaluation::kSkippedByTheReform) + ".");
  }
  return date;
}

struct Time {
  std::int32_t hour, minute, second;
};

Result<Time> ReadTime(const std::string& text) {
  const Error bad("'" + text + "' is not a valid time of day: use HH:MM:SS.");
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return bad;
  const std::string h = text.substr(0, 2), m = text.substr(3, 2), s = text.substr(6, 2);
  if (!AllDigits(h) || !AllDigits(m) || !AllDigits(s)) return bad;
  const Time time{platform::StrToInt(h), platform::StrToInt(m), platform::StrToInt(s)};
  if (time.hour > 23 || time.minute > 59 || time.second > 59) return bad;
  return time;
}

// The zone of a run: --zone read as the window's zone box reads it, with the
// locale's decimal separator (and "."), or without --zone the system's zone.
evaluation::Zone ReadZone(const Options& o, const Environment& environment) {
  if (!o.zone) return Take(evaluation::ZoneOf({}, {}, nullptr, environment.clock->Zone()));
  const Result<evaluation::ZoneSpec> zoneSpec =
      evaluation::ParseCompleteZone(*o.zone, environment.locale.decimalSeparator);
  Result<evaluation::Zone> zone =
      zoneSpec
          ? evaluation::ZoneOf(*zoneSpec, *o.zone, platform::FindZone, environment.clock->Zone())
          : Result<evaluation::Zone>(zoneSpec.error());
  if (zone) return Take(std::move(zone));
  // The window shows these sentences without their full stop.
  const std::string& text = zone.error().Text();
  throw Error(text.empty() || text.back() == '.' ? text : text + ".");
}

// The offset `zone`'s rules give `local`, with a note on `err` for a local
// time skipped or repeated by a change of the offset.
evaluation::Offset OffsetIn(const evaluation::LocalTime& local, const evaluation::Zone& zone,
                            std::ostream& err) {
  const evaluation::Resolution r = evaluation::Resolve(*zone.rules, local);
  if (r.note) err << "kestrovalunde-cli: note: " << platform::EnglishText(*r.note) << '\n';
  return r.offset;
}

// `moment` in `zone`, as OffsetIn reads it.
evaluation::Moment InZone(evaluation::Moment moment, const evaluation::Zone& zone,
                          std::ostream& err) {
  moment.zone = OffsetIn({moment.year, moment.month, moment.day, moment.hour, moment.minute,
                          moment.second},
                         zone, err)
                    .Hours();
  return moment;
}

// Said once per run, on standard error, where the window marks the value.
void WarnBeyondTheMethod(const std::string& what, std::ostream& err) {
  err << "kestrovalunde-cli: warning: " << what
      << " outside the method's range, the years " << evaluation::kFirstAccurateYear << " to "
      << evaluation::kLastAccurateYear << " in which the equation of time is accurate.\n";
}

// --longitude read with "." as the decimal point; nothing without it.
std::optional<double> ReadLongitude(const Options& o) {
  if (!o.longitude) return std::nullopt;
  return Take(evaluation::ParseLongitude(*o.longitude, '.'));
}

// The Sun's time at a longitude, the offsets of its solar noon from `rules`.
struct SunAt {
  double longitude;
  const evaluation::ZoneRules* rules;
};

// The window marks the equation of time by the local year of the entry.
void PrintResults(const evaluation::Moment& moment, const Environment& environment,
                  std::ostream& out, std::ostream& err,
                  std::optional<SunAt> sun = std::nullopt) {
  if (!evaluation::IsWithinMethodYears(moment.year)) {
    WarnBeyondTheMethod("the year " + std::to_string(moment.year) + " lies", err);
  }
  const evaluation::Evaluation evaluation = evaluation::Evaluate(moment);
  const auto texts = evaluation::TextsOf(evaluation, environment.locale);
  out << "JD   " << texts.jd << '\n'
      << "MJD  " << texts.mjd << '\n'
      << "EoT  " << texts.equationOfTime << '\n'
      << texts.utLabel << '\n';
  if (!sun) return;
  const evaluation::ZoneRules& rules = *sun->rules;
  const std::optional<evaluation::SolarNoon> noon = evaluation::SolarNoonOn(
      moment.year, moment.month, moment.day, sun->longitude, [&rules](evaluation::Instant at) {
        return evaluation::Offset{rules.OffsetAt(at.unixSeconds)};
      });
  // The moment's instant: its local seconds less its offset (whole seconds,
  // which Hours() carries exactly enough to give back).
  const evaluation::Instant ut{
      evaluation::LocalTime{moment.year, moment.month, moment.day, moment.hour, moment.minute,
                            moment.second}
          .Seconds() -
      std::llround(moment.zone * 3600.0)};
  out << "Solar noon " << (noon ? evaluation::ClockText(noon->clock) : "--:--:--") << '\n'
      << "Sundial time "
      << evaluation::ClockText(
             evaluation::SundialTime(ut, evaluation.equationOfTime, sun->longitude))
      << '\n';
}

std::optional<SunAt> SunOf(const Options& o, const evaluation::Zone& zone) {
  const std::optional<double> longitude = ReadLongitude(o);
  if (!longitude) return std::nullopt;
  return SunAt{*longitude, zone.rules.get()};
}

int Now(const Options& o, const Environment& environment, std::ostream& out, std::ostream& err) {
  const evaluation::Zone zone = ReadZone(o, environment);
  // The clock gives an instant (its reading less the offset it was read
  // with); the zone says where to show it: its local date and time then, at
  // the offset in force there.
  const platform::LocalMoment now = environment.clock->Now();
  const evaluation::Instant instant{
      evaluation::LocalTime{now.year, now.month, now.day, now.hour, now.minute, now.second}
          .Seconds() -
      now.utcOffsetSeconds};
  const evaluation::LocalMoment there = Take(evaluation::LocalMomentOf(instant, *zone.rules));
  const evaluation::LocalTime& l = there.local;
  PrintResults({l.year, l.month, l.day, l.hour, l.minute, l.second, there.offset.Hours()},
               environment, out, err, SunOf(o, zone));
  return kExitOk;
}

int At(const Options& o, const Environment& environment, std::ostream& out, std::ostream& err) {
  const Date date = Take(ReadDate(o.operands[0]));
  const Time time = o.operands.size() > 1 ? Take(ReadTime(o.operands[1])) : Time{0, 0, 0};
  const evaluation::Zone zone = ReadZone(o, environment);
  const std::optional<SunAt> sun = SunOf(o, zone);
  PrintResults(InZone({date.year, date.month, date.day, time.hour, time.minute, time.second, 0.0},
                      zone, err),
               environment, out, err, sun);
  return kExitOk;
}

// "jd" and "mjd": the local moment of the day number, in the form "at"
// takes and with the offset in force, then what "at" prints for it -- read at
// that offset, so that in a repeated hour the JD is that of the pass the
// number names (at reads a repeated local time as its first pass). The
// number takes the locale's decimal separator, as the JD and the MJD are
// printed, and ".".
int FromDayNumber(const Options& o, evaluation::DayNumberKind kind,
                  const Environment& environment, std::ostream& out, std::ostream& err) {
  const evaluation::Zone zone = ReadZone(o, environment);
  const std::optional<SunAt> sun = SunOf(o, zone);
  const evaluation::LocalMoment m = Take(evaluation::LocalMomentOfText(
      o.operands[0], kind, environment.locale.decimalSeparator, *zone.rules));
  const evaluation::LocalTime& l = m.local;
  using platform::FormatInt2;
  out << "Local " << platform::ZeroPadded(l.year, 4) << '-' << FormatInt2(l.month) << '-'
      << FormatInt2(l.day) << ' ' << FormatInt2(l.hour) << ':' << FormatInt2(l.minute) << ':'
      << FormatInt2(l.second) << ' ' << evaluation::UtOffsetText(m.offset) << '\n';
  PrintResults({l.year, l.month, l.day, l.hour, l.minute, l.second, m.offset.Hours()},
               environment, out, err, sun);
  return kExitOk;
}

int Table(const Options& o, const Environment& environment, std::ostream& out,
          std::ostream& err) {
  const Date date = Take(ReadDate(o.operands[0]));
  const Time time = Take(ReadTime(o.operands[1]));
  const evaluation::Zone zone = ReadZone(o, environment);
  const std::optional<double> longitude = ReadLongitude(o);
  const Result<std::int32_t> count = platform::ParseInt(*o.days);
  if (!count) throw ForOption(count.error(), "--days");
  const std::int32_t days = *count;
  if (days < 0) throw Error("'" + *o.days + "' is not a valid number of days: use 0 or more.");

  platform::DateTimeValue moment = 0.0;
  try {
    moment = evaluation::TableStart(date.year, static_cast<std::uint16_t>(date.month),
                                    static_cast<std::uint16_t>(date.day),
                                    static_cast<std::uint16_t>(time.hour),
                                    static_cast<std::uint16_t>(time.minute),
                                    static_cast<std::uint16_t>(time.second), 0);
  } catch (const platform::Error& e) {
    // The window shows the runtime's sentence without its full stop.
    throw Error(e.Text() + ".");
  }
  if (moment < 0) throw Error(std::string(evaluation::kTableTooEarly));
  if (days > 0 && std::floor(moment) + (days - 1) > kLastTableDay) {
    throw Error(*o.days + " days from " + o.operands[0] +
                " run past 9999-12-31, the last day a table can show.");
  }

  if (days > 0) {
    // Local years only grow from row to row: the first and the last row decide.
    const std::int64_t first = platform::DecodeDateTime(moment).year;
    const std::int64_t last = platform::DecodeDateTime(moment + (days - 1)).year;
    if (!evaluation::IsWithinMethodYears(first) || !evaluation::IsWithinMethodYears(last)) {
      WarnBeyondTheMethod("the table reaches the year " + std::to_string(last) + ",", err);
    }
  }

  const std::string_view end =
      o.crlf ? "\r\n" : (o.csv ? evaluation::kCsvLineEnd : std::string_view("\n"));
  if (longitude) {
    out << (o.csv ? evaluation::kCsvHeaderWithSolarNoon : evaluation::kTableHeaderWithSolarNoon)
        << end;
  } else {
    out << (o.csv ? evaluation::kCsvHeader : evaluation::kTableHeader) << end;
  }
  // The rows through the window's own row builder, a slice at a time, each
  // in its own day's offset when the zone has rules (the rule runs here, on
  // this thread, row by row, and notes a row in a change as it goes).
  constexpr std::int32_t kSlice = 1000;
  const evaluation::ZoneRule rule =
      zone.zoneSpec.kind == evaluation::ZoneSpec::Kind::kFixed
          ? evaluation::FixedZone(zone.zoneSpec.offset)
          : evaluation::ZoneRule{
                [&zone, &err](const evaluation::LocalDateTime& l) {
                  return OffsetIn({l.year, l.month, l.day, l.hour, l.minute, l.second}, zone,
                                  err);
                },
                [&zone](evaluation::Instant at) {
                  return evaluation::Offset{zone.rules->OffsetAt(at.unixSeconds)};
                }};
  const evaluation::RowText text = o.csv ? evaluation::RowText::kCsv : evaluation::RowText::kTable;
  for (std::int32_t k = 0; k < days && out; k += kSlice) {
    const std::int32_t rows = std::min(kSlice, days - k);
    evaluation::TableRows slice =
        longitude ? evaluation::BuildRows(moment, k, rows, rule, environment.locale, text,
                                          *longitude)
                  : evaluation::BuildRows(moment, k, rows, rule, environment.locale, text);
    for (const evaluation::TableRowValues& row : slice.rows) out << row.text << end;
    if (slice.error) throw *slice.error;
  }
  return kExitOk;
}

}  // namespace

std::string HelpText() {
  std::string text = "Usage:\n";
  for (const CommandText& c : kCommands) (text += "  kestrovalunde-cli ") += std::string(c.usage) + "\n";
  text +=
      "  kestrovalunde-cli --help | --version\n"
      "\n"
      "The Julian Day, the Modified Julian Day, the equation of time and the Universal\n"
      "Time of a local moment, and a day-by-day table of the equation of time, as the\n"
      "Kestrovalunde window shows them.\n"
      "\n"
      "Commands:\n";
  for (const CommandText& c : kCommands) text += c.description;
  text += "\nOptions:\n";
  text += kZoneOptionText;
  text += kLongitudeOptionText;
  text += kTableOptionsText;
  text += kEndNotesText;
  return text;
}

std::string HelpText(std::string_view command) {
  const CommandText* found = FindCommand(command);
  return found != nullptr ? CommandHelp(*found) : HelpText();
}

int Run(const std::vector<std::string>& args, const Environment& environment, std::ostream& out,
        std::ostream& err) {
  const auto report = [&err](int status, const Error& error) {
    err << "kestrovalunde-cli: " << error.Text() << '\n';
    return status;
  };
  if (args.empty()) return report(kExitUsage, Usage("Missing command: now, at, jd, mjd or table."));
  const std::string& command = args.front();
  int status = kExitOk;
  try {
    if (command == "--help" || command == "-h") {
      out << HelpText();
    } else if (command == "--version") {
      if (args.size() > 1) return report(kExitUsage, Usage("Unexpected argument '" + args[1] + "'."));
      out << "kestrovalunde-cli " KV_VERSION "\n";
    } else if (FindCommand(command) == nullptr) {
      return report(kExitUsage, Usage("Unknown command '" + command + "': use now, at, jd, mjd or table."));
    } else {
      const Result<Options> options = ReadArguments(args);
      if (!options) return report(kExitUsage, options.error());
      if (options->help) {
        out << CommandHelp(*options->command);
      } else if (command == "now") {
        status = Now(*options, environment, out, err);
      } else if (command == "at") {
        status = At(*options, environment, out, err);
      } else if (command == "jd") {
        status = FromDayNumber(*options, evaluation::DayNumberKind::kJd, environment, out, err);
      } else if (command == "mjd") {
        status = FromDayNumber(*options, evaluation::DayNumberKind::kMjd, environment, out, err);
      } else {
        status = Table(*options, environment, out, err);
      }
    }
  } catch (const Error& error) {
    return report(kExitBadValue, error);
  } catch (const std::exception& e) {  // out of memory: said, never a crash
    return report(kExitBadValue, Error(e.what()));
  }
  out.flush();
  if (!out) {
    // Standard output knows why (a full disk); another stream may not.
    const auto* system = dynamic_cast<const platform::os::StandardOutputBuffer*>(out.rdbuf());
    const std::string reason = system != nullptr ? system->FailureReason() : std::string();
    return report(kExitBadValue,
                  Error(reason.empty() ? "Cannot write the output."
                                       : "Cannot write the output: " + reason + "."));
  }
  return status;
}

}  // namespace cli
