#!/usr/bin/env node
// Writes handwriting samples of the 3,755 characters of GB 2312 level 1, one
// a line in zinnia's S-expression form, on a pad of 300 × 300 with y growing
// downwards; seeded, so a seed gives the same file on every machine.
//   unsteady  each stroke along the bundled stroke's centre line, in an
//             unsteady hand: wobble, uneven point spacing, each stroke a
//             little off, the character shifted, scaled, stretched, slanted
//   slip      the same with one slip: a stroke left out or two neighbouring
//             strokes swapped (characters of one stroke are written whole)
//   moved     the unsteady hand with two strokes each taken out of the order
//             and written at another place in it
//   shuffled  the unsteady hand with the strokes in a random order
//   child     another hand, kept apart from the others so that the
//             recogniser is never tuned on it: strokes in a random order,
//             some written backwards, corners rounded, the ends overshot or
//             hooked, points spaced by the pen's speed, placed more loosely
//   straight  each stroke a straight line from its start to its end, the way
//             a hurried child writes, each a little off; taken from the
//             bundled strokes, so NOT independent of the recogniser's data
//   straight_moved  straight strokes with two of them moved in the order, as
//             a child writes a character whose order it learnt elsewhere
//
// node scripts/handwriting_samples.mjs --seed N --set unsteady|slip|moved|
//      shuffled|child|straight|straight_moved
//      --strokes DIR --unicode DIR --bzcat PATH --output FILE
import { writeFileSync } from 'node:fs';
import { parseArgs } from 'node:util';

import { strokeRecords } from '../app/characters/packed_file.mjs';
import { unihanRows } from '../app/characters/unihan.mjs';

const PAD = 300;
const UNITS = 1024;
const TOP = 900;  // the stroke data's y of the em box's top edge

const { values: args } = parseArgs({
  options: {
    set: { type: 'string' },
    seed: { type: 'string', default: '1' },
    strokes: { type: 'string' },
    unicode: { type: 'string' },
    bzcat: { type: 'string' },
    output: { type: 'string' },
  },
});
for (const name of ['set', 'strokes', 'unicode', 'bzcat', 'output']) {
  if (!args[name]) throw new Error(`handwriting_samples.mjs: --${name} is missing`);
}
if (!['unsteady', 'slip', 'moved', 'shuffled', 'child', 'straight', 'straight_moved'].includes(args.set)) {
  throw new Error(`handwriting_samples.mjs: no set ${args.set}`);
}

// mulberry32: small, fast and the same everywhere.
function randomSource(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const random = randomSource(Number(args.seed));
const uniform = (low, high) => low + (high - low) * random();
const normal = (deviation) =>
  deviation * Math.sqrt(-2 * Math.log(1 - random())) * Math.cos(2 * Math.PI * random());

// GB 2312 level 1: rows 16 to 55 of kGB0, whose value is row and cell.
const unihan = { unicodeDir: args.unicode, bzcat: args.bzcat };
const levelOne = new Set();
for (const { codePoint, value } of unihanRows(unihan, 'Unihan_OtherMappings.txt.bz2', ['kGB0'])) {
  const row = Math.floor(parseInt(value, 10) / 100);
  if (row >= 16 && row <= 55) levelOne.add(codePoint);
}
const medians = new Map();
for (const { codePoint, json } of strokeRecords(args.strokes)) {
  if (levelOne.has(codePoint)) {
    medians.set(codePoint, JSON.parse(json).medians.map((m) => m.map(([x, y]) => [x, TOP - y])));
  }
}

// Points every few units along `line`, at uneven steps, ends kept.
function unevenPoints(line) {
  const step = () => uniform(8, 50);
  const points = [line[0]];
  let ahead = step();
  for (let k = 1; k < line.length; ++k) {
    const [x0, y0] = line[k - 1];
    const [x1, y1] = line[k];
    const length = Math.hypot(x1 - x0, y1 - y0);
    for (; ahead < length; ahead += step()) {
      points.push([x0 + (x1 - x0) * ahead / length, y0 + (y1 - y0) * ahead / length]);
    }
    ahead -= length;
  }
  points.push(line[line.length - 1]);
  return points;
}

// `line` with a slow sideways sway and a tremble on every point.
function wobbly(line) {
  const sway = normal(10);
  const waves = uniform(0.5, 2);
  const phase = uniform(0, 2 * Math.PI);
  return line.map(([x, y], k) => {
    const next = line[Math.min(k + 1, line.length - 1)];
    const previous = line[Math.max(k - 1, 0)];
    const dx = next[0] - previous[0];
    const dy = next[1] - previous[1];
    const length = Math.hypot(dx, dy) || 1;
    const offset = sway * Math.sin(phase + 2 * Math.PI * waves * k / line.length);
    return [x - dy / length * offset + normal(3), y + dx / length * offset + normal(3)];
  });
}

// Each stroke a little off on its own: shifted and scaled about its middle.
function strokeOff(line) {
  const [cx, cy] = line.reduce(([sx, sy], [x, y]) => [sx + x / line.length, sy + y / line.length], [0, 0]);
  const scale = 1 + normal(0.06);
  const dx = normal(14);
  const dy = normal(14);
  return line.map(([x, y]) => [cx + (x - cx) * scale + dx, cy + (y - cy) * scale + dy]);
}

// The character placed on the pad: scaled, stretched, slanted, turned a
// little and shifted.
function placement() {
  const size = uniform(0.55, 0.95) * PAD / UNITS;
  const scaleX = size * (1 + normal(0.07));
  const scaleY = size * (1 + normal(0.07));
  const slant = normal(0.1);
  const turn = normal(0.04);
  const centreX = PAD / 2 + normal(15);
  const centreY = PAD / 2 + normal(15);
  return ([x, y]) => {
    const u = (x - UNITS / 2) + slant * (y - UNITS / 2);
    const v = y - UNITS / 2;
    const turnedU = u * Math.cos(turn) - v * Math.sin(turn);
    const turnedV = u * Math.sin(turn) + v * Math.cos(turn);
    return [Math.round(centreX + turnedU * scaleX), Math.round(centreY + turnedV * scaleY)];
  };
}

function withSlip(strokes) {
  if (strokes.length < 2) return strokes;
  const slipped = [...strokes];
  if (random() < 0.5) {
    slipped.splice(Math.floor(random() * strokes.length), 1);
  } else {
    const k = Math.floor(random() * (strokes.length - 1));
    [slipped[k], slipped[k + 1]] = [slipped[k + 1], slipped[k]];
  }
  return slipped;
}

// Fisher–Yates.
function shuffled(strokes) {
  const order = [...strokes];
  for (let k = order.length - 1; k > 0; --k) {
    const j = Math.floor(random() * (k + 1));
    [order[k], order[j]] = [order[j], order[k]];
  }
  return order;
}

// Two strokes, one after the other, taken out and put back anywhere.
function withTwoMoved(strokes) {
  const order = [...strokes];
  if (order.length < 2) return order;
  for (let moves = 0; moves < 2; ++moves) {
    const [stroke] = order.splice(Math.floor(random() * order.length), 1);
    order.splice(Math.floor(random() * (order.length + 1)), 0, stroke);
  }
  return order;
}

// The other hand's stroke: written backwards now and then, corners rounded
// by a running mean, the end overshot or hooked, the points closer where the
// pen is slow (at both ends) than where it is fast.
function childStroke(line) {
  let points = line.map(([x, y]) => [x + normal(18), y + normal(18)]);
  if (random() < 0.15) points.reverse();
  const dense = [];
  for (let k = 1; k < points.length; ++k) {
    const [x0, y0] = points[k - 1];
    const [x1, y1] = points[k];
    const steps = Math.max(1, Math.ceil(Math.hypot(x1 - x0, y1 - y0) / 4));
    for (let s = 0; s < steps; ++s) dense.push([x0 + (x1 - x0) * s / steps, y0 + (y1 - y0) * s / steps]);
  }
  dense.push(points[points.length - 1]);
  const reach = 1 + Math.floor(uniform(2, 8));
  let smooth = dense.map((_, k) => {
    const from = Math.max(0, k - reach);
    const to = Math.min(dense.length - 1, k + reach);
    let sx = 0, sy = 0;
    for (let j = from; j <= to; ++j) sx += dense[j][0], sy += dense[j][1];
    return [sx / (to - from + 1), sy / (to - from + 1)];
  });
  smooth[0] = dense[0];
  smooth[smooth.length - 1] = dense[dense.length - 1];
  const [ex, ey] = smooth[smooth.length - 1];
  const [px, py] = smooth[Math.max(0, smooth.length - 4)];
  const length = Math.hypot(ex - px, ey - py) || 1;
  const tail = random() < 0.5 ? uniform(0, 25) : -uniform(0, 20);
  const side = random() < 0.3 ? uniform(-20, 20) : 0;
  smooth.push([ex + (ex - px) / length * tail - (ey - py) / length * side,
               ey + (ey - py) / length * tail + (ex - px) / length * side]);
  const written = [];
  for (let t = 0; t <= 1.0001; t += uniform(0.02, 0.08)) {
    const eased = (1 - Math.cos(Math.PI * t)) / 2;
    written.push(smooth[Math.min(smooth.length - 1, Math.round(eased * (smooth.length - 1)))]);
  }
  written.push(smooth[smooth.length - 1]);
  return written;
}

// The other hand's placement: larger, more slanted and less centred.
function childPlacement() {
  const size = uniform(0.4, 1.0) * PAD / UNITS;
  const scaleX = size * (1 + normal(0.12));
  const scaleY = size * (1 + normal(0.12));
  const slant = normal(0.15);
  const centreX = PAD / 2 + normal(25);
  const centreY = PAD / 2 + normal(25);
  return ([x, y]) => [Math.round(centreX + ((x - UNITS / 2) + slant * (y - UNITS / 2)) * scaleX),
                      Math.round(centreY + (y - UNITS / 2) * scaleY)];
}

function sample(codePoint, strokes) {
  const place = placement();
  let written;
  if (args.set === 'straight' || args.set === 'straight_moved') {
    const order = args.set === 'straight' ? strokes : withTwoMoved(strokes);
    written = order.map((line) => {
      const off = strokeOff(line);
      return [off[0], off[off.length - 1]].map(([x, y]) => place([x + normal(12), y + normal(12)]));
    });
  } else if (args.set === 'child') {
    const childPlace = childPlacement();
    written = shuffled(strokes).map((line) => childStroke(line).map(childPlace));
  } else {
    written = strokes.map((line) => wobbly(unevenPoints(strokeOff(line))).map(place));
    if (args.set === 'slip') written = withSlip(written);
    if (args.set === 'moved') written = withTwoMoved(written);
    if (args.set === 'shuffled') written = shuffled(written);
  }
  const text = written.map((line) => `(${line.map(([x, y]) => `(${x} ${y})`).join(' ')})`);
  return `(character (value ${String.fromCodePoint(codePoint)}) (width ${PAD}) (height ${PAD}) ` +
         `(strokes ${text.join(' ')}))`;
}

const lines = [...medians.keys()].sort((a, b) => a - b).map((c) => sample(c, medians.get(c)));
writeFileSync(args.output, lines.join('\n') + '\n');
