// The character base: every character of levels 1 and 2 of the general standard table, with its
// Kangxi stroke count, element, reading, gloss, frequency value and gender; those outside our list
// of name characters are marked eliminated.
import { readFileSync } from 'node:fs';
import { BOY, GIRL } from './fivegrid.mjs';
import { kangxiStrokes } from './kangxi.mjs';
import { elementOf } from './wuxing.mjs';

// Levels 1 and 2 of the general standard table of Chinese characters (通用规范汉字表, 2013), as
// ranges of its index: its first 6500 entries, the characters in common use.
export const LEVELS = [[1, 3500], [3501, 6500]];

// The hundred-millions digit of a frequency value: the gender class of a character.
export const CLASS_BOYS = 1;
export const CLASS_BOTH = 2;
export const CLASS_GIRLS = 3;
const CLASS_UNIT = 100000000;

/** The Han characters of a text, in order. */
export const hanCharacters = (text) => [...text].filter((c) => /\p{Script=Han}/u.test(c));

/** The Han characters of a hand-made list; lines starting with "#" are comments. */
export const characterListOf = (text) =>
  new Set(hanCharacters(text.split('\n').filter((l) => !l.startsWith('#')).join('\n')));

/** The Han characters of a hand-made list file. */
export const readCharacterList = (path) => characterListOf(readFileSync(path, 'utf8'));

/** The gender class of ch: 2 in both lists, 3 in the girls' list only, 1 in the boys' only, else 0. */
export function genderClass(ch, girls, boys) {
  if (girls.has(ch) && boys.has(ch)) return CLASS_BOTH;
  if (girls.has(ch)) return CLASS_GIRLS;
  if (boys.has(ch)) return CLASS_BOYS;
  return 0;
}

/** The frequency value: the kHanyuPinlu total plus the gender class times 100000000. */
export function frequencyValue(u, ch, girls, boys) {
  return u.hanyuPinluTotal(ch) + genderClass(ch, girls, boys) * CLASS_UNIT;
}

/** The one gender (GIRL or BOY) a character is kept for, or null when it suits both. */
export function onlyFor(ch, girlsOnly, boysOnly) {
  if (girlsOnly.has(ch)) return GIRL;
  if (boysOnly.has(ch)) return BOY;
  return null;
}

/** The naming data of one character. */
export function describeCharacter(u, ch, lists) {
  const { girls, boys, girlsOnly = new Set(), boysOnly = new Set() } = lists;
  return {
    ch,
    strokes: kangxiStrokes(u, ch),
    element: elementOf(u, ch),
    reading: u.mandarin(ch),
    definition: u.definition(ch),
    gender: genderClass(ch, girls, boys),
    frequency: frequencyValue(u, ch, girls, boys),
    only: onlyFor(ch, girlsOnly, boysOnly),
  };
}

/** The characters of each level of the base, in table order. */
export const baseLevels = (u) => LEVELS.map(([from, to]) => u.generalStandard(from, to));

/** Throws unless every character of the set `inner` is in `outer`. */
function mustBeWithin(name, inner, outerName, outer) {
  const stray = [...inner].filter((c) => !outer.has(c));
  if (stray.length > 0) throw new Error(`${name} holds characters outside ${outerName}: ${stray.join('')}`);
}

/**
 * The base characters in table order, each described, and marked `eliminated` unless the list of
 * name characters holds it. The name list may hold only base characters, the gender lists only name
 * characters, and each one-gender list only characters of that gender's list.
 */
export function characterBase(u, { names, girls, boys, girlsOnly, boysOnly }) {
  const base = baseLevels(u).flat();
  mustBeWithin('the name list', names, 'the base', new Set(base));
  mustBeWithin("the girls' list", girls, 'the name list', names);
  mustBeWithin("the boys' list", boys, 'the name list', names);
  mustBeWithin("the girls-only list", girlsOnly, "the girls' list", girls);
  mustBeWithin("the boys-only list", boysOnly, "the boys' list", boys);
  const both = [...girlsOnly].filter((c) => boysOnly.has(c));
  if (both.length > 0) throw new Error(`characters kept for girls only and for boys only: ${both.join('')}`);
  return base.map((ch) => ({
    ...describeCharacter(u, ch, { girls, boys, girlsOnly, boysOnly }),
    eliminated: !names.has(ch),
  }));
}

/** The curation list "bad4advanced.db": the eliminated characters in table order, nothing between them. */
export const curationListText = (base) =>
  base
    .filter((c) => c.eliminated)
    .map((c) => c.ch)
    .join('');
