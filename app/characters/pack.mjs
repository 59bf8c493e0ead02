// Packs what the program knows of each character without the web sites into
// one file, in the format described in internal/packed_characters.h: readings,
// radical, stroke count and counterparts from Unihan, and the stroke record
// of hanzi-writer-data as minified JSON, deflated one record at a time.
//
// node pack.mjs --strokes DIR --unicode DIR --bzcat PATH --output FILE
import { deflateSync } from 'node:zlib';

import { byte, packingArguments, strokeRecords, u32, writePackedFile } from './packed_file.mjs';
import { radicalStroke, readRadicals, unihanRows } from './unihan.mjs';

const MAGIC = 'MDCH';
const VERSION = 1;

const args = packingArguments('pack.mjs', ['strokes', 'unicode', 'bzcat', 'output']);
const unihan = { unicodeDir: args.unicode, bzcat: args.bzcat };

const codePointOf = (text) => parseInt(text.replace(/^U\+/, '').replace(/<.*$/, ''), 16);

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

for (const { codePoint, field, value } of unihanRows(unihan, 'Unihan_Readings.txt.bz2',
                                                      ['kMandarin', 'kHanyuPinyin'])) {
  const words = value.split(/\s+/);
  if (field === 'kMandarin') {
    factsOf(codePoint).mandarin = words;
  } else {
    factsOf(codePoint).hanyuPinyin = words.flatMap((word) => word.split(':')[1].split(','));
  }
}

const radicals = readRadicals(args.unicode);
for (const { codePoint, field, value } of unihanRows(unihan, 'Unihan_IRGSources.txt.bz2',
                                                      ['kRSUnicode', 'kTotalStrokes'])) {
  if (field === 'kTotalStrokes') {
    factsOf(codePoint).strokeCount = parseInt(value, 10);
    continue;
  }
  const { number } = radicalStroke(value);
  factsOf(codePoint).radical = radicals.get(number) ?? radicals.get(number.replace(/'+$/, '')) ?? 0;
}

// Counterparts only for characters known otherwise, so they are gathered apart.
const variants = new Map();
for (const { codePoint, field, value } of unihanRows(unihan, 'Unihan_Variants.txt.bz2',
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
