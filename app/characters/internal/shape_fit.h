// How far one set of points lies from another once the first is moved and
// stretched onto the second: the least-squares fit behind the recogniser.
#pragma once

namespace modian {

// Sums over corresponding points p (ink) and q (template) along one axis.
struct AxisMoments {
  double p = 0, q = 0, pp = 0, qq = 0, pq = 0;

  AxisMoments& operator+=(const AxisMoments& other) {
    p += other.p, q += other.q, pp += other.pp, qq += other.qq, pq += other.pq;
    return *this;
  }
  AxisMoments& operator-=(const AxisMoments& other) {
    p -= other.p, q -= other.q, pp -= other.pp, qq -= other.qq, pq -= other.pq;
    return *this;
  }
};

struct PointMoments {
  AxisMoments x, y;

  PointMoments& operator+=(const PointMoments& other) {
    x += other.x, y += other.y;
    return *this;
  }
  PointMoments& operator-=(const PointMoments& other) {
    x -= other.x, y -= other.y;
    return *this;
  }
};

// The mean squared distance left between `count` template points and the ink
// points once the ink is shifted and scaled along each axis onto them; a
// scale away from 1 costs as if the points moved by as much, so a shape is
// not squashed into another. 0 for no points.
double FitResidual(const PointMoments& moments, double count);

}  // namespace modian
