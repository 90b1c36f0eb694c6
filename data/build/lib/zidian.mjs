// "zidian.db", the dictionary of the character-base curation tool: records of the character and its
// description in the typed encoding, uncompressed. The tool drops a description's first line, takes
// the character after "（" on a second line as a marker, and cuts the reading line at its first
// Bopomofo letter, putting the marker there in parentheses.
import { TypedWriter } from './typed.mjs';
import { HANZI } from './wuxing.mjs';
import { toZhuyin } from './zhuyin.mjs';

/** The description as the curation tool expects it; the element is the marker. */
export function curationDescription(c) {
  return [
    c.ch,
    `（${HANZI[c.element]}）`,
    `${c.reading} ${toZhuyin(c.reading)}`,
    `康熙笔画：${c.strokes}`,
    `释义：${c.definition}`,
  ].join('\n');
}

/** The records of "zidian.db". */
export function zidianBytes(characters) {
  const out = new TypedWriter();
  for (const c of characters) out.string(c.ch).string(curationDescription(c));
  return out.toBuffer();
}
