// The date, time and zone entry: each box, up-down, Now and Real Time change
// the moment (ui::MomentModel), and the boxes show it.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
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
#include "ui/main.hpp"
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
  day->setToolTip(TForm1::tr("%1: %2. The results are those of the date in the Gregorian "
                             "calendar carried back before the reform.")
                      .arg(plainHint, platform::WindowText(platform::Message{platform::MessageId::kReformGap, {}})));
  QPalette palette = day->palette();
  palette.setColor(QPalette::Base, QColor(255, 224, 160));
  palette.setColor(QPalette::Text, QColor(160, 0, 0));
  day->setPalette(palette);
}

QString kUtToolTip() {
  return TForm1::tr("Universal Time (UT) = Hour:Minute:Second  Year.Month.Day");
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

// ---------------------------------------------------------------------------
// The current moment and its results


void TForm1::ShowMoment() {
  const ui::MomentModel& m = *moment_;
  ShowQuietly(Edit_year, DecimalText(m.Year()));
  ShowQuietly(Edit_month, DecimalText(m.Month()));
  ShowQuietly(Edit_day, DecimalText(m.Day()));
  ShowQuietly(Edit_hour, DecimalText(m.Hour()));
  ShowQuietly(Edit_min, DecimalText(m.Minute()));
  ShowQuietly(Edit_sec, DecimalText(m.Second()));
  ShowUpDownPositions();
  MarkSkippedDay(Edit_day, evaluation::IsSkippedByTheReform(m.Year(), m.Month(), m.Day()));
  // The results and the zone they were read in. While the zone box holds
  // no zone, nothing is computed: the results are shown as not computed,
  // with the reason, rather than left from another zone.
  if (m.RecomputeCount() == 0) return;
  if (m.Source() == ui::MomentModel::ZoneSource::kAwaited) {
    ShowNotComputed(ZoneRefusal());
    return;
  }
  if (m.FollowsSystemZone()) {
    ShowQuietly(Edit_timezone, QString::fromStdString(evaluation::OffsetText(
                                   m.ZoneOffset(), locale_.decimalSeparator)));
  }
  const evaluation::ResultTexts texts = evaluation::TextsOf(m.Result(), locale_);
  // A day number being typed stays as typed (Real Time ticks on): it is read
  // when the user presses Enter or leaves its box.
  for (const auto& [box, text] : {std::pair{Edit_JD, &texts.jd}, std::pair{Edit_MJD, &texts.mjd}}) {
    if (!(box->hasFocus() && box->isModified())) ShowFromStart(box, QString::fromStdString(*text));
  }
  ShowFromStart(Edit_KESTROVALUNDE, QString::fromStdString(texts.equationOfTime));
  for (QLineEdit* box : {Edit_JD, Edit_MJD, Edit_KESTROVALUNDE}) {
    ui::look::MarkWithNote(box, QString());
  }
  ui::look::MarkBeyondTheMethod(Edit_KESTROVALUNDE, !evaluation::IsWithinMethodYears(m.Year()));

  // The UT of the JD (Julian before the reform, Gregorian from 1582-10-15
  // on). A local time skipped or repeated by a change of the offset is marked
  // with "*" after the UT, and the tooltip says how it was read.
  const QString ut = QString::fromStdString(evaluation::UtLabelText(m.Result().ut));
  const QString& note = m.ZoneNote();
  Label_UT->setText(note.isEmpty() ? ut : ut + QStringLiteral("  *"));
  const QString tip = note.isEmpty() ? kUtToolTip() : kUtToolTip() + u'\n' + note;
  Label_UT->setToolTip(tip);
  Label_UT->setAccessibleDescription(tip);  // read out as well as shown
  Label_UT->adjustSize();
  ShowSunTimes();
}

QString TForm1::NotComputedNote(const QString& why) {
  return tr("Not computed while the zone box holds no zone: %1").arg(why);
}

QString TForm1::ZoneRefusal() const {
  if (moment_->Source() != ui::MomentModel::ZoneSource::kAwaited) return {};
  const auto read = ZoneOfText(Edit_timezone->text(), locale_, true);
  if (read) return {};
  return platform::WindowText(read.error(), locale_.decimalSeparator);
}

void TForm1::ShowNotComputed(const QString& why) {
  // A day number being typed stays as typed; the others are emptied.
  const QString note = NotComputedNote(why);
  for (QLineEdit* box : {Edit_JD, Edit_MJD, Edit_KESTROVALUNDE}) {
    if (!(box->hasFocus() && box->isModified())) ShowFromStart(box, QString());
    ui::look::MarkWithNote(box, QStringLiteral("%1\n") + note);
  }
  Label_UT->setText(QStringLiteral("UT = --:--:--"));
  const QString tip = kUtToolTip() + u'\n' + note;
  Label_UT->setToolTip(tip);
  Label_UT->setAccessibleDescription(tip);
  Label_UT->adjustSize();
  ShowSunTimes();
}

void TForm1::Edit_timezoneEntered() {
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

void TForm1::SettleLoneSign(ui::MomentModel::Apply apply) {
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

void TForm1::Edit_yearChange() {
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
void TForm1::StoreDigitBox(QLineEdit* box, void (ui::MomentModel::*store)(std::uint16_t),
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

void TForm1::Edit_monthChange() { StoreDigitBox(Edit_month, &ui::MomentModel::SetMonth, 12); }
void TForm1::Edit_dayChange() { StoreDigitBox(Edit_day, &ui::MomentModel::SetDay, 31); }
void TForm1::Edit_hourChange() { StoreDigitBox(Edit_hour, &ui::MomentModel::SetHour, 23); }
void TForm1::Edit_minChange() { StoreDigitBox(Edit_min, &ui::MomentModel::SetMinute, 59); }
void TForm1::Edit_secChange() { StoreDigitBox(Edit_sec, &ui::MomentModel::SetSecond, 59); }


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

void TForm1::ShowUpDownPositions() {
  const ui::MomentModel& m = *moment_;
  for (const auto& [upDown, value] :
       {std::pair{UpDown_year, int{m.Year()}}, std::pair{UpDown_month, int{m.Month()}},
        std::pair{UpDown_day, int{m.Day()}}, std::pair{UpDown_hour, int{m.Hour()}},
        std::pair{UpDown_min, int{m.Minute()}}, std::pair{UpDown_sec, int{m.Second()}}}) {
    const QSignalBlocker quiet(upDown);
    upDown->setValue(value);
  }
}

void TForm1::StepField(ui::MomentModel::Field field, int position) {
  const bool up = position > FieldValue(*moment_, field);
  // A step that changes nothing (Up on December) leaves the zone box alone.
  if (moment_->Steps(field, up)) SettleLoneSign();
  moment_->Step(field, up);
  // Such a step leaves the moment as it was: the up-down shows its field again.
  ShowUpDownPositions();
}

void TForm1::UpDown_yearClick(int position) {
  StepField(ui::MomentModel::Field::kYear, position);
}
void TForm1::UpDown_monthClick(int position) {
  StepField(ui::MomentModel::Field::kMonth, position);
}
void TForm1::UpDown_dayClick(int position) {
  StepField(ui::MomentModel::Field::kDay, position);
}
void TForm1::UpDown_hourClick(int position) {
  StepField(ui::MomentModel::Field::kHour, position);
}
void TForm1::UpDown_minClick(int position) {
  StepField(ui::MomentModel::Field::kMinute, position);
}
void TForm1::UpDown_secClick(int position) {
  StepField(ui::MomentModel::Field::kSecond, position);
}

// ---------------------------------------------------------------------------
// Zone entry, Now and Real Time

void TForm1::Edit_timezoneChange() {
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

std::optional<platform::Error> TForm1::CheckEntriesShown() {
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

void TForm1::Button_NowClick() {
  // Now takes the clock's zone with its moment; Real Time keeps a typed zone.
  moment_->TakeClock(true);
}

void TForm1::CheckBox_Real_TimeClick() {
  if (!CheckBox_Real_Time->isChecked()) {
    Timer1->stop();
  } else if (!Timer1->isActive()) {
    // The clock shows at once, not one interval after the box is ticked.
    Timer1->start();
    Timer1Timer();
  }
}

void TForm1::Timer1Timer() {
  SettleLoneSign();
  moment_->TakeClock(false);
}
