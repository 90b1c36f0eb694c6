// Builds the installation data in data/ from public sources: the scrambled tables, the page
// templates, the pictures, the sample candidate set "set.db" and the curation dictionary
// "zidian.db". Run `npm ci` first; `node build.mjs --help` lists the options.
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { birthTimeElement, birthTimeRecords } from './lib/bazi.mjs';
import { characterBase, curationListText, readCharacterList, readCharacterTexts } from './lib/characters.mjs';
import { BOY, GIRL, allowedPatterns } from './lib/fivegrid.mjs';
import { db3, findCryptStream } from './lib/pack.mjs';
import { partnerTemplates, renderTemplate } from './lib/pages.mjs';
import { drawIcon, drawSplash } from './lib/pictures.mjs';
import { nameGroups, nameSetBytes } from './lib/nameset.mjs';
import { readSurnames, singleSurnames } from './lib/surnames.mjs';
import {
  birthTimeBytes,
  characterDatabaseText,
  dictionaryBytes,
  strokePatternText,
  suitsGender,
  surnameText,
} from './lib/tables.mjs';
import { DEFAULT_UNICODE_DIR, loadUnihan } from './lib/unihan.mjs';
import { ELEMENT_TABLE, HANZI } from './lib/wuxing.mjs';
import { zidianBytes } from './lib/zidian.mjs';

const HERE = dirname(fileURLToPath(import.meta.url));
export const SOURCES = {
  names: join(HERE, 'names.txt'),
  girls: join(HERE, 'girls.txt'),
  boys: join(HERE, 'boys.txt'),
  neutral: join(HERE, 'neutral.txt'),
  descriptions: join(HERE, 'descriptions.txt'),
  readings: join(HERE, 'readings.txt'),
  surnames: join(HERE, 'baijiaxing.txt'),
  modernSurnames: join(HERE, 'surnames-modern.txt'),
  templates: join(HERE, 'templates'),
};

// The curation list, generated beside the builder's sources: the base characters outside the name list.
export const CURATION_LIST = 'build/bad4advanced.db';

// The child of the sample candidate set "set.db".
export const SAMPLE_CHILD = { surname: '李', male: false, year: 2009, month: 6, day: 18, hour: 9, minute: 30 };
// The full edition has no partner: product type 0 and no channel code.
const FULL_EDITION = { productType: 0, serial: '' };
// How many must-include characters the sample asks for in each position.
const MUST_INCLUDE = 2;

/** Loads the sources and computes everything but the birth-time table. */
export function loadData(unicodeDir = DEFAULT_UNICODE_DIR) {
  const u = loadUnihan(unicodeDir);
  const base = characterBase(
    u,
    {
      names: readCharacterList(SOURCES.names),
      girls: readCharacterList(SOURCES.girls),
      boys: readCharacterList(SOURCES.boys),
      neutral: readCharacterList(SOURCES.neutral),
    },
    { descriptions: readCharacterTexts(SOURCES.descriptions), readings: readCharacterTexts(SOURCES.readings) },
  );
  const kept = base.filter((c) => !c.eliminated);
  const names = new Set(kept.map((c) => c.ch));
  const stray = [...ELEMENT_TABLE.keys()].filter((c) => !names.has(c));
  if (stray.length > 0) throw new Error(`the element table holds characters outside the name list: ${stray.join('')}`);
  return {
    base,
    kept,
    surnames: singleSurnames(u, [...readSurnames(SOURCES.surnames), ...readSurnames(SOURCES.modernSurnames)]),
    patterns: [allowedPatterns(GIRL), allowedPatterns(BOY)],
  };
}

/** The sample candidate set, with must-include characters taken from its most frequent characters. */
export function sampleNameSet(data, child = SAMPLE_CHILD) {
  const gender = child.male ? BOY : GIRL;
  const element = birthTimeElement(child.year, child.month, child.day, child.hour);
  const surname = data.surnames.find((s) => s.ch === child.surname);
  const characters = data.kept.filter((c) => suitsGender(c, gender));
  const groups = nameGroups(data.patterns[gender], characters, surname.strokes, element);
  const frequency = new Map(characters.map((c) => [c.ch, c.frequency]));
  const mostFrequent = (chars) =>
    [...new Set(chars)]
      .sort((a, b) => frequency.get(b) - frequency.get(a) || a.charCodeAt(0) - b.charCodeAt(0))
      .slice(0, MUST_INCLUDE)
      .join('');
  return {
    ...FULL_EDITION,
    ...child,
    birthplace: '',
    element,
    groups,
    baziPage: renderTemplate(SOURCES.templates, 'bazi', null).replaceAll(
      '/bazi/',
      `八字可用${HANZI[element]}`,
    ),
    quickPage: renderTemplate(SOURCES.templates, 'quick', null),
    firstIncluded: mostFrequent(groups.flatMap((g) => g.first)),
    lastIncluded: mostFrequent(groups.flatMap((g) => g.second)),
  };
}

/** Writes every installation file into out; returns their names. */
export function build({ out, cryptStream, unicodeDir = DEFAULT_UNICODE_DIR, log = () => {} }) {
  const data = loadData(unicodeDir);
  const written = [];
  const write = (name, bytes) => {
    mkdirSync(dirname(join(out, name)), { recursive: true });
    writeFileSync(join(out, name), bytes);
    written.push(name);
    log(`wrote ${name}`);
  };
  const table = (name, plain) => write(name, db3(Buffer.from(plain), cryptStream));

  table('h.db3', dictionaryBytes(data.kept));
  table('a.db3', strokePatternText(data.patterns[GIRL]));
  table('b.db3', strokePatternText(data.patterns[BOY]));
  table('d.db3', characterDatabaseText(data.kept, GIRL));
  table('e.db3', characterDatabaseText(data.kept, BOY));
  table('f.db3', surnameText(data.surnames));
  for (const [name, text] of partnerTemplates(SOURCES.templates)) write(name, text);
  write('set.db', nameSetBytes(sampleNameSet(data)));
  write('zidian.db', zidianBytes(data.base));
  write(CURATION_LIST, curationListText(data.base));
  mkdirSync(join(out, 'images'), { recursive: true });
  for (const [name, draw] of [['images/logo_s.gif', drawIcon], ['images/splash.jpg', drawSplash]]) {
    draw(join(out, name));
    written.push(name);
    log(`drew ${name}`);
  }
  table('c.db3', birthTimeBytes(birthTimeRecords()));
  return written;
}

function main() {
  const { values } = parseArgs({
    options: {
      out: { type: 'string', default: resolve(HERE, '..') },
      crypt: { type: 'string' },
      unicode: { type: 'string', default: DEFAULT_UNICODE_DIR },
      help: { type: 'boolean', default: false },
    },
  });
  if (values.help) {
    console.log(`usage: node build.mjs [--out DIR] [--crypt PATH] [--unicode DIR]
  --out DIR      where the installation files go (default: data/)
  --crypt PATH   the CryptStream tool (default: $LANVEMO_CRYPTSTREAM, else build/bin/CryptStream,
                 else build-check/bin/CryptStream)
  --unicode DIR  Debian's Unicode data (default: ${DEFAULT_UNICODE_DIR})`);
    return;
  }
  build({
    out: resolve(values.out),
    cryptStream: findCryptStream(values.crypt),
    unicodeDir: values.unicode,
    log: (line) => console.log(line),
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(resolve(process.argv[1])).href) main();
