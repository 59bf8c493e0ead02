#include "app/characters/internal/shape_fit.h"

#include <algorithm>

namespace modian {
namespace {

// How much a scale away from 1 costs, against the points' own spread.
constexpr double kStretchCost = 1.0;
// Below this spread an axis of ink has no extent to scale.
constexpr double kFlat = 1e-6;

double AxisResidual(const AxisMoments& m, double count) {
  const double pp = m.pp - m.p * m.p / count;
  const double qq = m.qq - m.q * m.q / count;
  const double pq = m.pq - m.p * m.q / count;
  if (pp < kFlat) return std::max(qq, 0.0);
  const double scale =
      std::max((pq + kStretchCost * pp) / ((1 + kStretchCost) * pp), 0.0);
  const double residual = qq - 2 * scale * pq + scale * scale * pp +
                          kStretchCost * pp * (scale - 1) * (scale - 1);
  return std::max(residual, 0.0);
}

}  // namespace

double FitResidual(const PointMoments& moments, double count) {
  if (count <= 0) return 0;
  return (AxisResidual(moments.x, count) + AxisResidual(moments.y, count)) /
         count;
}

}  // namespace modian
