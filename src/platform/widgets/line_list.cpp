#include "platform/line_list.hpp"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QStyledItemDelegate>
#include <algorithm>

namespace platform {
namespace {

// Rows of the list's item height (13 pixels) unless the font needs more,
// drawn left to right in their logical order.
class LineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    return LeftToRightDisplay(QStyledItemDelegate::displayText(value, locale));
  }
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->direction = Qt::LeftToRight;
    option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(ListBox::kItemHeight, QFontMetrics(option.font).height()));
    return size;
  }
};

}  // namespace

QString LeftToRightDisplay(const QString& line) {
  // Unicode Bidirectional Algorithm (UAX #9): isolates and overrides.
  constexpr char16_t kFsi = 0x2068, kPdi = 0x2069, kLro = 0x202D, kPdf = 0x202C;
  QString out;
  out.reserve(line.size() + 8);
  for (qsizetype i = 0; i < line.size();) {
    if (line[i] == u' ') {
      out += line[i++];
      continue;
    }
    qsizetype end = i;
    bool rightToLeft = false;
    while (end < line.size() && line[end] != u' ') {
      const QChar::Direction d = line[end].direction();
      // U+200F and U+061C, the marks some locales put into dates, are no letters.
      if ((d == QChar::DirR || d == QChar::DirAL) && line[end].isLetter()) rightToLeft = true;
      ++end;
    }
    out += QChar(rightToLeft ? kFsi : kLro);
    out += QStringView(line).mid(i, end - i);
    out += QChar(rightToLeft ? kPdi : kPdf);
    i = end;
  }
  return out;
}

ListBox::ListBox(QWidget* parent) : QTableView(parent) {
  // A list of lines: one column of text under its header, no row numbers, no
  // grid. A table view keeps no per-row record of its rows (about 9 bytes a
  // row here, against 41 for a tree view's), which a million-day table feels.
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(kItemHeight);
  FitRowHeight();
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setTabKeyNavigation(false);
  setItemDelegate(new LineDelegate(this));
  // A table reads left to right in every language: under a right-to-left
  // application the rows would otherwise hug the right edge.
  setLayoutDirection(Qt::LeftToRight);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  QHeaderView* header = horizontalHeader();
  header->setStretchLastSection(true);
  header->setSectionsMovable(false);
  header->setSectionsClickable(false);
  // Over the rows' start, as the rows read, also under a right-to-left
  // application.
  header->setDefaultAlignment(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter);
  header->setHighlightSections(false);
}

void ListBox::FitRowHeight() {
  verticalHeader()->setDefaultSectionSize(std::max(kItemHeight, QFontMetrics(font()).height()));
}

void ListBox::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitRowHeight();
}

void ListBox::setModel(QAbstractItemModel* model) {
  if (QAbstractItemModel* old = this->model()) disconnect(old, nullptr, this, nullptr);
  QTableView::setModel(model);
  if (model == nullptr) return;
  // A table started anew or cleared changes its header and may change its columns.
  connect(model, &QAbstractItemModel::modelReset, this, &ListBox::ShowFirstColumn);
  connect(model, &QAbstractItemModel::layoutChanged, this, &ListBox::ShowFirstColumn);
  connect(model, &QAbstractItemModel::headerDataChanged, this, &ListBox::ShowFirstColumn);
  connect(model, &QAbstractItemModel::columnsInserted, this, &ListBox::ShowFirstColumn);
  ShowFirstColumn();
}

void ListBox::ShowFirstColumn() {
  const QAbstractItemModel* shown = model();
  if (shown == nullptr) return;
  for (int column = 1; column < shown->columnCount(); ++column) setColumnHidden(column, true);
  horizontalHeader()->setVisible(
      !shown->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty());
}

void ListBox::SetPopupMenu(QMenu* menu) { popup_ = menu; }

void ListBox::contextMenuEvent(QContextMenuEvent* event) {
  if (!popup_) {
    QTableView::contextMenuEvent(event);
    return;
  }
  popup_->popup(event->globalPos());
  event->accept();
}

}  // namespace platform
