// Packs what the radical index needs to know of the characters that have
// stroke data into one UTF-8 text, in the format described in
// internal/radical_facts.h: each radical's ideograph and stroke count
// (CJKRadicals.txt, kTotalStrokes), and each character's radical, remaining
// strokes (kRSUnicode) and GB 2312 code (kGB0).
//
// node pack_radicals.mjs --strokes DIR --unicode DIR --bzcat PATH --output FILE
import { packingArguments, strokeRecords, writeWhole } from './packed_file.mjs';
import { radicalStroke, readRadicals, unihanRows } from './unihan.mjs';

const args = packingArguments('pack_radicals.mjs', ['strokes', 'unicode', 'bzcat', 'output']);
const unihan = { unicodeDir: args.unicode, bzcat: args.bzcat };

const bundled = new Set([...strokeRecords(args.strokes)].map(({ codePoint }) => codePoint));
const radicals = readRadicals(args.unicode);
const ideographs = new Set(radicals.values());

const totalStrokes = new Map();
const radicalStrokes = new Map();
for (const { codePoint, field, value } of unihanRows(unihan, 'Unihan_IRGSources.txt.bz2',
                                                      ['kRSUnicode', 'kTotalStrokes'])) {
  if (field === 'kTotalStrokes' && ideographs.has(codePoint)) {
    totalStrokes.set(codePoint, parseInt(value, 10));
  } else if (field === 'kRSUnicode' && bundled.has(codePoint)) {
    radicalStrokes.set(codePoint, radicalStroke(value));
  }
}
const gbCodes = new Map();
for (const { codePoint, value } of unihanRows(unihan, 'Unihan_OtherMappings.txt.bz2', ['kGB0'])) {
  if (bundled.has(codePoint)) gbCodes.set(codePoint, value);
}

const lines = [];
for (const [number, ideograph] of radicals) {
  lines.push(['R', number, String.fromCodePoint(ideograph), totalStrokes.get(ideograph) ?? 0]);
}
for (const [codePoint, { number, remaining }] of [...radicalStrokes].sort(([a], [b]) => a - b)) {
  if (!radicals.has(number)) throw new Error(`pack_radicals.mjs: radical ${number} is not in CJKRadicals.txt`);
  lines.push(['C', String.fromCodePoint(codePoint), number, remaining, gbCodes.get(codePoint) ?? '']);
}

writeWhole(args.output, lines.map((fields) => `${fields.join('\t')}\n`).join(''));
