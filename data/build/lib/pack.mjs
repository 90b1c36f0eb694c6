// Packing of the data files: deterministic gzip, and the ".db3" scrambling done by the project's own
// CryptStream tool, so that the scrambling key exists in one place only.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync, gunzipSync } from 'node:zlib';

const REPO = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');

/** Where the CryptStream tool is looked for when neither an option nor the environment names it. */
export const CRYPT_STREAM_CANDIDATES = [
  join(REPO, 'build/bin/CryptStream'),
  join(REPO, 'build-check/bin/CryptStream'),
];
export const CRYPT_STREAM_VARIABLE = 'LANVEMO_CRYPTSTREAM';

/** The CryptStream tool: the given path, else $LANVEMO_CRYPTSTREAM, else the first one built. */
export function findCryptStream(given = process.env[CRYPT_STREAM_VARIABLE]) {
  if (given) return resolve(given);
  const found = CRYPT_STREAM_CANDIDATES.find((p) => existsSync(p));
  if (!found) {
    throw new Error(
      `CryptStream tool not found; build the project or set ${CRYPT_STREAM_VARIABLE}`,
    );
  }
  return found;
}

/**
 * gzip with no file name and time stamp 0: node's gzip header is then fixed
 * (1f 8b 08 00 00000000 02 03), so the same data give the same bytes.
 */
export function gzip(data) {
  return gzipSync(data, { level: 9 });
}

export const gunzip = (data) => gunzipSync(data);

/**
 * Runs the CryptStream tool on data: the tool reads "zi.db.gz" in its working directory and writes
 * "h.db3". Scrambling is its own inverse, so this both scrambles and descrambles.
 */
export function scramble(data, cryptStream) {
  const dir = mkdtempSync(join(tmpdir(), 'lanvemo-crypt-'));
  try {
    writeFileSync(join(dir, 'zi.db.gz'), data);
    execFileSync(cryptStream, [], { cwd: dir, stdio: ['ignore', 'ignore', 'inherit'] });
    return readFileSync(join(dir, 'h.db3'));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

/** The ".db3" form of plain table bytes: gzip, then scrambled. */
export const db3 = (plain, cryptStream) => scramble(gzip(plain), cryptStream);

/** The plain table bytes of a ".db3" file. */
export const readDb3 = (scrambled, cryptStream) => gunzip(scramble(scrambled, cryptStream));

