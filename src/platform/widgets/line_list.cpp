#include "platform/line_list.hpp"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QColor>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <new>
#include <string>

#include "platform/available_memory.hpp"
#include "platform/error.hpp"

namespace platform {
namespace {

// Bytes of memory counted for one line: the string with its heap block, the
// vector's slot, the text the view builds while painting and the view's own
// per-row layout data. A table row is about 40 characters; 1 KiB is generous.
constexpr std::size_t kBytesPerLine = 1024;
// Used when the system does not tell the memory available.
constexpr std::size_t kFallbackLimit = 1'000'000;
// Bounds of the limit: enough for any table a user asks for on a small
// machine, and far below the int row count the view can address.
constexpr std::size_t kMinLimit = 100'000;
constexpr std::size_t kMaxLimit = 100'000'000;

std::size_t StartLimit() {
  static const std::size_t limit = LineListModel::LimitForMemory(os::AvailableMemoryKib());
  return limit;
}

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

LineListModel::LineListModel(QObject* parent) : QAbstractListModel(parent), limit_(StartLimit()) {}

std::size_t LineListModel::DefaultLimit() { return StartLimit(); }

std::size_t LineListModel::LimitForMemory(std::optional<std::size_t> availableKib) {
  // No figure, or none that a half can be taken of.
  if (!availableKib || *availableKib == 0) return kFallbackLimit;
  // Half of what is available, so that the rest of the program and the
  // system keep room after the list is full. Counted in KiB, so that no
  // figure the system can give overflows.
  static_assert(kBytesPerLine % 1024 == 0);
  return std::clamp(*availableKib / 2 / (kBytesPerLine / 1024), kMinLimit, kMaxLimit);
}

int LineListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return static_cast<int>(lines_.size());
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() != 0 || index.row() < 0 ||
      static_cast<std::size_t>(index.row()) >= lines_.size())
    return {};
  const auto row = static_cast<std::size_t>(index.row());
  if (role == Qt::DisplayRole) return QString::fromUtf8(lines_[row]);
  if (row < markedFrom_) return {};
  switch (role) {
    case Qt::BackgroundRole:
      return QColor(255, 224, 160);
    case Qt::ForegroundRole:
      return QColor(160, 0, 0);
    case Qt::ToolTipRole:
      return markedWhy_;
    default:
      return {};
  }
}

void LineListModel::MarkFrom(std::size_t first, QString why) {
  markedFrom_ = first;
  markedWhy_ = std::move(why);
  if (first < lines_.size()) {
    emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(lines_.size() - 1)));
  }
}

void LineListModel::Add(std::string line) {
  if (lines_.size() >= std::min(limit_, kMaxLimit))
    throw Error(MessageId::kTableFull);
  // Grow before telling the view, so that a failed allocation leaves the
  // model and the view as they were.
  if (lines_.size() == lines_.capacity()) {
    try {
      lines_.reserve(std::max<std::size_t>(64, lines_.capacity() * 2));
    } catch (const std::bad_alloc&) {
      throw Error(MessageId::kTableFull);
    } catch (const std::length_error&) {
      throw Error(MessageId::kTableFull);
    }
  }
  const int row = static_cast<int>(lines_.size());
  beginInsertRows(QModelIndex(), row, row);
  lines_.push_back(std::move(line));  // no allocation: capacity is there
  endInsertRows();
}

void LineListModel::AddBatch(std::vector<std::string> lines) {
  const std::size_t limit = std::min(limit_, kMaxLimit);
  const std::size_t room = limit - std::min(lines_.size(), limit);
  const std::size_t taken = std::min(room, lines.size());
  if (taken > 0) {
    // Grow before telling the view, so that a failed allocation leaves the
    // model and the view as they were.
    const std::size_t needed = lines_.size() + taken;
    if (needed > lines_.capacity()) {
      try {
        lines_.reserve(std::max({std::size_t{64}, lines_.capacity() * 2, needed}));
      } catch (const std::bad_alloc&) {
        throw Error(MessageId::kTableFull);
      } catch (const std::length_error&) {
        throw Error(MessageId::kTableFull);
      }
    }
    const int first = static_cast<int>(lines_.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(taken) - 1);
    std::move(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(taken),
              std::back_inserter(lines_));  // no allocation: capacity is there
    endInsertRows();
  }
  if (taken < lines.size()) throw Error(MessageId::kTableFull);
}

void LineListModel::Reserve(std::size_t count) {
  try {
    lines_.reserve(std::min({count, limit_, kMaxLimit}));
  } catch (const std::exception&) {
    // Grows line by line instead; a failing add reports itself.
  }
}

void LineListModel::Clear() {
  beginResetModel();
  markedFrom_ = SIZE_MAX;
  markedWhy_.clear();
  std::vector<std::string>().swap(lines_);  // give the memory back
  endResetModel();
}

ListBox::ListBox(QWidget* parent) : QListView(parent) {
  setUniformItemSizes(true);  // row geometry from one item's size hint
  // Every insertion makes QListView lay its rows out anew from the first.
  // In one pass (a pass over the rows' positions, uniform in size), so that
  // the rows a running table has added are shown as they come: laid out in
  // batches, the view would show none until its last batch was laid out,
  // which a run that keeps adding rows never lets happen. A running table
  // adds its rows in few, growing batches, so the passes stay few.
  setLayoutMode(QListView::SinglePass);
  setItemDelegate(new LineDelegate(this));
  // A table reads left to right in every language: under a right-to-left
  // application the rows would otherwise hug the right edge.
  setLayoutDirection(Qt::LeftToRight);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::SetPopupMenu(QMenu* menu) { popup_ = menu; }

void ListBox::contextMenuEvent(QContextMenuEvent* event) {
  if (!popup_) {
    QListView::contextMenuEvent(event);
    return;
  }
  popup_->popup(event->globalPos());
  event->accept();
}

}  // namespace platform
