#include "platform/time_zone.hpp"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <ctime>

#include "platform/error.hpp"

namespace platform {

using evaluation::OffsetSpan;

TimeZoneRules::TimeZoneRules(QTimeZone zone)
    : zone_(std::move(zone)), name_(zone_.id().toStdString()) {}

std::optional<TimeZoneRules> TimeZoneRules::Find(std::string_view id) {
  const QByteArray bytes(id.data(), static_cast<qsizetype>(id.size()));
  // The list of available ids leaves out zones the database has, such as
  // Etc/GMT-3 and CET; validity alone lets any word through, read as a POSIX
  // TZ string ("Berlin" as a zone named "Ber" at UT). An id of the list, a
  // valid area/location id, or one of the database's abbreviated names is a
  // zone of the database.
  if (id.empty()) return std::nullopt;
  bool abbreviated = false;
  for (std::string_view name : evaluation::kAbbreviatedZones) abbreviated |= name == id;
  if (!abbreviated && !QTimeZone::isTimeZoneIdAvailable(bytes) &&
      id.find('/') == std::string_view::npos) {
    return std::nullopt;
  }
  QTimeZone zone(bytes);
  if (!zone.isValid()) return std::nullopt;
  return TimeZoneRules(std::move(zone));
}

TimeZoneRules TimeZoneRules::Of(QTimeZone zone) {
  TimeZoneRules rules(std::move(zone));
  if (rules.name_.empty()) rules.name_ = "the system's zone";
  return rules;
}

Result<OffsetSpan> TimeZoneRules::SpanAt(std::int64_t utSeconds) const {
  if (last_ && last_->Contains(utSeconds)) return *last_;
  const QDateTime at = QDateTime::fromSecsSinceEpoch(utSeconds, Qt::UTC);
  OffsetSpan span;
  span.offset = zone_.offsetFromUtc(at);
  // The span between the transitions around the instant; without either, the
  // offset holds on that side for ever.
  const QTimeZone::OffsetData before = zone_.previousTransition(at.addSecs(1));
  QTimeZone::OffsetData after = zone_.nextTransition(at);
  // Asked at the very instant of the last change a zone's file lists (Berlin's
  // 2037-10-25 01:00 UT), Qt 6.4 gives no next change, though it gives those
  // its rule goes on with (the file's POSIX footer, RFC 8536 3.3) from one
  // second later: without them the span would run on without summer time.
  if (!after.atUtc.isValid()) after = zone_.nextTransition(at.addSecs(1));
  if (before.atUtc.isValid()) span.from = before.atUtc.toSecsSinceEpoch();
  if (after.atUtc.isValid()) span.until = after.atUtc.toSecsSinceEpoch();
  if (!span.Contains(utSeconds)) {
    // Transitions Qt cannot place around the instant: the offset is asked
    // again a day later (no zone changes its offset twice in a day).
    span.from = utSeconds;
    span.until = utSeconds + 86400;
  }
  last_ = span;
  return span;
}

std::shared_ptr<const evaluation::ZoneRules> FindZone(std::string_view id) {
  std::optional<TimeZoneRules> found = TimeZoneRules::Find(id);
  if (!found) return nullptr;
  return std::make_shared<const TimeZoneRules>(*std::move(found));
}

namespace {

#ifndef _WIN32
// The system's zone as the C library converts it: whatever TZ holds that the
// C library accepts (POSIX 1003.1, 8.3 "TZ"; a rule string, or a file of the
// database by name or path), with the offset of each instant from
// localtime_r's tm_gmtoff. The C library gives no transitions, so a span is
// found by stepping a day at a time and then halving the step to the second.
class LibcZoneRules final : public evaluation::ZoneRules {
 public:
  explicit LibcZoneRules(std::string name) : name_(std::move(name)) { tzset(); }

  Result<std::int32_t> OffsetAt(std::int64_t utSeconds) const override {
    const auto t = static_cast<std::time_t>(utSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
      return Error(platform::MessageId::kNoSystemOffset, {std::to_string(utSeconds)});
    }
    return static_cast<std::int32_t>(local.tm_gmtoff);
  }

  Result<OffsetSpan> SpanAt(std::int64_t utSeconds) const override {
    if (last_ && last_->Contains(utSeconds)) return *last_;
    constexpr std::int64_t kDay = 86400;
    constexpr int kDaysLooked = 400;  // more than a year: any yearly rule shows
    const Result<std::int32_t> offset = OffsetAt(utSeconds);
    if (!offset) return offset.error();
    OffsetSpan span{*offset, utSeconds, utSeconds + kDaysLooked * kDay};
    // An instant beyond the one asked that gives no offset ends the span there.
    const auto same = [this, &offset](std::int64_t t) {
      const Result<std::int32_t> at = OffsetAt(t);
      return at && *at == *offset;
    };
    for (int k = 1; k <= kDaysLooked; ++k) {
      if (same(utSeconds + k * kDay)) continue;
      // The change lies in ((k - 1) days, k days]: halve to the second.
      std::int64_t before = utSeconds + (k - 1) * kDay, changed = utSeconds + k * kDay;
      while (changed - before > 1) {
        const std::int64_t middle = before + (changed - before) / 2;
        (same(middle) ? before : changed) = middle;
      }
      span.until = changed;
      break;
    }
    last_ = span;
    return span;
  }

  const char* Name() const override { return name_.c_str(); }

 private:
  std::string name_;
  mutable std::optional<OffsetSpan> last_;  // the span last given
};
#endif

}  // namespace

std::shared_ptr<const evaluation::ZoneRules> SystemZone() {
#ifndef _WIN32
  if (qEnvironmentVariableIsSet("TZ")) {
    const QString tz = qEnvironmentVariable("TZ");
    QString id = tz.startsWith(u':') ? tz.mid(1) : tz;
    const QString directory = qEnvironmentVariableIsEmpty("TZDIR")
                                  ? QStringLiteral("/usr/share/zoneinfo")
                                  : qEnvironmentVariable("TZDIR");
    if (id.startsWith(directory + u'/')) id = id.mid(directory.size() + 1);
    // A file of the database, named as the database names it: Qt reads it
    // with its transitions. Anything else is the C library's to read.
    if (!id.isEmpty() && !id.startsWith(u'/') && !id.contains(QStringLiteral("..")) &&
        QFileInfo(directory + u'/' + id).isFile()) {
      if (auto found = FindZone(id.toStdString())) return found;
    }
    return std::make_shared<const LibcZoneRules>(tz.isEmpty() ? std::string("UTC")
                                                              : id.toStdString());
  }
#endif
  const QTimeZone zone = QTimeZone::systemTimeZone();
#ifndef _WIN32
  // Qt names the zone of a system setting it could not identify by its offset
  // only: the C library reads the same setting.
  if (!zone.isValid() || zone.id().isEmpty() ||
      (zone.id().startsWith("UTC") && zone.id() != "UTC")) {
    return std::make_shared<const LibcZoneRules>("the system's zone");
  }
#endif
  return std::make_shared<const TimeZoneRules>(TimeZoneRules::Of(zone));
}

}  // namespace platform
