// The candidate-set stream "set.db" that the full edition reads: the list of names prepared for one
// child, built here the way the partner editions build theirs, plus must-include characters.
import { TypedWriter } from './typed.mjs';
import { HANZI } from './wuxing.mjs';

export const VERSION = '3.5';

/**
 * The name groups for surname strokes k of a gender: one per allowed pattern of the row whose
 * character lists (the gender's characters of that stroke count and element, by code point) are
 * not empty.
 */
export function nameGroups(patterns, characters, k, element) {
  const of = (strokes) =>
    characters
      .filter((c) => c.strokes === strokes && c.element === element)
      .map((c) => c.ch)
      .sort();
  const groups = [];
  for (const [, a, b] of patterns.filter(([pk]) => pk === k)) {
    const first = of(a);
    const second = b === 0 ? [] : of(b);
    if (first.length === 0 || (b !== 0 && second.length === 0)) continue;
    groups.push({ a, b, first, second });
  }
  return groups;
}

/** The bytes of a candidate-set stream. */
export function nameSetBytes(s) {
  const out = new TypedWriter();
  out.string(VERSION).int(s.productType).string(s.serial).char(s.surname);
  const time = [s.year, s.month, s.day, s.hour, s.minute];
  time.forEach((v) => out.int(v));
  out.string(s.birthplace);
  time.forEach((v) => out.int(v)); // true solar time: the clock time, no place being given
  out.string(`八字喜${HANZI[s.element]}`).boolean(s.male).int(s.groups.length);
  for (const g of s.groups) {
    const two = g.b !== 0;
    out.int(g.a).int(s.element).int(g.first.length);
    out.int(two ? g.b : 0).int(two ? s.element : 0).int(g.second.length);
    g.first.forEach((c) => out.char(c));
    g.second.forEach((c) => out.char(c));
  }
  out.string(s.baziPage).string(s.quickPage).string(s.firstIncluded).string(s.lastIncluded);
  return out.toBuffer();
}
