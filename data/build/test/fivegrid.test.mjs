import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { BOY, GIRL, MAX_STROKES, allowedPatterns, grids, isAllowed } from '../lib/fivegrid.mjs';

describe('five grids', () => {
  test('grids of a two-character and of a one-character name', () => {
    assert.deepEqual(grids(7, 8, 10), { tian: 8, ren: 15, di: 18, wai: 11, zong: 25 });
    assert.deepEqual(grids(7, 8, 0), { tian: 8, ren: 15, di: 9, wai: 2, zong: 15 });
  });

  test('numbers above 81 lose 80', () => {
    assert.equal(grids(28, 29, 28).zong, 5);
    assert.equal(grids(30, 30, 30).zong, 10);
  });

  // [surname K, A, B, allowed for a girl, allowed for a boy]
  const cases = [
    // 人 8, 地 11, 外 8, 总 15: all lucky.
    [4, 4, 7, true, true],
    // 人 21 and 总 23 are lucky for a boy only.
    [10, 11, 2, false, true],
    // 地 18 is only half-lucky.
    [7, 8, 10, false, false],
    // The outer grid takes a half-lucky 6: 人 11, 地 8, 外 6, 总 16.
    [8, 3, 5, true, true],
    // but not a 9, which is neither: 人 8, 地 13, 外 9, 总 16.
    [3, 5, 8, false, false],
    // 总 85 counts as 5: 人 57, 地 57, 外 29.
    [28, 29, 28, true, true],
    // A one-character name is judged without its 外 2: 人 8, 地 5, 总 8.
    [4, 4, 0, true, true],
    // but its 人, 地 and 总 still count: 人 9.
    [4, 5, 0, false, false],
    // 人 21, 地 21, 总 21: lucky for a boy only.
    [1, 20, 0, false, true],
    // 地 12.
    [10, 11, 0, false, false],
  ];
  for (const [k, a, b, girl, boy] of cases) {
    test(`${k}_${a}_${b}: girl ${girl}, boy ${boy}`, () => {
      assert.equal(isAllowed(GIRL, k, a, b), girl);
      assert.equal(isAllowed(BOY, k, a, b), boy);
    });
  }

  test('every surname stroke count 1 to 30 has patterns for both genders, in K runs', () => {
    for (const gender of [GIRL, BOY]) {
      const patterns = allowedPatterns(gender);
      const ks = patterns.map(([k]) => k);
      assert.deepEqual([...new Set(ks)], Array.from({ length: MAX_STROKES }, (_, i) => i + 1));
      assert.deepEqual(ks, [...ks].sort((x, y) => x - y));
    }
  });
});
