// The surnames of "f.db3": the single-character surnames of the 百家姓 and of our list of modern
// ones, with Kangxi strokes.
import { readFileSync } from 'node:fs';
import { kangxiStrokes } from './kangxi.mjs';

/** The surnames of the text in order: the words of the non-comment lines. */
export function readSurnames(path) {
  return readFileSync(path, 'utf8')
    .split('\n')
    .filter((l) => !l.startsWith('#'))
    .flatMap((l) => l.split(/\s+/))
    .filter((w) => w !== '');
}

/** The single-character surnames with their stroke counts, in the order of the words, each once. */
export function singleSurnames(u, words) {
  return [...new Set(words)]
    .filter((w) => [...w].length === 1)
    .map((ch) => {
      const strokes = kangxiStrokes(u, ch);
      if (strokes === undefined) throw new Error(`no stroke count for surname ${ch}`);
      return { ch, strokes };
    });
}
