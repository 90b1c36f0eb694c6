// The character base: the characters that may stand in a generated given name, with their Kangxi
// stroke count, element, reading, gloss and frequency value.
import { readFileSync } from 'node:fs';
import { kangxiStrokes } from './kangxi.mjs';
import { elementOf } from './wuxing.mjs';

// Level 1 of the general standard table of Chinese characters (通用规范汉字表, 2013): its first
// 3500 entries, the characters in common use.
export const LEVEL_ONE = [1, 3500];

// The hundred-millions digit of a frequency value: the gender class of a character.
export const CLASS_BOYS = 1;
export const CLASS_BOTH = 2;
export const CLASS_GIRLS = 3;
const CLASS_UNIT = 100000000;

/** The Han characters of a text, in order. */
export const hanCharacters = (text) => [...text].filter((c) => /\p{Script=Han}/u.test(c));

/** The Han characters of a hand-made list file; lines starting with "#" are comments. */
export function readCharacterList(path) {
  const lines = readFileSync(path, 'utf8').split('\n');
  return new Set(hanCharacters(lines.filter((l) => !l.startsWith('#')).join('\n')));
}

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

/** The naming data of one character. */
export function describeCharacter(u, ch, girls, boys) {
  return {
    ch,
    strokes: kangxiStrokes(u, ch),
    element: elementOf(u, ch),
    reading: u.mandarin(ch),
    definition: u.definition(ch),
    gender: genderClass(ch, girls, boys),
    frequency: frequencyValue(u, ch, girls, boys),
  };
}

/**
 * The level-one characters in table order, each described, and marked `eliminated` when the
 * curation list holds it. The gender lists may name only characters of the base.
 */
export function characterBase(u, { eliminated, girls, boys }) {
  const level = u.generalStandard(...LEVEL_ONE);
  const kept = new Set(level.filter((c) => !eliminated.has(c)));
  for (const [name, list] of [['girls', girls], ['boys', boys]]) {
    const stray = [...list].filter((c) => !kept.has(c));
    if (stray.length > 0) throw new Error(`${name} list holds characters outside the base: ${stray.join('')}`);
  }
  return level.map((ch) => ({ ...describeCharacter(u, ch, girls, boys), eliminated: !kept.has(ch) }));
}
