#include "evaluation/time.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "astro/calendar.hpp"
#include "platform/conversions.hpp"
#include "platform/text_to_number.hpp"

namespace evaluation {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr double kUnixEpochJD = astro::kUnixEpochJd;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsSign(char c) { return c == '+' || c == '-'; }

using platform::Error;
using platform::Result;

Error NotAZone(std::string_view text) {
  return Error(platform::MessageId::kNotAZone, {platform::QuotedText(text)});
}

// A text on its way to a zone.
ZoneReading Incomplete() { return ZoneReading{}; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

// Two digits below 60, or -1.
int Sexagesimal(std::string_view text) {
  if (text.size() != 2 || !IsDigit(text[0]) || !IsDigit(text[1])) return -1;
  const int value = (text[0] - '0') * 10 + (text[1] - '0');
  return value < 60 ? value : -1;
}

Result<ZoneReading> Fixed(std::int64_t seconds, std::string_view whole) {
  if (seconds < -kLargestOffsetSeconds || seconds > kLargestOffsetSeconds) {
    return Error(platform::MessageId::kZoneBeyondADay, {platform::QuotedText(whole)});
  }
  ZoneSpec zoneSpec;
  zoneSpec.kind = ZoneSpec::Kind::kFixed;
  zoneSpec.offset = Offset{static_cast<std::int32_t>(seconds)};
  return ZoneReading{std::move(zoneSpec)};
}

// [sign]h:mm[:ss] (the text holds a ':'); `whole` is the text for messages.
Result<ZoneReading> ReadClockForm(std::string_view text, std::string_view whole) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view unsigned_ = !text.empty() && IsSign(text[0]) ? text.substr(1) : text;
  const std::size_t colon = unsigned_.find(':');
  const std::string_view hours = unsigned_.substr(0, colon);
  if (hours.empty() || hours.size() > 2 || !IsDigit(hours[0]) || !IsDigit(hours.back())) {
    return NotAZone(whole);
  }
  const std::string_view rest = unsigned_.substr(colon + 1);
  // "5:" and "+05:3" are on their way to "+05:30".
  if (rest.empty() || (rest.size() == 1 && IsDigit(rest[0]))) return Incomplete();
  const std::size_t second = rest.find(':');
  const int minutes = Sexagesimal(rest.substr(0, second));
  int seconds = 0;
  if (second != std::string_view::npos) {
    const std::string_view s = rest.substr(second + 1);
    if (s.size() < 2 && (s.empty() || IsDigit(s[0])) && minutes >= 0) return Incomplete();
    seconds = Sexagesimal(s);
  }
  if (minutes < 0 || seconds < 0) return NotAZone(whole);
  const int total = std::atoi(std::string(hours).c_str()) * 3600 + minutes * 60 + seconds;
  return Fixed(negative ? -total : total, whole);
}

// Hours in either form; `whole` is the text for messages.
Result<ZoneReading> ReadOffset(std::string_view text, std::string_view whole,
                               char decimalSeparator) {
  if (text.find(':') != std::string_view::npos) return ReadClockForm(text, whole);
  if (text.empty() || text == "-" || text == "+") return Incomplete();
  for (char c : text) {
    if (!(IsDigit(c) || IsSign(c) || c == '.' || c == ',' || c == ' ' || c == 'e' || c == 'E')) {
      return NotAZone(whole);
    }
  }
  // "." is read too, as no other meaning can be meant by it.
  platform::Result<double> read = platform::ParseFloat(text, decimalSeparator);
  if (!read && decimalSeparator != '.' && text.find('.') != std::string_view::npos) {
    read = platform::ParseFloat(text, '.');
  }
  if (!read) return NotAZone(whole);
  const double hours = *read;
  // NaN fails both comparisons and is refused with the range.
  const double seconds = hours * 3600.0;
  if (!(std::fabs(seconds) <= kLargestOffsetSeconds)) return Fixed(kDay * 2, whole);
  return Fixed(std::llround(seconds), whole);
}

}  // namespace

// ---------------------------------------------------------------------------

std::int64_t LocalTime::Seconds() const {
  // The day's number exactly (a midnight's JD is a whole number and a half),
  // then the time of day in whole seconds, so that nothing is rounded twice.
  const double midnight = astro::DateTimeToJD(year, month, day, 0, 0, 0, 0.0);
  const auto days = static_cast<std::int64_t>(std::llround(midnight - kUnixEpochJD));
  return days * kDay + static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
}

Result<OffsetSpan> FixedRules::SpanAt(std::int64_t) const {
  return OffsetSpan{offset_.seconds, std::nullopt, std::nullopt};
}

Result<ZoneReading> ParseZone(std::string_view text, char decimalSeparator) {
  if (text == "Z" || text == "z") return Fixed(0, text);  // ISO 8601's UTC designator
  for (std::string_view prefix : {"utc", "gmt", "ut"}) {
    if (!StartsWithNoCase(text, prefix)) continue;
    const std::string_view offset = text.substr(prefix.size());
    if (offset.empty()) return Fixed(0, text);
    if (!IsSign(offset[0])) break;  // "UTC5" or a name such as "Universal"
    return ReadOffset(offset, text, decimalSeparator);  // "UTC+" is on its way
  }
  if (!text.empty() && IsLetter(text[0])) {
    for (char c : text) {
      if (!(IsLetter(c) || IsDigit(c) || c == '_' || c == '/' || IsSign(c))) return NotAZone(text);
    }
    ZoneSpec zoneSpec;
    zoneSpec.kind = ZoneSpec::Kind::kNamed;
    zoneSpec.name = std::string(text);
    return ZoneReading{std::move(zoneSpec)};
  }
  return ReadOffset(text, text, decimalSeparator);
}

Result<ZoneSpec> ParseCompleteZone(std::string_view text, char decimalSeparator) {
  Result<ZoneReading> read = ParseZone(text, decimalSeparator);
  if (!read) return read.error();
  if (!read->zone) return NotAZone(text);
  return *std::move(read).value().zone;
}


std::string OffsetText(Offset offset, char decimalSeparator) {
  const std::int32_t seconds = offset.seconds;
  const std::int64_t magnitude = seconds < 0 ? -static_cast<std::int64_t>(seconds) : seconds;
  std::string text = seconds < 0 ? "-" : "";
  if (magnitude % 36 == 0) {
    const std::int64_t hundredths = magnitude / 36;
    text += std::to_string(hundredths / 100);
    const int fraction = static_cast<int>(hundredths % 100);
    if (fraction != 0) {
      text += decimalSeparator;
      text += static_cast<char>('0' + fraction / 10);
      if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
  }
  text += std::to_string(magnitude / 3600) + ":" + platform::FormatInt2(magnitude / 60 % 60);
  if (magnitude % 60 != 0) text += ":" + platform::FormatInt2(magnitude % 60);
  return text;
}

std::string UtOffsetText(Offset offset) {
  const std::int64_t magnitude = std::llabs(offset.seconds);
  std::string text = std::string("UT") + (offset.seconds < 0 ? "-" : "+") +
                     platform::FormatInt2(magnitude / 3600) + ":" +
                     platform::FormatInt2(magnitude / 60 % 60);
  if (magnitude % 60 != 0) text += ":" + platform::FormatInt2(magnitude % 60);
  return text;
}

// ---------------------------------------------------------------------------

Result<Zone> ZoneOf(const ZoneSpec& zoneSpec, std::string_view text, const ZoneFinder& find,
                    std::shared_ptr<const ZoneRules> system) {
  Zone zone{zoneSpec, nullptr};
  switch (zoneSpec.kind) {
    case ZoneSpec::Kind::kSystem:
      zone.rules = std::move(system);
      break;
    case ZoneSpec::Kind::kFixed:
      zone.rules = std::make_shared<const FixedRules>(zoneSpec.offset);
      break;
    case ZoneSpec::Kind::kNamed:
      if (find) zone.rules = find(zoneSpec.name);
      if (!zone.rules) return Error(platform::MessageId::kUnknownZone, {platform::QuotedText(text)});
      break;
  }
  return zone;
}

// ---------------------------------------------------------------------------

namespace {

std::optional<platform::Message> NoteOf(const LocalTime& m, const Resolution& r,
                                        const char* zoneName) {
  if (r.kind == LocalKind::kOnce) return std::nullopt;
  using platform::FormatInt2;
  using platform::MessageId;
  const Offset from = r.secondPass ? r.other : r.offset;
  const Offset to = r.secondPass ? r.offset : r.other;
  std::vector<std::string> args{
      FormatInt2(m.hour) + ":" + FormatInt2(m.minute) + ":" + FormatInt2(m.second),
      platform::ZeroPadded(m.year, 4) + "-" + FormatInt2(m.month) + "-" + FormatInt2(m.day),
      zoneName, UtOffsetText(from), UtOffsetText(to), UtOffsetText(r.offset)};
  if (r.secondPass) return platform::Message{MessageId::kRepeatedSecond, std::move(args)};
  if (r.kind == LocalKind::kSkipped) {
    return platform::Message{MessageId::kSkippedTime, std::move(args)};
  }
  args.push_back(UtOffsetText(r.other));
  return platform::Message{MessageId::kRepeatedFirst, std::move(args)};
}

// The offset and kind of the local time `local` (local seconds) under `rules`,
// or the Error of the rules.
Result<Resolution> Read(const ZoneRules& rules, std::int64_t local) {
  // The offsets a day either side; the local time is an instant of the zone
  // under each offset that is in force at the instant it gives.
  const Result<std::int32_t> offsetBefore = rules.OffsetAt(local - kDay);
  if (!offsetBefore) return offsetBefore.error();
  const Result<std::int32_t> offsetAfter = rules.OffsetAt(local + kDay);
  if (!offsetAfter) return offsetAfter.error();
  const Offset before{*offsetBefore};
  const Offset after{*offsetAfter};
  Resolution r;
  r.offset = before;
  r.other = before;
  if (before == after) return r;
  const Result<std::int32_t> atBefore = rules.OffsetAt(local - before.seconds);
  if (!atBefore) return atBefore.error();
  const Result<std::int32_t> atAfter = rules.OffsetAt(local - after.seconds);
  if (!atAfter) return atAfter.error();
  const bool underBefore = *atBefore == before.seconds;
  const bool underAfter = *atAfter == after.seconds;
  if (underBefore && underAfter) {
    r.kind = LocalKind::kTwice;
    r.other = after;
  } else if (underAfter && !underBefore) {
    r.offset = after;
    r.other = after;
  } else if (!underBefore) {
    r.kind = LocalKind::kSkipped;
    r.other = after;
  }
  return r;
}

// Consecutive spans of a zone's offsets, copied: read-only once made.
class Snapshot final : public ZoneRules {
 public:
  // `spans`: at least one, in order.
  Snapshot(std::string name, std::vector<OffsetSpan> spans)
      : name_(std::move(name)), spans_(std::move(spans)) {}
  Result<OffsetSpan> SpanAt(std::int64_t utSeconds) const override {
    // The last span that starts at or before the instant; the first before all.
    const auto after = std::upper_bound(
        spans_.begin(), spans_.end(), utSeconds,
        [](std::int64_t t, const OffsetSpan& span) { return span.from && t < *span.from; });
    return after == spans_.begin() ? spans_.front() : *(after - 1);
  }
  const char* Name() const override { return name_.c_str(); }

 private:
  std::string name_;
  std::vector<OffsetSpan> spans_;
};

}  // namespace

Result<Resolution> Resolve(const ZoneRules& rules, const LocalTime& local,
                           std::optional<Offset> clockOffset) {
  const std::int64_t seconds = local.Seconds();
  Result<Resolution> read = Read(rules, seconds);
  if (!read) return read.error();
  Resolution r = *std::move(read);
  if (clockOffset) {
    if (r.kind == LocalKind::kTwice && *clockOffset == r.other) {
      r.other = r.offset;
      r.secondPass = true;
    } else if (r.kind != LocalKind::kTwice) {
      r.kind = LocalKind::kOnce;  // the clock shows only times that exist
      r.other = *clockOffset;
    }
    r.offset = *clockOffset;
  }
  r.instant = Instant{seconds - r.offset.seconds};
  r.note = NoteOf(local, r, rules.Name());
  return r;
}

Result<Offset> ResolvedOffset(const ZoneRules& rules, const LocalTime& local) {
  const Result<Resolution> read = Read(rules, local.Seconds());
  if (!read) return read.error();
  return read->offset;
}

Result<std::shared_ptr<const ZoneRules>> SnapshotRules(const ZoneRules& rules, std::int64_t first,
                                                       std::int64_t last) {
  // A local time is read at instants within two days of it (Resolve looks a
  // day either side, and offsets stay within a day); a transit of the Sun on
  // a local date lies within a day and a half of that date's midnight.
  constexpr std::int64_t kMargin = 3 * kDay;
  const std::int64_t until = last + kMargin;
  std::vector<OffsetSpan> spans;
  for (std::int64_t t = first - kMargin;;) {
    const Result<OffsetSpan> span = rules.SpanAt(t);
    if (!span) return span.error();
    spans.push_back(*span);
    if (!span->until || *span->until >= until || *span->until <= t) break;
    t = *span->until;
  }
  return std::shared_ptr<const ZoneRules>(
      std::make_shared<const Snapshot>(rules.Name(), std::move(spans)));
}

}  // namespace evaluation
