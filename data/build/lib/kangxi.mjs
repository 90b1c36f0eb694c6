// Stroke counts as Chinese naming counts them ("Kangxi strokes"): a character is counted in its
// traditional form, and its Kangxi radical with the full strokes of the radical's standalone form,
// so that 氵 counts as 水 (4), 艹 as 艸 (6), 辶 as 辵 (7), 阝 as 阜 (8) or 邑 (7).

// The numerals one to ten count by their value.
const NUMERALS = '一二三四五六七八九十';

/** The Kangxi stroke count of ch by the Han database u, or undefined when u lacks the data. */
export function kangxiStrokes(u, ch) {
  const numeral = NUMERALS.indexOf(ch);
  if (numeral >= 0) return numeral + 1;
  const form = u.traditional(ch);
  const rs = u.radicalStroke(form);
  if (rs === undefined) return undefined;
  // A residual of 0 marks the radical itself, which counts as written.
  if (rs.residual === 0) return u.totalStrokes(form);
  const radical = u.radicals.get(rs.radical);
  return u.totalStrokes(radical) + rs.residual;
}
