import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { loadUnihan } from '../lib/unihan.mjs';
import {
  EARTH, FIRE, GOLD, HANZI, WATER, WOOD,
  controlledBy, controls, elementOf, elementOfReading, producedBy, produces,
} from '../lib/wuxing.mjs';

let u;
before(() => {
  u = loadUnihan();
});

describe('elements of characters', () => {
  test('the Kangxi radical decides first', () => {
    const cases = {
      林: WOOD, 芳: WOOD, 笑: WOOD, // 木 艸 竹
      烟: FIRE, 晴: FIRE, // 火 日
      城: EARTH, 岩: EARTH, 略: EARTH, 碧: EARTH, // 土 山 田 石
      钢: GOLD, 刚: GOLD, // 金 (simplified 钅) 刀
      清: WATER, 冰: WATER, 雪: WATER, // 水 冫 雨
    };
    for (const [ch, element] of Object.entries(cases)) assert.equal(elementOf(u, ch), element, ch);
  });

  test('other characters go by the initial of their reading', () => {
    const cases = {
      美: WATER, // měi
      德: FIRE, // dé
      国: WOOD, // guó
      志: GOLD, // zhì
      嘉: GOLD, // jiā
      安: EARTH, // ān
      伟: EARTH, // wěi
      华: WOOD, // huá, radical 十
    };
    for (const [ch, element] of Object.entries(cases)) assert.equal(elementOf(u, ch), element, ch);
  });

  test('initials by table', () => {
    const cases = [
      ['bō', WATER], ['pí', WATER], ['mǎ', WATER], ['fēi', WATER],
      ['dōng', FIRE], ['tiān', FIRE], ['nán', FIRE], ['lán', FIRE],
      ['gāo', WOOD], ['kǎi', WOOD], ['hóng', WOOD],
      ['zhāng', GOLD], ['chén', GOLD], ['shān', GOLD], ['rén', GOLD], ['jìng', GOLD],
      ['qīng', GOLD], ['xīn', GOLD], ['zé', GOLD], ['cí', GOLD], ['sī', GOLD],
      ['yù', EARTH], ['wén', EARTH], ['ài', EARTH], ['ōu', EARTH], ['ér', EARTH],
    ];
    for (const [reading, element] of cases) assert.equal(elementOfReading(reading), element, reading);
  });

  test('cycles', () => {
    assert.deepEqual(
      [WOOD, FIRE, EARTH, GOLD, WATER].map((e) => HANZI[produces(e)]).join(''),
      '火土金水木',
    );
    assert.deepEqual([WOOD, EARTH, WATER, FIRE, GOLD].map((e) => HANZI[controls(e)]).join(''), '土水火金木');
    assert.equal(producedBy(FIRE), WOOD);
    assert.equal(controlledBy(WOOD), GOLD);
  });
});
