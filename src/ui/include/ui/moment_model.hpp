#pragma once
// The moment the window computes for: the local civil date and time as
// entered, the zone it is read in, and its results. The entry boxes, the
// up-downs, Now and Real Time change it; the window shows it. Each change
// checks the moment and recomputes it once, then emits changed() once.
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "evaluation/day_numbers.hpp"
#include "evaluation/moment.hpp"
#include "evaluation/time.hpp"

namespace platform {
class Clock;
}  // namespace platform

namespace ui {

class MomentModel : public QObject {
  Q_OBJECT

 public:
  // Where the zone of the moment comes from.
  enum class ZoneSource {
    kSystem,  // the clock's zone with its rules, at each moment's own offset
    kTyped,   // a zone the user typed (a fixed offset or a named zone)
    kAwaited  // the zone box holds no zone yet ("5:", a refused text): the
              // moment is kept, but nothing is computed until a zone is given
  };
  // When a change of the zone's source takes effect on the results.
  enum class Apply { kNow, kWithNextChange };
  // The fields the up-downs step.
  enum class Field { kYear, kMonth, kDay, kHour, kMinute, kSecond };  // in this order

  // `clock` gives Now, Real Time and the system's zone; it must outlive the
  // model. The moment starts at 2000-01-01 00:00:00 in the system's zone,
  // with no results until the first change.
  explicit MomentModel(const platform::Clock& clock, QObject* parent = nullptr);

  // ---- The moment ----
  // The date and time of day computed for: the entered day limited to the
  // month, month and day 0 read as 1; with the offset they were read at.
  evaluation::Moment Moment() const;
  std::int16_t Year() const { return year_; }
  std::uint16_t Month() const { return month_; }
  std::uint16_t Day() const { return day_; }
  // The day as the user entered it (typed, stepped or read from the clock):
  // 31 stays the intent while April shows 30.
  std::uint16_t EnteredDay() const { return enteredDay_; }
  std::uint16_t Hour() const { return hour_; }
  std::uint16_t Minute() const { return minute_; }
  std::uint16_t Second() const { return second_; }
  // The clock's milliseconds of the last reading (0 until one is taken).
  std::uint16_t MSec() const { return msec_; }

  ZoneSource Source() const { return source_; }
  bool FollowsSystemZone() const { return source_ == ZoneSource::kSystem; }
  // The zone typed last, kept while a new text is awaited; none while the
  // system's zone is followed.
  const std::optional<evaluation::Zone>& TypedZone() const { return typedZone_; }
  // The offset the results were computed with, and what is said of a local
  // time skipped or repeated by a change of it (empty for one that happens once).
  evaluation::Offset ZoneOffset() const { return offset_; }
  const QString& ZoneNote() const { return zoneNote_; }

  // ---- Results of the last computation ----
  // JD (UT, days), MJD, the equation of time (minutes of time) and the UT.
  const evaluation::Evaluation& Result() const { return result_; }
  // How many times the results have been computed.
  std::uint64_t RecomputeCount() const { return recomputeCount_; }

  // ---- Changes: each recomputes once and emits changed() once ----
  // The year (-32768..32767), month (0..12; 0 is read as 1), the entered day
  // (0..31; 0 is read as 1), hour (0..23), minute and second (0..59); values
  // outside are the caller's to clamp.
  void SetYear(std::int16_t year);
  void SetMonth(std::uint16_t month);
  void SetDay(std::uint16_t day);
  void SetHour(std::uint16_t hour);
  void SetMinute(std::uint16_t minute);
  void SetSecond(std::uint16_t second);
  // One step up or down of a field, stopping at its ends (the year wraps in
  // 16 bits: the up-down stops it first). The day steps within the month and
  // becomes the entered day. Returns false, and changes and emits nothing,
  // when the step leaves the field as it was.
  bool Step(Field field, bool up);
  // Whether Step(field, up) would change the field.
  bool Steps(Field field, bool up) const;
  // The clock's instant with its milliseconds; with `systemZone` the zone
  // goes back to the system's too (Now), otherwise it stays (Real Time): a
  // typed zone then shows the clock's instant as the local time there.
  void TakeClock(bool systemZone);
  // The local moment of an instant (a Julian Day read back): its date, time
  // of day and no milliseconds, read with the offset `local.offset` that the
  // zone in force gives at that instant, so that a repeated hour is read as
  // the pass the instant belongs to. The zone's source stays as it is.
  void SetLocalMoment(const evaluation::LocalMoment& local);
  // A zone typed, with its rules.
  void SetZone(evaluation::Zone zone, Apply apply = Apply::kNow);
  // The system's zone again (an emptied zone box, Now, Generate).
  void FollowSystemZone(Apply apply);
  // The zone box holds no zone: nothing is computed until a zone is given;
  // emits changed() so that the window shows the results as not computed.
  void AwaitZone();

 signals:
  // The moment or its results changed; once per change.
  void changed();

 private:
  // Sets the six fields of the date and time, the day as the entered one.
  void SetFields(const evaluation::LocalTime& local);
  // The value of `field` after one step (the day limited to the month).
  std::int32_t Stepped(Field field, bool up) const;
  // Limits the day to the month and reads month and day 0 as 1, resolves the
  // zone (with the clock's own offset when the clock gave the moment) and
  // evaluates; nothing is evaluated while a zone is awaited.
  // `instantOffset` is the offset of an instant read back, which tells the
  // passes of a repeated hour apart in any zone.
  void Recompute(std::optional<evaluation::Offset> clockOffset = std::nullopt,
                 std::optional<evaluation::Offset> instantOffset = std::nullopt);

  const platform::Clock& clock_;
  std::int16_t year_ = 2000;
  std::uint16_t month_ = 1, day_ = 1, enteredDay_ = 1, hour_ = 0, minute_ = 0, second_ = 0,
                msec_ = 0;
  ZoneSource source_ = ZoneSource::kSystem;
  std::optional<evaluation::Zone> typedZone_;
  evaluation::Offset offset_;
  QString zoneNote_;
  evaluation::Evaluation result_;
  std::uint64_t recomputeCount_ = 0;
};

}  // namespace ui
