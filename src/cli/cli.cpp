#include "cli/cli.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "evaluation/moment.hpp"
#include "evaluation/table_rows.hpp"
#include "evaluation/texts.hpp"
#include "evaluation/time.hpp"
#include "platform/conversions.hpp"
#include "platform/date_time.hpp"
#include "platform/time_zone.hpp"

#ifndef KV_VERSION
#define KV_VERSION "unknown"
#endif

namespace cli {
namespace {

// An error that ends the run: its message goes to standard error as it stands.
struct Failure {
  int status;
  std::string message;
};

Failure Usage(std::string message) {
  return Failure{kExitUsage, message + "\nTry 'kestrovalunde-cli --help'."};
}
Failure BadValue(std::string message) { return Failure{kExitBadValue, std::move(message)}; }

// The zone offsets a clock can show lie within a day either way.

// The last date a table row can show, as a date-and-time value: 9999-12-31.
constexpr double kLastTableDay = 2'958'465.0;

struct Options {
  std::string command;
  std::vector<std::string> operands;
  std::optional<std::string> zone, days;
  bool crlf = false;
  bool csv = false;
};

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Reads "<command> [operands] [options]"; options may stand anywhere after the
// command, as "--zone H" or "--zone=H".
Options ReadArguments(const std::vector<std::string>& args) {
  Options o;
  o.command = args.front();
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> value;
    if (arg.rfind("--", 0) == 0) {
      const std::size_t equals = arg.find('=');
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
        arg.resize(equals);
      }
    }
    const auto takeValue = [&]() {
      if (value) return *value;
      if (i + 1 >= args.size()) throw Usage("The option " + arg + " needs a value.");
      return args[++i];
    };
    const bool forTable = o.command == "table";
    if (arg == "--zone") {
      o.zone = takeValue();
    } else if (arg == "--days" && forTable) {
      o.days = takeValue();
    } else if (arg == "--format" && forTable) {
      const std::string format = takeValue();
      if (format != "csv" && format != "text") {
        throw Usage("Unknown format '" + format + "': use text or csv.");
      }
      o.csv = format == "csv";
    } else if (arg == "--crlf" && forTable) {
      if (value) throw Usage("The option --crlf takes no value.");
      o.crlf = true;
    } else if (arg.rfind("--", 0) == 0) {  // a lone "-" starts a negative year
      throw Usage("Unknown option '" + args[i] + "' for " + o.command + ".");
    } else {
      o.operands.push_back(args[i]);
    }
  }
  return o;
}

// "YYYY-MM-DD", the year optionally signed (astronomical numbering, -44 is 45 BC).
struct Date {
  std::int32_t year, month, day;
};

Date ReadDate(const std::string& text) {
  const Failure bad = BadValue("'" + text + "' is not a valid date: use YYYY-MM-DD.");
  const std::size_t first = text.find('-', text.empty() || text[0] != '-' ? 0 : 1);
  const std::size_t second = first == std::string::npos ? first : text.find('-', first + 1);
  if (second == std::string::npos) throw bad;
  const std::string year = text.substr(0, first);
  const std::string month = text.substr(first + 1, second - first - 1);
  const std::string day = text.substr(second + 1);
  const bool negative = !year.empty() && year[0] == '-';
  if (!AllDigits(negative ? year.substr(1) : year) || year.size() > 6 || !AllDigits(month) ||
      month.size() > 2 || !AllDigits(day) || day.size() > 2) {
    throw bad;
  }
  const Date date{platform::StrToInt(year), platform::StrToInt(month), platform::StrToInt(day)};
  // The window holds years -32768..32767 and real months and days, counted in
  // the calendar the date is read in.
  if (date.year < -32768 || date.year > 32767 ||
      date.day < 1 || date.day > evaluation::DaysInEntryMonth(date.year, date.month)) {
    throw bad;
  }
  if (evaluation::IsSkippedByTheReform(date.year, date.month, date.day)) {
    throw BadValue("'" + text + "' is not a valid date: " +
                   std::string(evaluation::kSkippedByTheReform) + ".");
  }
  return date;
}

struct Time {
  std::int32_t hour, minute, second;
};

Time ReadTime(const std::string& text) {
  const Failure bad = BadValue("'" + text + "' is not a valid time of day: use HH:MM:SS.");
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') throw bad;
  const std::string h = text.substr(0, 2), m = text.substr(3, 2), s = text.substr(6, 2);
  if (!AllDigits(h) || !AllDigits(m) || !AllDigits(s)) throw bad;
  const Time time{platform::StrToInt(h), platform::StrToInt(m), platform::StrToInt(s)};
  if (time.hour > 23 || time.minute > 59 || time.second > 59) throw bad;
  return time;
}

// The zone of a run: --zone read as the window's zone box reads it, with the
// locale's decimal separator (and "."), or without --zone the system's zone.
evaluation::Zone ReadZone(const Options& o, const Environment& environment) {
  try {
    if (!o.zone) return evaluation::ZoneOf({}, {}, nullptr, environment.clock->Zone());
    const evaluation::ZoneSpec spec =
        evaluation::ParseCompleteZone(*o.zone, environment.locale.decimalSeparator);
    return evaluation::ZoneOf(spec, *o.zone, platform::FindZone, environment.clock->Zone());
  } catch (const evaluation::ZoneError& e) {
    throw BadValue(e.what());
  }
}

// `moment` in `zone`: the offset its rules give the local time, with a note on
// `err` for a local time skipped or repeated by a change of the offset.
evaluation::Moment InZone(evaluation::Moment moment, const evaluation::Zone& zone,
                          std::ostream& err) {
  const evaluation::Resolution r = evaluation::Resolve(
      *zone.rules, {moment.year, moment.month, moment.day, moment.hour, moment.minute,
                    moment.second});
  if (!r.note.empty()) err << "kestrovalunde-cli: note: " << r.note << '\n';
  moment.zone = r.offset.Hours();
  return moment;
}

// Said once per run, on standard error, where the window marks the value.
void WarnBeyondTheMethod(const std::string& what, std::ostream& err) {
  err << "kestrovalunde-cli: warning: " << what
      << " outside the method's range, the years " << evaluation::kFirstAccurateYear << " to "
      << evaluation::kLastAccurateYear << " in which the equation of time is accurate.\n";
}

// The window marks the equation of time by the local year of the entry.
void PrintResults(const evaluation::Moment& moment, const Environment& environment,
                  std::ostream& out, std::ostream& err) {
  if (!evaluation::IsWithinMethodYears(moment.year)) {
    WarnBeyondTheMethod("the year " + std::to_string(moment.year) + " lies", err);
  }
  const auto texts = evaluation::TextsOf(evaluation::Evaluate(moment), environment.locale);
  out << "JD   " << texts.jd << '\n'
      << "MJD  " << texts.mjd << '\n'
      << "EoT  " << texts.equationOfTime << '\n'
      << texts.utLabel << '\n';
}

void ExpectOperands(const Options& o, std::size_t least, std::size_t most, const char* what) {
  if (o.operands.size() < least) throw Usage(std::string("Missing ") + what + ".");
  if (o.operands.size() > most) throw Usage("Unexpected argument '" + o.operands[most] + "'.");
}

int Now(const Options& o, const Environment& environment, std::ostream& out, std::ostream& err) {
  ExpectOperands(o, 0, 0, "");
  const evaluation::Zone zone = ReadZone(o, environment);
  const platform::LocalMoment now = environment.clock->Now();
  const evaluation::Moment local{static_cast<std::int16_t>(now.year), now.month, now.day,
                                 now.hour, now.minute, now.second, 0.0};
  if (zone.spec.kind == evaluation::ZoneSpec::Kind::kFixed) {  // the clock's local time read at the offset given, as the window does
    PrintResults(InZone(local, zone, err), environment, out, err);
    return kExitOk;
  }
  // The system's zone or a named one: the instant now, which the clock's
  // reading and the offset it was read with give (in any zone the same JD
  // and UT).
  evaluation::Moment instant = local;
  instant.zone = evaluation::Offset{now.utcOffsetSeconds}.Hours();
  PrintResults(instant, environment, out, err);
  return kExitOk;
}

int At(const Options& o, const Environment& environment, std::ostream& out, std::ostream& err) {
  ExpectOperands(o, 1, 2, "date (YYYY-MM-DD)");
  const Date date = ReadDate(o.operands[0]);
  const Time time = o.operands.size() > 1 ? ReadTime(o.operands[1]) : Time{0, 0, 0};
  const evaluation::Zone zone = ReadZone(o, environment);
  PrintResults(InZone({date.year, date.month, date.day, time.hour, time.minute, time.second, 0.0},
                      zone, err),
               environment, out, err);
  return kExitOk;
}

int Table(const Options& o, const Environment& environment, std::ostream& out,
          std::ostream& err) {
  ExpectOperands(o, 2, 2, o.operands.empty() ? "date (YYYY-MM-DD)" : "time of day (HH:MM:SS)");
  if (!o.days) throw Usage("Missing --days N.");
  const Date date = ReadDate(o.operands[0]);
  const Time time = ReadTime(o.operands[1]);
  const evaluation::Zone zone = ReadZone(o, environment);
  std::int32_t days = 0;
  try {
    days = platform::StrToInt(*o.days);
  } catch (const platform::ConversionError& e) {
    throw BadValue(e.what());
  }
  if (days < 0) throw BadValue("'" + *o.days + "' is not a valid number of days: use 0 or more.");

  platform::DateTimeValue moment = 0.0;
  try {
    moment = evaluation::TableStart(date.year, static_cast<std::uint16_t>(date.month),
                                    static_cast<std::uint16_t>(date.day),
                                    static_cast<std::uint16_t>(time.hour),
                                    static_cast<std::uint16_t>(time.minute),
                                    static_cast<std::uint16_t>(time.second), 0);
  } catch (const platform::ConversionError& e) {
    throw BadValue(std::string(e.what()) + ".");
  }
  if (moment < 0) throw BadValue(std::string(evaluation::kTableTooEarly));
  if (days > 0 && std::floor(moment) + (days - 1) > kLastTableDay) {
    throw BadValue(*o.days + " days from " + o.operands[0] +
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
  out << (o.csv ? evaluation::kCsvHeader : evaluation::kTableHeader) << end;
  // The rows through the window's own row builder, a slice at a time, each
  // in its own day's offset when the zone has rules (the rule runs here, on
  // this thread, row by row, and notes a row in a change as it goes).
  constexpr std::int32_t kSlice = 1000;
  const evaluation::ZoneRule rule =
      zone.spec.kind == evaluation::ZoneSpec::Kind::kFixed
          ? evaluation::FixedZone(zone.spec.offset.Hours())
          : evaluation::ZoneRule([&zone, &err](const evaluation::LocalDateTime& l) {
                     return InZone({l.year, l.month, l.day, l.hour, l.minute, l.second, 0.0},
                                   zone, err)
                         .zone;
                   });
  const evaluation::RowText text = o.csv ? evaluation::RowText::kCsv : evaluation::RowText::kTable;
  for (std::int32_t k = 0; k < days && out; k += kSlice) {
    evaluation::TableRows slice = evaluation::BuildRows(
        moment, k, std::min(kSlice, days - k), rule, environment.locale, text);
    for (const evaluation::TableRowValues& row : slice.rows) out << row.text << end;
    if (slice.error) std::rethrow_exception(slice.error);
  }
  return kExitOk;
}

}  // namespace

std::string HelpText() {
  return R"(Usage:
  kestrovalunde-cli now [--zone Z]
  kestrovalunde-cli at YYYY-MM-DD [HH:MM:SS] [--zone Z]
  kestrovalunde-cli table YYYY-MM-DD HH:MM:SS --days N [--zone Z] [--crlf] [--format csv]
  kestrovalunde-cli --help | --version

The Julian Day, the Modified Julian Day, the equation of time and the Universal
Time of a local moment, and a day-by-day table of the equation of time, as the
Kestrovalunde window shows them.

Commands:
  now     the moment of the system clock
  at      the given local date (astronomical years: -44 is 45 BC; Julian calendar
          up to 1582-10-04, Gregorian from 1582-10-15; the days between never
          existed) and time of day (00:00:00 when left out)
  table   N rows, one per day from the given local date (years 1 to 9999, from
          1899-12-30 on) at the same time of day, after a header row

Options:
  --zone Z       the zone: hours east of Greenwich, -24 to +24 (local = UT + Z:
                 1, 5.5, -3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or
                 GMT with an offset (UTC, UTC+1, GMT-3), Z (UTC), or a zone
                 name (Europe/Berlin, Asia/Kolkata, EST, CET) with its rules for
                 each moment; default: the system's zone (TZ in any form the C
                 library takes) with its rules for each moment.
                 A local time skipped or repeated by a change of the offset is
                 read with the offset before the change, with a note on
                 standard error
  --days N       the number of table rows
  --crlf         end table lines in CR LF, as the window's saved file does
  --format csv   a table of ISO 8601 local date-times, the JD, the equation of
                 time in minutes and in seconds and the zone offset in hours of
                 each row, at full precision, with "." (the bytes the window
                 saves as CSV)

Numbers and dates follow the locale (LC_ALL, LC_NUMERIC, LC_TIME, LANG).
Outside the years -2000 to 6000 the equation of time is printed with a warning on
standard error, as the window marks it.
Exit status: 0 on success, 1 for a value that is not valid, 2 for a usage error.
)";
}

int Run(const std::vector<std::string>& args, const Environment& environment, std::ostream& out,
        std::ostream& err) {
  try {
    if (args.empty()) throw Usage("Missing command: now, at or table.");
    const std::string& command = args.front();
    if (command == "--help" || command == "-h") {
      out << HelpText();
    } else if (command == "--version") {
      out << "kestrovalunde-cli " KV_VERSION "\n";
    } else if (command == "now" || command == "at" || command == "table") {
      const Options options = ReadArguments(args);
      if (command == "now") Now(options, environment, out, err);
      if (command == "at") At(options, environment, out, err);
      if (command == "table") Table(options, environment, out, err);
    } else {
      throw Usage("Unknown command '" + command + "': use now, at or table.");
    }
    out.flush();
    if (!out) throw Failure{kExitBadValue, "Cannot write the output."};
    return kExitOk;
  } catch (const Failure& failure) {
    err << "kestrovalunde-cli: " << failure.message << '\n';
    return failure.status;
  } catch (const std::exception& e) {
    err << "kestrovalunde-cli: " << e.what() << '\n';
    return kExitBadValue;
  }
}

}  // namespace cli
