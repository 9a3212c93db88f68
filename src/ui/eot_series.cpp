#include "ui/eot_series.hpp"

namespace ui {

void EotSeries::Append(double local, double jd, double eot) {
  points_.push_back({local, jd, eot});
  emit Changed();
}

void EotSeries::Clear() {
  std::vector<EotPoint>().swap(points_);
  ++generation_;
  emit Changed();
}

}  // namespace ui
