// The daily table of the equation of time: Generate, Stop / Clear, the day count.
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QAction>
#include <algorithm>
#include <exception>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "astro/calendar.hpp"
#include "astro/equation_of_time.hpp"
#include "platform/conversions.hpp"
#include "platform/date_time.hpp"
#include "platform/dialogs.hpp"
#include "platform/edit_box.hpp"
#include "platform/line_list.hpp"
#include "ui/main.hpp"
#include "ui/result_texts.hpp"
#include "ui/table_rows.hpp"

namespace {

// Pending events run after every this many rows: often enough for Stop and the
// rest of the window to answer, rarely enough to keep the run fast.
constexpr std::int64_t kRowsPerPump = 1000;

// Rows computed ahead of the list, in the order the loop adds them.
struct RowBatch {
  std::vector<std::string> rows;        // up to the first row that failed
  std::exception_ptr error;             // that row's error, if one failed
  platform::DateTimeValue nextMoment{};  // the moment of the row after the batch
};

// `count` rows from `moment` on, one calendar day apart, in the zone `zone`:
// split over the processor's cores, each row exactly as a single loop would
// make it (the moments are stepped one by one first, as the loop steps them).
RowBatch ComputeRows(platform::DateTimeValue moment, std::int64_t count, double zone,
                     const platform::LocaleSettings& locale) {
  const auto n = static_cast<std::size_t>(count);
  std::vector<platform::DateTimeValue> moments(n);
  for (std::size_t i = 0; i < n; ++i) {
    moments[i] = moment;
    moment += 1;
  }
  RowBatch batch;
  batch.nextMoment = moment;
  batch.rows.resize(n);
  std::vector<std::exception_ptr> errors(n);
  const auto work = [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      try {
        const platform::DateTimeParts local = platform::DecodeDateTime(moments[i]);
        const double jd = astro::DateTimeToJD(local.year, local.month, local.day, local.hour,
                                              local.minute, local.second, zone);
        batch.rows[i] = TableRow(moments[i], astro::EquationOfTime(jd), locale);
      } catch (...) {
        errors[i] = std::current_exception();
        return;  // the rows after a failed one are never added
      }
    }
  };
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t workers = std::min(cores, std::max<std::size_t>(1, n / 64));
  std::vector<std::thread> helpers;
  std::size_t started = 1;
  try {
    for (; started < workers; ++started) {
      helpers.emplace_back(work, n * started / workers, n * (started + 1) / workers);
    }
  } catch (const std::system_error&) {
    // No more threads: this one takes the shares of those that did not start.
  }
  work(0, n / workers);
  for (std::size_t w = started; w < workers; ++w) work(n * w / workers, n * (w + 1) / workers);
  for (std::thread& helper : helpers) helper.join();
  for (std::size_t i = 0; i < n; ++i) {
    if (errors[i]) {
      batch.rows.resize(i);
      batch.error = errors[i];
      break;
    }
  }
  return batch;
}

const QString kClear = QStringLiteral("Clear");
const QString kStop = QStringLiteral("Stop");

}  // namespace

void TForm1::Button1Click() {
  StopRequested = false;
  Button_Clear->setText(kStop);
  ++tableRuns_;
  // Whatever ends this run (its end, Stop, or an error on the way), the button
  // reads "Clear" again and a close requested meanwhile is carried out.
  struct RunEnd {
    TForm1* form;
    ~RunEnd() { form->EndTableRun(); }
  } runEnd{this};

  platform::DateTimeValue moment =
      platform::EncodeDate(static_cast<std::uint16_t>(CurYear), CurMonth, CurDay);
  moment += platform::EncodeTime(CurHour, CurMin, CurSec, CurMSec);

  if (Edit_days_generate->Text().isEmpty()) Edit_days_generate->SetText(QStringLiteral("30"));

  if (moment < 0) {
    platform::ShowMessage(QStringLiteral("The date must be higher then  30/12/1899"));
    return;
  }

  ListBox1->Items().Clear();
  ListBox1->Items().Add(std::string(kTableHeader));

  const std::int32_t rows = platform::StrToInt(Edit_days_generate->Text().toStdString());
  if (rows == 0) return;

  Button_save->setEnabled(true);
  Save1->setEnabled(true);
  for (std::int64_t k = 1; k <= rows; ++k) {
    // The rows up to the next pump: computed together (nothing changes CurZone
    // before the pump), added to the list in one insertion, then the error of
    // the first row that failed, if one did.
    const std::int64_t count = std::min(rows - k + 1, kRowsPerPump - (k - 1) % kRowsPerPump);
    RowBatch batch = ComputeRows(moment, count, CurZone, locale_);
    ListBox1->Items().AddBatch(std::move(batch.rows));
    if (batch.error) std::rethrow_exception(batch.error);
    moment = batch.nextMoment;
    k += count - 1;
    if (k % kRowsPerPump == 0) {
      ShowTableProgress(k, rows);
      platform::ProcessMessages();
    }
    if (StopRequested) break;
  }
}

void TForm1::EndTableRun() {
  Button_Clear->setText(kClear);
  if (--tableRuns_ > 0) return;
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
    progress_->setGeometry(Button_Clear->x(), Button_Clear->y() + Button_Clear->height() + 4, 160,
                           13);
  }
  const int percent = static_cast<int>(done * 100 / total);
  progress_->setText(QStringLiteral("%1 of %2 days (%3%)").arg(done).arg(total).arg(percent));
  progress_->show();
  progress_->raise();
}

void TForm1::Button_ClearClick() {
  if (Button_Clear->text() == kClear) ListBox1->Items().Clear();
  StopRequested = true;
}

void TForm1::Edit_days_generateChange() {
  if (!Edit_days_generate->Text().isEmpty()) KeepDigits(Edit_days_generate);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A table run is a loop on this thread that lets events run at its pumps;
  // the window must outlive it, so the close waits for the run to end.
  if (TableRunning()) {
    closePending_ = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}
