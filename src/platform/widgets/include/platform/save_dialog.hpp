#pragma once
// Qt's own save-file dialog (QFileDialog), with the file name and the folder
// kept from one use to the next. It takes its name filters in Qt's own form
// ("Text files (*.txt);;All files (*)"), adds no default extension and asks
// nothing about overwriting. It tells which filter the user chose
// (FilterIndex), so that the caller can write the form that filter names.
// It opens in the folder of the last file saved through it (Saved), or in
// the user's documents, never where a failed save was aimed; and it names
// the files it lists by their names alone, so that a folder of special
// files (/proc, a named pipe) cannot block it.
#include <QPointer>
#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

namespace platform {

class SaveDialog {
 public:
  SaveDialog() = default;
  ~SaveDialog();
  SaveDialog(const SaveDialog&) = delete;
  SaveDialog& operator=(const SaveDialog&) = delete;

  // The name filters, as QFileDialog::setNameFilter takes them: each one a
  // description with its patterns in brackets, ";;" between them
  // ("Text files (*.txt);;All files (*)").
  void SetFilter(const QString& filter) { filter_ = filter; }
  QString Filter() const { return filter_; }

  QString FileName() const { return fileName_; }
  void SetFileName(const QString& name) { fileName_ = name; }

  // The filter offered first and, after a choice, the one the user chose:
  // 1 for the first name filter, 2 for the second...
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int index) { filterIndex_ = index; }

  // Shows the dialog modal to `window` (QDialog::open: no event loop of its
  // own) and returns at once. When the user has chosen a name, FileName() and
  // FilterIndex() hold the choice and `chosen` runs, as a user action of the
  // window's own (Dispatch); Cancel runs nothing. The dialog is the window's
  // child: still open, it closes with `window` (and with this object), and
  // then nothing runs.
  void Open(QWidget* window, std::function<void()> chosen);

  // `name` was written: the next Open starts in its folder.
  void Saved(const QString& name);

 private:
  QString filter_;
  QString fileName_;
  int filterIndex_ = 1;
  QString folder_;  // of the last file saved; empty: the user's documents
  QPointer<QFileDialog> open_;  // the dialog on the screen, if any
};

}  // namespace platform
