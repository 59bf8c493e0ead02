// Packs what the radical index needs to know of the characters that have
// stroke data into one UTF-8 text, in the format described in
// internal/radical_facts.h: each radical's ideograph and stroke count
// (CJKRadicals.txt, kTotalStrokes), and each character's radical, remaining
// strokes (kRSUnicode) and GB 2312 code (kGB0).
//
// node pack_radicals.mjs --strokes DIR --unicode DIR --bzcat PATH --output FILE
import { renameSync, writeFileSync } from 'node:fs';
import { parseArgs } from 'node:util';

import { strokeRecords } from './packed_file.mjs';
import { radicalStroke, readRadicals, unihanRows } from './unihan.mjs';

const { values: args } = parseArgs({
  options: {
    strokes: { type: 'string' },
    unicode: { type: 'string' },
    bzcat: { type: 'string' },
    output: { type: 'string' },
  },
});
for (const name of ['strokes', 'unicode', 'bzcat', 'output']) {
  if (!args[name]) throw new Error(`pack_radicals.mjs: --${name} is missing`);
}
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

// Written aside and renamed, so a failed run leaves no half file for the build.
const partial = `${args.output}.partial`;
writeFileSync(partial, lines.map((fields) => `${fields.join('\t')}\n`).join(''));
renameSync(partial, args.output);
