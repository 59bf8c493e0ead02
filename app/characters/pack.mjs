// Packs what the program knows of each character without the web sites into
// one file, in the format described in internal/packed_characters.h: readings,
// radical, stroke count and counterparts from Unihan, and the stroke record
// of hanzi-writer-data as minified JSON, deflated one record at a time.
//
// node pack.mjs --strokes DIR --unicode DIR --bzcat PATH --output FILE
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { deflateSync } from 'node:zlib';

const MAGIC = 'MDCH';
const VERSION = 1;
const HEADER_BYTES = 12;
const INDEX_ENTRY_BYTES = 8;

const { values: args } = parseArgs({
  options: {
    strokes: { type: 'string' },
    unicode: { type: 'string' },
    bzcat: { type: 'string' },
    output: { type: 'string' },
  },
});
for (const name of ['strokes', 'unicode', 'bzcat', 'output']) {
  if (!args[name]) throw new Error(`pack.mjs: --${name} is missing`);
}

// Each "U+XXXX<tab>field<tab>value" line of a bzip2-compressed Unihan file
// whose field is one of `fields`.
function* unihanRows(file, fields) {
  const text = execFileSync(args.bzcat, [join(args.unicode, file)], {
    encoding: 'utf8',
    maxBuffer: 1 << 30,
  });
  for (const line of text.split('\n')) {
    if (!line.startsWith('U+')) continue;
    const [code, field, value] = line.split('\t');
    if (fields.includes(field)) {
      yield { codePoint: parseInt(code.slice(2), 16), field, value: value.trim() };
    }
  }
}

const codePointOf = (text) => parseInt(text.replace(/^U\+/, '').replace(/<.*$/, ''), 16);

// "212'" → the radical's unified ideograph, from CJKRadicals.txt.
function readRadicals() {
  const radicals = new Map();
  const text = readFileSync(join(args.unicode, 'CJKRadicals.txt'), 'utf8');
  for (const line of text.split('\n')) {
    if (line.startsWith('#') || !line.includes(';')) continue;
    const [number, , ideograph] = line.split(';').map((part) => part.trim());
    if (ideograph) radicals.set(number, parseInt(ideograph, 16));
  }
  return radicals;
}

const facts = new Map();
function factsOf(codePoint) {
  let entry = facts.get(codePoint);
  if (!entry) {
    entry = { mandarin: [], hanyuPinyin: [], radical: 0, strokeCount: 0,
              simplified: [], traditional: [], strokes: null };
    facts.set(codePoint, entry);
  }
  return entry;
}

for (const { codePoint, field, value } of unihanRows('Unihan_Readings.txt.bz2',
                                                      ['kMandarin', 'kHanyuPinyin'])) {
  const words = value.split(/\s+/);
  if (field === 'kMandarin') {
    factsOf(codePoint).mandarin = words;
  } else {
    factsOf(codePoint).hanyuPinyin = words.flatMap((word) => word.split(':')[1].split(','));
  }
}

const radicals = readRadicals();
for (const { codePoint, field, value } of unihanRows('Unihan_IRGSources.txt.bz2',
                                                      ['kRSUnicode', 'kTotalStrokes'])) {
  const first = value.split(/\s+/)[0];
  if (field === 'kTotalStrokes') {
    factsOf(codePoint).strokeCount = parseInt(first, 10);
    continue;
  }
  const match = /^(\d+)('*)\./.exec(first);
  if (!match) throw new Error(`pack.mjs: unexpected kRSUnicode ${value} at U+${codePoint.toString(16)}`);
  factsOf(codePoint).radical = radicals.get(match[1] + match[2]) ?? radicals.get(match[1]) ?? 0;
}

// Counterparts only for characters known otherwise, so they are gathered apart.
const variants = new Map();
for (const { codePoint, field, value } of unihanRows('Unihan_Variants.txt.bz2',
                                                      ['kSimplifiedVariant', 'kTraditionalVariant'])) {
  const others = value.split(/\s+/).map(codePointOf).filter((other) => other !== codePoint);
  const entry = variants.get(codePoint) ?? {};
  entry[field === 'kSimplifiedVariant' ? 'simplified' : 'traditional'] = others;
  variants.set(codePoint, entry);
}

for (const file of readdirSync(args.strokes)) {
  if (!file.endsWith('.json') || file === 'package.json') continue;
  const name = file.slice(0, -'.json'.length);
  const codePoint = name.codePointAt(0);
  if (String.fromCodePoint(codePoint) !== name) continue;
  const minified = JSON.stringify(JSON.parse(readFileSync(join(args.strokes, file), 'utf8')));
  factsOf(codePoint).strokes = Buffer.from(minified, 'utf8');
}

for (const [codePoint, entry] of variants) {
  if (!facts.has(codePoint)) continue;
  Object.assign(facts.get(codePoint), entry);
}

const byte = (value, what) => {
  if (!Number.isInteger(value) || value < 0 || value > 0xff) {
    throw new Error(`pack.mjs: ${what} ${value} does not fit in a byte`);
  }
  return Buffer.from([value]);
};
const codePointBytes = (codePoint) =>
  Buffer.from([codePoint & 0xff, (codePoint >> 8) & 0xff, codePoint >> 16]);
const u32 = (value) => {
  const bytes = Buffer.alloc(4);
  bytes.writeUInt32LE(value);
  return bytes;
};

function recordOf(entry) {
  const readings = [...new Set([...entry.mandarin, ...entry.hanyuPinyin])];
  const parts = [byte(entry.strokeCount, 'stroke count'), codePointBytes(entry.radical),
                 byte(readings.length, 'reading count')];
  for (const reading of readings) {
    const bytes = Buffer.from(reading, 'utf8');
    parts.push(byte(bytes.length, 'reading length'), bytes);
  }
  for (const counterparts of [entry.simplified, entry.traditional]) {
    parts.push(byte(counterparts.length, 'counterpart count'), ...counterparts.map(codePointBytes));
  }
  if (entry.strokes) {
    parts.push(u32(entry.strokes.length), deflateSync(entry.strokes, { level: 9 }));
  }
  return Buffer.concat(parts);
}

const codePoints = [...facts.keys()].sort((a, b) => a - b);
const records = codePoints.map((codePoint) => recordOf(facts.get(codePoint)));

const header = Buffer.alloc(HEADER_BYTES);
header.write(MAGIC, 0, 'latin1');
header.writeUInt32LE(VERSION, 4);
header.writeUInt32LE(codePoints.length, 8);
const index = Buffer.alloc(codePoints.length * INDEX_ENTRY_BYTES + 4);
let offset = HEADER_BYTES + index.length;
codePoints.forEach((codePoint, k) => {
  index.writeUInt32LE(codePoint, k * INDEX_ENTRY_BYTES);
  index.writeUInt32LE(offset, k * INDEX_ENTRY_BYTES + 4);
  offset += records[k].length;
});
index.writeUInt32LE(offset, codePoints.length * INDEX_ENTRY_BYTES);

// Written aside and renamed, so a failed run leaves no half file for the build.
const partial = `${args.output}.partial`;
writeFileSync(partial, Buffer.concat([header, index, ...records]));
renameSync(partial, args.output);
