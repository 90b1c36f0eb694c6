// Bopomofo (注音符号) spelling of a pinyin syllable written with tone marks, as the curation tool's
// dictionary shows readings.

const TONE_MARKS = {
  ā: ['a', 1], á: ['a', 2], ǎ: ['a', 3], à: ['a', 4],
  ē: ['e', 1], é: ['e', 2], ě: ['e', 3], è: ['e', 4],
  ī: ['i', 1], í: ['i', 2], ǐ: ['i', 3], ì: ['i', 4],
  ō: ['o', 1], ó: ['o', 2], ǒ: ['o', 3], ò: ['o', 4],
  ū: ['u', 1], ú: ['u', 2], ǔ: ['u', 3], ù: ['u', 4],
  ǖ: ['ü', 1], ǘ: ['ü', 2], ǚ: ['ü', 3], ǜ: ['ü', 4],
  ḿ: ['m', 2], ń: ['n', 2], ň: ['n', 3], ǹ: ['n', 4],
};
// Tone 1 is unmarked; the neutral tone (5) is written before the syllable.
const TONE_SIGNS = ['', '', 'ˊ', 'ˇ', 'ˋ'];
const NEUTRAL_SIGN = '˙';

const INITIALS = {
  zh: 'ㄓ', ch: 'ㄔ', sh: 'ㄕ', b: 'ㄅ', p: 'ㄆ', m: 'ㄇ', f: 'ㄈ', d: 'ㄉ', t: 'ㄊ', n: 'ㄋ',
  l: 'ㄌ', g: 'ㄍ', k: 'ㄎ', h: 'ㄏ', j: 'ㄐ', q: 'ㄑ', x: 'ㄒ', r: 'ㄖ', z: 'ㄗ', c: 'ㄘ', s: 'ㄙ',
};

const FINALS = {
  a: 'ㄚ', o: 'ㄛ', e: 'ㄜ', ê: 'ㄝ', ai: 'ㄞ', ei: 'ㄟ', ao: 'ㄠ', ou: 'ㄡ', an: 'ㄢ', en: 'ㄣ',
  ang: 'ㄤ', eng: 'ㄥ', ong: 'ㄨㄥ', er: 'ㄦ',
  i: 'ㄧ', ia: 'ㄧㄚ', io: 'ㄧㄛ', ie: 'ㄧㄝ', iai: 'ㄧㄞ', iao: 'ㄧㄠ', iu: 'ㄧㄡ', ian: 'ㄧㄢ',
  in: 'ㄧㄣ', iang: 'ㄧㄤ', ing: 'ㄧㄥ', iong: 'ㄩㄥ', iou: 'ㄧㄡ',
  u: 'ㄨ', ua: 'ㄨㄚ', uo: 'ㄨㄛ', uai: 'ㄨㄞ', ui: 'ㄨㄟ', uan: 'ㄨㄢ', un: 'ㄨㄣ', uang: 'ㄨㄤ',
  uei: 'ㄨㄟ', uen: 'ㄨㄣ', ueng: 'ㄨㄥ',
  ü: 'ㄩ', üe: 'ㄩㄝ', üan: 'ㄩㄢ', ün: 'ㄩㄣ',
};

// Syllables without an initial consonant write y and w for i, u and ü.
function spellOutGlide(rest) {
  if (rest.startsWith('yu')) return 'ü' + rest.slice(2);
  if (rest.startsWith('yi')) return 'i' + rest.slice(2);
  if (rest.startsWith('y')) return 'i' + rest.slice(1);
  if (rest.startsWith('wu')) return 'u' + rest.slice(2);
  if (rest.startsWith('w')) return 'u' + rest.slice(1);
  return rest;
}

/** The Bopomofo spelling of one pinyin syllable such as "wáng" (ㄨㄤˊ). */
export function toZhuyin(syllable) {
  let tone = 5;
  let plain = '';
  for (const ch of syllable.toLowerCase()) {
    const mark = TONE_MARKS[ch];
    if (mark) [plain, tone] = [plain + mark[0], mark[1]];
    else plain += ch;
  }
  const initial = ['zh', 'ch', 'sh', ...Object.keys(INITIALS)].find((i) => plain.startsWith(i));
  let final = initial ? plain.slice(initial.length) : spellOutGlide(plain);
  // After j, q and x the written u is ü.
  if (['j', 'q', 'x'].includes(initial) && final.startsWith('u')) final = 'ü' + final.slice(1);
  let spelled;
  if (initial && final === 'i' && ['zh', 'ch', 'sh', 'r', 'z', 'c', 's'].includes(initial)) {
    spelled = INITIALS[initial];
  } else if (!initial && ['m', 'n', 'ng'].includes(final)) {
    spelled = { m: 'ㄇ', n: 'ㄋ', ng: 'ㄫ' }[final];
  } else {
    const finalSpelling = final === '' ? '' : FINALS[final];
    if (finalSpelling === undefined) throw new Error(`no Bopomofo for pinyin ${syllable}`);
    spelled = (initial ? INITIALS[initial] : '') + finalSpelling;
  }
  return tone === 5 ? NEUTRAL_SIGN + spelled : spelled + TONE_SIGNS[tone];
}
