import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { kangxiStrokes, radicalStrokes } from '../lib/kangxi.mjs';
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

  // Published Kangxi counts of common surnames and of the name characters most given today.
  const surnames =
    '王4 李7 张11 刘15 陈16 杨13 黄12 赵14 吴7 周8 徐10 孙10 马10 朱6 胡11 郭15 何7 高10 林8 罗20 ' +
    '郑19 梁11 谢17 宋7 唐10 许11 韩17 冯12 邓19 曹11 彭12 曾12 田5 董15 袁10 潘16 于3 蒋17 蔡17 ' +
    '余7 杜7 叶15 程12 苏22 魏18 吕7 丁2 任6 沈8 姚9 卢16 姜9 崔11 钟17 谭19 陆16 汪8 范11 金8 ' +
    '石5 廖14 贾13 夏10 韦9 付5 方4 白5 邹17 孟8 熊14 秦10 邱12 江7 尹4 薛19 闫11 段9 雷13 侯9 ' +
    '龙16 史5 陶16 黎15 贺12 顾21 毛4 郝14 龚22 邵12 万15 钱16 严20 覃12 武8 戴18 莫13 孔4 向6 汤13';
  const names =
    '子3 梓11 涵12 宇6 轩10 睿14 瑶15 萱15 宸10 琪13 婷12 昊8 欣8 怡9 佳8 嘉14 雨8 泽17 俊9 博12 ' +
    '文4 明8 思9 雅12 静16 诗13 晨11 乐15 安6 一1 心4 若11 依8 可5 月4 华14 国11 志7 伟11 芳10 ' +
    '丽19 云12 宁14 胜12 兴16 泰10 露21 政9 杰12';
  test('published counts of common surnames and name characters', () => {
    const wrong = [];
    for (const [, ch, strokes] of `${surnames} ${names}`.matchAll(/(\S)(\d+)/g)) {
      const counted = kangxiStrokes(u, ch);
      if (counted !== Number(strokes)) wrong.push(`${ch} ${counted} (published ${strokes})`);
    }
    assert.deepEqual(wrong, []);
  });

  test('radicals standing alone count their Kangxi strokes, the traditional ones where they differ', () => {
    const cases = { 廴: 3, 瓦: 5, 禸: 5, 骨: 10, 鬼: 10, 鼎: 13, 龙: 16, 齿: 15 };
    for (const [ch, strokes] of Object.entries(cases)) assert.equal(kangxiStrokes(u, ch), strokes, ch);
  });

  test('a character counts at least the written strokes of its traditional form', () => {
    // 露 雨 8 + 12, 泰 水 4 + 5, 政 攴 4 + 4, 興 臼 6 + 9 by radical; written 21, 10, 9, 16.
    const cases = { 露: 21, 泰: 10, 政: 9, 兴: 16 };
    for (const [ch, strokes] of Object.entries(cases)) assert.equal(kangxiStrokes(u, ch), strokes, ch);
  });

  test('the radical is the one the Kangxi dictionary files the character under', () => {
    // Unicode files 萬 under 禸 (114.8), the Kangxi dictionary under 艸 (140.9).
    assert.equal(kangxiStrokes(u, '萬'), 15);
  });

  test('characters count in the form naming books count, where Unihan gives another', () => {
    const cases = {
      // merged traditional characters
      万: 15, 云: 12, 宁: 14, 胜: 12, 丰: 18, 台: 14, 优: 17, 杰: 12,
      // a simplified form Unihan also lists as traditional (懷), by-forms taken for the standard one
      // (凈 for 淨, 勛 for 勳), the Kangxi form 郞, and residuals Unihan counts otherwise (卿 逄)
      怀: 20, 净: 12, 勋: 16, 郎: 14, 卿: 12, 逄: 14,
    };
    for (const [ch, strokes] of Object.entries(cases)) assert.equal(kangxiStrokes(u, ch), strokes, ch);
  });

  test('stroke counts of the Kangxi radicals at the edges of each count', () => {
    const cases = [
      [1, 1], [6, 1], [7, 2], [29, 2], [30, 3], [60, 3], [61, 4], [94, 4], [95, 5], [117, 5],
      [118, 6], [146, 6], [147, 7], [166, 7], [167, 8], [175, 8], [176, 9], [186, 9], [187, 10],
      [194, 10], [195, 11], [200, 11], [201, 12], [204, 12], [205, 13], [208, 13], [209, 14],
      [210, 14], [211, 15], [212, 16], [213, 16], [214, 17],
    ];
    for (const [radical, strokes] of cases) assert.equal(radicalStrokes(radical), strokes, String(radical));
  });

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
    // 余, 范, 家 and 谷 are also traditional characters: not 餘, 範, 傢 or 穀; nor are 郁, 征 and
    // 岳 counted as 鬱, 徵 or 嶽.
    const cases = { 余: 7, 范: 11, 家: 10, 谷: 7, 于: 3, 郁: 13, 征: 8, 岳: 8 };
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
