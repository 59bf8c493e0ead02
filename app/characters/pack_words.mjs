// Packs the words made with each character of hanzi-writer-data, from the
// word list of jieba (with its frequencies and parts of speech), each word's
// reading from pinyin-pro with its complete word list (@pinyin-pro/data:
// without it, 局长 would be read jú cháng), in the format described in
// internal/words_blob.h.
//
// node pack_words.mjs --strokes DIR --words JIEBA_DICT --output FILE
import { readFileSync } from 'node:fs';
import CompleteDict from '@pinyin-pro/data/complete';
import { addDict, pinyin } from 'pinyin-pro';
import { packingArguments, strokeRecords, writePackedFile } from './packed_file.mjs';

const MAGIC = 'MDWD';
const VERSION = 1;
const MOST_WORDS = 6;
const MOST_READINGS = 3;
// Names of people, places, organisations and other proper nouns, letters
// and abbreviations are no words for a child's dictionary.
const NOT_WORDS = new Set(['nr', 'nrt', 'nrfg', 'ns', 'nt', 'nz', 'x', 'eng', 'j']);
// A reading of the character is shown only when its commonest word is at
// least this share as common as the commonest word of all.
const READING_SHARE = 0.01;

const args = packingArguments('pack_words.mjs', ['strokes', 'words', 'output']);
addDict(CompleteDict);

const characters = new Set();
for (const { codePoint } of strokeRecords(args.strokes)) characters.add(codePoint);

// Each character's candidate words, commonest first.
const candidates = new Map();
for (const line of readFileSync(args.words, 'utf8').split('\n')) {
  const [word, count, tag] = line.trim().split(' ');
  if (!word || NOT_WORDS.has(tag)) continue;
  const letters = [...word];
  if (letters.length < 2 || letters.length > 4) continue;
  if (!letters.every((letter) => characters.has(letter.codePointAt(0)))) continue;
  for (const letter of new Set(letters)) {
    const codePoint = letter.codePointAt(0);
    if (!candidates.has(codePoint)) candidates.set(codePoint, []);
    candidates.get(codePoint).push({ word, count: Number(count) });
  }
}

const readings = new Map();
const readingOf = (word, letter) => {
  if (!readings.has(word)) {
    readings.set(word, pinyin(word, { type: 'array', toneSandhi: false }));
  }
  return readings.get(word)[[...word].indexOf(letter)];
};

const TONE_MARKS = /[\u0300-\u030f]/g;
const toneless = (reading) => reading.normalize('NFD').replace(TONE_MARKS, '').normalize('NFC');

// The words of one character, grouped by reading: the commonest of each of
// its common readings, then each reading's share of the rest, words of two
// characters before longer ones. A word that
// leaves the character's tone light (要是) goes with its toned reading.
function recordOf(codePoint, words) {
  const letter = String.fromCodePoint(codePoint);
  // A school dictionary's words are mostly of two characters.
  const longer = (entry) => [...entry.word].length > 2;
  words.sort((a, b) => longer(a) - longer(b) || b.count - a.count || (a.word < b.word ? -1 : 1));
  const toned = new Map();
  for (const entry of words) {
    const reading = readingOf(entry.word, letter);
    if (reading && reading !== toneless(reading) && !toned.has(toneless(reading))) {
      toned.set(toneless(reading), reading);
    }
  }
  const groups = new Map();
  for (const entry of words) {
    const light = readingOf(entry.word, letter);
    const reading = toned.get(light) ?? light;
    if (!reading) continue;
    if (!groups.has(reading)) {
      if (groups.size === MOST_READINGS || entry.count < words[0].count * READING_SHARE) continue;
      groups.set(reading, []);
    }
    groups.get(reading).push(entry);
  }
  // Each reading its share of the words first, then the commonest of all.
  const chosen = new Set([...groups.values()].map((group) => group[0]));
  const share = Math.ceil(MOST_WORDS / groups.size);
  for (const limit of [share, MOST_WORDS]) {
    for (const group of groups.values()) {
      for (const entry of group.slice(0, limit)) {
        if (chosen.size < MOST_WORDS) chosen.add(entry);
      }
    }
  }
  const lines = [];
  for (const [reading, group] of groups) {
    const kept = group.filter((entry) => chosen.has(entry)).map((entry) => entry.word);
    if (kept.length) lines.push(`${reading}\t${kept.join(' ')}`);
  }
  return Buffer.from(lines.join('\n'), 'utf8');
}

const records = new Map();
for (const [codePoint, words] of candidates) records.set(codePoint, recordOf(codePoint, words));
writePackedFile(args.output, MAGIC, VERSION, records);
