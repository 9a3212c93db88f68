// The date, time and zone entry: each box, up-down, Now and Real Time change
// the moment (ui::MomentModel), and the boxes show it.
#include "ui/entry_box.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPalette>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "evaluation/moment.hpp"
#include "evaluation/texts.hpp"
#include "platform/conversions.hpp"
#include "platform/dialogs.hpp"
#include "platform/key_validator.hpp"
#include "platform/messages.hpp"
#include "evaluation/time.hpp"
#include "platform/text_to_number.hpp"
#include "platform/time_zone.hpp"
#include "ui/main_look.hpp"
#include "ui/main_parts.hpp"
#include "ui/result_texts.hpp"

namespace {

QString DecimalText(int value) { return QString::number(value); }

// Marks the day box while it shows one of the ten days the 1582 reform
// skipped: the results stay those of the core's arithmetic (the date read as
// a Gregorian one), drawn in the warning colours of a value beyond the
// method, and the tooltip says why. Unmarked, the box has its own tooltip and
// colours again.
void MarkSkippedDay(QLineEdit* day, bool skipped) {
  static const char* const kPlainHint = "plainHint";
  if (!day->property(kPlainHint).isValid()) day->setProperty(kPlainHint, day->toolTip());
  const QString plainHint = day->property(kPlainHint).toString();
  if (!skipped) {
    day->setToolTip(plainHint);
    day->setPalette(QPalette());
    return;
  }
  day->setToolTip(ui::EntryBox::tr("%1: %2. The results are those of the date in the Gregorian "
                             "calendar carried back before the reform.")
                      .arg(plainHint, platform::WindowText(platform::Message{platform::MessageId::kReformGap, {}})));
  QPalette palette = day->palette();
  palette.setColor(QPalette::Base, QColor(255, 224, 160));
  palette.setColor(QPalette::Text, QColor(160, 0, 0));
  day->setPalette(palette);
}

// The zone box's text as a zone with its rules: an offset, UTC with an
// offset, or a zone's name. Nothing yet for a text on its way to a zone ("5:",
// "UTC+") and, unless the text must be `complete`, for a name the database
// does not have (yet: "Europe/Berl" on the way to "Europe/Berlin"). The
// platform::Error for any other text.
platform::Result<std::optional<evaluation::Zone>> ZoneOfText(
    const QString& text, const platform::LocaleSettings& locale, bool complete) {
  using Read = platform::Result<std::optional<evaluation::Zone>>;
  const std::string typed = text.toStdString();
  const platform::Result<evaluation::ZoneReading> read =
      evaluation::ParseZone(typed, locale.decimalSeparator);
  if (!read) return read.error();
  const std::optional<evaluation::ZoneSpec>& zoneSpec = read->zone;
  if (!zoneSpec) {
    if (complete) return platform::Error(platform::MessageId::kNotAZone, {platform::QuotedText(typed)});
    return Read(std::nullopt);
  }
  if (zoneSpec->kind == evaluation::ZoneSpec::Kind::kNamed && !complete &&
      !platform::FindZone(zoneSpec->name)) {
    return Read(std::nullopt);
  }
  platform::Result<evaluation::Zone> zone =
      evaluation::ZoneOf(*zoneSpec, typed, platform::FindZone, nullptr);
  if (!zone) return zone.error();
  return Read(std::move(zone).value());
}

bool SameZone(const evaluation::ZoneSpec& a, const evaluation::ZoneSpec& b) {
  return a.kind == b.kind && a.offset == b.offset && a.name == b.name;
}

// Clamps of the entry boxes, in the widths of the variables they feed.
std::uint16_t AtMost(std::int32_t value, std::uint16_t largest) {
  return static_cast<std::uint16_t>(std::clamp<std::int32_t>(value, 0, largest));
}

}  // namespace

using ui::look::ShowFromStart;

// ---------------------------------------------------------------------------
// Text filters

namespace {

// ARABIC DECIMAL SEPARATOR, the separator of Arabic and Persian numbers
// (Unicode's Arabic block; CLDR's "decimal" for ar and fa): read as the
// locale's own separator wherever a number is entered.
constexpr QChar kArabicDecimalSeparator(0x066B);

// The box's text with the locale's own digits read as ASCII ones (a pasted
// "١٩٨٤" under ar_EG is the year 1984); everything else as it is.
QString WithAsciiDigits(const QString& text, const platform::LocaleSettings& locale) {
  QString ascii = text;
  for (QChar& c : ascii) c = QChar(platform::AsciiDigit(c.unicode(), locale));
  return ascii;
}

}  // namespace

QString NumberTextOf(const QString& text, const platform::LocaleSettings& locale) {
  QString ascii = WithAsciiDigits(text, locale);
  ascii.replace(kArabicDecimalSeparator, QChar::fromLatin1(locale.decimalSeparator));
  return ascii;
}

namespace {

// What the date, time and days boxes take as typed: digits and "-" (the
// locale's own digits typed as the ASCII ones), and one minus only: none
// while the text the key joins (`beside`, the box's text less the selection
// the key replaces) has one, so a minus typed over a selection that holds the
// year's minus replaces it.
class DigitEntryValidator final : public platform::TypedKeyValidator {
 public:
  DigitEntryValidator(QLineEdit* box, const platform::LocaleSettings& locale)
      : TypedKeyValidator(box), locale_(locale) {}

 protected:
  QChar Filter(QChar key, const QString& beside, bool) const override {
    key = QChar(platform::AsciiDigit(key.unicode(), locale_));
    const char16_t c = key.unicode();
    if (!(c == u'-' || (c >= u'0' && c <= u'9'))) return {};
    if (c == u'-' && beside.contains(u'-')) return {};
    return key;
  }

 private:
  const platform::LocaleSettings& locale_;
};

// What the zone box takes as typed: an offset's characters (one "-", one "+",
// one decimal separator, "." and "," typed as the locale's, two colons at
// most), or a name's (a letter first, then letters, digits, "_+-/:" and the
// separator, for "UTC+5.5"). A letter typed at the start of the box, or over
// a selection that starts there, begins a name; "-2" typed over a selected
// "-3.5" keeps its minus.
class ZoneEntryValidator final : public platform::TypedKeyValidator {
 public:
  ZoneEntryValidator(QLineEdit* box, const platform::LocaleSettings& locale)
      : TypedKeyValidator(box), locale_(locale) {}

 protected:
  QChar Filter(QChar key, const QString& beside, bool atStart) const override {
    key = QChar(platform::AsciiDigit(key.unicode(), locale_));
    const QChar separator = QChar::fromLatin1(locale_.decimalSeparator);
    if (key == u'.' || key == u',' || key == kArabicDecimalSeparator) key = separator;
    const char16_t c = key.unicode();
    const auto isLetter = [](QChar l) {
      return (l >= u'A' && l <= u'Z') || (l >= u'a' && l <= u'z');
    };
    if ((!beside.isEmpty() && isLetter(beside.front())) || (atStart && isLetter(key))) {
      const bool kept = isLetter(key) || (c >= u'+' && c <= u'/') || (c >= u'0' && c <= u':') ||
                        c == u'_';
      return kept ? key : QChar();
    }
    if ((c == u'-' || c == u'+' || key == separator) && beside.contains(key)) return {};
    if (c == u':' && beside.count(u':') >= 2) return {};  // h:mm and h:mm:ss
    return (c >= u'+' && c <= u'.') || (c >= u'0' && c <= u':') ? key : QChar();
  }

 private:
  const platform::LocaleSettings& locale_;
};

}  // namespace

void SetDigitEntryRule(QLineEdit* box, const platform::LocaleSettings& locale) {
  new DigitEntryValidator(box, locale);
}

void SetZoneEntryRule(QLineEdit* box, const platform::LocaleSettings& locale) {
  new ZoneEntryValidator(box, locale);
}

void KeepDigits(QLineEdit* edit, const platform::LocaleSettings& locale) {
  const QString kept = ui::DigitsOnly(WithAsciiDigits(edit->text(), locale));
  if (kept != edit->text()) edit->setText(kept);
}

namespace {

// Writes `text` into `box` as the window's own view of the moment: the box's
// change handler does not run, since nothing was entered.
void ShowQuietly(QLineEdit* box, const QString& text) {
  if (box->text() == text) return;
  const QSignalBlocker quiet(box);
  box->setText(text);
}

bool IsLoneSign(const QString& text) { return text == u"-" || text == u"+"; }

int FieldValue(const ui::MomentModel& m, ui::MomentModel::Field field) {
  switch (field) {
    case ui::MomentModel::Field::kYear: return m.Year();
    case ui::MomentModel::Field::kMonth: return m.Month();
    case ui::MomentModel::Field::kDay: return m.Day();
    case ui::MomentModel::Field::kHour: return m.Hour();
    case ui::MomentModel::Field::kMinute: return m.Minute();
    case ui::MomentModel::Field::kSecond: return m.Second();
  }
  return 0;
}

}  // namespace

using ui::EntryBox;
using namespace ui::look;

// ---------------------------------------------------------------------------
// Construction

EntryBox::EntryBox(ui::MomentModel& moment, const platform::LocaleSettings& locale,
                   const platform::Clock& clock, QWidget* parent)
    : QGroupBox(tr("Local Time and Date"), parent),
      moment_(&moment),
      locale_(locale),
      clock_(clock) {
  setObjectName(QStringLiteral("GroupBox_Time_and_Date"));
  BuildControls();
  BindHandlers();
  Arrange();
  SetUpAccess();
  // The static parts take their colours from the background gradient.
  Paint(this, BackgroundStart());
  Paint(Label4, BackgroundStart());
}

EntryBox::~EntryBox() {
  // The zone box is read when it loses the focus, which it would while
  // QWidget's destructor deletes it, after this box's own part is gone.
  QObject::disconnect(Edit_timezone, nullptr, this, nullptr);
}

void EntryBox::BuildControls() {
  Edit_year = MakeEdit(this, "Edit_year", tr("Year"));
  UpDown_hour = MakeUpDown(this, "UpDown_hour");
  UpDown_year = MakeUpDown(this, "UpDown_year");
  Edit_month = MakeEdit(this, "Edit_month", tr("Month"));
  Edit_min = MakeEdit(this, "Edit_min", tr("Minute"));
  UpDown_min = MakeUpDown(this, "UpDown_min");
  UpDown_month = MakeUpDown(this, "UpDown_month");
  Edit_day = MakeEdit(this, "Edit_day", tr("Day"));
  Edit_sec = MakeEdit(this, "Edit_sec", tr("Second"));
  UpDown_sec = MakeUpDown(this, "UpDown_sec");
  UpDown_day = MakeUpDown(this, "UpDown_day");
  for (QSpinBox* upDown :
       {UpDown_year, UpDown_month, UpDown_day, UpDown_hour, UpDown_min, UpDown_sec}) {
    SetUpArrows(upDown);
  }
  Button_Now = MakeButton(this, "Button_Now", tr("Now"));
  CheckBox_Real_Time = Named(new QCheckBox(tr("Real Time"), this), "CheckBox_Real_Time");
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  Edit_timezone = MakeEdit(this, "Edit_timezone", tr("Time Zone"));
  // The system's offset from UT when the window opens; the zone follows the
  // system's rules from then on until the user types one. Written before the
  // handlers are bound: it computes nothing yet.
  Edit_timezone->setText(QString::fromStdString(
      evaluation::OffsetText(clock_.Now().offset,
                             locale_.decimalSeparator)));
  Label4 = MakeLabel(this, "Label4", tr("Time Zone:"));
  Edit_hour = MakeEdit(this, "Edit_hour", tr("Hour"));
}

void EntryBox::BindHandlers() {
  // Every handler runs as its own error boundary: an error ends that handler
  // only.
  auto dispatched = [this](void (EntryBox::*handler)()) {
    return [this, handler] { platform::Dispatch(this, [this, handler] { (this->*handler)(); }); };
  };
  // An up-down's position moves only by its arrows (its own text is hidden).
  auto clicks = [this](QSpinBox* upDown, void (EntryBox::*handler)(int)) {
    connect(upDown, &QSpinBox::valueChanged, this, [this, handler](int position) {
      platform::Dispatch(this, [this, handler, position] { (this->*handler)(position); });
    });
  };
  // A change of a box's text, typed or written, runs its handler at once.
  auto edits = [this](QLineEdit* edit, void (EntryBox::*change)()) {
    connect(edit, &QLineEdit::textChanged, this, [this, change] {
      platform::Dispatch(this, [this, change] { (this->*change)(); });
    });
  };

  for (QLineEdit* box : {Edit_year, Edit_month, Edit_day, Edit_hour, Edit_min, Edit_sec}) {
    SetDigitEntryRule(box, locale_);
  }
  SetZoneEntryRule(Edit_timezone, locale_);
  edits(Edit_year, &EntryBox::Edit_yearChange);
  edits(Edit_month, &EntryBox::Edit_monthChange);
  edits(Edit_day, &EntryBox::Edit_dayChange);
  edits(Edit_hour, &EntryBox::Edit_hourChange);
  edits(Edit_min, &EntryBox::Edit_minChange);
  edits(Edit_sec, &EntryBox::Edit_secChange);
  edits(Edit_timezone, &EntryBox::Edit_timezoneChange);
  // After the box's handler: what follows the zone box's text sees what it showed.
  connect(Edit_timezone, &QLineEdit::textChanged, this, &EntryBox::zoneTextChanged);
  connect(Edit_timezone, &QLineEdit::editingFinished, this,
          dispatched(&EntryBox::Edit_timezoneEntered));

  clicks(UpDown_year, &EntryBox::UpDown_yearClick);
  clicks(UpDown_month, &EntryBox::UpDown_monthClick);
  clicks(UpDown_day, &EntryBox::UpDown_dayClick);
  clicks(UpDown_hour, &EntryBox::UpDown_hourClick);
  clicks(UpDown_min, &EntryBox::UpDown_minClick);
  clicks(UpDown_sec, &EntryBox::UpDown_secClick);

  // The boxes show the moment after each change of it.
  connect(moment_, &ui::MomentModel::changed, this, &EntryBox::ShowMoment);

  connect(Button_Now, &QPushButton::clicked, this, dispatched(&EntryBox::Button_NowClick));
  connect(CheckBox_Real_Time, &QCheckBox::toggled, this,
          dispatched(&EntryBox::CheckBox_Real_TimeClick));
  connect(Timer1, &QTimer::timeout, this, dispatched(&EntryBox::Timer1Timer));
}

std::vector<QWidget*> EntryBox::TabOrder() const {
  return {Edit_year,  Edit_month, Edit_day,           Edit_hour,    Edit_min,
          Edit_sec,   Button_Now, CheckBox_Real_Time, Edit_timezone};
}

void EntryBox::TakeNow() { Button_NowClick(); }

void EntryBox::StopRealTime() { CheckBox_Real_Time->setChecked(false); }

// ---------------------------------------------------------------------------
// The current moment and its results


void EntryBox::ShowMoment() {
  const ui::MomentModel& m = *moment_;
  ShowQuietly(Edit_year, DecimalText(m.Year()));
  ShowQuietly(Edit_month, DecimalText(m.Month()));
  ShowQuietly(Edit_day, DecimalText(m.Day()));
  ShowQuietly(Edit_hour, DecimalText(m.Hour()));
  ShowQuietly(Edit_min, DecimalText(m.Minute()));
  ShowQuietly(Edit_sec, DecimalText(m.Second()));
  ShowUpDownPositions();
  MarkSkippedDay(Edit_day, evaluation::IsSkippedByTheReform(m.Year(), m.Month(), m.Day()));
  // The zone the results were read in, while the system's is followed.
  if (m.RecomputeCount() == 0 || m.Source() == ui::MomentModel::ZoneSource::kAwaited) return;
  if (m.FollowsSystemZone()) {
    ShowQuietly(Edit_timezone, QString::fromStdString(evaluation::OffsetText(
                                   m.ZoneOffset(), locale_.decimalSeparator)));
  }
}

QString EntryBox::NotComputedNote() const {
  return tr("Not computed while the zone box holds no zone: %1").arg(ZoneRefusal());
}

QString EntryBox::ZoneRefusal() const {
  if (moment_->Source() != ui::MomentModel::ZoneSource::kAwaited) return {};
  const auto read = ZoneOfText(Edit_timezone->text(), locale_, true);
  if (read) return {};
  return platform::WindowText(read.error(), locale_.decimalSeparator);
}

void EntryBox::Edit_timezoneEntered() {
  // Enter, or leaving the box: an emptied box is the system's zone now, a
  // lone sign is the zone 0, and a text that is no zone is reported, once.
  const QString text = Edit_timezone->text();
  if (text.isEmpty() && moment_->FollowsSystemZone()) {
    moment_->FollowSystemZone(ui::MomentModel::Apply::kNow);
    return;
  }
  if (moment_->Source() != ui::MomentModel::ZoneSource::kAwaited || text == zoneReported_) return;
  if (IsLoneSign(text)) {
    SettleLoneSign(ui::MomentModel::Apply::kNow);
    return;
  }
  const auto read = ZoneOfText(text, locale_, true);
  if (read) return;
  zoneReported_ = text;
  platform::ReportError(this, platform::WindowText(read.error(), locale_.decimalSeparator));
}

void EntryBox::SettleLoneSign(ui::MomentModel::Apply apply) {
  // A lone sign left in the zone box when another entry changes is the zone
  // 0: it is shown so, and the change is computed with it.
  if (moment_->FollowsSystemZone() || !IsLoneSign(Edit_timezone->text())) return;
  ShowQuietly(Edit_timezone, QStringLiteral("0"));
  if (std::optional<evaluation::Zone> zero = ZoneOfText(QStringLiteral("0"), locale_, true).value()) {
    moment_->SetZone(*std::move(zero), apply);
  }
}

// ---------------------------------------------------------------------------
// Date and time entry

void EntryBox::Edit_yearChange() {
  const QString text = Edit_year->text();
  if (text.isEmpty()) return;
  // A lone sign lets the user start typing a signed year.
  if (IsLoneSign(text)) return;
  const QString kept = ui::SignedNumberChars(WithAsciiDigits(text, locale_));
  ShowQuietly(Edit_year, kept);
  const platform::Result<std::int32_t> value = platform::ParseInt(kept.toStdString());
  if (!value) {  // a sign after the digits, or more digits than 32 bits hold
    platform::ReportError(this, platform::WindowText(value.error(), locale_.decimalSeparator));
    return;
  }
  SettleLoneSign();
  // Shown clamped, without a plus or leading zeros.
  moment_->SetYear(static_cast<std::int16_t>(std::clamp<std::int32_t>(*value, -32768, 32767)));
}

// The five digit boxes share one scheme: keep the digits, convert, clamp the
// whole value from above (month and day 0 are read as 1 by the model), store.
// The box then shows the value in use, so a clamped value shows there.
void EntryBox::StoreDigitBox(QLineEdit* box, void (ui::MomentModel::*store)(std::uint16_t),
                           std::uint16_t highest) {
  if (box->text().isEmpty()) return;
  const QString kept = ui::DigitsOnly(WithAsciiDigits(box->text(), locale_));
  ShowQuietly(box, kept);
  const platform::Result<std::int32_t> value = platform::ParseInt(kept.toStdString());
  if (!value) {  // more digits than 32 bits hold
    platform::ReportError(this, platform::WindowText(value.error(), locale_.decimalSeparator));
    return;
  }
  SettleLoneSign();
  (moment_->*store)(AtMost(*value, highest));
}

void EntryBox::Edit_monthChange() { StoreDigitBox(Edit_month, &ui::MomentModel::SetMonth, 12); }
void EntryBox::Edit_dayChange() { StoreDigitBox(Edit_day, &ui::MomentModel::SetDay, 31); }
void EntryBox::Edit_hourChange() { StoreDigitBox(Edit_hour, &ui::MomentModel::SetHour, 23); }
void EntryBox::Edit_minChange() { StoreDigitBox(Edit_min, &ui::MomentModel::SetMinute, 59); }
void EntryBox::Edit_secChange() { StoreDigitBox(Edit_sec, &ui::MomentModel::SetSecond, 59); }


void SetUpArrows(QSpinBox* upDown) {
  upDown->setRange(-32768, 32767);
  upDown->setWrapping(false);
  upDown->setAccelerated(false);
  upDown->setFrame(false);
  upDown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  // The keys are the box's beside it (main_access.cpp), which steps this.
  upDown->setFocusPolicy(Qt::NoFocus);
  upDown->setContextMenuPolicy(Qt::NoContextMenu);
  // The box beside it shows the value: the up-down is its arrows alone.
  if (auto* text = upDown->findChild<QLineEdit*>()) text->hide();
}

void EntryBox::ShowUpDownPositions() {
  const ui::MomentModel& m = *moment_;
  for (const auto& [upDown, value] :
       {std::pair{UpDown_year, int{m.Year()}}, std::pair{UpDown_month, int{m.Month()}},
        std::pair{UpDown_day, int{m.Day()}}, std::pair{UpDown_hour, int{m.Hour()}},
        std::pair{UpDown_min, int{m.Minute()}}, std::pair{UpDown_sec, int{m.Second()}}}) {
    const QSignalBlocker quiet(upDown);
    upDown->setValue(value);
  }
}

void EntryBox::StepField(ui::MomentModel::Field field, int position) {
  const bool up = position > FieldValue(*moment_, field);
  // A step that changes nothing (Up on December) leaves the zone box alone.
  if (moment_->Steps(field, up)) SettleLoneSign();
  moment_->Step(field, up);
  // Such a step leaves the moment as it was: the up-down shows its field again.
  ShowUpDownPositions();
}

void EntryBox::UpDown_yearClick(int position) {
  StepField(ui::MomentModel::Field::kYear, position);
}
void EntryBox::UpDown_monthClick(int position) {
  StepField(ui::MomentModel::Field::kMonth, position);
}
void EntryBox::UpDown_dayClick(int position) {
  StepField(ui::MomentModel::Field::kDay, position);
}
void EntryBox::UpDown_hourClick(int position) {
  StepField(ui::MomentModel::Field::kHour, position);
}
void EntryBox::UpDown_minClick(int position) {
  StepField(ui::MomentModel::Field::kMinute, position);
}
void EntryBox::UpDown_secClick(int position) {
  StepField(ui::MomentModel::Field::kSecond, position);
}

// ---------------------------------------------------------------------------
// Zone entry, Now and Real Time

void EntryBox::Edit_timezoneChange() {
  // The text as the box keeps it: separators collapsed, only the characters
  // of zones.
  const QString kept = ui::ZoneChars(ui::CollapseSeparators(
      NumberTextOf(Edit_timezone->text(), locale_), QChar::fromLatin1(locale_.decimalSeparator)));
  ShowQuietly(Edit_timezone, kept);
  // Emptied, the box gives the zone back to the system with the next change;
  // the user may be about to type a zone.
  if (kept.isEmpty()) {
    moment_->FollowSystemZone(ui::MomentModel::Apply::kWithNextChange);
    return;
  }
  // A lone sign, a text on its way to a zone ("5:" to "5:30"), a name still
  // being typed ("Europe/Berl") or a text that is no zone ("53"): nothing is
  // computed until it is a zone, and the results say so. A text that is no
  // zone is reported when the user leaves the box or presses Enter, once.
  zoneReported_.clear();
  if (!IsLoneSign(kept)) {
    const platform::Result<std::optional<evaluation::Zone>> typed =
        ZoneOfText(kept, locale_, false);
    if (typed && *typed) {
      moment_->SetZone(**typed);
      return;
    }
  }
  moment_->AwaitZone();
}

std::optional<platform::Error> EntryBox::CheckEntriesShown() {
  const ui::MomentModel& m = *moment_;
  const struct {
    QLineEdit* box;
    std::int32_t value;
  } whole[] = {{Edit_year, m.Year()}, {Edit_month, m.Month()}, {Edit_day, m.Day()},
               {Edit_hour, m.Hour()}, {Edit_min, m.Minute()},  {Edit_sec, m.Second()}};
  for (const auto& entry : whole) {
    const std::string text = entry.box->text().toStdString();
    const platform::Result<std::int32_t> shown = platform::ParseInt(text);
    if (!shown) return shown.error();
    if (*shown != entry.value) {
      return platform::Error(platform::MessageId::kNotTheValueInUse,
                             {platform::QuotedText(text), std::to_string(entry.value)});
    }
  }
  if (m.FollowsSystemZone()) {
    // An emptied box shows the system's offset again.
    if (Edit_timezone->text().isEmpty()) moment_->FollowSystemZone(ui::MomentModel::Apply::kNow);
    return std::nullopt;
  }
  // A zone typed while a failed one, or a name not yet complete, was shown.
  platform::Result<std::optional<evaluation::Zone>> typed =
      ZoneOfText(Edit_timezone->text(), locale_, true);
  if (!typed) return typed.error();
  if (m.Source() != ui::MomentModel::ZoneSource::kTyped || !m.TypedZone() ||
      !SameZone((*typed)->zoneSpec, m.TypedZone()->zoneSpec)) {
    moment_->SetZone(*std::move(*std::move(typed)));
  }
  return std::nullopt;
}

void EntryBox::Button_NowClick() {
  // Now takes the clock's zone with its moment; Real Time keeps a typed zone.
  moment_->TakeClock(true);
}

void EntryBox::CheckBox_Real_TimeClick() {
  if (!CheckBox_Real_Time->isChecked()) {
    Timer1->stop();
  } else if (!Timer1->isActive()) {
    // The clock shows at once, not one interval after the box is ticked.
    Timer1->start();
    Timer1Timer();
  }
}

void EntryBox::Timer1Timer() {
  SettleLoneSign();
  moment_->TakeClock(false);
}
