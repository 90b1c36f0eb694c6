// Prints what the partner editions generate for a child: the number of groups and of names (one- and
// two-character), and whole names (surname and given name) drawn at random from the generated list,
// to read as a parent would. `node sample.mjs [--seed N] [--count N] [SURNAME 男|女 YYYY-MM-DD HH:MM]`;
// without a child it shows the two sample children. The seed is printed, so a draw can be repeated.
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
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

/** Every name of a generated list, surname first, group by group. */
export function wholeNames(surname, groups) {
  return groups.flatMap((g) =>
    g.b === 0 ? g.first.map((a) => surname + a) : g.first.flatMap((a) => g.second.map((b) => surname + a + b)),
  );
}

/** The child of the command line "王 男 2010-03-05 08:07". */
export function parseChild([surname, gender, date, time]) {
  const [year, month, day] = (date ?? '').split('-').map(Number);
  const [hour, minute] = (time ?? '').split(':').map(Number);
  if (!['男', '女'].includes(gender) || [year, month, day, hour, minute].some(Number.isNaN)) {
    throw new Error('a child is given as SURNAME 男|女 YYYY-MM-DD HH:MM');
  }
  return { surname, male: gender === '男', year, month, day, hour, minute };
}

function main() {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: { seed: { type: 'string' }, count: { type: 'string', default: '40' } },
  });
  const seed = values.seed === undefined ? Date.now() % 1000000 : Number(values.seed);
  const data = loadData();
  const children = positionals.length > 0 ? [parseChild(positionals)] : SAMPLE_CHILDREN;
  console.log(`base ${data.base.length}, name characters ${data.kept.length}, seed ${seed}`);
  for (const child of children) {
    const next = random(seed);
    const list = generatedList(data, child);
    const when = `${child.year}-${child.month}-${child.day} ${child.hour}:${String(child.minute).padStart(2, '0')}`;
    console.log(
      `${child.surname} ${child.male ? 'boy' : 'girl'} ${when}: element ${HANZI[list.element]}, ` +
        `${list.groups.length} groups, ${list.single} one-character and ${list.double} two-character names, ` +
        `${list.chars.length} characters`,
    );
    console.log(`  ${draw(wholeNames(child.surname, list.groups), Number(values.count), next).join(' ')}`);
  }
}

if (process.argv[1] && import.meta.url === pathToFileURL(resolve(process.argv[1])).href) main();
