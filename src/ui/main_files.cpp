// Saving and copying the table, and the About box.
#include <QAction>
#include <QFileInfo>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/texts.hpp"
#include "platform/date_time.hpp"
#include "platform/dialogs.hpp"
#include "platform/file_names.hpp"
#include "platform/files.hpp"
#include "platform/line_list.hpp"
#include "ui/about.hpp"
#include "ui/eot_series.hpp"
#include "ui/main.hpp"
#include "ui/main_parts.hpp"

namespace {

// Lines end in CR LF in saved files and on the clipboard.
constexpr std::string_view kLineEnd = "\r\n";

// The Save dialog's filters, counted from 1: the text table, CSV, all files.
constexpr int kCsvFilter = 2;

// The table's rows as comma-separated values, from the numbers kept beside
// the list's lines: the bytes `kestrovalunde-cli table ... --format csv`
// writes for the same table. A cleared list gives no bytes, as its text does.
std::string CsvBytes(const std::vector<std::string>& lines,
                     const std::vector<ui::EotPoint>& points) {
  if (lines.empty()) return {};
  std::vector<evaluation::TableRowValues> rows(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ui::EotPoint& p = points[i];
    evaluation::TableRowValues& row = rows[i];
    row.index = static_cast<std::int64_t>(i);
    row.moment = p.local;
    row.local = platform::DecodeDateTime(p.local);
    row.zone = p.zone;
    row.jd = p.jd;
    row.equationOfTime = p.eot;
    row.declination = p.declination;
  }
  return evaluation::CsvFile(rows);
}

}  // namespace

void CopyLinesToClipboard(const std::vector<std::string>& lines) {
  // No lines give no bytes, and those leave the clipboard as it is.
  platform::SetClipboardText(QByteArray::fromStdString(evaluation::JoinLines(lines, kLineEnd)));
}

void TForm1::Button_saveClick() {
  if (!SaveDialog1.Execute(this)) return;
  // The CSV filter, or a name the user ended in ".csv", asks for CSV; every
  // other choice for the text table.
  const bool csv = SaveDialog1.FilterIndex() == kCsvFilter ||
                   SaveDialog1.FileName().endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
  SaveDialog1.SetFileName(platform::WithDefaultExtension(
      SaveDialog1.FileName(), csv ? QStringLiteral(".csv") : QStringLiteral(".txt")));
  const QString name = SaveDialog1.FileName();
  // Only an explicit Yes replaces an existing file; No and a box closed
  // without an answer both keep it.
  if (QFileInfo(name).isFile()) {
    const QString question = tr("File exist\r\nOverwrite?");
    if (platform::ConfirmYesNo(question) != platform::ConfirmAnswer::Yes) return;
  }
  // The file is written before `bytes` goes, so the array may borrow its storage
  // instead of holding a second copy of a table of up to millions of lines.
  const std::string bytes =
      csv ? CsvBytes(ListBox1->Items().Lines(), TableSeries->Points())
          : evaluation::JoinLines(ListBox1->Items().Lines(), kLineEnd);
  platform::WriteFileAtomically(
      name, QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void TForm1::CopytoClipboard1Click() { CopyLinesToClipboard(ListBox1->Items().Lines()); }

void TForm1::Button_aboutClick() { platform::ShowMessage(AboutText()); }
