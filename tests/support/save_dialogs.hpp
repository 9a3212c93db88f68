#pragma once
// The save dialog answered as a user would, for the suites that save: the
// real QFileDialog the last action opened, found on the screen.
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QStringList>

namespace test_support {

// Answers the save dialog the last action opened (modal to its window): types
// `path` as the name, chooses the `filter`-th name filter (1 for the first;
// 0 leaves the one offered) and presses Save; an empty `path` is Cancel. The
// choice runs before this returns. Returns the number of the filter the
// dialog offered (1 for the first), or 0 when no save dialog is open.
inline int AnswerSaveDialog(const QString& path, int filter = 0) {
  auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr || dialog->acceptMode() != QFileDialog::AcceptSave) return 0;
  const QStringList filters = dialog->nameFilters();
  const int offered = static_cast<int>(filters.indexOf(dialog->selectedNameFilter())) + 1;
  if (path.isEmpty()) {
    dialog->reject();
  } else {
    if (filter > 0) dialog->selectNameFilter(filters.value(filter - 1));
    // Typed into its focused name box, the name replaces the file the dialog
    // had selected (the one offered); here the box has no focus, so the
    // selection is cleared as typing would.
    for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
      if (view->selectionModel() != nullptr) view->selectionModel()->clear();
    }
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button does
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the dialog goes
  return offered;
}

}  // namespace test_support
