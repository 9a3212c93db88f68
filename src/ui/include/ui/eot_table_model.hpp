#pragma once
// The daily table as numbers: one row per day (its local date and time, Julian
// Day, equation of time, the Sun's declination and the zone offset it was read
// in), under a header line. Everything that shows the table reads this one
// model: the list (a row's text is made only when the row is shown, the header
// line is its header), the chart, Save (text and CSV) and the clipboard. Rows
// are appended on the GUI thread in batches that a worker thread computed.
#include <QAbstractTableModel>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/time.hpp"
#include "platform/error.hpp"
#include "platform/locale_settings.hpp"

namespace ui {

// One row of the table.
struct EotPoint {
  double local;        // the row's local date and time: days since 1899-12-30 00:00
  double eot;          // its equation of time, minutes of time
  double declination;  // the Sun's apparent declination then, degrees
  double jd = 0;       // its Julian Day (UT)
  evaluation::Offset zone{};  // the offset its local time was read in
  // In a table with a longitude: the day's solar noon there on the local
  // clock, seconds after midnight; kNoSolarNoon on a date no transit falls on.
  std::int32_t solarNoon = kNoSolarNoon;
  static constexpr std::int32_t kNoSolarNoon = -1;
};
// Four doubles, the offset's 32-bit seconds and the solar noon's: at most 40
// bytes a row, no strings.
static_assert(sizeof(EotPoint) <= 40);

class EotTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The columns: the row's text as the list shows it, then its numbers.
  enum Column { kText, kJd, kEquationOfTime, kOffsetSeconds, kColumnCount };

  // `locale` formats the rows' texts and must outlive the model. The table
  // takes at most `limit` lines, header included; by default as many as the
  // memory available when the first model is made allows (LimitForMemory).
  explicit EotTableModel(const platform::LocaleSettings& locale, QObject* parent = nullptr);
  EotTableModel(const platform::LocaleSettings& locale, std::size_t limit,
                QObject* parent = nullptr);

  // One model row per day: row r is line r + 1 of the table's text.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // Column kText, DisplayRole: Line(row + 1) as text. The other columns: the
  // JD, the equation of time (minutes) and the offset (seconds) as numbers.
  // Rows from the marked one on (StartTable) carry a background, a
  // foreground and a tooltip.
  QVariant data(const QModelIndex& index, int role) const override;
  // Column kText across, DisplayRole: the header line (Line(0)) while a table
  // is started, nothing once it is cleared; nothing for the other columns.
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // Empties the table and starts it anew with its header line. Rows whose
  // local date value is `markedFrom` or later are marked with `why`.
  // With a `longitude` (degrees east) each row ends in its day's solar noon
  // there, in the text and in the CSV.
  void StartTable(double markedFrom, QString why,
                  std::optional<double> longitude = std::nullopt);
  // The longitude of the table's solar noons; none for a table without them.
  const std::optional<double>& Longitude() const { return longitude_; }
  // Appends `rows` in order, in one insertion. When only some fit under the
  // limit, those are appended and it returns the error kTableFull, as a
  // line-by-line add would have left it; also kTableFull when memory runs out
  // (the model is then as it was). Nothing when every row was appended.
  std::optional<platform::Error> Append(const std::vector<EotPoint>& rows);
  // Empties the table, header included.
  void Clear();
  // Makes room for `count` rows, if memory allows; only a hint.
  void Reserve(std::size_t count);

  // The table's lines as Save writes them: the header (when a table was
  // started), then one per row.
  std::size_t LineCount() const { return (header_ ? 1 : 0) + points_.size(); }
  // Line `line` (0: the header) in the bytes the command line writes for it.
  std::string Line(std::size_t line) const;
  // The given lines (all of them when `lines` is empty), each followed by
  // `end`: the bytes Save and Copy write.
  std::string TextBytes(std::string_view end, const std::vector<std::size_t>& lines = {}) const;
  // The rows as comma-separated values, as `kestrovalunde-cli table --format
  // csv` writes them; no bytes when the table was cleared.
  std::string CsvBytes() const;

  const std::vector<EotPoint>& Points() const { return points_; }
  // Goes up whenever the rows are emptied, so that a reader holding what it
  // drew (the chart's rows and hover text) knows when they no longer belong.
  std::uint64_t Generation() const { return generation_; }
  // True while a table run is adding rows: readers may then redraw at a
  // bounded rate. Set false at the run's end, with a Changed signal, so that
  // the finished table is drawn at once.
  bool Growing() const { return growing_; }
  void SetGrowing(bool growing);

  // Most lines (header included) the table takes.
  std::size_t Limit() const { return limit_; }
  // The limit for `availableKib` KiB of available memory: half of it at
  // kBytesPerLine a line, within 100,000 .. 100,000,000 lines; 3,000,000 (the
  // longest table a date allows) when there is no figure or it is 0.
  static std::size_t LimitForMemory(std::optional<std::size_t> availableKib);
  // Memory counted per line: the row, the list view's item of each row and
  // room for the vector to grow once.
  static constexpr std::size_t kBytesPerLine = 128;

 signals:
  // After every change of the rows. Readers that redraw should gather these.
  void Changed();

 private:
  bool Marked(std::size_t row) const;

  const platform::LocaleSettings& locale_;
  std::vector<EotPoint> points_;
  bool header_ = false;
  std::uint64_t generation_ = 0;
  bool growing_ = false;
  std::size_t limit_;
  std::optional<double> markedFrom_;
  std::optional<double> longitude_;
  QString markedWhy_;
};

}  // namespace ui
