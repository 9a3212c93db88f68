#include "ui/moment_model.hpp"

#include <algorithm>
#include <utility>

#include "platform/clock.hpp"

namespace ui {
namespace {

// One step of an up-down in the field's own 16-bit width: up adds one, down
// subtracts one unless the value stands at `lowest`; then anything above
// `highest` becomes `highest` (an unsigned month of 0 stepped down wraps and
// becomes 12).
std::uint16_t Stepped(std::uint16_t value, bool up, std::uint16_t lowest, std::uint16_t highest) {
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
  return evaluation::Moment{year_, month_, day_, hour_, minute_, second_, offset_.Hours()};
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

bool MomentModel::Step(Field field, bool up) {
  const auto step = [up](std::uint16_t& value, std::uint16_t lowest, std::uint16_t highest) {
    const std::uint16_t next = Stepped(value, up, lowest, highest);
    if (next == value) return false;
    value = next;
    return true;
  };
  bool stepped = false;
  switch (field) {
    case Field::kYear:
      year_ = static_cast<std::int16_t>(year_ + (up ? 1 : -1));
      stepped = true;
      break;
    case Field::kMonth:
      stepped = step(month_, 1, 12);
      break;
    case Field::kDay: {
      // Up on the month's last day stays there, and that day becomes the
      // entered one: 31 shown as 30 in April, stepped up, is 30 in May too.
      std::uint16_t day = Stepped(day_, up, 1, UINT16_MAX);
      const std::optional<int> length = evaluation::DaysInEntryMonth(year_, month_);
      if (length && day > *length) day = static_cast<std::uint16_t>(*length);
      enteredDay_ = day;
      stepped = day != day_;
      break;
    }
    case Field::kHour:
      stepped = step(hour_, 0, 23);
      break;
    case Field::kMinute:
      stepped = step(minute_, 0, 59);
      break;
    case Field::kSecond:
      stepped = step(second_, 0, 59);
      break;
  }
  if (stepped) Recompute();
  return stepped;
}

void MomentModel::TakeClock(bool systemZone) {
  const platform::LocalMoment now = clock_.Now();
  year_ = static_cast<std::int16_t>(now.year);
  month_ = now.month;
  enteredDay_ = now.day;
  hour_ = now.hour;
  minute_ = now.minute;
  second_ = now.second;
  msec_ = now.msec;
  if (systemZone) source_ = ZoneSource::kSystem;
  Recompute(now.utcOffsetSeconds);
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

void MomentModel::AwaitZone() { source_ = ZoneSource::kAwaited; }

void MomentModel::Recompute(std::optional<std::int32_t> clockOffset) {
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
    // the clock's zone only; a typed zone reads the clock's time as local time.
    std::shared_ptr<const evaluation::ZoneRules> rules;
    if (source_ == ZoneSource::kSystem) {
      typedZone_.reset();
      rules = clock_.Zone();
    } else {
      rules = typedZone_->rules;
      clockOffset.reset();
    }
    const evaluation::Resolution resolved = evaluation::Resolve(
        *rules, {year_, month_, day_, hour_, minute_, second_},
        clockOffset ? std::optional<evaluation::Offset>(evaluation::Offset{*clockOffset})
                    : std::nullopt);
    offset_ = resolved.offset;
    zoneNote_ = QString::fromStdString(resolved.note);
    ++recomputeCount_;
    result_ = evaluation::Evaluate(Moment());
  }
  emit changed();
}

}  // namespace ui
