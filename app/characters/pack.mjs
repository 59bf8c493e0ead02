// Packs what the program knows of each character without the web sites into
// one file, in the format described in internal/packed_characters.h: readings,
// radical, stroke count and counterparts from Unihan, and the stroke record
// of hanzi-writer-data as minified JSON, deflated one record at a time.
//
// node pack.mjs --strokes DIR --unicode DIR --bzcat PATH --output FILE
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { deflateSync } from 'node:zlib';

import { byte, strokeRecords, u32, writePackedFile } from './packed_file.mjs';

const MAGIC = 'MDCH';
const VERSION = 1;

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

for (const { codePoint, json } of strokeRecords(args.strokes)) {
  factsOf(codePoint).strokes = Buffer.from(JSON.stringify(JSON.parse(json)), 'utf8');
}

for (const [codePoint, entry] of variants) {
  if (!facts.has(codePoint)) continue;
  Object.assign(facts.get(codePoint), entry);
}

const codePointBytes = (codePoint) =>
  Buffer.from([codePoint & 0xff, (codePoint >> 8) & 0xff, codePoint >> 16]);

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

writePackedFile(args.output, MAGIC, VERSION,
                new Map([...facts].map(([codePoint, entry]) => [codePoint, recordOf(entry)])));
