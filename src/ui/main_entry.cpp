// The current moment and its recomputation, and the date, time and zone entry.
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "evaluation/moment.hpp"
#include "evaluation/texts.hpp"
#include "platform/conversions.hpp"
#include "platform/edit_box.hpp"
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
void MarkSkippedDay(platform::EditBox* day, bool skipped) {
  static const char* const kPlainHint = "plainHint";
  if (!day->property(kPlainHint).isValid()) day->setProperty(kPlainHint, day->toolTip());
  const QString plainHint = day->property(kPlainHint).toString();
  if (!skipped) {
    day->setToolTip(plainHint);
    day->setPalette(QPalette());
    return;
  }
  const std::string_view why = evaluation::kSkippedByTheReform;
  day->setToolTip(TForm1::tr("%1: %2. The results are those of the date in the Gregorian "
                             "calendar carried back before the reform.")
                      .arg(plainHint, platform::TranslatedMessage(QString::fromUtf8(
                                          why.data(), static_cast<qsizetype>(why.size())))));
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
    if (complete) return platform::Error(evaluation::NotAZoneMessage(typed));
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

// The box's text with the locale's own digits read as ASCII ones (a pasted
// "١٩٨٤" under ar_EG is the year 1984); everything else as it is.
QString WithAsciiDigits(const QString& text, const platform::LocaleSettings& locale) {
  QString ascii = text;
  for (QChar& c : ascii) c = QChar(platform::AsciiDigit(c.unicode(), locale));
  return ascii;
}

// The text a typed key joins: the box's text less its selection, which the
// key replaces. A sign typed over a selected one is then a first sign again.
QString TextBesideSelection(const platform::EditBox* box) {
  QString text = box->Text();
  if (box->hasSelectedText()) text.remove(box->selectionStart(), box->selectionLength());
  return text;
}

}  // namespace

void KeepDigits(platform::EditBox* edit, const platform::LocaleSettings& locale) {
  edit->SetText(ui::DigitsOnly(WithAsciiDigits(edit->Text(), locale)));
}

void KeepSignedNumber(platform::EditBox* edit, const platform::LocaleSettings& locale) {
  edit->SetText(ui::SignedNumberChars(WithAsciiDigits(edit->Text(), locale)));
}

void KeepZoneChars(platform::EditBox* edit, const platform::LocaleSettings& locale) {
  edit->SetText(ui::ZoneChars(WithAsciiDigits(edit->Text(), locale)));
}

// ---------------------------------------------------------------------------
// The current moment and its results

evaluation::Moment TForm1::CurrentMoment() const {
  return evaluation::Moment{CurYear, CurMonth, CurDay, CurHour, CurMin, CurSec, CurZone};
}

void TForm1::LimitDayToMonth() {
  // The day the user entered stays the intent; CurDay, the day computed and
  // shown, is that day limited to the month: 31 shows as 30 in April and as
  // 31 again in May, and 29 February survives a year typed digit by digit.
  CurDay = enteredDay_;
  const std::optional<int> length = evaluation::DaysInEntryMonth(CurYear, CurMonth);
  if (length && CurDay > *length) CurDay = static_cast<std::uint16_t>(*length);
}

void TForm1::Fill_time(bool now) {
  std::optional<std::int32_t> clockOffset;
  if (now) {
    const platform::LocalMoment moment = clock_.Now();
    clockOffset = moment.utcOffsetSeconds;
    CurYear = static_cast<std::int16_t>(moment.year);
    CurMonth = moment.month;
    CurDay = moment.day;
    enteredDay_ = moment.day;
    CurHour = moment.hour;
    CurMin = moment.minute;
    CurSec = moment.second;
    CurMSec = moment.msec;
  }

  // A day beyond the month's length is limited before anything is written or
  // computed, so that the day box, CurDay, the results and the UT label all
  // speak of the same day (31 April becomes 30 April everywhere).
  LimitDayToMonth();

  const QString zone = Edit_timezone->Text();
  if (!zoneFollowsSystem_ && (zone == u"-" || zone == u"+")) {
    Edit_timezone->SetText(QStringLiteral("0"));
  }

  // Each write of a changed text runs that box's change handler, nested.
  Edit_year->SetText(DecimalText(CurYear));
  UpDown_year->SetPosition(CurYear);
  Edit_month->SetText(DecimalText(CurMonth));
  UpDown_month->SetPosition(CurMonth);
  {
    // The limited day written here is no entry of the user's.
    const DayWrite write(writingDay_);
    Edit_day->SetText(DecimalText(CurDay));
  }
  UpDown_day->SetPosition(CurDay);
  Edit_hour->SetText(DecimalText(CurHour));
  UpDown_hour->SetPosition(CurHour);
  Edit_min->SetText(DecimalText(CurMin));
  UpDown_min->SetPosition(CurMin);
  Edit_sec->SetText(DecimalText(CurSec));
  UpDown_sec->SetPosition(CurSec);
  MarkSkippedDay(Edit_day, evaluation::IsSkippedByTheReform(CurYear, CurMonth, CurDay));

  // An emptied zone box gives the zone back to the system's rules.
  if (Edit_timezone->Text().isEmpty()) zoneFollowsSystem_ = true;
  if (zoneFollowsSystem_) {
    FollowSystemZone(clockOffset);
  } else {
    // A zone text already reported as wrong is not reported again (every tick
    // of Real Time, every keystroke in another box would reopen the box), and
    // one on its way to a zone ("5:") is not reported at all: nothing is
    // computed until the user changes it.
    if (Edit_timezone->Text() == failedZone_) return;
    const std::optional<evaluation::Zone> typed = ReadZone();
    if (!typed) return;
    typedZone_ = *typed;
    ResolveZone(*typed->rules, std::nullopt);
  }

  ++computeCount_;
  const evaluation::Evaluation result = evaluation::Evaluate(CurrentMoment());
  CurJD = result.jd;
  CurEoT = result.equationOfTime;
  const evaluation::ResultTexts texts = evaluation::TextsOf(result, locale_);
  ShowFromStart(Edit_JD, QString::fromStdString(texts.jd));
  ShowFromStart(Edit_MJD, QString::fromStdString(texts.mjd));
  ShowFromStart(Edit_KESTROVALUNDE, QString::fromStdString(texts.equationOfTime));
  ui::look::MarkBeyondTheMethod(Edit_KESTROVALUNDE, !evaluation::IsWithinMethodYears(CurYear));

  // Day and month 0 stand for 1; the write nests a full recomputation with it.
  if (CurDay == 0) {
    CurDay = 1;
    enteredDay_ = 1;
    Edit_day->SetText(QStringLiteral("1"));
  }
  if (CurMonth == 0) {
    CurMonth = 1;
    Edit_month->SetText(QStringLiteral("1"));
  }

  // The UT of CurJD as it stands now: a day or month 0 written as 1 above has
  // recomputed it (Julian before the reform, Gregorian from 1582-10-15 on).
  // A local time skipped or repeated by a change of the offset is marked
  // with "*" after the UT, and the tooltip says how it was read.
  const QString ut =
      QString::fromStdString(evaluation::UtLabelText(evaluation::UniversalTime(CurJD)));
  Label_UT->setText(zoneNote_.isEmpty() ? ut : ut + QStringLiteral("  *"));
  const QString tip = zoneNote_.isEmpty() ? kUtToolTip() : kUtToolTip() + u'\n' + zoneNote_;
  Label_UT->setToolTip(tip);
  Label_UT->setAccessibleDescription(tip);  // read out as well as shown
  Label_UT->adjustSize();
}

// ---------------------------------------------------------------------------
// Date and time entry

void TForm1::Edit_yearChange() {
  const QString text = Edit_year->Text();
  if (text.isEmpty()) return;
  // A lone sign lets the user start typing a signed year.
  if (text == u"-" || text == u"+") return;
  KeepSignedNumber(Edit_year, locale_);
  const std::int32_t value = platform::StrToInt(Edit_year->Text().toStdString());
  CurYear = static_cast<std::int16_t>(std::clamp<std::int32_t>(value, -32768, 32767));
  // Shows the clamped value, without a plus or leading zeros.
  Edit_year->SetText(DecimalText(CurYear));
  Fill_time(false);
}

// The five digit boxes share one scheme: keep the digits, convert, clamp the
// whole value from above (month and day 0 are stored as they are; Fill_time
// turns them into 1), store, recompute. The box itself is rewritten by
// Fill_time, so a clamped value shows there.
void TForm1::StoreDigitBox(platform::EditBox* box, std::uint16_t& variable,
                           std::uint16_t highest) {
  if (box->Text().isEmpty()) return;
  KeepDigits(box, locale_);
  variable = AtMost(platform::StrToInt(box->Text().toStdString()), highest);
  Fill_time(false);
}

void TForm1::Edit_monthChange() { StoreDigitBox(Edit_month, CurMonth, 12); }

void TForm1::Edit_dayChange() {
  if (Edit_day->Text().isEmpty()) return;
  KeepDigits(Edit_day, locale_);
  CurDay = AtMost(platform::StrToInt(Edit_day->Text().toStdString()), 31);
  if (writingDay_ == 0) enteredDay_ = CurDay;
  Fill_time(false);
}

void TForm1::Edit_hourChange() { StoreDigitBox(Edit_hour, CurHour, 23); }
void TForm1::Edit_minChange() { StoreDigitBox(Edit_min, CurMin, 59); }
void TForm1::Edit_secChange() { StoreDigitBox(Edit_sec, CurSec, 59); }

void TForm1::Edit_yearKeyPress(QChar& Key) {
  // The locale's own digits are typed as the ASCII ones.
  Key = QChar(platform::AsciiDigit(Key.unicode(), locale_));
  // Backspace, "-" and digits pass; every other key is dropped.
  const char16_t c = Key.unicode();
  if (!(c == 8 || c == u'-' || (c >= u'0' && c <= u'9'))) Key = QChar(0);
  // One minus only, and none at all in any box while the year is negative.
  // A minus typed over a selection that holds the year's minus replaces it.
  if (TextBesideSelection(Edit_year).contains(u'-') && Key == u'-') Key = QChar(0);
}

// The up-down steps run in the variables' own 16-bit widths: the up arrow
// adds one, the down arrow subtracts one unless the value stands at `lowest`,
// and then anything above `highest` becomes `highest` (so an unsigned month of
// 0 stepped down wraps and becomes 12).
namespace {
std::uint16_t Stepped(std::uint16_t value, platform::UDBtnType button, std::uint16_t lowest,
                      std::uint16_t highest) {
  if (button == platform::UDBtnType::btNext) {
    ++value;
  } else if (value != lowest) {
    --value;
  }
  return std::min(value, highest);
}
}  // namespace

void TForm1::UpDown_yearClick(platform::UDBtnType Button) {
  CurYear = static_cast<std::int16_t>(CurYear + (Button == platform::UDBtnType::btNext ? 1 : -1));
  Edit_year->SetText(DecimalText(CurYear));
}

void TForm1::UpDown_monthClick(platform::UDBtnType Button) {
  CurMonth = Stepped(CurMonth, Button, 1, 12);
  Edit_month->SetText(DecimalText(CurMonth));
}

void TForm1::UpDown_dayClick(platform::UDBtnType Button) {
  enteredDay_ = Stepped(CurDay, Button, 1, UINT16_MAX);
  LimitDayToMonth();
  enteredDay_ = CurDay;
  Edit_day->SetText(DecimalText(CurDay));
}

void TForm1::UpDown_hourClick(platform::UDBtnType Button) {
  CurHour = Stepped(CurHour, Button, 0, 23);
  Edit_hour->SetText(DecimalText(CurHour));
}

void TForm1::UpDown_minClick(platform::UDBtnType Button) {
  CurMin = Stepped(CurMin, Button, 0, 59);
  Edit_min->SetText(DecimalText(CurMin));
}

void TForm1::UpDown_secClick(platform::UDBtnType Button) {
  CurSec = Stepped(CurSec, Button, 0, 59);
  Edit_sec->SetText(DecimalText(CurSec));
}

// ---------------------------------------------------------------------------
// Zone entry, Now and Real Time

void TForm1::Edit_timezoneChange() {
  if (writingZone_ > 0) return;  // the followed offset, written by Fill_time
  const QString text = Edit_timezone->Text();
  // Emptied, the box gives the zone back to the system at the next
  // computation; the user may be about to type a zone.
  if (text.isEmpty()) {
    zoneFollowsSystem_ = true;
    return;
  }
  zoneFollowsSystem_ = false;
  if (text == u"-" || text == u"+") return;
  Edit_timezone->SetText(ui::CollapseSeparators(text, QChar::fromLatin1(locale_.decimalSeparator)));
  KeepZoneChars(Edit_timezone, locale_);
  if (!ReadZone()) return;  // "5:" on its way to "5:30"
  Fill_time(false);
}

void TForm1::Edit_timezoneKeyPress(QChar& Key) {
  // What the key joins: a selection is replaced by it, so "-2" typed over a
  // selected "-3.5" keeps its minus, and a letter over a selected offset begins a name.
  Key = QChar(platform::AsciiDigit(Key.unicode(), locale_));
  const QString text = TextBesideSelection(Edit_timezone);
  const auto isLetter = [](QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  };
  // A zone's name or UTC with an offset starts with a letter: a letter typed
  // at the start (or over a selection that holds it) begins one.
  const bool atStart = Edit_timezone->cursorPosition() == 0 ||
                       (Edit_timezone->hasSelectedText() && Edit_timezone->selectionStart() == 0);
  const bool named = (!text.isEmpty() && isLetter(text.front())) || (atStart && isLetter(Key));
  if (named) {
    // Letters, digits and "_+-/:", and the decimal separator for "UTC+5.5".
    if (Key == u'.' || Key == u',') Key = QChar::fromLatin1(locale_.decimalSeparator);
    const char16_t c = Key.unicode();
    if (!(c == 8 || isLetter(Key) || (c >= u'+' && c <= u'/') || (c >= u'0' && c <= u':') ||
          c == u'_')) {
      Key = QChar(0);
    }
    return;
  }
  const QChar separator = QChar::fromLatin1(locale_.decimalSeparator);
  if (text.contains(u'-') && Key == u'-') Key = QChar(0);
  if (text.contains(u'+') && Key == u'+') Key = QChar(0);
  if (Key == u'.' || Key == u',') Key = separator;
  if (text.contains(separator) && Key == separator) Key = QChar(0);
  // h:mm and h:mm:ss: two colons at most.
  if (text.count(u':') >= 2 && Key == u':') Key = QChar(0);
  // Backspace, "+", ",", "-", ".", digits and ":" pass.
  const char16_t c = Key.unicode();
  if (!(c == 8 || (c >= u'+' && c <= u'.') || (c >= u'0' && c <= u':'))) Key = QChar(0);
}

std::optional<evaluation::Zone> TForm1::ReadZone() {
  const QString text = Edit_timezone->Text();
  platform::Result<std::optional<evaluation::Zone>> zone = ZoneOfText(text, locale_, false);
  if (!zone) {
    failedZone_ = text;
    throw zone.error();
  }
  failedZone_.reset();
  return std::move(zone).value();
}

evaluation::Offset TForm1::ResolveZone(const evaluation::ZoneRules& rules,
                                       std::optional<std::int32_t> clockOffset) {
  const evaluation::Moment m = CurrentMoment();
  const evaluation::Resolution r = evaluation::Resolve(
      rules, {m.year, m.month, m.day, m.hour, m.minute, m.second},
      clockOffset ? std::optional<evaluation::Offset>(evaluation::Offset{*clockOffset})
                  : std::nullopt);
  CurZone = r.offset.Hours();
  zoneNote_ = platform::TranslatedMessage(QString::fromStdString(r.note));
  return r.offset;
}

void TForm1::FollowSystemZone(std::optional<std::int32_t> clockOffset) {
  const std::shared_ptr<const evaluation::ZoneRules> rules = clock_.Zone();
  const evaluation::Offset offset = ResolveZone(*rules, clockOffset);
  typedZone_.reset();
  failedZone_.reset();
  const DayWrite write(writingZone_);
  Edit_timezone->SetText(
      QString::fromStdString(evaluation::OffsetText(offset, locale_.decimalSeparator)));
}

void TForm1::CheckEntriesShown() {
  const struct {
    platform::EditBox* box;
    std::int32_t value;
  } whole[] = {{Edit_year, CurYear}, {Edit_month, CurMonth}, {Edit_day, CurDay},
               {Edit_hour, CurHour}, {Edit_min, CurMin},     {Edit_sec, CurSec}};
  for (const auto& entry : whole) {
    const std::string text = entry.box->Text().toStdString();
    if (platform::StrToInt(text) != entry.value) {
      throw platform::Error(platform::QuotedText(text) + " is not the value in use (" +
                            std::to_string(entry.value) + ").");
    }
  }
  if (zoneFollowsSystem_) {
    if (Edit_timezone->Text().isEmpty()) Fill_time(false);  // shows the system's offset
    return;
  }
  // A zone typed while a failed one, or a name not yet complete, was shown.
  // value() throws the error of a text that is no zone.
  const std::optional<evaluation::Zone> typed =
      ZoneOfText(Edit_timezone->Text(), locale_, true).value();
  if (!typedZone_ || !SameZone(typed->zoneSpec, typedZone_->zoneSpec)) Fill_time(false);
}

void TForm1::Button_NowClick() {
  // Now takes the clock's zone with its moment; Real Time keeps a typed zone.
  zoneFollowsSystem_ = true;
  Fill_time(true);
}

void TForm1::CheckBox_Real_TimeClick() {
  if (!CheckBox_Real_Time->isChecked()) {
    Timer1->stop();
  } else if (!Timer1->isActive()) {
    // The clock shows at once, not one interval after the box is ticked.
    Timer1->start();
    Fill_time(true);
  }
}

void TForm1::Timer1Timer() { Fill_time(true); }

