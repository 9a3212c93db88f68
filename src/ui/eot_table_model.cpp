/*
 * Keeps the table as plain number rows and makes text from them only on request. A run starts with
 * StartTable, which empties the rows and sets the header flag, then feeds batches to Append until
 * that reports the line limit or a lack of memory. The header flag shifts line numbers against row
 * numbers by one, and Line does that shift for the list, the header and TextBytes, while CsvBytes
 * formats the rows through RowValues. Row changes are announced first through the Qt model calls
 * and then by Changed, so a slot on Changed finds the new state complete.
 */
#include "ui/eot_table_model.hpp"

#include <QColor>
#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>

#include "evaluation/table_rows.hpp"
#include "evaluation/texts.hpp"
#include "platform/available_memory.hpp"
#include "platform/date_time.hpp"
#include "platform/error.hpp"

namespace ui {
namespace {

constexpr std::size_t kFallbackLimit = 3'000'000;
// This floor can exceed what memory really holds; Append then returns kTableFull when the vector
// cannot grow.
constexpr std::size_t kMinLimit = 100'000;
// Far below the int row count a view can address.
constexpr std::size_t kMaxLimit = 100'000'000;

std::size_t StartLimit() {
  // Measured once, on the first call: later models get the same limit even if the available memory
  // has changed since.
  static const std::size_t limit =
      EotTableModel::LimitForMemory(platform::os::AvailableMemoryKib());
  return limit;
}

std::optional<evaluation::ClockTime> SolarNoonOf(const EotPoint& p) {
  // Must come before the division, which would turn the marker -1 into the time 0:00:-1. A real
  // value such as 45296 splits into 12:34:56.
  if (p.solarNoon == EotPoint::kNoSolarNoon) return std::nullopt;
  return evaluation::ClockTime{p.solarNoon / 3600, p.solarNoon / 60 % 60, p.solarNoon % 60};
}

// The row as the evaluation's row formatting takes it.
evaluation::TableRowValues RowValues(std::size_t index, const EotPoint& p,
                                     const std::optional<double>& longitude) {
  evaluation::TableRowValues row;
  row.index = static_cast<std::int64_t>(index);
  // The stored date value back as the local time it was written from (a row
  // of the table: within the years a date value holds).
  const platform::DateTimeParts local = platform::DecodeDateTime(p.local).value();
  row.local = {local.year, local.month, local.day, local.hour, local.minute, local.second};
  row.zone = p.zone;
  row.jd = p.jd;
  row.equationOfTime = p.eot;
  row.declination = p.declination;
  // A row can have a longitude and still no solar noon, on a date no transit falls on.
  if (longitude) {
    row.longitude = longitude;
    row.solarNoon = SolarNoonOf(p);
  }
  return row;
}

}  // namespace

EotTableModel::EotTableModel(const platform::LocaleSettings& locale, QObject* parent)
    : EotTableModel(locale, StartLimit(), parent) {}

// The limit is stored as given, even 0; Append and Reserve apply kMaxLimit on top of it.
EotTableModel::EotTableModel(const platform::LocaleSettings& locale, std::size_t limit,
                             QObject* parent)
    : QAbstractTableModel(parent), locale_(locale), limit_(limit) {}

std::size_t EotTableModel::LimitForMemory(std::optional<std::size_t> availableKib) {
  // For example, 1,048,576 KiB gives 524,288 * 1024 / 128 = 4,194,304 lines, while 20,000 KiB
  // gives 80,000, which is raised to 100,000.
  if (!availableKib || *availableKib == 0) return kFallbackLimit;
  // Half of what is available, so that the rest of the program and the
  // system keep room once the table is full; counted in KiB so that no
  // figure the system gives overflows.
  return std::clamp(*availableKib / 2 * 1024 / kBytesPerLine, kMinLimit, kMaxLimit);
}

int EotTableModel::rowCount(const QModelIndex& parent) const {
  // Rows have no children, so a valid parent has none. The cast fits an int because Append stops
  // at kMaxLimit lines.
  return parent.isValid() ? 0 : static_cast<int>(points_.size());
}

int EotTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

// Does not check `row`; data() has done so before it asks. After Clear there is no start value, so
// no row counts as marked.
bool EotTableModel::Marked(std::size_t row) const {
  return markedFrom_ && points_[row].local >= *markedFrom_;
}

QVariant EotTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Without the header flag, Line(0) would be the first row or throw, so the flag is tested here.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section != kText || !header_)
    return {};
  return QString::fromStdString(Line(0));
}

QVariant EotTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 ||
      static_cast<std::size_t>(index.row()) >= points_.size())
    return {};
  const auto row = static_cast<std::size_t>(index.row());
  if (role == Qt::DisplayRole) {
    // The header is line 0 of the text, the rows' lines follow it.
    if (index.column() == kText) return QString::fromStdString(Line(row + (header_ ? 1 : 0)));
    const EotPoint& p = points_[row];
    switch (index.column()) {
      case kJd: return p.jd;
      case kEquationOfTime: return p.eot;
      case kOffsetSeconds: return p.zone.seconds;
      default: return {};
    }
  }
  // DisplayRole has returned by now, so the marking applies to a row's cells in whichever column.
  if (!Marked(row)) return {};
  switch (role) {
    case Qt::BackgroundRole: return QColor(255, 224, 160);
    case Qt::ForegroundRole: return QColor(160, 0, 0);
    case Qt::ToolTipRole: return markedWhy_;
    default: return {};
  }
}

std::string EotTableModel::Line(std::size_t line) const {
  if (header_ && line == 0) {
    return std::string(longitude_ ? evaluation::kTableHeaderWithSolarNoon
                                  : evaluation::kTableHeader);
  }
  const EotPoint& p = points_.at(line - (header_ ? 1 : 0));
  if (longitude_) return evaluation::TableRow(p.local, p.eot, SolarNoonOf(p), locale_);
  return evaluation::TableRow(p.local, p.eot, locale_);
}

std::string EotTableModel::TextBytes(std::string_view end,
                                     const std::vector<std::size_t>& lines) const {
  std::string bytes;
  const auto add = [&](std::size_t line) { bytes.append(Line(line)).append(end); };
  // An empty list means the whole table, so a caller with nothing selected must not pass its empty
  // selection on.
  if (lines.empty()) {
    bytes.reserve(LineCount() * 48);
    for (std::size_t line = 0; line < LineCount(); ++line) add(line);
  } else {
    for (std::size_t line : lines) add(line);
  }
  return bytes;
}

std::string EotTableModel::CsvBytes() const {
  // The flag decides, not the row count: a table started but still without rows gives its header
  // line.
  if (!header_) return {};
  std::string bytes;
  bytes.reserve((points_.size() + 1) * 96);
  bytes.append(longitude_ ? evaluation::kCsvHeaderWithSolarNoon : evaluation::kCsvHeader)
      .append(evaluation::kCsvLineEnd);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    bytes.append(evaluation::CsvRow(RowValues(i, points_[i], longitude_)))
        .append(evaluation::kCsvLineEnd);
  }
  return bytes;
}

void EotTableModel::StartTable(double markedFrom, QString why, std::optional<double> longitude) {
  beginResetModel();
  // The swap also frees the capacity, which clear() would keep, so a Reserve for the new table has
  // to come after this call.
  std::vector<EotPoint>().swap(points_);
  header_ = true;
  longitude_ = longitude;
  markedFrom_ = markedFrom;
  markedWhy_ = std::move(why);
  // Raised before the reset ends, so a reader woken by either signal already sees the new
  // generation.
  ++generation_;
  endResetModel();
  emit Changed();
}

void EotTableModel::Clear() {
  beginResetModel();
  std::vector<EotPoint>().swap(points_);  // give the memory back
  header_ = false;
  markedFrom_.reset();
  longitude_.reset();
  markedWhy_.clear();
  ++generation_;
  endResetModel();
  emit Changed();
}

void EotTableModel::Reserve(std::size_t count) {
  try {
    // Capped so that a large `count` claims no memory for rows that Append would refuse.
    points_.reserve(std::min({count, limit_, kMaxLimit}));
  } catch (const std::exception&) {
    // Grows batch by batch instead; a failing append reports itself.
  }
}

std::optional<platform::Error> EotTableModel::Append(const std::vector<EotPoint>& rows) {
  const platform::Error full(platform::MessageId::kTableFull);
  const std::size_t limit = std::min(limit_, kMaxLimit);
  // The inner min keeps the unsigned subtraction from wrapping, as it would with a limit of 0 and
  // a header line. With a limit of 100,000 and 99,990 lines there is room for 10: of a batch of
  // 31, 10 go in and kTableFull is returned.
  const std::size_t room = limit - std::min(LineCount(), limit);
  const std::size_t taken = std::min(room, rows.size());
  if (taken > 0) {
    // Grow before telling the views, so that a failed allocation leaves the
    // model and its views as they were.
    const std::size_t needed = points_.size() + taken;
    if (needed > points_.capacity()) {
      try {
        // Doubling keeps the copying rare over many small batches: 31 rows added to a full 1,024
        // grow the capacity to 2,048.
        points_.reserve(std::max({std::size_t{1024}, points_.capacity() * 2, needed}));
      } catch (const std::bad_alloc&) {
        return full;
      } catch (const std::length_error&) {
        return full;
      }
    }
    const int first = static_cast<int>(points_.size());
    // Qt takes the last row inclusively: 31 rows after 100 are announced as 100 to 130. An empty
    // batch would give a last row before the first, hence the test for taken > 0.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(taken) - 1);
    points_.insert(points_.end(), rows.begin(),
                   rows.begin() + static_cast<std::ptrdiff_t>(taken));  // capacity is there
    endInsertRows();
    emit Changed();
  }
  if (taken < rows.size()) return full;
  return std::nullopt;
}

void EotTableModel::SetGrowing(bool growing) {
  // Repeating the same value emits nothing, so Changed comes once at the end of a run.
  if (growing_ == growing) return;
  growing_ = growing;
  if (!growing) emit Changed();
}

}  // namespace ui
