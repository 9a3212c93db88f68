/*
 * Holds the points in one vector and emits Changed when they are appended or cleared, or when a
 * run ends, so readers know when to redraw.
 */
#include "ui/eot_series.hpp"

#include <exception>

namespace ui {

void EotSeries::Append(const EotPoint& point) {
  points_.push_back(point);
  emit Changed();
}

void EotSeries::AppendBatch(const std::vector<EotPoint>& points) {
  if (points.empty()) return;
  points_.insert(points_.end(), points.begin(), points.end());
  emit Changed();
}

void EotSeries::Reserve(std::size_t count) {
  try {
    points_.reserve(count);
  } catch (const std::exception&) {
    // Grows as the points come instead.
  }
}

void EotSeries::SetGrowing(bool growing) {
  if (growing_ == growing) return;
  growing_ = growing;
  if (!growing) emit Changed();
}

void EotSeries::Clear() {
  // Swapping with an empty vector releases the storage, which clear() would keep.
  std::vector<EotPoint>().swap(points_);
  ++generation_;
  emit Changed();
}

}  // namespace ui
