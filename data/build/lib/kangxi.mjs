// Stroke counts as Chinese naming counts them ("Kangxi strokes"): a character is counted in its
// traditional form, and its Kangxi radical with the strokes of the radical's standalone form, so
// that 氵 counts as 水 (4), 艹 as 艸 (6), 辶 as 辵 (7), 阝 as 阜 (8) or 邑 (7); a character never counts
// fewer strokes than its traditional form as written.

// The numerals one to ten count by their value.
const NUMERALS = '一二三四五六七八九十';

// The first Kangxi radical of each stroke count: radicals 1 to 6 have 1 stroke, 7 to 29 have 2,
// and so on up to 龠 (214), 17.
const RADICAL_STROKE_STARTS = [
  [1, 1], [7, 2], [30, 3], [61, 4], [95, 5], [118, 6], [147, 7], [167, 8], [176, 9], [187, 10],
  [195, 11], [201, 12], [205, 13], [209, 14], [211, 15], [212, 16], [214, 17],
];

// Characters that count in names in a form Unihan's first traditional variant does not give: simplified
// characters that stand for a merged traditional character other than their own form (万 萬), one
// whose own form Unihan lists as traditional too (怀 懷), ones whose first variant is a by-form rather
// than the standard traditional character that naming books count (净 淨, not 凈; 勋 勳, not 勛), and
// 郎, which the Kangxi dictionary writes 郞. 余, 于, 范, 谷, 郁 and 后 are surnames in their own right
// and stay out of this list, and so count in their own form; so do 征, 岳 and 朴, traditional
// characters of their own.
export const NAME_FORMS = new Map([
  ['万', '萬'], ['云', '雲'], ['宁', '寧'], ['胜', '勝'], ['丰', '豐'], ['台', '臺'], ['优', '優'],
  ['庄', '莊'], ['杰', '傑'], ['怀', '懷'], ['净', '淨'], ['勋', '勳'], ['郎', '郞'],
]);

// Forms whose residual strokes under their Kangxi radical the Kangxi dictionary counts otherwise than
// Unihan: 卿 under 卩 with 10 (Unihan 9), 逄 under 辵 with 7 (Unihan 6, for the 夅 of the modern form).
const KANGXI_RESIDUALS = new Map([['卿', 10], ['逄', 7]]);

/** The stroke count of Kangxi radical number n. */
export function radicalStrokes(n) {
  let strokes;
  for (const [first, count] of RADICAL_STROKE_STARTS) if (n >= first) strokes = count;
  return strokes;
}

/** The form in which ch counts: its name form, else its traditional form. */
export const countedForm = (u, ch) => NAME_FORMS.get(ch) ?? u.traditional(ch);

/** The Kangxi stroke count of ch by the Han database u, or undefined when u lacks the data. */
export function kangxiStrokes(u, ch) {
  const numeral = NUMERALS.indexOf(ch);
  if (numeral >= 0) return numeral + 1;
  const form = countedForm(u, ch);
  const filed = u.kangxiRadicalStroke(form);
  const rs = filed && { ...filed, residual: KANGXI_RESIDUALS.get(form) ?? filed.residual };
  const written = u.writtenStrokes(form);
  if (rs === undefined || written === undefined) return undefined;
  // A residual of 0 marks the radical itself, or a form filed under it (王 under 玉), as written.
  if (rs.residual === 0) return u.radicals.get(rs.radical) === form ? radicalStrokes(rs.radical) : written;
  return Math.max(radicalStrokes(rs.radical) + rs.residual, written);
}
