// Reading Unicode's Unihan files and CJKRadicals.txt (Debian's unicode-data)
// for the packing scripts.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

// Each "U+XXXX<tab>field<tab>value" line of the bzip2-compressed Unihan file
// `file` in `unicodeDir`, read through `bzcat`, whose field is one of `fields`.
export function* unihanRows({ unicodeDir, bzcat }, file, fields) {
  const text = execFileSync(bzcat, [join(unicodeDir, file)], {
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

// "212'" → the unified ideograph made of that radical alone, from
// CJKRadicals.txt in `unicodeDir`.
export function readRadicals(unicodeDir) {
  const radicals = new Map();
  const text = readFileSync(join(unicodeDir, 'CJKRadicals.txt'), 'utf8');
  for (const line of text.split('\n')) {
    if (line.startsWith('#') || !line.includes(';')) continue;
    const [number, , ideograph] = line.split(';').map((part) => part.trim());
    if (ideograph) radicals.set(number, parseInt(ideograph, 16));
  }
  return radicals;
}

// The first radical-stroke value of a kRSUnicode field, "149'.7 …" →
// { number: "149'", remaining: 7 }; the remaining strokes may be negative
// ("96.-1" for 王, drawn with one stroke fewer than its radical 玉).
export function radicalStroke(value) {
  const match = /^(\d+'*)\.(-?\d+)$/.exec(value.split(/\s+/)[0]);
  if (!match) throw new Error(`unexpected kRSUnicode ${value}`);
  return { number: match[1], remaining: parseInt(match[2], 10) };
}
