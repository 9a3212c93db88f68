#include "ui/moment_model.hpp"

#include <algorithm>
#include <utility>

#include "platform/clock.hpp"
#include "platform/messages.hpp"

namespace ui {
namespace {

// One step of an up-down in the field's own 16-bit width: up adds one, down
// subtracts one unless the value stands at `lowest`; then anything above
// `highest` becomes `highest` (an unsigned month of 0 stepped down wraps and
// becomes 12).
std::uint16_t OneStep(std::uint16_t value, bool up, std::uint16_t lowest, std::uint16_t highest) {
  if (up) {
    ++value;
  } else if (value != lowest) {
    --value;
  }
  return std::min(value, highest);
}

}  // namespace

MomentModel::MomentModel(const platform::Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock) {}

evaluation::Moment MomentModel::Moment() const {
  return evaluation::Moment{{year_, month_, day_, hour_, minute_, second_}, offset_};
}

void MomentModel::SetYear(std::int16_t year) {
  year_ = year;
  Recompute();
}

void MomentModel::SetMonth(std::uint16_t month) {
  month_ = month;
  Recompute();
}

void MomentModel::SetDay(std::uint16_t day) {
  enteredDay_ = day;
  Recompute();
}

void MomentModel::SetHour(std::uint16_t hour) {
  hour_ = hour;
  Recompute();
}

void MomentModel::SetMinute(std::uint16_t minute) {
  minute_ = minute;
  Recompute();
}

void MomentModel::SetSecond(std::uint16_t second) {
  second_ = second;
  Recompute();
}

std::int32_t MomentModel::Stepped(Field field, bool up) const {
  switch (field) {
    case Field::kYear:
      return static_cast<std::int16_t>(year_ + (up ? 1 : -1));
    case Field::kMonth:
      return OneStep(month_, up, 1, 12);
    case Field::kDay: {
      // Up on the month's last day stays there.
      const std::uint16_t day = OneStep(day_, up, 1, UINT16_MAX);
      const std::optional<int> length = evaluation::DaysInEntryMonth(year_, month_);
      return length && day > *length ? *length : day;
    }
    case Field::kHour:
      return OneStep(hour_, up, 0, 23);
    case Field::kMinute:
      return OneStep(minute_, up, 0, 59);
    case Field::kSecond:
      return OneStep(second_, up, 0, 59);
  }
  return 0;
}

bool MomentModel::Steps(Field field, bool up) const {
  const std::int32_t now[] = {year_, month_, day_, hour_, minute_, second_};
  return Stepped(field, up) != now[static_cast<int>(field)];
}

bool MomentModel::Step(Field field, bool up) {
  const bool steps = Steps(field, up);
  const std::int32_t next = Stepped(field, up);
  switch (field) {
    case Field::kYear:
      year_ = static_cast<std::int16_t>(next);
      break;
    case Field::kMonth:
      month_ = static_cast<std::uint16_t>(next);
      break;
    case Field::kDay:
      // The day stepped to is the entered one, even where the step stays on
      // the month's last day: 31 shown as 30 in April, stepped up, is 30 in
      // May too.
      enteredDay_ = static_cast<std::uint16_t>(next);
      break;
    case Field::kHour:
      hour_ = static_cast<std::uint16_t>(next);
      break;
    case Field::kMinute:
      minute_ = static_cast<std::uint16_t>(next);
      break;
    case Field::kSecond:
      second_ = static_cast<std::uint16_t>(next);
      break;
  }
  if (steps) Recompute();
  return steps;
}

void MomentModel::TakeClock(bool systemZone) {
  const evaluation::LocalMoment now = clock_.Now();
  if (systemZone) source_ = ZoneSource::kSystem;
  if (source_ == ZoneSource::kTyped && typedZone_) {
    // The clock gives an instant; a typed zone says where to show it: the
    // local time there, at the offset in force there then.
    const platform::Result<evaluation::LocalMoment> there =
        evaluation::LocalMomentOf(now.instant, *typedZone_->rules);
    if (there) {
      SetFields(there->local);
      msec_ = now.msec;
      Recompute(std::nullopt, there->offset);
      return;
    }
  }
  SetFields(now.local);
  msec_ = now.msec;
  Recompute(now.offset);
}

void MomentModel::SetFields(const evaluation::LocalTime& local) {
  year_ = static_cast<std::int16_t>(local.year);
  month_ = static_cast<std::uint16_t>(local.month);
  enteredDay_ = static_cast<std::uint16_t>(local.day);
  hour_ = static_cast<std::uint16_t>(local.hour);
  minute_ = static_cast<std::uint16_t>(local.minute);
  second_ = static_cast<std::uint16_t>(local.second);
}

void MomentModel::SetLocalMoment(const evaluation::LocalMoment& local) {
  SetFields(local.local);
  msec_ = 0;
  Recompute(std::nullopt, local.offset);
}

void MomentModel::SetZone(evaluation::Zone zone, Apply apply) {
  typedZone_ = std::move(zone);
  source_ = ZoneSource::kTyped;
  if (apply == Apply::kNow) Recompute();
}

void MomentModel::FollowSystemZone(Apply apply) {
  source_ = ZoneSource::kSystem;
  if (apply == Apply::kNow) Recompute();
}

void MomentModel::AwaitZone() {
  source_ = ZoneSource::kAwaited;
  emit changed();  // the results are no longer of the zone shown
}

void MomentModel::Recompute(std::optional<evaluation::Offset> clockOffset,
                            std::optional<evaluation::Offset> instantOffset) {
  // The day and month the results are of: month 0 stands for 1, the entered
  // day is limited to the month's length (31 April is 30 April, and 31 again
  // in May; 29 February survives a year typed digit by digit), and day 0
  // stands for 1, which becomes the entered day.
  if (month_ == 0) month_ = 1;
  day_ = enteredDay_;
  const std::optional<int> length = evaluation::DaysInEntryMonth(year_, month_);
  if (length && day_ > *length) day_ = static_cast<std::uint16_t>(*length);
  if (day_ == 0) day_ = enteredDay_ = 1;

  if (source_ != ZoneSource::kAwaited) {
    // The clock's own offset tells the two passes of a repeated hour apart in
    // the clock's zone (a typed zone is given the clock's instant, with its own offset).
    // An instant's own offset (a JD read back) tells them apart in any zone.
    std::shared_ptr<const evaluation::ZoneRules> rules;
    std::optional<evaluation::Offset> known = instantOffset;
    if (source_ == ZoneSource::kSystem) {
      typedZone_.reset();
      rules = clock_.Zone();
      if (!known.has_value()) known = clockOffset;
    } else {
      rules = typedZone_->rules;
    }
    const platform::Result<evaluation::Resolution> resolved =
        evaluation::Resolve(*rules, {year_, month_, day_, hour_, minute_, second_}, known);
    if (resolved) {
      offset_ = resolved->offset;
      zoneNote_ = resolved->note ? platform::WindowText(*resolved->note) : QString();
    } else {  // the zone gives no offset: the one before is kept, and the note says why
      zoneNote_ = platform::WindowText(resolved.error());
    }
    ++recomputeCount_;
    result_ = evaluation::Evaluate(Moment());
  }
  emit changed();
}

}  // namespace ui
