#include "cli/cli.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <variant>

#include "evaluation/day_numbers.hpp"
#include "evaluation/moment.hpp"
#include "evaluation/solar_time.hpp"
#include "evaluation/table_plan.hpp"
#include "evaluation/table_rows.hpp"
#include "evaluation/texts.hpp"
#include "evaluation/time.hpp"
#include "platform/conversions.hpp"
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

// ---------------------------------------------------------------------------
// The arguments of a command, as CLI11 read them: each text with Arabic-Indic
// and Persian digits made ASCII, as the window takes them; nothing for a part
// that was not given.

struct Options {
  std::optional<std::string> date, time, number;  // the operands
  std::vector<std::string> surplus;               // operands beyond the command's
  std::optional<std::string> zone, longitude, days, format;
  bool crlf = false;
  bool csv = false;
};

// A command: prints its results, or gives the error that ends it (status 1).
using Action = std::optional<Error> (*)(const Options&, const Environment&, std::ostream&,
                                        std::ostream&);

std::optional<Error> Now(const Options& o, const Environment& environment, std::ostream& out,
                         std::ostream& err);
std::optional<Error> At(const Options& o, const Environment& environment, std::ostream& out,
                        std::ostream& err);
std::optional<Error> Jd(const Options& o, const Environment& environment, std::ostream& out,
                        std::ostream& err);
std::optional<Error> Mjd(const Options& o, const Environment& environment, std::ostream& out,
                         std::ostream& err);
std::optional<Error> Table(const Options& o, const Environment& environment, std::ostream& out,
                           std::ostream& err);

// ---------------------------------------------------------------------------
// The commands and their usage texts, one piece per command and option, so
// that "--help" and "<command> --help" say the same.

// An operand: its name, where it goes, and what "Missing ..." says when it
// is left out (empty for one that may be left out).
struct OperandText {
  const char* name;
  std::optional<std::string> Options::*field;
  std::string_view missing;
};

struct CommandText {
  const char* name;
  std::string_view usage;        // after "kestrovalunde-cli "
  std::string_view description;  // the "Commands:" entry
  bool table;                    // takes --days, --crlf and --format
  std::array<OperandText, 2> operands;  // those with a name, in order
  Action run;
};

constexpr std::string_view kDateMissing = "date (YYYY-MM-DD)";
constexpr std::array<CommandText, 5> kCommands{{
    {"now", "now [--zone Z] [--longitude L]", "  now     the moment of the system clock\n", false,
     {}, Now},
    {"at", "at YYYY-MM-DD [HH:MM:SS] [--zone Z] [--longitude L]",
     "  at      the given local date (astronomical years: -44 is 45 BC; Julian calendar\n"
     "          up to 1582-10-04, Gregorian from 1582-10-15; the days between never\n"
     "          existed) and time of day (00:00:00 when left out)\n",
     false, {{{"date", &Options::date, kDateMissing}, {"time", &Options::time, ""}}}, At},
    {"jd", "jd JD [--zone Z] [--longitude L]",
     "  jd      the local moment of a Julian Day (UT), to the nearest second, on a\n"
     "          first line \"Local YYYY-MM-DD HH:MM:SS\" with the offset in force, then\n"
     "          what at prints for it; a negative JD may follow \"--\"\n",
     false, {{{"JD", &Options::number, "Julian Day (JD)"}}}, Jd},
    {"mjd", "mjd MJD [--zone Z] [--longitude L]",
     "  mjd     the same for a Modified Julian Day (JD - 2400000.5)\n", false,
     {{{"MJD", &Options::number, "Modified Julian Day (MJD)"}}}, Mjd},
    {"table",
     "table YYYY-MM-DD HH:MM:SS --days N [--zone Z] [--crlf] [--format csv]\n"
     "        [--longitude L]",
     "  table   N rows, one per day from the given local date (years 1 to 9999, from\n"
     "          1899-12-30 on) at the same time of day, after a header row\n",
     true,
     {{{"date", &Options::date, kDateMissing},
       {"time", &Options::time, "time of day (HH:MM:SS)"}}},
     Table},
}};

constexpr const char* kIntroText =
    "The Julian Day, the Modified Julian Day, the equation of time and the Universal\n"
    "Time of a local moment, and a day-by-day table of the equation of time, as the\n"
    "Kestrovalunde window shows them.\n";
constexpr const char* kZoneOptionText =
    "  --zone Z       the zone: hours east of Greenwich, -24 to +24 (local = UT + Z:\n"
    "                 1, 5.5, -3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or\n"
    "                 GMT with an offset (UTC, UTC+1, GMT-3), Z (UTC), or a zone\n"
    "                 name (Europe/Berlin, Asia/Kolkata, EST, CET) with its rules for\n"
    "                 each moment; default: the system's zone (TZ in any form the C\n"
    "                 library takes) with its rules for each moment.\n"
    "                 A local time skipped or repeated by a change of the offset is\n"
    "                 read with the offset before the change, with a note on\n"
    "                 standard error\n";
constexpr const char* kLongitudeOptionText =
    "  --longitude L  a place's longitude, for the Sun's time there: degrees east of\n"
    "                 Greenwich, negative to the west, -180 to 180, as a decimal with\n"
    "                 \".\" (13.4, -71.06), d:mm or d:mm:ss (13:24, -71:03:36), either\n"
    "                 followed by E or W (71:03:36W is -71.06). Adds the lines\n"
    "                 \"Solar noon HH:MM:SS\", the local clock time at which the Sun\n"
    "                 crosses that meridian on the date, and \"Sundial time\n"
    "                 HH:MM:SS\", what a sundial there reads at the moment (UT +\n"
    "                 L/15 h + the equation of time); to a table, each day's solar\n"
    "                 noon as a last field and a solar_noon column\n";
constexpr const char* kDaysOptionText = "  --days N       the number of table rows\n";
constexpr const char* kCrlfOptionText =
    "  --crlf         end table lines in CR LF, as the window's saved file does\n";
constexpr const char* kFormatOptionText =
    "  --format csv   a table of ISO 8601 local date-times, the JD, the equation of\n"
    "                 time in minutes and in seconds and the zone offset in hours of\n"
    "                 each row, at full precision, with \".\" (the bytes the window\n"
    "                 saves as CSV)\n";
constexpr const char* kEndNotesText =
    "\nNumbers and dates follow the locale (LC_ALL, LC_NUMERIC, LC_TIME, LANG). Arabic-Indic\n"
    "and Persian digits are read as 0 to 9, and the Arabic decimal separator as \".\".\n"
    "Outside the years -2000 to 6000 the equation of time is printed with a warning on\n"
    "standard error, as the window marks it.\n"
    "Exit status: 0 on success, 1 for a value that is not valid, 2 for a usage error.\n";

// The help of the program and of each command, laid out from the texts the
// commands and options carry: a command's usage line (which CLI11 2.1 cannot
// hold), its description, its options' descriptions, and the program's
// footer of notes.
class HelpFormatter final : public CLI::Formatter {
 public:
  explicit HelpFormatter(std::string_view usage = {}) : usage_(usage) {}

  std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const override {
    const CLI::App* parent = app->get_parent();
    if (parent == nullptr) return ProgramHelp(*app);
    return "Usage:\n  kestrovalunde-cli " + std::string(usage_) + "\n\n" +
           app->get_description() + "\nOptions:\n" + OptionTexts({app}) + parent->get_footer();
  }

 private:
  static std::string ProgramHelp(const CLI::App& program) {
    const std::vector<const CLI::App*> commands = program.get_subcommands({});
    std::string text = "Usage:\n";
    for (const CLI::App* c : commands) {
      const auto* help = dynamic_cast<const HelpFormatter*>(c->get_formatter().get());
      text += "  kestrovalunde-cli " + std::string(help->usage_) + "\n";
    }
    text += "  kestrovalunde-cli --help | --version\n\n" + program.get_description() +
            "\nCommands:\n";
    for (const CLI::App* c : commands) text += c->get_description();
    return text + "\nOptions:\n" + OptionTexts(commands) + program.get_footer();
  }

  // Each option's description once, in the order the commands list them.
  static std::string OptionTexts(const std::vector<const CLI::App*>& commands) {
    std::string text;
    for (const CLI::App* c : commands) {
      for (const CLI::Option* option : c->get_options()) {
        const std::string& description = option->get_description();
        if (option->nonpositional() && option != c->get_help_ptr() &&
            text.find(description) == std::string::npos) {
          text += description;
        }
      }
    }
    return text;
  }

  std::string_view usage_;
};

// Numbers may be written in Arabic-Indic or Persian digits, as the window takes them.
const std::function<std::string(std::string)> kAsciiDigits = platform::WithAsciiDigits;

// The command line as CLI11 reads it: options may stand anywhere after the
// command, as "--zone H" or "--zone=H"; "--" ends them, so that an operand
// may start with "-". Without "--" such an operand ("-44-03-15", a negative
// year) is an operand too, since no option of the program is named by a
// digit (CLI11 reads "-4..." as an option only when "-4" is one). Unknown
// options and surplus operands are kept, to be reported in the program's
// own words (CheckCommand); the command chosen is recorded in `run`.
struct CommandLine {
  CLI::App program{kIntroText, "kestrovalunde-cli"};
  CLI::Option* version = nullptr;
  Options options;
  Action run = nullptr;

  CommandLine() {
    program.formatter(std::make_shared<HelpFormatter>());
    program.set_help_flag("-h,--help");
    program.footer(kEndNotesText);
    program.allow_extras();            // reported as an unknown command
    program.require_subcommand(0, 1);  // a command's operand is never a second command
    version = program.add_flag("--version");
    for (const CommandText& c : kCommands) AddCommand(c);
  }
  // The callbacks hold `this`.
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  void AddCommand(const CommandText& c) {
    CLI::App* command = program.add_subcommand(c.name, std::string(c.description));
    command->formatter(std::make_shared<HelpFormatter>(c.usage));
    command->allow_extras();
    command->callback([this, run = c.run] { this->run = run; });
    // An operand's description is what "Missing ..." names (CheckCommand).
    for (const OperandText& operand : c.operands) {
      if (operand.name == nullptr) continue;
      Value(command->add_option(operand.name)->description(std::string(operand.missing)),
            operand.field);
    }
    command->add_option("surplus", options.surplus)->transform(kAsciiDigits);
    Value(command->add_option("--zone")->description(kZoneOptionText), &Options::zone);
    Value(command->add_option("--longitude")->description(kLongitudeOptionText),
          &Options::longitude);
    if (!c.table) return;
    Value(command->add_option("--days")->description(kDaysOptionText), &Options::days);
    command->add_flag("--crlf", kCrlfOptionText);
    Value(command->add_option("--format")->description(kFormatOptionText), &Options::format);
  }

  // An option or operand of one value, kept in `field`; given twice, its last
  // (CheckCommand refuses it).
  void Value(CLI::Option* option, std::optional<std::string> Options::*field) {
    option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
        ->transform(kAsciiDigits)
        ->each([this, field](const std::string& value) { options.*field = value; });
  }
};

Error Usage(std::string message) {
  return Error(std::move(message) + "\nTry 'kestrovalunde-cli --help'.");
}

// A number the converter refused, with the option it was given to.
Error ForOption(const Error& error, std::string_view option) {
  return Error(error.Text() + " for " + std::string(option) + ".");
}

// An argument CLI11 would misread, before "--": "++", which would silently
// end the command rather than stand as an operand; an option written
// "--name=value" where "--name=" has no value, yet CLI11 takes the next
// argument as its value ("--longitude= 13"), or a flag given a value
// ("--crlf=x", "--crlf=") takes none.
std::optional<Error> Misread(const std::vector<std::string>& args, const CLI::App& command) {
  const auto end = std::find(args.begin(), args.end(), "--");
  if (std::find(args.begin(), end, "++") != end) return Usage("Unexpected argument '++'.");
  const auto wrong = std::find_if(args.begin(), end, [&command](const std::string& arg) {
    const std::size_t equals = arg.find('=');
    if (arg.rfind("--", 0) != 0 || equals == std::string::npos || equals < 3) return false;
    const CLI::Option* option = command.get_option_no_throw(arg.substr(0, equals));
    return equals + 1 == arg.size() || (option != nullptr && option->get_expected_max() == 0);
  });
  if (wrong == end) return std::nullopt;
  const std::string name = wrong->substr(0, wrong->find('='));
  const CLI::Option* option = command.get_option_no_throw(name);
  if (option != nullptr && option->get_expected_max() == 0) {
    return Usage("The option " + name + " takes no value.");
  }
  return Usage("The option " + name + " needs a value.");
}

// The usage errors of a command CLI11 read without fault, in the program's
// words: unknown options, options given twice, the format, the operands.
std::optional<Error> CheckCommand(const CLI::App& command, Options& o) {
  // CLI11 keeps the "--" that ended the options among the unknown ones.
  const std::vector<std::string> unknown = command.remaining();
  const auto option = std::find_if(unknown.begin(), unknown.end(),
                                   [](const std::string& arg) { return arg != "--"; });
  if (option != unknown.end()) {
    return Usage("Unknown option '" + *option + "' for " + command.get_name() + ".");
  }
  for (const CLI::Option* given : command.get_options()) {
    if (given->nonpositional() && given->count() > 1) {
      return Usage("The option " + given->get_name() + " is given more than once.");
    }
  }
  if (o.format && *o.format != "csv" && *o.format != "text") {
    return Usage("Unknown format '" + *o.format + "': use text or csv.");
  }
  o.csv = o.format == "csv";
  const CLI::Option* crlf = command.get_option_no_throw("--crlf");
  o.crlf = crlf != nullptr && crlf->count() > 0;
  for (const CLI::Option* operand : command.get_options()) {
    if (operand->get_positional() && operand->count() == 0 &&
        !operand->get_description().empty()) {
      return Usage("Missing " + operand->get_description() + ".");
    }
  }
  if (!o.surplus.empty()) return Usage("Unexpected argument '" + o.surplus.front() + "'.");
  if (command.get_option_no_throw("--days") != nullptr && !o.days) {
    return Usage("Missing --days N.");
  }
  return std::nullopt;
}

constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The operands "YYYY-MM-DD" and "HH:MM:SS" (00:00:00 when left out) as a
// local time, or why not in the program's words.
Result<evaluation::LocalTime> ReadLocal(const std::string& date,
                                        const std::optional<std::string>& time) {
  const auto read = evaluation::ReadLocalTime(date, time);
  if (const auto* local = std::get_if<evaluation::LocalTime>(&read)) return *local;
  const evaluation::DateRefusal& refusal = std::get<evaluation::DateRefusal>(read);
  const evaluation::LocalTime& d = refusal.read;
  switch (refusal.reason) {
    case evaluation::DateRefusal::Reason::kNotADate:
      return Error("'" + date + "' is not a valid date: use YYYY-MM-DD.");
    case evaluation::DateRefusal::Reason::kNoSuchDay:
      // The form is right; the day is not in the calendar.
      return Error("'" + date + "' does not exist: " +
                   (d.month == 2 && d.day == 29
                        ? std::to_string(d.year) + " is not a leap year"
                        : std::string(kMonthNames[static_cast<std::size_t>(d.month - 1)]) + " " +
                              std::to_string(d.year) + " has " +
                              std::to_string(refusal.daysInMonth) + " days") +
                   ".");
    case evaluation::DateRefusal::Reason::kReformGap:
      return Error("'" + date + "' is not a valid date: " +
                   platform::EnglishText({platform::MessageId::kReformGap, {}}) + ".");
    case evaluation::DateRefusal::Reason::kNotATime:
      break;
  }
  return Error("'" + time.value_or("") + "' is not a valid time of day: use HH:MM:SS.");
}

// The zone of a run: --zone read as the window's zone box reads it, with the
// locale's decimal separator (and "."), or without --zone the system's zone.
Result<evaluation::Zone> ReadZone(const Options& o, const Environment& environment) {
  if (!o.zone) return evaluation::ZoneOf({}, {}, nullptr, environment.clock->Zone());
  const Result<evaluation::ZoneSpec> zoneSpec =
      evaluation::ParseCompleteZone(*o.zone, environment.locale.decimalSeparator);
  Result<evaluation::Zone> zone =
      zoneSpec
          ? evaluation::ZoneOf(*zoneSpec, *o.zone, platform::FindZone, environment.clock->Zone())
          : Result<evaluation::Zone>(zoneSpec.error());
  if (zone) return zone;
  // The window shows these sentences without their full stop.
  const std::string& text = zone.error().Text();
  return Error(text.empty() || text.back() == '.' ? text : text + ".");
}

// The offset `zone`'s rules give `local`, with a note on `err` for a local
// time skipped or repeated by a change of the offset; or the rules' Error.
Result<evaluation::Offset> OffsetIn(const evaluation::LocalTime& local,
                                    const evaluation::Zone& zone, std::ostream& err) {
  const Result<evaluation::Resolution> r = evaluation::Resolve(*zone.rules, local);
  if (!r) return r.error();
  if (r->note) err << "kestrovalunde-cli: note: " << platform::EnglishText(*r->note) << '\n';
  return r->offset;
}

// `local` in `zone`, at the offset OffsetIn reads it with; or the rules' Error.
Result<evaluation::Moment> InZone(const evaluation::LocalTime& local,
                                  const evaluation::Zone& zone, std::ostream& err) {
  const Result<evaluation::Offset> offset = OffsetIn(local, zone, err);
  if (!offset) return offset.error();
  return evaluation::Moment{local, *offset};
}

// Said once per run, on standard error, where the window marks the value.
void WarnBeyondTheMethod(const std::string& what, std::ostream& err) {
  err << "kestrovalunde-cli: warning: " << what
      << " outside the method's range, the years " << evaluation::kFirstAccurateYear << " to "
      << evaluation::kLastAccurateYear << " in which the equation of time is accurate.\n";
}

// --longitude read with "." as the decimal point; nothing without it.
Result<std::optional<double>> ReadLongitude(const Options& o) {
  if (!o.longitude) return std::optional<double>();
  Result<double> longitude = evaluation::ParseLongitude(*o.longitude, '.');
  if (!longitude) return longitude.error();
  return std::optional<double>(*longitude);
}

// The Sun's time at a longitude, the offsets of its solar noon from `rules`.
struct SunAt {
  double longitude;
  const evaluation::ZoneRules* rules;
};

// The window marks the equation of time by the local year of the entry.
// Prints nothing when the zone gives no offset for the solar noon: its Error.
std::optional<Error> PrintResults(const evaluation::Moment& moment,
                                  const Environment& environment, std::ostream& out,
                                  std::ostream& err, std::optional<SunAt> sun = std::nullopt) {
  const evaluation::LocalTime& l = moment.local;
  Result<std::optional<evaluation::SolarNoon>> noon = std::optional<evaluation::SolarNoon>();
  if (sun) {
    const evaluation::ZoneRules& rules = *sun->rules;
    noon = evaluation::SolarNoonOn(
        l.year, l.month, l.day, sun->longitude,
        [&rules](evaluation::Instant at) -> Result<evaluation::Offset> {
          const Result<std::int32_t> offset = rules.OffsetAt(at.unixSeconds);
          if (!offset) return offset.error();
          return evaluation::Offset{*offset};
        });
    if (!noon) return noon.error();
  }
  if (!evaluation::IsWithinMethodYears(l.year)) {
    WarnBeyondTheMethod("the year " + std::to_string(l.year) + " lies", err);
  }
  const evaluation::Evaluation evaluation = evaluation::Evaluate(moment);
  const auto texts = evaluation::TextsOf(evaluation, environment.locale);
  out << "JD   " << texts.jd << '\n'
      << "MJD  " << texts.mjd << '\n'
      << "EoT  " << texts.equationOfTime << '\n'
      << texts.utLabel << '\n';
  if (!sun) return std::nullopt;
  out << "Solar noon " << (*noon ? evaluation::ClockText((*noon)->clock) : "--:--:--") << '\n'
      << "Sundial time "
      << evaluation::ClockText(
             evaluation::SundialTime(moment.At(), evaluation.equationOfTime, sun->longitude))
      << '\n';
  return std::nullopt;
}

Result<std::optional<SunAt>> SunOf(const Options& o, const evaluation::Zone& zone) {
  const Result<std::optional<double>> longitude = ReadLongitude(o);
  if (!longitude) return longitude.error();
  if (!*longitude) return std::optional<SunAt>();
  return std::optional<SunAt>(SunAt{**longitude, zone.rules.get()});
}

std::optional<Error> Now(const Options& o, const Environment& environment, std::ostream& out,
                         std::ostream& err) {
  const Result<evaluation::Zone> zone = ReadZone(o, environment);
  if (!zone) return zone.error();
  // The clock gives an instant (its reading less the offset it was read
  // with); the zone says where to show it: its local date and time then, at
  // the offset in force there.
  const Result<evaluation::LocalMoment> there =
      evaluation::LocalMomentOf(environment.clock->Now().instant, *zone->rules);
  if (!there) return there.error();
  const Result<std::optional<SunAt>> sun = SunOf(o, *zone);
  if (!sun) return sun.error();
  return PrintResults({there->local, there->offset}, environment, out, err, *sun);
}

std::optional<Error> At(const Options& o, const Environment& environment, std::ostream& out,
                        std::ostream& err) {
  const Result<evaluation::LocalTime> local = ReadLocal(*o.date, o.time);
  if (!local) return local.error();
  const Result<evaluation::Zone> zone = ReadZone(o, environment);
  if (!zone) return zone.error();
  const Result<std::optional<SunAt>> sun = SunOf(o, *zone);
  if (!sun) return sun.error();
  const Result<evaluation::Moment> moment = InZone(*local, *zone, err);
  if (!moment) return moment.error();
  return PrintResults(*moment, environment, out, err, *sun);
}

// "jd" and "mjd": the local moment of the day number, in the form "at"
// takes and with the offset in force, then what "at" prints for it -- read at
// that offset, so that in a repeated hour the JD is that of the pass the
// number names (at reads a repeated local time as its first pass). The
// number takes the locale's decimal separator, as the JD and the MJD are
// printed, and ".".
std::optional<Error> FromDayNumber(const Options& o, evaluation::DayNumberKind kind,
                                   const Environment& environment, std::ostream& out,
                                   std::ostream& err) {
  const Result<evaluation::Zone> zone = ReadZone(o, environment);
  if (!zone) return zone.error();
  const Result<std::optional<SunAt>> sun = SunOf(o, *zone);
  if (!sun) return sun.error();
  const Result<evaluation::LocalMoment> read = evaluation::LocalMomentOfText(
      *o.number, kind, environment.locale.decimalSeparator, *zone->rules);
  if (!read) return read.error();
  const evaluation::LocalMoment& m = *read;
  const evaluation::LocalTime& l = m.local;
  using platform::FormatInt2;
  out << "Local " << platform::ZeroPadded(l.year, 4) << '-' << FormatInt2(l.month) << '-'
      << FormatInt2(l.day) << ' ' << FormatInt2(l.hour) << ':' << FormatInt2(l.minute) << ':'
      << FormatInt2(l.second) << ' ' << evaluation::UtOffsetText(m.offset) << '\n';
  return PrintResults({l, m.offset}, environment, out, err, *sun);
}

std::optional<Error> Jd(const Options& o, const Environment& environment, std::ostream& out,
                        std::ostream& err) {
  return FromDayNumber(o, evaluation::DayNumberKind::kJd, environment, out, err);
}

std::optional<Error> Mjd(const Options& o, const Environment& environment, std::ostream& out,
                         std::ostream& err) {
  return FromDayNumber(o, evaluation::DayNumberKind::kMjd, environment, out, err);
}

// --days as a count of rows, 0 or more.
Result<std::int32_t> ReadDays(const std::string& text) {
  const Result<std::int32_t> count = platform::ParseInt(text);
  if (!count) return ForOption(count.error(), "--days");
  if (*count < 0) return Error("'" + text + "' is not a valid number of days: use 0 or more.");
  return count;
}

// The table's first moment, or the runtime's sentence (with its full stop) for
// a date or time a table's calendar does not hold.
Result<evaluation::LocalTime> TableStartOf(const evaluation::LocalTime& l) {
  const Result<evaluation::LocalTime> start = evaluation::TableStart(l);
  if (!start) return Error(start.error().Text() + ".");
  return start;
}

// The rule of a table's rows: each in its own day's offset when the zone has
// rules (the rule runs here, on this thread, row by row, and notes a row in a
// change as it goes).
evaluation::RowsZone RowsZoneOf(const evaluation::Zone& zone, std::ostream& err) {
  const evaluation::ZoneRule rule =
      zone.zoneSpec.kind == evaluation::ZoneSpec::Kind::kFixed
          ? evaluation::FixedZone(zone.zoneSpec.offset)
          : evaluation::ZoneRule{
                [&zone, &err](const evaluation::LocalTime& l) { return OffsetIn(l, zone, err); },
                [&zone](evaluation::Instant at) -> Result<evaluation::Offset> {
                  const Result<std::int32_t> offset = zone.rules->OffsetAt(at.unixSeconds);
                  if (!offset) return offset.error();
                  return evaluation::Offset{*offset};
                }};
  return [rule](const evaluation::LocalTime&,
                const evaluation::LocalTime&) -> Result<evaluation::ZoneRule> { return rule; };
}

// The header and the rows of `plan`, through the window's own row builder, a
// slice at a time.
// Gives the error of the first row that failed, after the rows before it.
std::optional<Error> PrintTable(const evaluation::TablePlan& plan, const Options& o,
                                const platform::LocaleSettings& locale, std::ostream& out) {
  const std::string_view end =
      o.crlf ? "\r\n" : (o.csv ? evaluation::kCsvLineEnd : std::string_view("\n"));
  if (plan.longitude) {
    out << (o.csv ? evaluation::kCsvHeaderWithSolarNoon : evaluation::kTableHeaderWithSolarNoon)
        << end;
  } else {
    out << (o.csv ? evaluation::kCsvHeader : evaluation::kTableHeader) << end;
  }
  constexpr std::int64_t kSlice = 1000;
  const evaluation::RowText text = o.csv ? evaluation::RowText::kCsv : evaluation::RowText::kTable;
  for (std::int64_t k = 0; k < plan.count && out; k += kSlice) {
    const std::int64_t rows = std::min(kSlice, plan.count - k);
    const Result<evaluation::ZoneRule> rule = plan.zone(
        evaluation::TableDay(plan.start, k), evaluation::TableDay(plan.start, k + rows));
    if (!rule) return rule.error();
    evaluation::TableRows slice =
        plan.longitude
            ? evaluation::BuildRows(plan.start, k, rows, *rule, locale, text, *plan.longitude)
            : evaluation::BuildRows(plan.start, k, rows, *rule, locale, text);
    for (const evaluation::TableRowValues& row : slice.rows) out << row.text << end;
    if (slice.error) return slice.error;
  }
  return std::nullopt;
}

std::optional<Error> Table(const Options& o, const Environment& environment, std::ostream& out,
                           std::ostream& err) {
  const Result<evaluation::LocalTime> local = ReadLocal(*o.date, o.time);
  if (!local) return local.error();
  const Result<evaluation::Zone> zone = ReadZone(o, environment);
  if (!zone) return zone.error();
  const Result<std::optional<double>> longitude = ReadLongitude(o);
  if (!longitude) return longitude.error();
  const Result<std::int32_t> days = ReadDays(*o.days);
  if (!days) return days.error();
  const Result<evaluation::LocalTime> start = TableStartOf(*local);
  if (!start) return start.error();
  const auto planned = evaluation::PlanTable(*start, *days, RowsZoneOf(*zone, err), *longitude);
  if (const auto* refusal = std::get_if<evaluation::TableRefusal>(&planned)) {
    if (refusal->reason == evaluation::TableRefusal::Reason::kStartsTooEarly) {
      return Error(platform::MessageId::kTableTooEarly);
    }
    return Error(*o.days + " days from " + *o.date +
                 " run past 9999-12-31, the last day a table can show.");
  }
  const evaluation::TablePlan& plan = std::get<evaluation::TablePlan>(planned);
  if (plan.reachesBeyondTheMethod) {
    WarnBeyondTheMethod(
        "the table reaches the year " + std::to_string(*plan.reachesBeyondTheMethod) + ",", err);
  }
  return PrintTable(plan, o, environment.locale, out);
}

// The usage error of a command line CLI11 refused. An option takes the next
// argument whatever it is, so its value is missing only when the option is
// the last argument.
Error Refused(const CLI::ParseError& e, const std::vector<std::string>& args) {
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
    const std::string& last = args.back();
    return Usage("The option " + last.substr(0, last.find('=')) + " needs a value.");
  }
  return Usage(e.what());
}

// What the program itself was given rather than a command: the help, the
// version (alone), or an unknown command, which is the first argument left
// over; text after a command and "--" is the command's surplus instead.
// Prints the help or the version; gives the usage error to report.
std::optional<Error> ReadProgram(const CommandLine& line, const std::vector<std::string>& args,
                                 bool help, std::ostream& out) {
  const std::vector<std::string> unknown = line.program.remaining();
  if (line.version->count() > 0 && args.front() == "--version") {
    if (args.size() > 1) return Usage("Unexpected argument '" + args[1] + "'.");
    out << "kestrovalunde-cli " KV_VERSION "\n";
  } else if (!unknown.empty() && unknown.front() == args.front()) {
    return Usage("Unknown command '" + unknown.front() + "': use now, at, jd, mjd or table.");
  } else if (help) {
    out << line.program.help();  // the command's own when one was given
  } else if (line.program.get_subcommands().empty()) {
    return Usage("Missing command: now, at, jd, mjd or table.");
  }
  return std::nullopt;
}

// Reads `args` into `line`; `line.run` is the command to run, unset when the
// help or the version was printed. Gives the usage error to report.
std::optional<Error> Read(CommandLine& line, const std::vector<std::string>& args,
                          std::ostream& out) {
  std::vector<const char*> argv{"kestrovalunde-cli"};
  std::transform(args.begin(), args.end(), std::back_inserter(argv),
                 [](const std::string& arg) { return arg.c_str(); });
  std::optional<Error> refused;
  bool help = false;
  try {
    line.program.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp&) {
    help = true;
  } catch (const CLI::ParseError& e) {
    refused = Refused(e, args);
  }
  const std::vector<CLI::App*> command = line.program.get_subcommands();
  if (!command.empty()) {
    if (std::optional<Error> wrong = Misread(args, *command.front())) return wrong;
  }
  if (refused) return refused;
  const std::vector<std::string> left = line.program.remaining();
  if (help || command.empty() || line.version->count() > 0 ||
      (!left.empty() && left.front() == args.front())) {
    line.run = nullptr;
    return ReadProgram(line, args, help, out);
  }
  if (std::optional<Error> wrong = CheckCommand(*command.front(), line.options)) return wrong;
  // Left to the program after the command (past CLI11's "++", which ends a
  // command): operands the command does not take.
  if (!left.empty()) return Usage("Unexpected argument '" + left.front() + "'.");
  return std::nullopt;
}

}  // namespace

int Run(const std::vector<std::string>& args, const Environment& environment, std::ostream& out,
        std::ostream& err) {
  const auto report = [&err](int status, const Error& error) {
    err << "kestrovalunde-cli: " << error.Text() << '\n';
    return status;
  };
  try {
    CommandLine line;
    if (std::optional<Error> usage = Read(line, args, out)) return report(kExitUsage, *usage);
    if (line.run != nullptr) {
      if (std::optional<Error> failed = line.run(line.options, environment, out, err)) {
        return report(kExitBadValue, *failed);
      }
    }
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
  return kExitOk;
}

}  // namespace cli
