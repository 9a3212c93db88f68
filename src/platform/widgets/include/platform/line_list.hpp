#pragma once
// The list box of table lines: a uniform-row view over the table's model
// with the model's header above the rows, so that a 100,000-line table stays
// fast, drawn left to right in every language.
#include <QTableView>
#include <QMenu>
#include <QPointer>
#include <QString>

namespace platform {

// The text a row is drawn with: `line` in its logical order, field after field
// from left to right, whatever the letters in it. Each run of non-blank
// characters is set apart: one holding right-to-left letters (an Arabic "م")
// as a unit that reads in its own direction (U+2068 FSI ... U+2069 PDI), any
// other (times, dates with U+200F marks, signed numbers) forced left to right
// (U+202D LRO ... U+202C PDF). The blanks stay as they are. Only the display
// changes: the list's lines, saved and copied, keep their bytes.
QString LeftToRightDisplay(const QString& line);

// Shows the text of its model's rows (any model whose first column gives
// each row's text; its other columns are not shown) in rows of kItemHeight
// pixels (taller only when the font needs it), under a header that shows the
// model's headerData for that column, hidden while that is empty, and, given
// a menu, shows that menu on a right click or the menu key. The rows are laid
// out left to right (LeftToRightDisplay) also where the application's layout
// runs right to left. The view owns no model: its owner sets one with setModel.
class ListBox : public QTableView {
  Q_OBJECT
 public:
  static constexpr int kItemHeight = 13;

  explicit ListBox(QWidget* parent = nullptr);

  // Shows `model`'s first column with its header.
  void setModel(QAbstractItemModel* model) override;

  // The list's pop-up menu; not owned. nullptr: no menu.
  void SetPopupMenu(QMenu* menu);
  QMenu* PopupMenu() const { return popup_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  // A change of font gives the rows the height it needs.
  void changeEvent(QEvent* event) override;

 private:
  // Hides every column but the first, and the header while its text is empty.
  void ShowFirstColumn();
  // Rows of kItemHeight pixels, or the font's height where that is more.
  void FitRowHeight();

  QPointer<QMenu> popup_;
};

}  // namespace platform
