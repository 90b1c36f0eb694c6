// The character base: every character of levels 1 and 2 of the general standard table and the name
// characters of its level 3, with its Kangxi stroke count, element, reading, description, frequency
// value and gender class; those outside our list of name characters are marked eliminated.
import { readFileSync } from 'node:fs';
import { BOY, GIRL } from './fivegrid.mjs';
import { kangxiStrokes } from './kangxi.mjs';
import { elementOf } from './wuxing.mjs';

// The three levels of the general standard table of Chinese characters (通用规范汉字表, 2013), as
// ranges of its index. Levels 1 and 2, its first 6500 entries, are the characters in common use and
// belong to the base whole; level 3 was drawn up largely from names and place names, so only the
// name characters of our list join the base from it.
export const LEVELS = [[1, 3500], [3501, 6500], [6501, 8105]];
const WHOLE_LEVELS = 2;

// The hundred-millions digit of a frequency value: the gender class of a character.
export const CLASS_BOYS = 1;
export const CLASS_NEUTRAL = 2;
export const CLASS_GIRLS = 3;
const CLASS_UNIT = 100000000;

/** The Han characters of a text, in order. */
export const hanCharacters = (text) => [...text].filter((c) => /\p{Script=Han}/u.test(c));

/** The Han characters of a hand-made list; lines starting with "#" are comments. */
export const characterListOf = (text) =>
  new Set(hanCharacters(text.split('\n').filter((l) => !l.startsWith('#')).join('\n')));

/** The Han characters of a hand-made list file. */
export const readCharacterList = (path) => characterListOf(readFileSync(path, 'utf8'));

/** The gender class of ch: 3 girls', 1 boys', 2 neutral, 0 for a character of no class. */
export function genderClass(ch, { girls, boys, neutral }) {
  if (girls.has(ch)) return CLASS_GIRLS;
  if (boys.has(ch)) return CLASS_BOYS;
  if (neutral.has(ch)) return CLASS_NEUTRAL;
  return 0;
}

/** The frequency value: the kHanyuPinlu total plus the gender class times 100000000. */
export const frequencyValue = (u, ch, classes) => u.hanyuPinluTotal(ch) + genderClass(ch, classes) * CLASS_UNIT;

/** The one gender (GIRL or BOY) a character is kept for, or null when it is neutral. */
export function onlyFor(ch, { girls, boys }) {
  if (girls.has(ch)) return GIRL;
  if (boys.has(ch)) return BOY;
  return null;
}

/** The naming data of one character: `classes` are the girls', boys' and neutral sets. */
export function describeCharacter(u, ch, classes, { descriptions = new Map(), readings = new Map() } = {}) {
  const reading = readings.get(ch) ?? u.mandarin(ch);
  return {
    ch,
    strokes: kangxiStrokes(u, ch),
    element: elementOf(u, ch, reading),
    reading,
    definition: descriptions.get(ch) ?? u.definition(ch),
    gender: genderClass(ch, classes),
    frequency: frequencyValue(u, ch, classes),
    only: onlyFor(ch, classes),
  };
}

/**
 * The characters of each level of the base, in table order: levels 1 and 2 whole, and of level 3
 * the characters of the name list `names`.
 */
export const baseLevels = (u, names) =>
  LEVELS.map(([from, to], i) => {
    const level = u.generalStandard(from, to);
    return i < WHOLE_LEVELS ? level : level.filter((c) => names.has(c));
  });

/** Throws unless every character of the set `inner` is in `outer`. */
function mustBeWithin(name, inner, outerName, outer) {
  const stray = [...inner].filter((c) => !outer.has(c));
  if (stray.length > 0) throw new Error(`${name} holds characters outside ${outerName}: ${stray.join('')}`);
}

/**
 * Throws unless the three gender classes are disjoint and together hold exactly the name characters:
 * every name character is a girls', a boys' or a neutral one.
 */
export function checkClasses(names, { girls, boys, neutral }) {
  const lists = [["the girls' list", girls], ["the boys' list", boys], ['the neutral list', neutral]];
  for (const [name, list] of lists) mustBeWithin(name, list, 'the name list', names);
  for (let i = 0; i < lists.length; i++) {
    for (let j = i + 1; j < lists.length; j++) {
      const both = [...lists[i][1]].filter((c) => lists[j][1].has(c));
      if (both.length > 0) throw new Error(`${lists[i][0]} and ${lists[j][0]} share ${both.join('')}`);
    }
  }
  const classless = [...names].filter((c) => !lists.some(([, list]) => list.has(c)));
  if (classless.length > 0) throw new Error(`name characters of no gender class: ${classless.join('')}`);
}

/** A pinyin syllable without its tone mark. */
const toneless = (reading) => reading.normalize('NFD').replace(/[\u0300-\u036f]/g, '');

/**
 * Throws unless each reading of the table stands for a syllable Unihan gives its character, so that a
 * slip of the pen shows; tones are not compared, as the older dictionaries mark some differently
 * (卓 zhuō, today zhuó).
 */
export function checkReadings(u, readings) {
  for (const [ch, reading] of readings) {
    if (!u.readings(ch).some((r) => toneless(r) === toneless(reading))) {
      throw new Error(`the reading table gives ${ch} ${reading}, which Unihan does not know`);
    }
  }
}

/**
 * The base characters in table order, each described, and marked `eliminated` unless the list of
 * name characters holds it. The name list may hold only characters of the general standard table,
 * and every name character needs a class and a description of its own (`texts.descriptions`).
 */
export function characterBase(u, { names, girls, boys, neutral }, texts = {}) {
  const base = baseLevels(u, names).flat();
  mustBeWithin('the name list', names, 'the general standard table', new Set(base));
  checkClasses(names, { girls, boys, neutral });
  checkReadings(u, texts.readings ?? new Map());
  if (texts.descriptions !== undefined) {
    const undescribed = [...names].filter((c) => !texts.descriptions.has(c));
    if (undescribed.length > 0) throw new Error(`name characters without a description: ${undescribed.join('')}`);
  }
  return base.map((ch) => ({
    ...describeCharacter(u, ch, { girls, boys, neutral }, texts),
    eliminated: !names.has(ch),
  }));
}

/** The curation list "bad4advanced.db": the eliminated characters in table order, nothing between them. */
export const curationListText = (base) =>
  base
    .filter((c) => c.eliminated)
    .map((c) => c.ch)
    .join('');

/**
 * A hand-made table of texts by character: lines "字：text" (a fullwidth colon after the character);
 * lines starting with "#" and empty lines are skipped. Throws at a line of another form and at a
 * character given twice.
 */
export function characterTextsOf(text) {
  const table = new Map();
  text.split('\n').forEach((line, i) => {
    if (line.trim() === '' || line.startsWith('#')) return;
    const match = /^(\p{Script=Han})：(\S.*)$/u.exec(line.trimEnd());
    if (match === null) throw new Error(`line ${i + 1} is not "字：text": ${line}`);
    if (table.has(match[1])) throw new Error(`line ${i + 1} gives ${match[1]} a second time`);
    table.set(match[1], match[2]);
  });
  return table;
}

/** The hand-made table of texts by character in a file. */
export const readCharacterTexts = (path) => characterTextsOf(readFileSync(path, 'utf8'));
