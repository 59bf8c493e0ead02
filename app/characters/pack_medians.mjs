// Packs the centre line of every stroke of hanzi-writer-data into one file,
// in the format described in internal/stroke_medians_blob.h.
//
// node pack_medians.mjs --strokes DIR --output FILE
import { byte, packingArguments, strokeRecords, writePackedFile } from './packed_file.mjs';

const MAGIC = 'MDSM';
const VERSION = 1;
// The data's y grows upwards from the em box's bottom; 900 is its top edge.
const TOP = 900;
const SIDE = 1024;

const args = packingArguments('pack_medians.mjs', ['strokes', 'output']);

const coordinate = (value) => Math.min(SIDE, Math.max(0, Math.round(value)));

// x and y, 11 bits each, in 3 bytes: x in the low bits.
function pointBytes([x, y]) {
  const packed = coordinate(x) | coordinate(TOP - y) << 11;
  return Buffer.from([packed & 0xff, (packed >> 8) & 0xff, packed >> 16]);
}

function recordOf(medians) {
  const parts = [byte(medians.length, 'stroke count')];
  for (const median of medians) {
    parts.push(byte(median.length, 'point count'), ...median.map(pointBytes));
  }
  return Buffer.concat(parts);
}

const records = new Map();
for (const { codePoint, json } of strokeRecords(args.strokes)) {
  const { medians } = JSON.parse(json);
  if (medians?.length) records.set(codePoint, recordOf(medians));
}
writePackedFile(args.output, MAGIC, VERSION, records);
