// The five-grid (五格) rules by which the stroke-pattern tables "a.db3" (girls) and "b.db3" (boys)
// allow a given name's stroke counts A and B (B = 0 for a one-character name) after a surname of K
// strokes.

export const MAX_STROKES = 30;

// The numbers of the 81 that count as lucky and as half-lucky.
export const LUCKY = new Set([
  1, 3, 5, 8, 11, 13, 15, 16, 21, 23, 24, 25, 29, 31, 32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 57,
  63, 65, 67, 68, 81,
]);
export const HALF_LUCKY = new Set([6, 7, 17, 18, 27, 30, 38, 40, 51, 55, 61, 75]);
// Lucky numbers that count as unlucky in a girl's 人格 and 总格: they stand for a dominant,
// leading fate.
export const NOT_LUCKY_FOR_GIRLS = new Set([21, 23, 33, 39]);

export const GIRL = 0;
export const BOY = 1;

/** A number of the 81: above 81 the count starts again, 82 being 2. */
const reduce = (n) => (n > 81 ? n - 80 : n);

/** The five grids of surname strokes k and name strokes a, b (b = 0: one-character name). */
export function grids(k, a, b) {
  const single = b === 0;
  return {
    tian: reduce(k + 1),
    ren: reduce(k + a),
    di: reduce(single ? a + 1 : a + b),
    wai: reduce(single ? 2 : b + 1),
    zong: reduce(k + a + b),
  };
}

/**
 * Whether the pattern k, a, b is allowed for the gender (GIRL or BOY): 人格, 地格 and 总格 lucky,
 * and for a two-character name 外格 lucky or half-lucky. A one-character name always has 外格 2,
 * which the convention does not judge.
 */
export function isAllowed(gender, k, a, b) {
  const g = grids(k, a, b);
  const luckyForPerson = (n) => LUCKY.has(n) && !(gender === GIRL && NOT_LUCKY_FOR_GIRLS.has(n));
  return (
    luckyForPerson(g.ren) &&
    LUCKY.has(g.di) &&
    luckyForPerson(g.zong) &&
    (b === 0 || LUCKY.has(g.wai) || HALF_LUCKY.has(g.wai))
  );
}

/** Every allowed pattern [k, a, b] of the gender, by k, then a, then b (one-character first). */
export function allowedPatterns(gender) {
  const patterns = [];
  for (let k = 1; k <= MAX_STROKES; k++) {
    for (let a = 1; a <= MAX_STROKES; a++) {
      for (let b = 0; b <= MAX_STROKES; b++) {
        if (isAllowed(gender, k, a, b)) patterns.push([k, a, b]);
      }
    }
  }
  return patterns;
}
