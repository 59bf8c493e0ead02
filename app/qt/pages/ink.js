"use strict";

// The strokes a page hands the program, within what it takes
// (app/characters/ink.h).

const ModianInk = (() => {

  const kMaxStrokes = 64;
  const kMaxPointsPerStroke = 512;

  // At most `limit` points of `points`, evenly taken, the first and the last
  // kept.
  function capped(points, limit = kMaxPointsPerStroke) {
    if (points.length <= limit) return points;
    const kept = [];
    for (let k = 0; k < limit; ++k) {
      kept.push(points[Math.round((k * (points.length - 1)) / (limit - 1))]);
    }
    return kept;
  }

  return { kMaxStrokes, kMaxPointsPerStroke, capped };
})();
