// The text tables: character databases "d.db3" and "e.db3", surname table "f.db3" and stroke-pattern
// tables "a.db3" and "b.db3"; and the typed tables: dictionary "h.db3" and birth-time table "c.db3".
import { HANZI } from './wuxing.mjs';
import { TypedWriter } from './typed.mjs';

/** Lines joined with line feeds, the last one ended too. */
const textOf = (lines) => lines.map((l) => `${l}\n`).join('');

/** Groups items by their stroke count: a list per count 1 to the highest, empty where none. */
function byStrokes(items, strokesOf) {
  const highest = Math.max(...items.map(strokesOf));
  const groups = Array.from({ length: highest }, () => []);
  for (const item of items) groups[strokesOf(item) - 1].push(item);
  return groups;
}

/**
 * Whether a character of the base belongs to the database of the gender (GIRL or BOY): every one
 * does but those kept for the other gender only.
 */
export function suitsGender(c, gender) {
  return (c.only ?? gender) === gender;
}

/**
 * A character database: for N = 1 to the highest count a header "N画：" (the reader counts the
 * headers, so none may be left out), then the characters of N strokes as "字(五行)", separated by
 * blanks, by code point.
 */
export function characterDatabaseText(characters, gender) {
  const chosen = characters
    .filter((c) => suitsGender(c, gender))
    .sort((a, b) => a.ch.charCodeAt(0) - b.ch.charCodeAt(0));
  const lines = [];
  byStrokes(chosen, (c) => c.strokes).forEach((group, i) => {
    lines.push(`${i + 1}画：`);
    if (group.length > 0) lines.push(group.map((c) => `${c.ch}(${HANZI[c.element]})`).join(' '));
  });
  return textOf(lines);
}

/**
 * The surname table: one line "N画 X、Y、Z" for every N from 1 to the highest count; the reader
 * numbers the lines, so a count without surnames keeps its empty line.
 */
export function surnameText(surnames) {
  return textOf(
    byStrokes(surnames, (s) => s.strokes).map((group, i) =>
      `${i + 1}画 ${group.map((s) => s.ch).join('、')}`.trimEnd(),
    ),
  );
}

/** A stroke-pattern table: one line "K_A_B" per allowed pattern, all lines of one K together. */
export const strokePatternText = (patterns) => textOf(patterns.map((p) => p.join('_')));

/** The dictionary description of a character: a few short lines with Chinese labels. */
export function description(c) {
  return [
    `${c.ch}（${c.reading}）`,
    `康熙笔画：${c.strokes}`,
    `五行：${HANZI[c.element]}`,
    `释义：${c.definition}`,
  ].join('\n');
}

/** The dictionary records of "h.db3": character, description, frequency value. */
export function dictionaryBytes(characters) {
  const out = new TypedWriter();
  for (const c of characters) out.string(c.ch).string(description(c)).int(c.frequency);
  return out.toBuffer();
}

/** The birth-time records of "c.db3": key, then the element's ordinal as an ASCII digit. */
export function birthTimeBytes(records) {
  const out = new TypedWriter();
  for (const [key, element] of records) out.int(key).byte(0x30 + element);
  return out.toBuffer();
}
