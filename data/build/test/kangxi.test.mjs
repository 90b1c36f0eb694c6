import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { kangxiStrokes } from '../lib/kangxi.mjs';
import { loadUnihan } from '../lib/unihan.mjs';

let u;
before(() => {
  u = loadUnihan();
});

describe('Kangxi stroke counts', () => {
  // Counts as name books publish them.
  const published = {
    淡: 12, 渡: 13, 括: 10, 打: 6, 快: 8, 怡: 9, 社: 8, 神: 10, 璋: 16,
    郊: 13, 鄧: 19, 階: 17, 限: 14, 陳: 16, 華: 14, 王: 4,
  };
  for (const [ch, strokes] of Object.entries(published)) {
    test(`${ch} counts ${strokes}`, () => assert.equal(kangxiStrokes(u, ch), strokes));
  }

  test('simplified characters count in their traditional form', () => {
    const cases = { 陈: 16, 华: 14, 清: 12, 邓: 19, 张: 11, 苏: 22, 叶: 15, 洁: 16, 梦: 14 };
    for (const [ch, strokes] of Object.entries(cases)) assert.equal(kangxiStrokes(u, ch), strokes, ch);
  });

  test('a simplified form listed among its own traditional variants counts as the traditional one', () => {
    // Unihan lists 刘 before 劉 and 孙 before 孫; neither is a traditional character of its own.
    const cases = { 刘: 15, 孙: 10, 罗: 20, 郑: 19, 静: 16 };
    for (const [ch, strokes] of Object.entries(cases)) assert.equal(kangxiStrokes(u, ch), strokes, ch);
  });

  test('a traditional character in its own right keeps its form', () => {
    // 余, 范, 家 and 谷 are also traditional characters: not 餘, 範, 傢 or 穀.
    const cases = { 余: 7, 范: 11, 家: 10, 谷: 7, 于: 3 };
    for (const [ch, strokes] of Object.entries(cases)) assert.equal(kangxiStrokes(u, ch), strokes, ch);
  });

  test('only the Kangxi radical of the character gets its full form', () => {
    // 初 stands under 刀 in the Kangxi dictionary: its 衤 is counted as written, 2 + 5.
    assert.equal(kangxiStrokes(u, '初'), 7);
  });

  test('the numerals count by their value', () => {
    const numerals = [...'一二三四五六七八九十'];
    numerals.forEach((ch, i) => assert.equal(kangxiStrokes(u, ch), i + 1, ch));
  });

  test('a radical standing alone counts its own strokes', () => {
    assert.equal(kangxiStrokes(u, '水'), 4);
    assert.equal(kangxiStrokes(u, '门'), 8); // 門
  });
});
