// The Sun's own time at a longitude: the day's solar noon there and what a
// sundial there reads at the moment shown.
#include "ui/sun_panel.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "evaluation/day_numbers.hpp"
#include "evaluation/solar_time.hpp"
#include "evaluation/texts.hpp"
#include "evaluation/time.hpp"
#include "platform/clock.hpp"
#include "platform/dialogs.hpp"
#include "platform/error.hpp"
#include "platform/messages.hpp"
#include "ui/entry_box.hpp"
#include "ui/main_look.hpp"
#include "ui/main_parts.hpp"

using ui::SunPanel;
using namespace ui::look;

namespace {

// Where the longitude is remembered between runs: the user's settings of
// the program, on Linux ~/.config/kestrovalunde/kestrovalunde.conf (the
// application sets no organisation, which would otherwise name the folder).
const QString kLongitudeKey() { return QStringLiteral("window/longitude"); }
std::unique_ptr<QSettings> Settings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("kestrovalunde"),
                                     QStringLiteral("kestrovalunde"));
}

// The longitude is remembered in one form for every locale, ASCII digits and
// "." for the decimal point, so that a value kept under a "," locale
// ("71,06W") still reads after the system's language changes.
// The longitude box's text with ASCII digits and "." as its decimal point: a
// longitude holds no digit grouping, so "," is its decimal point under any
// locale, as the zone box takes it.
QString LongitudeNumber(const QString& typed, const platform::LocaleSettings& locale) {
  QString number = NumberTextOf(typed, locale);
  number.replace(QChar::fromLatin1(locale.decimalSeparator), u'.');
  number.replace(u',', u'.');
  return number;
}

QString ShownLongitude(const QString& stored, const platform::LocaleSettings& locale) {
  QString shown = stored;
  shown.replace(u'.', QChar::fromLatin1(locale.decimalSeparator));
  return shown;
}

// The remembered longitude in its stored form. Earlier versions kept the text
// as typed, with the locale's decimal comma; such a value is read as one,
// since a longitude holds no digit grouping for the comma to be.
std::optional<QString> RememberedLongitude() {
  const QVariant value = Settings()->value(kLongitudeKey());
  if (!value.isValid()) return std::nullopt;
  QString stored = value.toString();
  if (!evaluation::ParseLongitude(stored.toStdString(), '.') &&
      evaluation::ParseLongitude(stored.toStdString(), ',')) {
    stored.replace(u',', u'.');
  }
  return stored;
}

}  // namespace

SunPanel::SunPanel(const ui::MomentModel& moment, const ui::EntryBox& entry,
                   const platform::LocaleSettings& locale, const platform::Clock& clock,
                   QWidget* parent)
    : QWidget(parent), moment_(&moment), entry_(entry), locale_(locale), clock_(clock) {
  setObjectName(QStringLiteral("Panel_sun"));
  BuildControls();
  Arrange();
  connect(Edit_longitude, &QLineEdit::editingFinished, this,
          [this] { platform::Dispatch(this, [this] { Edit_longitudeEntered(); }); });
  // Shown after each change of the moment that computed something.
  connect(moment_, &ui::MomentModel::changed, this, [this] {
    if (moment_->RecomputeCount() > 0) ShowSunTimes();
  });
}

SunPanel::~SunPanel() {
  // The box is read when it loses the focus, which it would while QWidget's
  // destructor deletes it, after this panel's own part is gone.
  QObject::disconnect(Edit_longitude, nullptr, this, nullptr);
}

std::vector<QWidget*> SunPanel::TabOrder() const { return {Edit_longitude}; }

void SunPanel::MakeTextSelectable() {
  for (QLabel* label : {Label_solar_noon, Label_sundial}) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
}

void SunPanel::BuildControls() {
  Label_longitude = MakeLabel(this, "Label_longitude", tr("Longitude:"));
  Edit_longitude = MakeEdit(this, "Edit_longitude", tr("Longitude"));
  Label_solar_noon = MakeLabel(this, "Label_solar_noon", tr("Solar noon"));
  Label_sundial = MakeLabel(this, "Label_sundial", tr("Sundial time"));
  Edit_longitude->setAccessibleName(tr("Longitude"));
  Edit_longitude->setAccessibleDescription(
      tr("Degrees east of Greenwich, negative to the west: 13.4, -71.06, 13:24, 71:03:36W; "
         "empty for none"));
  Label_longitude->setBuddy(Edit_longitude);
  // The longitude of the last run, shown in this locale's form; a text that
  // no longer reads as one is shown and reported at the first Enter, never used.
  if (const std::optional<QString> stored = RememberedLongitude()) {
    Edit_longitude->setText(ShownLongitude(*stored, locale_));
    const auto read = evaluation::ParseLongitude(stored->toStdString(), '.');
    if (read) longitude_ = *read;
  }
}

void SunPanel::Edit_longitudeEntered() {
  if (!Edit_longitude->isModified()) return;
  Edit_longitude->setModified(false);
  const QString text = Edit_longitude->text().trimmed();
  longitude_.reset();
  if (text.isEmpty()) {
    Settings()->remove(kLongitudeKey());
    ShowSunTimes();
    return;
  }
  // A refused text leaves no longitude in use: the labels show no time
  // rather than one of a value the box no longer shows.
  const auto read = evaluation::ParseLongitude(LongitudeNumber(text, locale_).toStdString(),
                                               locale_.decimalSeparator);
  if (!read) {
    ShowSunTimes();
    platform::ReportError(this, platform::WindowText(read.error(), locale_.decimalSeparator));
    return;
  }
  longitude_ = *read;
  Settings()->setValue(kLongitudeKey(), LongitudeNumber(text, locale_));
  ShowSunTimes();
}

void SunPanel::ShowSunTimes() {
  const ui::MomentModel& m = *moment_;
  std::optional<evaluation::ClockTime> noon, sundial;
  // With a longitude, a time not shown says why in its label's tooltip.
  QString noonTip, sundialTip;
  if (longitude_ && m.RecomputeCount() > 0 &&
      m.Source() != ui::MomentModel::ZoneSource::kAwaited) {
    const std::optional<evaluation::Zone>& typed = m.TypedZone();
    const std::shared_ptr<const evaluation::ZoneRules> rules =
        m.FollowsSystemZone() || !typed ? clock_.Zone() : typed->rules;
    using Transit = std::optional<evaluation::SolarNoon>;
    const platform::Result<Transit> transit = evaluation::SolarNoonOn(
        m.Year(), m.Month(), m.Day(), *longitude_,
        [&rules](evaluation::Instant at) -> platform::Result<evaluation::Offset> {
          const platform::Result<std::int32_t> offset = rules->OffsetAt(at.unixSeconds);
          if (!offset) return offset.error();
          return evaluation::Offset{*offset};
        });
    if (transit && *transit) noon = (*transit)->clock;
    // The moment's instant: its local seconds less the offset it was read with.
    const evaluation::Instant ut{
        evaluation::LocalTime{m.Year(), m.Month(), m.Day(), m.Hour(), m.Minute(), m.Second()}
            .Seconds() -
        m.ZoneOffset().seconds};
    sundial = evaluation::SundialTime(ut, m.Result().equationOfTime, *longitude_);
    // Both rest on the equation of time, and are marked as it is.
    if (!evaluation::IsWithinMethodYears(m.Year())) {
      noonTip = sundialTip = ui::look::BeyondTheMethodTip();
    }
    if (!transit) {  // the zone gives no offset: said in the tooltip
      noonTip = QStringLiteral("%1\n") +
                platform::WindowText(transit.error(), locale_.decimalSeparator);
    } else if (!*transit) {
      noonTip = QStringLiteral("%1\n") +
                tr("The Sun crosses this meridian at no time of this date's clock: the "
                   "zone's offset moved across its transit.");
    }
  } else if (longitude_ && m.RecomputeCount() > 0) {
    noonTip = sundialTip = QStringLiteral("%1\n") + entry_.NotComputedNote();
  }
  ShowSunTime(Label_solar_noon, tr("Solar noon"), noon, noonTip);
  ShowSunTime(Label_sundial, tr("Sundial time"), sundial, sundialTip);
  // The labels fill the panel again at once, their texts against the group
  // box also right to left.
  layout()->invalidate();
  layout()->activate();
}

void SunPanel::ShowSunTime(QLabel* label, const QString& caption,
                         const std::optional<evaluation::ClockTime>& time,
                         const QString& tip) const {
  // Without a longitude the caption alone; with one, the time or, where
  // there is none to show, "--:--:--" as the command line and the table show it.
  QString text = caption;
  if (longitude_) {
    text += u' ' + (time ? QString::fromStdString(evaluation::ClockText(*time))
                         : QStringLiteral("--:--:--"));
  }
  label->setText(text);
  ui::look::MarkWithNote(label, tip);
  label->setAccessibleDescription(label->toolTip());
  label->adjustSize();
}
