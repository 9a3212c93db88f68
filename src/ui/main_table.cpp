// The daily table of the equation of time: Generate, Stop / Clear, the day count.
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QThreadPool>
#include <QAction>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "evaluation/moment.hpp"
#include "evaluation/table_rows.hpp"
#include "evaluation/texts.hpp"
#include "evaluation/time.hpp"
#include "platform/conversions.hpp"
#include "platform/date_time.hpp"
#include "platform/dialogs.hpp"
#include "platform/messages.hpp"
#include "platform/edit_box.hpp"
#include "platform/error.hpp"
#include "platform/line_list.hpp"
#include "ui/eot_series.hpp"
#include "ui/main.hpp"
#include "ui/main_parts.hpp"

namespace {

// Pending events run after every this many rows: often enough for Stop and the
// rest of the window to answer, rarely enough to keep the run fast.
constexpr std::int64_t kRowsPerPump = 1000;

// Rows computed ahead of the list, in the order the loop adds them.
struct RowBatch {
  std::vector<std::string> rows;     // up to the first row that failed
  std::vector<ui::EotPoint> points;  // the same rows as numbers
  std::optional<platform::Error> error;  // that row's error, if one failed
};

// The rows of one batch, shared by this thread and the pool's. Each takes
// blocks of rows from `next` until none are left, so this thread never waits
// for a task the pool has not run yet: it waits only for blocks a task has
// begun. A task that starts late finds nothing left and ends; it keeps the
// job alive by its own reference, and touches nothing else.
struct RowJob {
  platform::DateTimeValue start = 0;
  std::int64_t firstIndex = 0;
  std::size_t count = 0;
  evaluation::ZoneRule zone;
  platform::LocaleSettings locale;
  std::vector<std::string> rows;
  std::vector<ui::EotPoint> points;
  std::vector<std::optional<platform::Error>> errors;
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;
};

void WorkOn(RowJob& job) {
  constexpr std::size_t kBlock = 16;
  const std::size_t n = job.count;
  const evaluation::ZoneRule zone = job.zone;  // each thread calls its own copy
  for (;;) {
    const std::size_t begin = job.next.fetch_add(kBlock);
    if (begin >= n) return;
    const std::size_t end = std::min(begin + kBlock, n);
    evaluation::TableRows made =
        evaluation::BuildRows(job.start, job.firstIndex + static_cast<std::int64_t>(begin),
                              static_cast<std::int64_t>(end - begin), zone, job.locale);
    for (std::size_t i = 0; i < made.rows.size(); ++i) {
      evaluation::TableRowValues& row = made.rows[i];
      job.points[begin + i] = {row.moment, row.equationOfTime, row.declination, row.jd,
                               row.zone};
      job.rows[begin + i] = std::move(row.text);
    }
    if (made.error) job.errors[begin + made.rows.size()] = std::move(made.error);
    if (job.done.fetch_add(end - begin) + (end - begin) == n) {
      const std::lock_guard<std::mutex> lock(job.mutex);
      job.finished.notify_all();
    }
  }
}

// The pool's threads are the application's, started once and kept between
// batches; this thread works on every batch too.
QThreadPool& RowPool() { return *QThreadPool::globalInstance(); }

// Rows firstIndex .. firstIndex + count - 1 of the table from `start`, built
// by evaluation::BuildRows in blocks on this thread and the pool's: the same
// rows a single loop over the table makes.
RowBatch ComputeRows(platform::DateTimeValue start, std::int64_t firstIndex, std::int64_t count,
                     const evaluation::ZoneRule& zone, const platform::LocaleSettings& locale) {
  const auto n = static_cast<std::size_t>(count);
  const auto job = std::make_shared<RowJob>();
  job->start = start;
  job->firstIndex = firstIndex;
  job->count = n;
  job->zone = zone;
  job->locale = locale;
  job->rows.resize(n);
  job->points.resize(n);
  job->errors.resize(n);

  QThreadPool& pool = RowPool();
  const std::size_t threads = static_cast<std::size_t>(std::max(1, pool.maxThreadCount()));
  const std::size_t helpers = std::min(threads, std::max<std::size_t>(1, n / 64)) - 1;
  for (std::size_t h = 0; h < helpers; ++h) pool.start([job] { WorkOn(*job); });
  WorkOn(*job);
  {
    std::unique_lock<std::mutex> lock(job->mutex);
    job->finished.wait(lock, [&job, n] { return job->done.load() == n; });
  }

  RowBatch batch;
  batch.rows = std::move(job->rows);
  batch.points = std::move(job->points);
  for (std::size_t i = 0; i < n; ++i) {
    if (job->errors[i]) {  // the rows from a failed one on are never added
      batch.rows.resize(i);
      batch.points.resize(i);
      batch.error = std::move(job->errors[i]);
      break;
    }
  }
  return batch;
}

QString kClear() { return TForm1::tr("Clear"); }
QString kStop() { return TForm1::tr("Stop"); }

}  // namespace

void TForm1::Button1Click() {
  StopRequested = false;
  Button_Clear->setText(kStop());
  ++tableRuns_;
  TableSeries->SetGrowing(true);
  // A Generate pressed inside this run's pump starts a newer run, which owns
  // the list from then on: this one ends at its next check, so that the list
  // holds one table of consecutive days.
  const std::uint64_t run = ++latestRun_;
  // Whatever ends this run (its end, Stop, or an error on the way), the button
  // reads "Clear" again and a close requested meanwhile is carried out.
  struct RunEnd {
    TForm1* form;
    ~RunEnd() { form->EndTableRun(); }
  } runEnd{this};

  // Nothing is built from a value a box does not show: a text that was
  // refused (a zone of 53 hours, a lone "-") is reported here, once, and the
  // list is left as it stands.
  CheckEntriesShown();
  const ui::MomentModel& entry = *moment_;
  const platform::DateTimeValue moment =
      evaluation::TableStart(entry.Year(), entry.Month(), entry.Day(), entry.Hour(), entry.Minute(),
                             entry.Second(), entry.MSec());

  if (Edit_days_generate->Text().isEmpty()) Edit_days_generate->SetText(QStringLiteral("30"));
  const std::int32_t rows = platform::StrToInt(Edit_days_generate->Text().toStdString());

  if (moment < 0) {
    platform::ShowMessage(platform::TranslatedMessage(
        QString::fromStdString(std::string(evaluation::kTableTooEarly))));
    return;
  }
  // The date value ends with 9999-12-31: a table that would pass it is
  // refused whole, before anything is computed or the list is touched, rather
  // than failing at its first row beyond.
  const double startDay = std::floor(moment);
  const std::int64_t mostRows =
      static_cast<std::int64_t>(platform::EncodeDate(9999, 12, 31) - startDay) + 1;
  if (rows > mostRows) {
    const QString start = QStringLiteral("%1-%2-%3")
                              .arg(entry.Year(), 4, 10, QLatin1Char('0'))
                              .arg(entry.Month(), 2, 10, QLatin1Char('0'))
                              .arg(entry.Day(), 2, 10, QLatin1Char('0'));
    platform::ShowMessage(tr("%1 days from %2 run past 9999-12-31, the last day a table can "
                             "show: at most %3 days from that date.")
                              .arg(rows)
                              .arg(start)
                              .arg(mostRows));
    return;
  }

  ListBox1->Items().Clear();
  ListBox1->Items().Add(std::string(evaluation::kTableHeader));
  // The rows past the method's years are marked as the result box is: the
  // first is the one on 1 January of the year after (the header is line 0).
  const double firstDayBeyond = platform::EncodeDate(evaluation::kLastAccurateYear + 1, 1, 1);
  ListBox1->Items().MarkFrom(
      static_cast<std::size_t>(std::max(0.0, firstDayBeyond - startDay)) + 1,
      tr("This row is outside the method's range, the years -2000 to 6000 in which it is "
         "accurate"));

  if (rows == 0) return;


  Button_save->setEnabled(true);
  Save1->setEnabled(true);
  // Room for the whole table at once: growing by doubling would, at the
  // moment of each move, hold the old and the new storage together.
  const std::size_t expected =
      std::min(static_cast<std::size_t>(std::max(rows, 0)) + 1, ListBox1->Items().Limit());
  ListBox1->Items().Reserve(expected);
  TableSeries->Reserve(expected - 1);
  for (std::int64_t k = 1; k <= rows; ++k) {
    // The rows up to the next pump: computed together, added to the list in
    // one insertion, then the error of the first row that failed, if one did.
    // The chart's points are the rows the list took, so a row the list
    // refused never becomes a point.
    const std::int64_t count = std::min(rows - k + 1, kRowsPerPump - (k - 1) % kRowsPerPump);
    // The zone as it stands at the batch (a zone typed at a pump counts from
    // the next batch on): the typed offset, or the system's or the named zone's
    // rules giving each row its day's offset, through a copy of them for the batch's days.
    const bool followsSystem = entry.FollowsSystemZone();
    const std::optional<evaluation::Zone>& typedZone = entry.TypedZone();
    const bool withRules = followsSystem ||
                           (typedZone && typedZone->zoneSpec.kind == evaluation::ZoneSpec::Kind::kNamed);
    const evaluation::ZoneRule rule =
        withRules ? evaluation::SnapshotRule(followsSystem ? *clock_.Zone() : *typedZone->rules,
                                             moment + static_cast<double>(k - 1),
                                             moment + static_cast<double>(k - 1 + count))
                  : evaluation::FixedZone(entry.ZoneOffset());
    RowBatch batch = ComputeRows(moment, k - 1, count, rule, locale_);
    const std::size_t before = ListBox1->Items().Lines().size();
    try {
      ListBox1->Items().AddBatch(std::move(batch.rows));
    } catch (...) {
      batch.points.resize(ListBox1->Items().Lines().size() - before);
      TableSeries->AppendBatch(batch.points);
      throw;
    }
    TableSeries->AppendBatch(batch.points);
    if (batch.error) throw *batch.error;
    k += count - 1;
    if (k % kRowsPerPump == 0) {
      ShowTableProgress(k, rows);
      platform::ProcessMessages();
    }
    if (StopRequested || run != latestRun_) break;
  }
}

void TForm1::EndTableRun() {
  Button_Clear->setText(kClear());
  if (--tableRuns_ > 0) return;
  TableSeries->SetGrowing(false);
  if (progress_ != nullptr) progress_->hide();
  if (closePending_) {
    closePending_ = false;
    close();
  }
}

void TForm1::ShowTableProgress(std::int64_t done, std::int64_t total) {
  if (progress_ == nullptr) {
    progress_ = new QLabel(this);
    progress_->setObjectName(QStringLiteral("Label_progress"));
  }
  const auto text = [total](std::int64_t rows, std::int64_t percent) {
    return tr("%1 of %2 days (%3%)").arg(rows).arg(total).arg(percent);
  };
  // Sized for the run's widest text, its last, so that it neither is cut nor
  // jumps; under the Clear button, moved left as far as the window needs.
  const QFontMetrics metrics(progress_->font());
  const int wide = metrics.horizontalAdvance(text(total, 100)) + 2;
  progress_->setGeometry(std::max(0, std::min(Button_Clear->x(), width() - 4 - wide)),
                         Button_Clear->y() + Button_Clear->height() + 4, wide,
                         std::max(13, metrics.height()));
  progress_->setText(text(done, done * 100 / total));
  progress_->show();
  progress_->raise();
}

void TForm1::Button_ClearClick() {
  if (Button_Clear->text() == kClear()) ListBox1->Items().Clear();
  StopRequested = true;
}

void TForm1::Edit_days_generateChange() {
  if (!Edit_days_generate->Text().isEmpty()) KeepDigits(Edit_days_generate, locale_);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A table run is a loop on this thread that lets events run at its pumps;
  // the window must outlive it, so the close stops the run and is carried out
  // when the run has ended, right after the pump that served it.
  if (TableRunning()) {
    closePending_ = true;
    StopRequested = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}
