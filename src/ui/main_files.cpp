// Saving and copying the table.
#include <QAction>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/texts.hpp"
#include "platform/date_time.hpp"
#include "platform/dialogs.hpp"
#include "platform/file_names.hpp"
#include "platform/files.hpp"
#include "platform/messages.hpp"
#include "platform/line_list.hpp"
#include "ui/eot_table_model.hpp"
#include "ui/table_panel.hpp"
#include "ui/main_parts.hpp"

namespace {

// Lines end in CR LF in saved files and on the clipboard.
constexpr std::string_view kLineEnd = "\r\n";

// The Save dialog's filters, counted from 1: the text table, CSV, all files.
constexpr int kCsvFilter = 2;

}  // namespace

void CopyTableToClipboard(const ui::EotTableModel& table, const std::vector<std::size_t>& lines) {
  // No lines give no bytes, and those leave the clipboard as it is.
  if (table.LineCount() == 0) return;
  platform::SetClipboardText(QByteArray::fromStdString(table.TextBytes(kLineEnd, lines)));
}

void ui::TablePanel::Button_saveClick() {
  // Returns at once; the rest runs once the user has chosen a file, and not
  // at all on Cancel.
  // The window's own dialog, modal to it alone.
  SaveDialog1.Open(window(), [this] {
    // The CSV filter, or a name the user ended in ".csv", asks for CSV; every
    // other choice for the text table.
    const bool csv = SaveDialog1.FilterIndex() == kCsvFilter ||
                     SaveDialog1.FileName().endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    SaveDialog1.SetFileName(platform::WithDefaultExtension(
        SaveDialog1.FileName(), csv ? QStringLiteral(".csv") : QStringLiteral(".txt")));
    const QString name = SaveDialog1.FileName();
    platform::WriteUnlessKept(this, name, tr("File exist\r\nOverwrite?"),
                              [this, name, csv] { SaveTable(name, csv); });
  });
}

void ui::TablePanel::SaveTable(const QString& name, bool csv) {
  // The file is written before `bytes` goes, so the array may borrow its storage
  // instead of holding a second copy of a table of up to millions of lines.
  const std::string bytes = csv ? TableModel->CsvBytes() : TableModel->TextBytes(kLineEnd);
  const std::optional<platform::Error> failed = platform::WriteFileAtomically(
      name, QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (failed) {  // shown; the dialog keeps the name it offered before
    platform::ReportError(this, platform::WindowText(*failed, locale_.decimalSeparator));
    return;
  }
  SaveDialog1.Saved(name);
}

void ui::TablePanel::CopytoClipboard1Click() { CopyTableToClipboard(*TableModel); }
