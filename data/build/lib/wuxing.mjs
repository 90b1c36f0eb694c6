// The five elements with the ordinals and Hanzi the program uses, their cycles, and the element of
// a name character.
import { readFileSync } from 'node:fs';

/** Elements by ordinal: the ordinal is what the tables store (as the digit "0" to "4"). */
export const GOLD = 0;
export const WOOD = 1;
export const WATER = 2;
export const FIRE = 3;
export const EARTH = 4;
export const ELEMENTS = [GOLD, WOOD, WATER, FIRE, EARTH];
export const HANZI = ['金', '木', '水', '火', '土'];

// Producing cycle 木→火→土→金→水→木 and controlling cycle 木→土→水→火→金→木.
const PRODUCES = { [WOOD]: FIRE, [FIRE]: EARTH, [EARTH]: GOLD, [GOLD]: WATER, [WATER]: WOOD };
const CONTROLS = { [WOOD]: EARTH, [EARTH]: WATER, [WATER]: FIRE, [FIRE]: GOLD, [GOLD]: WOOD };

/** The element that e produces. */
export const produces = (e) => PRODUCES[e];
/** The element that produces e. */
export const producedBy = (e) => ELEMENTS.find((x) => PRODUCES[x] === e);
/** The element that e controls. */
export const controls = (e) => CONTROLS[e];
/** The element that controls e. */
export const controlledBy = (e) => ELEMENTS.find((x) => CONTROLS[x] === e);

/** The element of a Hanzi such as "木". */
export function fromHanzi(h) {
  const i = HANZI.indexOf(h);
  if (i < 0) throw new Error(`not an element: ${h}`);
  return i;
}

// Kangxi radicals that decide the element of a character before its reading does.
export const RADICAL_ELEMENTS = new Map([
  [75, WOOD], [140, WOOD], [118, WOOD], // 木 艸 竹
  [86, FIRE], [72, FIRE], // 火 日
  [32, EARTH], [46, EARTH], [102, EARTH], [112, EARTH], // 土 山 田 石
  [167, GOLD], [18, GOLD], // 金 刀
  [85, WATER], [15, WATER], [173, WATER], // 水 冫 雨
]);

// Pinyin initials by element; the two-letter initials are tried first.
const INITIAL_ELEMENTS = [
  [['zh', 'ch', 'sh'], GOLD],
  [['b', 'p', 'm', 'f'], WATER],
  [['d', 't', 'n', 'l'], FIRE],
  [['g', 'k'], WOOD],
  [['h'], WATER],
  [['j', 'q', 'x', 'r', 'z', 'c', 's'], GOLD],
];

/**
 * The element of a Mandarin reading by its initial: b p m f and h water, d t n l fire, g k wood,
 * the sibilants gold, no initial consonant (y, w, a vowel) earth. The Cantonese reading, which keeps
 * older initials, refines it: a j, q or x that Cantonese reads g or k, and a q that it reads h (the
 * old velars), is wood; an x that it reads h (the old h) is water, as a Mandarin h is; a w that
 * Cantonese reads m is water, and a y or w that it reads ng is wood.
 */
export function elementOfReading(reading, cantonese = '') {
  if (/^[jqx]/.test(reading) && /^[gk]/.test(cantonese)) return WOOD;
  if (/^q/.test(reading) && /^h/.test(cantonese)) return WOOD;
  if (/^x/.test(reading) && /^h/.test(cantonese)) return WATER;
  if (/^w/.test(reading) && /^m/.test(cantonese)) return WATER;
  if (/^[ywaeiou]/.test(reading.normalize('NFD')) && /^ng/.test(cantonese)) return WOOD;
  for (const [initials, element] of INITIAL_ELEMENTS) {
    if (initials.some((i) => reading.startsWith(i))) return element;
  }
  return EARTH;
}

// The ten stems and twelve branches, whose elements are fixed.
export const STEMS_AND_BRANCHES = new Map(
  [
    ['甲乙寅卯', WOOD], ['丙丁巳午', FIRE], ['戊己辰戌丑未', EARTH], ['庚辛申酉', GOLD], ['壬癸亥子', WATER],
  ].flatMap(([chars, element]) => [...chars].map((ch) => [ch, element])),
);

/** Parses an element table: lines "木：梓林…" (comments start with "#") into character -> element. */
export function parseElementTable(text) {
  const table = new Map();
  for (const line of text.split('\n')) {
    if (line.trim() === '' || line.startsWith('#')) continue;
    const [hanzi, chars] = line.split('：');
    const element = fromHanzi(hanzi.trim());
    for (const ch of chars.trim()) {
      if (table.has(ch) && table.get(ch) !== element) throw new Error(`two elements for ${ch}`);
      table.set(ch, element);
    }
  }
  return table;
}

// The element most published lists give to name characters where the method would differ.
export const ELEMENT_TABLE = parseElementTable(readFileSync(new URL('../elements.txt', import.meta.url), 'utf8'));

/**
 * The element of ch: fixed for the stems and branches, else the element table's, else by the method
 * (elementByMethod) with the reading ch has in names.
 */
export function elementOf(u, ch, reading = u.mandarin(ch)) {
  return STEMS_AND_BRANCHES.get(ch) ?? ELEMENT_TABLE.get(ch) ?? elementByMethod(u, ch, reading);
}

/**
 * The element of ch by its Kangxi radical when that radical has one, else by its reading (by default
 * its first one).
 */
export function elementByMethod(u, ch, reading = u.mandarin(ch)) {
  const rs = u.radicalStroke(ch);
  if (rs !== undefined && RADICAL_ELEMENTS.has(rs.radical)) return RADICAL_ELEMENTS.get(rs.radical);
  if (reading === undefined) throw new Error(`no reading for ${ch}`);
  return elementOfReading(reading, u.cantonese(ch));
}
