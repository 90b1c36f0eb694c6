import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import {
  FIRST_YEAR, LAST_YEAR, baziKey, birthTimeElement, days, elementTotals, favourableElement, periodOf, pillars,
} from '../lib/bazi.mjs';
import { GOLD, WOOD } from '../lib/wuxing.mjs';

describe('birth charts', () => {
  test('pillars of 2000-01-01 12:00', () => {
    assert.deepEqual(pillars(2000, 1, 1, 12), ['己卯', '丙子', '戊午', '戊午']);
  });

  test('the year turns at 立春 and the month at the 节, not at the new moon', () => {
    // 立春 2000 fell on 4 February at about 20:40, a day before the lunar new year.
    assert.deepEqual(pillars(2000, 2, 4, 12).slice(0, 2), ['己卯', '丁丑']);
    assert.deepEqual(pillars(2000, 2, 4, 22).slice(0, 2), ['庚辰', '戊寅']);
  });

  // Totals in hundredths, by ordinal: 金 木 水 火 土.
  test('己卯 丙子 戊午 戊午: strong earth wants the weakest of gold, water and wood', () => {
    // Stems 己 戊 戊: earth 3.0; 丙: fire 1.0. Hidden: 卯 乙 wood 1.0; 子 癸 water 1.0;
    // 午 丁 己 twice: fire 2.0, earth 1.0. Raw: gold 0, wood 1, water 1, fire 3, earth 4.
    // Month 子 is water: water 1.5, wood 1.2, gold 1.0, earth 0.8, fire 0.6.
    const chart = ['己卯', '丙子', '戊午', '戊午'];
    assert.deepEqual(elementTotals(chart), [0, 120, 150, 180, 320]);
    // Earth 3.2 + fire 1.8 = 5.0 of 7.7: strong. Gold 0 < wood 1.2 < water 1.5.
    assert.equal(favourableElement(chart), GOLD);
  });

  test('庚申 庚申 甲申 庚午: weak wood wants the weaker of water and itself', () => {
    // Stems: gold 3.0, wood 1.0. 申 庚 壬 戊 three times: gold 3.0, water 1.5, earth 0.9;
    // 午 丁 己: fire 1.0, earth 0.5. Raw: gold 6, wood 1, water 1.5, fire 1, earth 1.4.
    // Month 申 is gold: gold 1.5, water 1.2, earth 1.0, fire 0.8, wood 0.6.
    const chart = ['庚申', '庚申', '甲申', '庚午'];
    assert.deepEqual(elementTotals(chart), [900, 60, 180, 80, 140]);
    // Wood 0.6 + water 1.8 = 2.4 of 13.6: weak. Wood 0.6 < water 1.8.
    assert.equal(favourableElement(chart), WOOD);
  });

  test('丙寅 丙寅 丙午 甲午: a tie goes to the element the day master controls', () => {
    // Stems: fire 3.0, wood 1.0. 寅 甲 丙 戊 twice: wood 2.0, fire 1.0, earth 0.6;
    // 午 丁 己 twice: fire 2.0, earth 1.0. Raw: gold 0, wood 3, water 0, fire 6, earth 1.6.
    // Month 寅 is wood: wood 1.5, fire 1.2, water 1.0, gold 0.8, earth 0.6.
    const chart = ['丙寅', '丙寅', '丙午', '甲午'];
    assert.deepEqual(elementTotals(chart), [0, 450, 0, 720, 96]);
    // Fire 7.2 + wood 4.5 of 12.66: strong. Earth 0.96, gold 0, water 0: gold comes first.
    assert.equal(favourableElement(chart), GOLD);
  });
});

describe('birth-time keys', () => {
  const cases = [
    [[1940, 1, 1, 0], 12],
    [[1940, 1, 1, 1], 13],
    [[1940, 1, 1, 22], 23],
    [[1940, 1, 31, 23], 396],
    [[1940, 2, 29, 23], 780],
    [[1941, 2, 28, 23], 5388],
    [[1940, 12, 31, 23], 4620],
    [[2011, 12, 31, 22], 331775],
    [[2011, 12, 31, 23], 331788],
    [[2100, 12, 31, 22], 741887],
    [[2100, 12, 31, 23], 741900],
    [[2000, 6, 15, 13], 278587],
  ];
  for (const [[y, m, d, h], key] of cases) {
    test(`${y}-${m}-${d} ${h}:00 has key ${key}`, () => assert.equal(baziKey(...periodOf(y, m, d, h)), key));
  }

  test('hour 23 looks up the first period of the next day', () => {
    assert.equal(birthTimeElement(2000, 1, 1, 23), favourableElement(pillars(2000, 1, 2, 0)));
  });

  test('the table covers 1 January 1940 to 1 January 2101 day by day', () => {
    const all = [...days()].map((date) => date.join('-'));
    assert.equal(all.length, 58806);
    assert.equal(all[0], '1940-1-1');
    assert.equal(all.at(-1), '2101-1-1');
    assert.ok(all.includes('2000-2-29'));
    assert.equal(all[all.indexOf('2100-2-28') + 1], '2100-3-1');
  });

  test("the program accepts the same birth years as the table's", () => {
    const header = readFileSync(new URL('../../../src/model/BirthTimeTable.h', import.meta.url), 'utf8');
    const year = (name) => Number(header.match(new RegExp(`\\b${name} = (\\d+);`))?.[1]);
    assert.deepEqual([year('firstYear'), year('lastYear')], [FIRST_YEAR, LAST_YEAR]);
  });
});
