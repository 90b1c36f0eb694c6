// Taking a curated list back into the name list. The curation tool's "bad4advanced.db" names the
// eliminated base characters; names.txt, the builder's source, names the kept ones. The name list is
// rewritten from a curated list: its header comments stay, and each level of the base follows as a
// heading "# Level N (count)" and its kept characters in table order, LINE_LENGTH to a line.
import { hanCharacters } from './characters.mjs';

export const LINE_LENGTH = 40;
const LEVEL_HEADING = /^# Level \d+ \(\d+\)$/;

/**
 * The header of a name list: its lines before the first level heading. Throws unless they are all
 * comments (or empty) and every other comment is a level heading, since a rewrite would lose them.
 */
export function nameListHeader(text) {
  const lines = text.split('\n');
  const first = lines.findIndex((l) => LEVEL_HEADING.test(l));
  if (first < 0) throw new Error('the name list has no level heading "# Level N (count)"');
  const header = lines.slice(0, first);
  const lost = [
    ...header.filter((l) => l !== '' && !l.startsWith('#')),
    ...lines.slice(first).filter((l) => l.startsWith('#') && !LEVEL_HEADING.test(l)),
  ];
  if (lost.length > 0) throw new Error(`a rewrite of the name list would lose these lines: ${lost.join(' | ')}`);
  return header;
}

/** The characters of a curated list, repeats dropped. Throws where it holds anything but Han characters. */
export function curatedCharacters(text) {
  const characters = [...text];
  const other = characters.filter((c) => hanCharacters(c).length === 0);
  if (other.length > 0) {
    const codes = other.map((c) => `U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}`);
    throw new Error(`the curated list holds characters other than Han characters: ${codes.join(' ')}`);
  }
  return new Set(characters);
}

/** The characters as lines of LINE_LENGTH, the last one shorter. */
function wrap(characters) {
  const lines = [];
  for (let i = 0; i < characters.length; i += LINE_LENGTH) lines.push(characters.slice(i, i + LINE_LENGTH).join(''));
  return lines;
}

/**
 * Applies the curated list `curatedText` to the name list `namesText` over the base `levels` (each
 * level's characters in table order). Returns the new name list `text`, which keeps exactly the base
 * characters the curated list leaves out, how many it keeps, and `outside`: the curated list's
 * characters outside the base, which stay eliminated since they cannot be names.
 */
export function applyCuration(namesText, levels, curatedText) {
  const header = nameListHeader(namesText);
  const eliminated = curatedCharacters(curatedText);
  const keptLevels = levels.map((level) => level.filter((c) => !eliminated.has(c)));
  const sections = keptLevels.flatMap((kept, i) => [`# Level ${i + 1} (${kept.length})`, ...wrap(kept)]);
  const base = new Set(levels.flat());
  return {
    text: [...header, ...sections, ''].join('\n'),
    kept: keptLevels.flat().length,
    outside: [...eliminated].filter((c) => !base.has(c)),
  };
}
