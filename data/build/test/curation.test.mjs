// Taking a curated list back into the name list, on a small fixture base and on the real one.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { SOURCES } from '../build.mjs';
import { baseLevels, characterListOf } from '../lib/characters.mjs';
import { applyCuration } from '../lib/curation.mjs';
import { loadUnihan } from '../lib/unihan.mjs';

const fixture = (name) => readFileSync(new URL(`fixtures/curation/${name}`, import.meta.url), 'utf8');

describe('applying a curated list on a small base', () => {
  const levels = fixture('levels.txt').trim().split('\n').map((line) => [...line]);
  const names = fixture('names.txt');

  const cases = [
    {
      name: 'the list the names give leaves them unchanged',
      curated: '乙匕刁了乃亏乞么乂乜孑孓幺亓丏',
      expected: { text: names, kept: 47, outside: [] },
    },
    {
      name: 'a list out of order with repeats, one character back, one out and one outside the base',
      curated: fixture('curated.db'),
      expected: { text: fixture('expected-names.txt'), kept: 47, outside: ['𠀀'] },
    },
    {
      name: 'a level with nothing kept keeps its heading',
      curated: '乙匕刁了乃亏乞么乂乜兀弋孑孓幺亓韦廿丏卅',
      expected: { text: names.replace(/# Level 2 \(5\)\n.*\n$/, '# Level 2 (0)\n'), kept: 42, outside: [] },
    },
  ];
  for (const { name, curated, expected } of cases) {
    test(name, () => assert.deepEqual(applyCuration(names, levels, curated), expected));
  }

  const refused = [
    ['a name list without level headings', names.replace(/^# Level.*\n/gm, ''), ''],
    ['a name list with a comment inside a level', names.replace('# Level 2', '# note\n# Level 2'), ''],
    ['a name list with characters before its first level', `一\n${names}`, ''],
    ['a curated list with a line break', names, '乙\n匕'],
    ['a curated list with Latin letters', names, '乙ab'],
  ];
  for (const [name, namesText, curated] of refused) {
    test(`refuses ${name}`, () => assert.throws(() => applyCuration(namesText, levels, curated)));
  }
});

describe('applying a curated list on the real base', () => {
  const names = readFileSync(SOURCES.names, 'utf8');
  const levels = baseLevels(loadUnihan(), characterListOf(names));
  const committed = readFileSync(new URL('../bad4advanced.db', import.meta.url), 'utf8');

  test("the builder's own curation list leaves names.txt unchanged", () => {
    const { text, outside } = applyCuration(names, levels, committed);
    assert.equal(text, names);
    assert.deepEqual(outside, []);
  });

  test('the rewritten names.txt keeps exactly the base characters the curated list leaves out', () => {
    const back = committed[0];
    const out = [...names.split('\n').find((l) => !l.startsWith('#'))].at(-1);
    const curated = committed.slice(1) + out;
    const { text } = applyCuration(names, levels, curated);
    const kept = characterListOf(text);
    assert.deepEqual(kept, new Set(levels.flat().filter((c) => !curated.includes(c))));
    assert.ok(kept.has(back) && !kept.has(out), `${back} back, ${out} out`);
  });
});
