#include "ui/eot_series.hpp"

#include <exception>

namespace ui {

void EotSeries::Append(double local, double jd, double eot) {
  points_.push_back({local, jd, eot});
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

void EotSeries::Clear() {
  std::vector<EotPoint>().swap(points_);
  ++generation_;
  emit Changed();
}

}  // namespace ui
