// The daily table of the equation of time: Generate, Stop / Clear, the day count.
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QAction>

#include "astro/calendar.hpp"
#include "astro/equation_of_time.hpp"
#include "platform/conversions.hpp"
#include "platform/date_time.hpp"
#include "platform/dialogs.hpp"
#include "platform/edit_box.hpp"
#include "platform/line_list.hpp"
#include "ui/eot_series.hpp"
#include "ui/main.hpp"
#include "ui/result_texts.hpp"
#include "ui/table_rows.hpp"

namespace {

// Pending events run after every this many rows: often enough for Stop and the
// rest of the window to answer, rarely enough to keep the run fast.
constexpr std::int64_t kRowsPerPump = 1000;

const QString kClear = QStringLiteral("Clear");
const QString kStop = QStringLiteral("Stop");

}  // namespace

void TForm1::Button1Click() {
  StopRequested = false;
  Button_Clear->setText(kStop);
  ++tableRuns_;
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
    const platform::DateTimeParts local = platform::DecodeDateTime(moment);
    const double jd = astro::DateTimeToJD(local.year, local.month, local.day, local.hour,
                                          local.minute, local.second, CurZone);
    const double eot = astro::EquationOfTime(jd);
    ListBox1->Items().Add(TableRow(moment, eot, locale_));
    TableSeries->Append(moment, jd, eot);
    moment += 1;
    if (k % kRowsPerPump == 0) {
      ShowTableProgress(k, rows);
      platform::ProcessMessages();
    }
    if (StopRequested || run != latestRun_) break;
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
