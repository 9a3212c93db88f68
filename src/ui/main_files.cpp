// Saving and copying the table, and the About box.
#include <QAction>
#include <QFileInfo>

#include "platform/dialogs.hpp"
#include "platform/file_names.hpp"
#include "platform/files.hpp"
#include "platform/line_list.hpp"
#include "ui/about.hpp"
#include "ui/main.hpp"
#include "ui/table_rows.hpp"

bool CopyTextToClipboard(QWidget* /*owner*/, const QByteArray& text) {
  // An empty text leaves the clipboard as it is.
  if (text.isEmpty()) return true;
  platform::SetClipboardText(text);
  return true;
}

void TForm1::Button_saveClick() {
  if (!SaveDialog1.Execute(this)) return;
  SaveDialog1.SetFileName(platform::WithDefaultExtension(SaveDialog1.FileName(), QStringLiteral(".txt")));
  const QString name = SaveDialog1.FileName();
  // Only an explicit Yes replaces an existing file; No and a box closed
  // without an answer both keep it.
  if (QFileInfo(name).isFile() &&
      platform::ConfirmYesNo(QStringLiteral("File exist\r\nOverwrite?")) != platform::ConfirmAnswer::Yes) {
    return;
  }
  platform::WriteFileAtomically(name, JoinLinesCrLf(ListBox1->Items().Lines()));
}

void TForm1::CopytoClipboard1Click() {
  CopyTextToClipboard(this, JoinLinesCrLf(ListBox1->Items().Lines()));
}

void TForm1::Button_aboutClick() { platform::ShowMessage(AboutText()); }
