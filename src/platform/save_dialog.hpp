#pragma once
// A save-file dialog that takes the runtime's filter text
// ("Text File *.txt|*.txt|All Files *.*|*.*": description|pattern pairs), adds
// no default extension, asks nothing about overwriting and keeps its file
// name from one use to the next.
#include <QString>
#include <functional>

class QWidget;

namespace platform {

class SaveDialog {
 public:
  void SetFilter(const QString& filter) { filter_ = filter; }
  QString Filter() const { return filter_; }
  // The Qt form of the filter: "Text File *.txt (*.txt);;All Files *.* (*)".
  QString QtFilter() const;

  QString FileName() const { return fileName_; }
  void SetFileName(const QString& name) { fileName_ = name; }

  // Shows the dialog; true and FileName() set when the user chose a name.
  bool Execute(QWidget* parent);

  // Tests: replaces the real dialog. Gets the current file name, returns the
  // chosen one or an empty text for Cancel.
  using Hook = std::function<QString(const QString& current)>;
  static void SetHook(Hook hook);

 private:
  QString filter_;
  QString fileName_;
};

}  // namespace platform
