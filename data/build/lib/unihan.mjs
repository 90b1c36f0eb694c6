// Reads the Unicode Han Database as Debian's unicode-data package installs it: the bzip2-compressed
// Unihan_*.txt property files and CJKRadicals.txt. Only the properties the builder uses are kept.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

export const DEFAULT_UNICODE_DIR = '/usr/share/unicode';

// Property -> the Unihan file that carries it (Unicode 15.0 layout).
const PROPERTY_FILES = {
  kTGH: 'Unihan_OtherMappings.txt.bz2',
  kBigFive: 'Unihan_OtherMappings.txt.bz2',
  kTraditionalVariant: 'Unihan_Variants.txt.bz2',
  kRSUnicode: 'Unihan_IRGSources.txt.bz2',
  kRSKangXi: 'Unihan_RadicalStrokeCounts.txt.bz2',
  kTotalStrokes: 'Unihan_IRGSources.txt.bz2',
  kMandarin: 'Unihan_Readings.txt.bz2',
  kHanyuPinyin: 'Unihan_Readings.txt.bz2',
  kXHC1983: 'Unihan_Readings.txt.bz2',
  kCantonese: 'Unihan_Readings.txt.bz2',
  kHanyuPinlu: 'Unihan_Readings.txt.bz2',
  kDefinition: 'Unihan_Readings.txt.bz2',
};

/** The text of one code point written as "U+XXXX". */
export function fromCodePointNotation(notation) {
  return String.fromCodePoint(parseInt(notation.slice(2), 16));
}

/**
 * Parses Unihan property lines ("U+738B<TAB>kTotalStrokes<TAB>4") into a map
 * property -> Map(character -> value text), keeping only the wanted properties.
 */
export function parseUnihanLines(text, wanted) {
  const result = new Map(wanted.map((p) => [p, new Map()]));
  for (const line of text.split('\n')) {
    if (!line.startsWith('U+')) continue;
    const [cp, property, value] = line.split('\t');
    const table = result.get(property);
    if (table) table.set(fromCodePointNotation(cp), value);
  }
  return result;
}

/**
 * Parses CJKRadicals.txt ("75; 2F4A; 6728", simplified radicals with an apostrophe) into a map
 * Kangxi radical number -> the unified ideograph of that radical.
 */
export function parseRadicals(text) {
  const radicals = new Map();
  for (const raw of text.split('\n')) {
    const line = raw.trim();
    if (line === '' || line.startsWith('#')) continue;
    const [number, , ideograph] = line.split(';').map((f) => f.trim());
    if (number.endsWith("'")) continue;
    radicals.set(Number(number), fromCodePointNotation(`U+${ideograph}`));
  }
  return radicals;
}

/** Loads the Han database from unicodeDir. */
export function loadUnihan(unicodeDir = DEFAULT_UNICODE_DIR) {
  const byFile = new Map();
  for (const [property, file] of Object.entries(PROPERTY_FILES)) {
    if (!byFile.has(file)) byFile.set(file, []);
    byFile.get(file).push(property);
  }
  const properties = new Map();
  for (const [file, wanted] of byFile) {
    const text = execFileSync('bzip2', ['-dc', join(unicodeDir, file)], {
      encoding: 'utf8',
      maxBuffer: 1 << 30,
    });
    for (const [p, table] of parseUnihanLines(text, wanted)) properties.set(p, table);
  }
  const radicals = parseRadicals(readFileSync(join(unicodeDir, 'CJKRadicals.txt'), 'utf8'));
  return new Unihan(properties, radicals);
}

/** The Han properties of the characters, with the field rules the builder relies on. */
export class Unihan {
  constructor(properties, radicals) {
    this.properties = properties;
    this.radicals = radicals;
  }

  /** The raw value text of a property, or undefined. */
  value(property, ch) {
    return this.properties.get(property).get(ch);
  }

  /** The first of the blank-separated values of a property, or undefined. */
  first(property, ch) {
    const v = this.value(property, ch);
    return v === undefined ? undefined : v.split(' ')[0];
  }

  /** The characters whose kTGH index (general standard table, 2013) lies within [from, to], by index. */
  generalStandard(from, to) {
    const found = [];
    for (const [ch, v] of this.properties.get('kTGH')) {
      const index = Number(v.split(':')[1]);
      if (index >= from && index <= to) found.push([index, ch]);
    }
    return found.sort((a, b) => a[0] - b[0]).map(([, ch]) => ch);
  }

  /** kTotalStrokes, first value. */
  totalStrokes(ch) {
    const v = this.first('kTotalStrokes', ch);
    return v === undefined ? undefined : Number(v);
  }

  /** The first kRSUnicode value as { radical, residual }; the simplified-radical marks are dropped. */
  radicalStroke(ch) {
    const v = this.first('kRSUnicode', ch);
    if (v === undefined) return undefined;
    const [radical, residual] = v.split('.');
    return { radical: Number(radical.replace(/'+$/, '')), residual: Number(residual) };
  }

  /**
   * The radical and residual strokes under which the Kangxi dictionary files ch (first kRSKangXi
   * value), where it differs from Unicode's filing (萬: 140.9, under 艸, not 114.8); else as
   * radicalStroke gives them.
   */
  kangxiRadicalStroke(ch) {
    const v = this.first('kRSKangXi', ch);
    if (v === undefined) return this.radicalStroke(ch);
    const [radical, residual] = v.split('.');
    return { radical: Number(radical), residual: Number(residual) };
  }

  /**
   * The traditional form of ch: the first kTraditionalVariant, or ch itself when it has none.
   * Unihan lists the variants in code-point order, and lists ch itself among them both where ch is
   * a traditional character in its own right (余, 谷, 家) and where it only once served as a
   * variant (刘, 孙, 罗). So where ch is among its own variants, ch stays itself only when it is a
   * traditional character, which a Big5 code (kBigFive) attests; otherwise the first other variant
   * is taken (刘 -> 劉).
   */
  traditional(ch) {
    const v = this.value('kTraditionalVariant', ch);
    if (v === undefined) return ch;
    const variants = v.split(' ').map(fromCodePointNotation);
    if (!variants.includes(ch)) return variants[0];
    if (this.value('kBigFive', ch) !== undefined) return ch;
    return variants.find((t) => t !== ch);
  }

  /**
   * The written stroke count: the last kTotalStrokes value, which is the traditional count where
   * Unihan gives a simplified and a traditional one (骨 "9 10").
   */
  writtenStrokes(ch) {
    const v = this.value('kTotalStrokes', ch);
    return v === undefined ? undefined : Number(v.split(' ').at(-1));
  }

  /** The first kMandarin reading, or undefined. */
  mandarin(ch) {
    return this.first('kMandarin', ch);
  }

  /**
   * Every Mandarin reading Unihan gives ch (kMandarin, kHanyuPinyin, kXHC1983), the latter two
   * stripped of their dictionary positions ("1458.020:zhāo").
   */
  readings(ch) {
    const listed = ['kMandarin', 'kHanyuPinyin', 'kXHC1983'].flatMap((p) =>
      (this.value(p, ch) ?? '').split(' ').flatMap((v) => v.slice(v.indexOf(':') + 1).split(',')),
    );
    return [...new Set(listed.filter((r) => r !== ''))];
  }

  /** The first kCantonese reading (Jyutping), or undefined. */
  cantonese(ch) {
    return this.first('kCantonese', ch);
  }

  /** The total of the counts of kHanyuPinlu ("wáng(278)"), 0 without the property. */
  hanyuPinluTotal(ch) {
    const v = this.value('kHanyuPinlu', ch);
    if (v === undefined) return 0;
    return [...v.matchAll(/\((\d+)\)/g)].reduce((sum, m) => sum + Number(m[1]), 0);
  }

  /** kDefinition, or "". */
  definition(ch) {
    return this.value('kDefinition', ch) ?? '';
  }
}
