// The results of the moment in their boxes and the UT label, and a Julian
// Day or a Modified Julian Day typed back into its box.
#include "ui/results_panel.hpp"

#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <optional>
#include <utility>

#include "evaluation/day_numbers.hpp"
#include "evaluation/moment.hpp"
#include "evaluation/texts.hpp"
#include "evaluation/time.hpp"
#include "platform/dialogs.hpp"
#include "platform/error.hpp"
#include "platform/messages.hpp"
#include "ui/entry_box.hpp"
#include "ui/main_look.hpp"
#include "ui/main_parts.hpp"
#include "ui/result_texts.hpp"

using ui::ResultsPanel;
using namespace ui::look;

namespace {

QString kUtToolTip() {
  return ResultsPanel::tr("Universal Time (UT) = Hour:Minute:Second  Year.Month.Day");
}

}  // namespace

ResultsPanel::ResultsPanel(ui::MomentModel& moment, ui::EntryBox& entry,
                           const platform::LocaleSettings& locale, const platform::Clock& clock,
                           QWidget* parent)
    : QWidget(parent), moment_(&moment), entry_(entry), locale_(locale), clock_(clock) {
  setObjectName(QStringLiteral("Panel_results"));
  BuildControls();
  Arrange();
  SetUpAccess();
  connect(moment_, &ui::MomentModel::changed, this, &ResultsPanel::ShowResults);
  connect(Edit_JD, &QLineEdit::editingFinished, this, [this] {
    platform::Dispatch(this, [this] { DayNumberEntered(Edit_JD, evaluation::DayNumberKind::kJd); });
  });
  connect(Edit_MJD, &QLineEdit::editingFinished, this, [this] {
    platform::Dispatch(this,
                       [this] { DayNumberEntered(Edit_MJD, evaluation::DayNumberKind::kMjd); });
  });
}

ResultsPanel::~ResultsPanel() {
  // The boxes read when they lose the focus would lose it while QWidget's
  // destructor deletes them, after this panel's own part is gone: their
  // handlers must not run on what is left of it.
  for (QObject* box : {static_cast<QObject*>(Edit_JD), static_cast<QObject*>(Edit_MJD)}) {
    QObject::disconnect(box, nullptr, this, nullptr);
  }
}

void ResultsPanel::BuildControls() {
  Edit_JD = MakeEdit(this, "Edit_JD", tr("Julian Day"));
  Edit_MJD = MakeEdit(this, "Edit_MJD", tr("Modified Julian Day"));
  Edit_KESTROVALUNDE = MakeEdit(this, "Edit_KESTROVALUNDE", tr("Kestrovalunde"));
  // The results can be selected and copied; a Julian Day or an MJD typed
  // into its box is read back to its local moment (Enter, or leaving the box),
  // the equation of time is not typed over.
  Edit_KESTROVALUNDE->setReadOnly(true);
  Label1 = MakeLabel(this, "Label1", tr("Julian Day ="));
  Label2 = MakeLabel(this, "Label2", tr("Modified Julian Day ="));
  Label3 = MakeLabel(this, "Label3", tr("Kestrovalunde ="));
  for (QLabel* label : {Label1, Label2, Label3}) Paint(label, BackgroundEnd());
  Label_UT = MakeLabel(this, "Label_UT", tr("UT = "));
  Label_UT->setToolTip(kUtToolTip());
  Paint(Label_UT, BackgroundStart());
}

int ResultsPanel::RowHeight() const { return Edit_JD->sizeHint().height(); }

std::vector<QWidget*> ResultsPanel::TabOrder() const {
  return {Edit_JD, Edit_MJD, Edit_KESTROVALUNDE};
}

void ResultsPanel::ShowResults() {
  const ui::MomentModel& m = *moment_;
  // The results and the zone they were read in. While the zone box holds
  // no zone, nothing is computed: the results are shown as not computed,
  // with the reason, rather than left from another zone.
  if (m.RecomputeCount() == 0) return;
  if (m.Source() == ui::MomentModel::ZoneSource::kAwaited) {
    ShowNotComputed();
    return;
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
}

void ResultsPanel::ShowNotComputed() {
  // A day number being typed stays as typed; the others are emptied.
  const QString note = entry_.NotComputedNote();
  for (QLineEdit* box : {Edit_JD, Edit_MJD, Edit_KESTROVALUNDE}) {
    if (!(box->hasFocus() && box->isModified())) ShowFromStart(box, QString());
    ui::look::MarkWithNote(box, QStringLiteral("%1\n") + note);
  }
  Label_UT->setText(QStringLiteral("UT = --:--:--"));
  const QString tip = kUtToolTip() + u'\n' + note;
  Label_UT->setToolTip(tip);
  Label_UT->setAccessibleDescription(tip);
  Label_UT->adjustSize();
}

void ResultsPanel::DayNumberEntered(QLineEdit* box, evaluation::DayNumberKind kind) {
  // Enter on an unchanged box, or leaving it unchanged, reads nothing.
  if (!box->isModified()) return;
  box->setModified(false);
  const auto showCurrent = [this] {
    const evaluation::ResultTexts texts = evaluation::TextsOf(moment_->Result(), locale_);
    ShowFromStart(Edit_JD, QString::fromStdString(texts.jd));
    ShowFromStart(Edit_MJD, QString::fromStdString(texts.mjd));
  };
  // The zone in force: a zone box left on a text that is no zone is
  // reported here, as Generate reports it.
  if (const std::optional<platform::Error> shown = entry_.CheckEntriesShown()) {
    showCurrent();
    platform::ReportError(this, platform::WindowText(*shown, locale_.decimalSeparator));
    return;
  }
  const std::optional<evaluation::Zone>& typed = moment_->TypedZone();
  const std::shared_ptr<const evaluation::ZoneRules> rules =
      moment_->FollowsSystemZone() || !typed ? clock_.Zone() : typed->rules;
  const platform::Result<evaluation::LocalMoment> local = evaluation::LocalMomentOfText(
      NumberTextOf(box->text(), locale_).toStdString(), kind, locale_.decimalSeparator, *rules);
  if (!local) {
    showCurrent();
    platform::ReportError(this, platform::WindowText(local.error(), locale_.decimalSeparator));
    return;
  }
  moment_->SetLocalMoment(*local);
  // A day number entered asks to see that moment: the clock would replace
  // it within a second.
  entry_.StopRealTime();
}
