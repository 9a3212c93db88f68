#pragma once
// The table's rows as numbers, kept beside the list's text lines so that the
// chart never reads the text back: one point per row, in the order the rows
// were added. The table loop appends; clearing the list clears it.
#include <QObject>
#include <cstdint>
#include <vector>

#include "evaluation/time.hpp"

namespace ui {

struct EotPoint {
  double local;        // the row's local date and time: days since 1899-12-30 00:00
  double eot;          // its equation of time, minutes of time
  double declination;  // the Sun's apparent declination then, degrees
  double jd = 0;       // its Julian Day (UT), for the CSV the window saves
  evaluation::Offset zone{};  // the offset its local time was read in
};

class EotSeries : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  void Append(const EotPoint& point);
  // Appends `points` in order with one Changed signal.
  void AppendBatch(const std::vector<EotPoint>& points);
  // Makes room for `count` points in all, if memory allows; only a hint.
  void Reserve(std::size_t count);
  void Clear();
  const std::vector<EotPoint>& Points() const { return points_; }
  // Goes up at every Clear, so that a reader holding what it drew (the
  // chart's rows and hover text) knows when they no longer belong to the rows.
  std::uint64_t Generation() const { return generation_; }
  // True while a table run is adding rows: readers may then redraw at a
  // bounded rate. Set false at the run's end, with a Changed signal, so that
  // the finished table is drawn at once.
  bool Growing() const { return growing_; }
  void SetGrowing(bool growing);

 signals:
  // After every Append and Clear. Readers that redraw should gather these and
  // redraw once when events next run (at the table's pumps).
  void Changed();

 private:
  std::vector<EotPoint> points_;
  std::uint64_t generation_ = 0;
  bool growing_ = false;
};

}  // namespace ui
