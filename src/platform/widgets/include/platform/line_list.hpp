#pragma once
// The list box of table lines: a model of 8-bit lines (the user's locale
// encoding, UTF-8 here) shown by a uniform-row view, so that a 100,000-line
// table stays fast. Adding a line fails with "Unable to insert a line" once
// the list holds its limit, so the program fails cleanly long before memory
// runs out.
//
// The default limit is read once, when the first list is made: half of the
// memory available (platform/available_memory.hpp: MemAvailable of
// /proc/meminfo on Linux, GlobalMemoryStatusEx on Windows) divided by 1 KiB
// per line (a line of a table is about 40 characters; the KiB covers the
// string, its slot, and the view's per-row data with room to spare), kept
// within 100,000 .. 100,000,000 lines; 1,000,000 when the system does not
// tell. An allocation that fails while adding also gives "Unable to insert a
// line", with the list unchanged.
#include <QAbstractListModel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.hpp"

namespace platform {

class LineListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit LineListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Appends a line; throws platform::Error("Unable to insert a line") when full.
  void Add(std::string line);
  // Appends the lines in order, in one insertion (one rowsInserted for the
  // whole batch, as Qt's fetch-more example does). When only some fit, those
  // are appended and the rest are not, and it then throws as Add does: the
  // list ends as a line-by-line Add would have left it.
  void AddBatch(std::vector<std::string> lines);
  // Ends any marking (below) too.
  void Clear();
  // Lines from `first` on (the first line is 0) are drawn dark red on orange,
  // with `why` as their tooltip, as a value beyond its method is shown; lines
  // added later are marked too. Clear ends the marking.
  void MarkFrom(std::size_t first, QString why);
  // Makes room for `count` lines in all (never beyond the limit), if memory
  // allows; only a hint, so that a long table is stored without regrowing.
  void Reserve(std::size_t count);
  const std::vector<std::string>& Lines() const { return lines_; }

  // Most lines the list takes; chosen from the memory available at start.
  std::size_t Limit() const { return limit_; }
  static std::size_t DefaultLimit();
  // The limit for `availableKib` KiB of available memory: half of it at 1 KiB
  // a line, within 100,000 .. 100,000,000 lines; 1,000,000 when there is no
  // figure or it is 0.
  static std::size_t LimitForMemory(std::optional<std::size_t> availableKib);
  void SetLimit(std::size_t limit) { limit_ = limit; }  // tests

 private:
  std::vector<std::string> lines_;
  std::size_t limit_;
  std::size_t markedFrom_ = SIZE_MAX;
  QString markedWhy_;
};

// The text a row is drawn with: `line` in its logical order, field after field
// from left to right, whatever the letters in it. Each run of non-blank
// characters is set apart: one holding right-to-left letters (an Arabic "م")
// as a unit that reads in its own direction (U+2068 FSI ... U+2069 PDI), any
// other (times, dates with U+200F marks, signed numbers) forced left to right
// (U+202D LRO ... U+202C PDF). The blanks stay as they are. Only the display
// changes: the list's lines, saved and copied, keep their bytes.
QString LeftToRightDisplay(const QString& line);

// Shows the text of its model's rows (a LineListModel, or any model whose
// first column gives each row's text) in rows of kItemHeight pixels (taller
// only when the font needs it) and, given a menu, shows that menu on a right
// click or the menu key. The rows are laid out left to right
// (LeftToRightDisplay) also where the application's layout runs right to
// left. The view owns no model: its owner sets one with setModel.
class ListBox : public QListView {
  Q_OBJECT
 public:
  static constexpr int kItemHeight = 13;

  explicit ListBox(QWidget* parent = nullptr);

  // The list's pop-up menu; not owned. nullptr: no menu.
  void SetPopupMenu(QMenu* menu);
  QMenu* PopupMenu() const { return popup_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QPointer<QMenu> popup_;
};

}  // namespace platform
