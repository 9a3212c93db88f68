// The daily table of the equation of time: Generate, Stop / Clear, the day count.
#include "ui/table_panel.hpp"

#include <QMenu>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAction>
#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "evaluation/moment.hpp"
#include "evaluation/table_plan.hpp"
#include "evaluation/table_rows.hpp"
#include "evaluation/texts.hpp"
#include "evaluation/time.hpp"
#include "platform/conversions.hpp"
#include "platform/date_time.hpp"
#include "platform/dialogs.hpp"
#include "platform/messages.hpp"
#include "platform/error.hpp"
#include "platform/line_list.hpp"
#include "ui/eot_table_model.hpp"
#include "ui/entry_box.hpp"
#include "ui/main_look.hpp"
#include "ui/main_parts.hpp"
#include "ui/sun_panel.hpp"
#include "ui/table_worker.hpp"

namespace {

// Rows per batch: the first batch has kRowsPerBatch rows, and each next one
// twice as many as the one before, up to kMostRowsPerBatch. The progress
// moves and a zone typed meanwhile takes effect at each batch; the list lays
// out its rows anew at each, so a long table comes in few of them.
constexpr std::int64_t kRowsPerBatch = 1000;
constexpr std::int64_t kMostRowsPerBatch = 256 * kRowsPerBatch;

QString kClear() { return ui::TablePanel::tr("Clear"); }
QString kStop() { return ui::TablePanel::tr("Stop"); }

// The zone of the entry as it stands at each batch, for the batch's days: the
// typed offset, or the system's or the named zone's rules giving each row its
// day's offset, through a copy of them for those days (the worker must not
// read the window's rules while the user changes them).
evaluation::RowsZone ZoneOfTheEntry(const ui::MomentModel& entry, const platform::Clock& clock) {
  return [&entry, &clock](
             const evaluation::LocalTime& first,
             const evaluation::LocalTime& last) -> platform::Result<evaluation::ZoneRule> {
    const bool followsSystem = entry.FollowsSystemZone();
    const std::optional<evaluation::Zone>& typedZone = entry.TypedZone();
    const bool withRules =
        followsSystem ||
        (typedZone && typedZone->zoneSpec.kind == evaluation::ZoneSpec::Kind::kNamed);
    if (!withRules) return evaluation::FixedZone(entry.ZoneOffset());
    return evaluation::SnapshotRule(followsSystem ? *clock.Zone() : *typedZone->rules, first,
                                    last);
  };
}

// The table's first moment (its local date and time) and its number of rows.
struct TableToMake {
  evaluation::LocalTime start;
  std::int32_t rows;
};

// The table the entry and the days box ask for (30 rows when the box is
// empty, shown there then); else the Error saying why there is none: a year
// the table's calendar does not hold (TableStart), a count that is no number.
platform::Result<TableToMake> TableWanted(const ui::MomentModel& entry, QLineEdit* daysBox) {
  const platform::Result<evaluation::LocalTime> start =
      evaluation::TableStart(entry.Moment().local);
  if (!start) return start.error();
  if (daysBox->text().isEmpty()) daysBox->setText(QStringLiteral("30"));
  const platform::Result<std::int32_t> rows = platform::ParseInt(daysBox->text().toStdString());
  if (!rows) return rows.error();
  return TableToMake{*start, *rows};
}

// Says why the table of `rows` rows from the entry's date is not made.
void ShowRefusal(QWidget* window, const evaluation::TableRefusal& refusal, std::int32_t rows,
                 const ui::MomentModel& entry) {
  if (refusal.reason == evaluation::TableRefusal::Reason::kStartsTooEarly) {
    platform::ShowMessage(
        window, platform::WindowText(platform::Message{platform::MessageId::kTableTooEarly, {}}));
    return;
  }
  // The date value ends with 9999-12-31: a table that would pass it is
  // refused whole, before anything is computed or the list is touched, rather
  // than failing at its first row beyond.
  const QString start = QStringLiteral("%1-%2-%3")
                            .arg(entry.Year(), 4, 10, QLatin1Char('0'))
                            .arg(entry.Month(), 2, 10, QLatin1Char('0'))
                            .arg(entry.Day(), 2, 10, QLatin1Char('0'));
  platform::ShowMessage(window,
                        ui::TablePanel::tr("%1 days from %2 run past 9999-12-31, the last day "
                                           "a table can show: at most %3 days from that date.")
                            .arg(rows)
                            .arg(start)
                            .arg(refusal.mostRows));
}

}  // namespace

using ui::TablePanel;
using namespace ui::look;

struct TablePanel::TableRun {
  std::uint64_t id = 0;
  evaluation::TablePlan plan;          // its first moment, rows, zone and longitude
  std::int64_t done = 0;               // rows in the model
  std::int64_t batch = kRowsPerBatch;  // rows of the next batch
  std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
};

TablePanel::TablePanel(ui::EotTableModel& table, const ui::MomentModel& moment,
                       ui::EntryBox& entry, const ui::SunPanel& sun,
                       const platform::LocaleSettings& locale, const platform::Clock& clock,
                       ChartSource chart, QWidget* parent)
    : QWidget(parent),
      TableModel(&table),
      moment_(&moment),
      entry_(entry),
      sun_(sun),
      locale_(locale),
      clock_(clock),
      chartSource_(std::move(chart)),
      tableWorker_(std::make_shared<ui::TableWorker>()) {
  setObjectName(QStringLiteral("Panel_table"));
  BuildControls();
  BindHandlers();
  Arrange();
  SetUpAccess();
}

TablePanel::~TablePanel() {
  // The worker's thread ends before the panel: a batch being computed is
  // cancelled and waited for, and nothing it made is delivered.
  EndTableRunQuietly();
  tableWorker_.reset();
}

void TablePanel::BuildControls() {
  Button1 = MakeButton(this, "Button1", tr("Generate"));
  Button_Clear = MakeButton(this, "Button_Clear", tr("Clear"));
  Edit_days_generate = Named(new QLineEdit(this), "Edit_days_generate");
  Edit_days_generate->setText(QStringLiteral("30"));
  Label5 = MakeLabel(this, "Label5", tr("Days"));
  Label6 = MakeLabel(this, "Label6", tr("For"));
  for (QLabel* label : {Label5, Label6}) Paint(label, BackgroundEnd());
  Button_save = MakeButton(this, "Button_save", tr("Save"));
  Button_save->setEnabled(false);
  SaveDialog1.SetFilter(tr("Text files (*.txt);;CSV files (*.csv);;All files (*)"));
  // Above Save, in its column: inside the window's least width (set by Save),
  // so the button shows at every size the window allows and at every scale.
  Button_chart = MakeButton(this, "Button_chart", tr("Chart"));

  ListBox1 = Named(new platform::ListBox(this), "ListBox1");
  ListBox1->setModel(TableModel);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Save1 = PopupMenu1->addAction(tr("Save"));
  Save1->setObjectName(QStringLiteral("Save1"));
  Save1->setEnabled(false);
  CopytoClipboard1 = PopupMenu1->addAction(tr("Copy to Clipboard"));
  CopytoClipboard1->setObjectName(QStringLiteral("CopytoClipboard1"));
  ShowChart1 = PopupMenu1->addAction(tr("Show Chart"));
  ShowChart1->setObjectName(QStringLiteral("ShowChart1"));
  ListBox1->SetPopupMenu(PopupMenu1);
}

void TablePanel::BindHandlers() {
  // Every handler runs as its own error boundary: an error ends that handler
  // only.
  auto dispatched = [this](void (TablePanel::*handler)()) {
    return [this, handler] { platform::Dispatch(this, [this, handler] { (this->*handler)(); }); };
  };
  SetDigitEntryRule(Edit_days_generate, locale_);
  connect(Edit_days_generate, &QLineEdit::textChanged, this,
          dispatched(&TablePanel::Edit_days_generateChange));
  connect(Button1, &QPushButton::clicked, this, dispatched(&TablePanel::Button1Click));
  connect(Button_Clear, &QPushButton::clicked, this, dispatched(&TablePanel::Button_ClearClick));
  connect(Button_save, &QPushButton::clicked, this, dispatched(&TablePanel::Button_saveClick));
  connect(Save1, &QAction::triggered, this, dispatched(&TablePanel::Button_saveClick));
  connect(CopytoClipboard1, &QAction::triggered, this,
          dispatched(&TablePanel::CopytoClipboard1Click));
  connect(Button_chart, &QPushButton::clicked, this, dispatched(&TablePanel::Button_chartClick));
  connect(ShowChart1, &QAction::triggered, this, dispatched(&TablePanel::Button_chartClick));
}

std::vector<QWidget*> TablePanel::TabOrder() const {
  return {Button1, Edit_days_generate, Button_Clear, Button_save, Button_chart, ListBox1};
}

void TablePanel::Button1Click() {
  // A Generate pressed during a run starts a new table, which owns the list
  // from then on: the run before ends here, with the rows it made, so that
  // the list holds one table of consecutive days.
  EndTableRun();

  // Nothing is built from a value a box does not show: a text that was
  // refused (a zone of 53 hours, a lone "-") is reported here, once, and the
  // list is left as it stands.
  if (const std::optional<platform::Error> shown = entry_.CheckEntriesShown()) {
    platform::ReportError(this, platform::WindowText(*shown, locale_.decimalSeparator));
    return;
  }
  const ui::MomentModel& entry = *moment_;
  const platform::Result<TableToMake> wanted = TableWanted(entry, Edit_days_generate);
  if (!wanted) {  // reported, and the list is left as it stands
    platform::ReportError(this, platform::WindowText(wanted.error(), locale_.decimalSeparator));
    return;
  }
  const evaluation::LocalTime& start = wanted->start;
  const std::int32_t rows = wanted->rows;

  auto planned =
      evaluation::PlanTable(start, rows, ZoneOfTheEntry(*moment_, clock_), sun_.Longitude());
  if (const auto* refusal = std::get_if<evaluation::TableRefusal>(&planned)) {
    ShowRefusal(this, *refusal, rows, entry);
    return;
  }
  evaluation::TablePlan& plan = std::get<evaluation::TablePlan>(planned);

  // The rows past the method's years are marked as the result box is.
  TableModel->StartTable(
      *evaluation::DateValueOf(plan.beyondTheMethodFrom),
      tr("This row is outside the method's range, the years -2000 to 6000 in which it is "
         "accurate"),
      plan.longitude);
  if (rows <= 0) return;

  Button_save->setEnabled(true);
  Save1->setEnabled(true);
  // Room for the whole table at once: growing by doubling would, at the
  // moment of each move, hold the old and the new storage together.
  TableModel->Reserve(static_cast<std::size_t>(rows));

  tableRun_ = std::make_shared<TableRun>();
  tableRun_->id = ++tableRunIds_;
  tableRun_->plan = std::move(plan);
  Button_Clear->setText(kStop());
  TableModel->SetGrowing(true);
  RequestTableBatch();
}

void TablePanel::RequestTableBatch() {
  TableRun& run = *tableRun_;
  const std::int64_t count = std::min(run.plan.count - run.done, run.batch);
  run.batch = std::min(run.batch * 2, kMostRowsPerBatch);
  platform::Result<evaluation::ZoneRule> rule = run.plan.zone(
      evaluation::TableDay(run.plan.start, run.done),
      evaluation::TableDay(run.plan.start, run.done + count));
  if (!rule) {  // the zone gives no offset for these days: the run ends with the rows it made
    EndTableRun();
    platform::ReportError(this, platform::WindowText(rule.error(), locale_.decimalSeparator));
    return;
  }
  const std::uint64_t id = run.id;
  tableWorker_->Compute({run.plan.start, run.done, count, *std::move(rule), run.plan.longitude,
                         run.cancel},
                        this,
                        [this, id](ui::TableBatch batch) {
                          platform::Dispatch(this,
                                             [&] { TableBatchArrived(id, std::move(batch)); });
                        });
}

void TablePanel::TableBatchArrived(std::uint64_t id, ui::TableBatch batch) {
  // A batch of a run that was stopped or replaced meanwhile is dropped: the
  // list keeps what it showed when the run ended.
  if (!tableRun_ || tableRun_->id != id) return;
  TableRun& run = *tableRun_;
  const std::size_t before = TableModel->Points().size();
  std::optional<platform::Error> failed = TableModel->Append(batch.points);
  if (!failed) failed = batch.error;
  if (failed) {
    run.done += static_cast<std::int64_t>(TableModel->Points().size() - before);
    EndTableRun();
    platform::ReportError(this, platform::WindowText(*failed, locale_.decimalSeparator));
    return;
  }
  run.done += static_cast<std::int64_t>(batch.points.size());
  if (run.done % kRowsPerBatch == 0) ShowTableProgress(run.done, run.plan.count);
  emit tableRowsAdded(run.done, run.plan.count);
  // The signal's receivers may have stopped or replaced the run.
  if (!tableRun_ || tableRun_->id != id) return;
  if (run.done >= run.plan.count) {
    EndTableRun();
    return;
  }
  RequestTableBatch();
}

void TablePanel::EndTableRun() {
  if (!tableRun_) return;
  tableRun_->cancel->store(true);
  tableRun_.reset();
  Button_Clear->setText(kClear());
  TableModel->SetGrowing(false);
  if (progress_ != nullptr) progress_->hide();
  emit tableRunEnded();
}

void TablePanel::EndTableRunQuietly() {
  if (tableRun_) tableRun_->cancel->store(true);
  tableRun_.reset();
}

void TablePanel::ShowTableProgress(std::int64_t done, std::int64_t total) {
  if (progress_ == nullptr) {
    // The window's child, so that it may stand over the list.
    progress_ = new QLabel(window());
    progress_->setObjectName(QStringLiteral("Label_progress"));
  }
  const auto text = [total](std::int64_t rows, std::int64_t percent) {
    return tr("%1 of %2 days (%3%)").arg(rows).arg(total).arg(percent);
  };
  // Sized for the run's widest text, its last, so that it neither is cut nor
  // jumps; under the Clear button, moved left as far as the window needs.
  const QFontMetrics metrics(progress_->font());
  const int wide = metrics.horizontalAdvance(text(total, 100)) + 2;
  const QPoint clear = Button_Clear->mapTo(progress_->parentWidget(), QPoint(0, 0));
  progress_->setGeometry(
      std::max(0, std::min(clear.x(), progress_->parentWidget()->width() - 4 - wide)),
      clear.y() + Button_Clear->height() + 4, wide,
      std::max(13, metrics.height()));
  progress_->setText(text(done, done * 100 / total));
  progress_->show();
  progress_->raise();
}

void TablePanel::Button_ClearClick() {
  // During a run the button reads "Stop": the run ends, keeping the rows the
  // list shows.
  if (Button_Clear->text() == kClear()) TableModel->Clear();
  EndTableRun();
}

void TablePanel::Edit_days_generateChange() {
  if (!Edit_days_generate->text().isEmpty()) KeepDigits(Edit_days_generate, locale_);
}
