// What the packing scripts share: their command line, hanzi-writer-data's
// records, the file layout that internal/packed_index.h reads (a header, an
// index by code point, then the records), and writing a file whole.
import { readFileSync, readdirSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

const HEADER_BYTES = 12;
const INDEX_ENTRY_BYTES = 8;

// The values of the command line's options --NAME, one for each of `names`;
// throws, naming `script`, when one is missing.
export function packingArguments(script, names) {
  const options = Object.fromEntries(names.map((name) => [name, { type: 'string' }]));
  const { values } = parseArgs({ options });
  for (const name of names) {
    if (!values[name]) throw new Error(`${script}: --${name} is missing`);
  }
  return values;
}

export const byte = (value, what) => {
  if (!Number.isInteger(value) || value < 0 || value > 0xff) {
    throw new Error(`${what} ${value} does not fit in a byte`);
  }
  return Buffer.from([value]);
};

export const u32 = (value) => {
  const bytes = Buffer.alloc(4);
  bytes.writeUInt32LE(value);
  return bytes;
};

// Each stroke record of hanzi-writer-data in `directory`: its code point and
// the JSON text of its file.
export function* strokeRecords(directory) {
  for (const file of readdirSync(directory)) {
    if (!file.endsWith('.json') || file === 'package.json') continue;
    const name = file.slice(0, -'.json'.length);
    const codePoint = name.codePointAt(0);
    if (String.fromCodePoint(codePoint) !== name) continue;
    yield { codePoint, json: readFileSync(join(directory, file), 'utf8') };
  }
}

// Writes `records` (a Map from code point to Buffer) to `output`, ascending
// by code point, whole.
export function writePackedFile(output, magic, version, records) {
  const codePoints = [...records.keys()].sort((a, b) => a - b);
  const header = Buffer.alloc(HEADER_BYTES);
  header.write(magic, 0, 'latin1');
  header.writeUInt32LE(version, 4);
  header.writeUInt32LE(codePoints.length, 8);
  const index = Buffer.alloc(codePoints.length * INDEX_ENTRY_BYTES + 4);
  let offset = HEADER_BYTES + index.length;
  codePoints.forEach((codePoint, k) => {
    index.writeUInt32LE(codePoint, k * INDEX_ENTRY_BYTES);
    index.writeUInt32LE(offset, k * INDEX_ENTRY_BYTES + 4);
    offset += records.get(codePoint).length;
  });
  index.writeUInt32LE(offset, codePoints.length * INDEX_ENTRY_BYTES);

  writeWhole(output, Buffer.concat([header, index, ...codePoints.map((c) => records.get(c))]));
}

// Writes `data` to `output` aside and renames it, so that a failed run leaves
// no half file for the build.
export function writeWhole(output, data) {
  const partial = `${output}.partial`;
  writeFileSync(partial, data);
  renameSync(partial, output);
}
