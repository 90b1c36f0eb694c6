// Prints what the partner editions generate for two sample children: the number of groups and of
// names (one- and two-character), and 30 characters drawn at random from the characters of the list,
// to read as a parent would. `node sample.mjs [--seed N] [--count N]`; the seed is printed, so a
// draw can be repeated.
import { parseArgs } from 'node:util';
import { loadData } from './build.mjs';
import { birthTimeElement } from './lib/bazi.mjs';
import { BOY, GIRL } from './lib/fivegrid.mjs';
import { nameGroups } from './lib/nameset.mjs';
import { suitsGender } from './lib/tables.mjs';
import { HANZI } from './lib/wuxing.mjs';

export const SAMPLE_CHILDREN = [
  { surname: '王', male: true, year: 2010, month: 3, day: 5, hour: 8, minute: 7 },
  { surname: '李', male: false, year: 1985, month: 12, day: 31, hour: 23, minute: 30 },
];

/** A small seeded generator of numbers in [0, 1) (mulberry32). */
export function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** The generated list of a child: its element, groups, name counts and distinct characters. */
export function generatedList(data, child) {
  const gender = child.male ? BOY : GIRL;
  const element = birthTimeElement(child.year, child.month, child.day, child.hour);
  const surname = data.surnames.find((s) => s.ch === child.surname);
  const characters = data.kept.filter((c) => suitsGender(c, gender));
  const groups = nameGroups(data.patterns[gender], characters, surname.strokes, element);
  const single = groups.filter((g) => g.b === 0).reduce((n, g) => n + g.first.length, 0);
  const double = groups.filter((g) => g.b !== 0).reduce((n, g) => n + g.first.length * g.second.length, 0);
  const chars = [...new Set(groups.flatMap((g) => [...g.first, ...g.second]))].sort();
  return { element, groups, single, double, chars };
}

/** count distinct items of list drawn by next(). */
export function draw(list, count, next) {
  const pool = [...list];
  const drawn = [];
  while (drawn.length < count && pool.length > 0) drawn.push(pool.splice(Math.floor(next() * pool.length), 1)[0]);
  return drawn;
}

function main() {
  const { values } = parseArgs({
    options: { seed: { type: 'string' }, count: { type: 'string', default: '30' } },
  });
  const seed = values.seed === undefined ? Date.now() % 1000000 : Number(values.seed);
  const next = random(seed);
  const data = loadData();
  console.log(`base ${data.base.length}, name characters ${data.kept.length}, seed ${seed}`);
  for (const child of SAMPLE_CHILDREN) {
    const list = generatedList(data, child);
    const when = `${child.year}-${child.month}-${child.day} ${child.hour}:${String(child.minute).padStart(2, '0')}`;
    console.log(
      `${child.surname} ${child.male ? 'boy' : 'girl'} ${when}: element ${HANZI[list.element]}, ` +
        `${list.groups.length} groups, ${list.single} one-character and ${list.double} two-character names, ` +
        `${list.chars.length} characters`,
    );
    console.log(`  ${draw(list.chars, Number(values.count), next).join(' ')}`);
  }
}

main();
