// Takes a list curated with MingPreProcessor back into the builder's source: rewrites names.txt so
// that it keeps exactly the base characters the curated "bad4advanced.db" does not eliminate. Then
// `node build.mjs` writes the installation data and the curation list anew.
import { readFileSync, writeFileSync } from 'node:fs';
import { parseArgs } from 'node:util';
import { SOURCES, loadData } from './build.mjs';
import { baseLevels, readCharacterList } from './lib/characters.mjs';
import { applyCuration } from './lib/curation.mjs';
import { DEFAULT_UNICODE_DIR, loadUnihan } from './lib/unihan.mjs';

const USAGE = `usage: node apply-curation.mjs [--unicode DIR] CURATED
  CURATED        the curated list, e.g. ../../curate/bad4advanced.db
  --unicode DIR  Debian's Unicode data (default: ${DEFAULT_UNICODE_DIR})`;

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    unicode: { type: 'string', default: DEFAULT_UNICODE_DIR },
    help: { type: 'boolean', default: false },
  },
});
if (values.help || positionals.length !== 1) {
  console.log(USAGE);
  process.exit(values.help ? 0 : 2);
}

const { text, kept, outside } = applyCuration(
  readFileSync(SOURCES.names, 'utf8'),
  baseLevels(loadUnihan(values.unicode), readCharacterList(SOURCES.names)),
  readFileSync(positionals[0], 'utf8'),
);
writeFileSync(SOURCES.names, text);
console.log(`wrote names.txt: ${kept} name characters`);
if (outside.length > 0) {
  console.warn(`outside the base, so they stay eliminated (they cannot be names): ${outside.join('')}`);
}
try {
  loadData(values.unicode);
} catch (e) {
  console.error(`the builder refuses the sources now: ${e.message}`);
  console.error('take those characters out of that list too, then run node build.mjs');
  process.exitCode = 1;
}
