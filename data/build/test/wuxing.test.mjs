import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { loadUnihan } from '../lib/unihan.mjs';
import {
  EARTH, FIRE, GOLD, HANZI, WATER, WOOD,
  STEMS_AND_BRANCHES, controlledBy, controls, elementByMethod, elementOf, elementOfReading,
  parseElementTable, producedBy, produces,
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
    for (const [ch, element] of Object.entries(cases)) assert.equal(elementByMethod(u, ch), element, ch);
  });

  test('other characters go by the initial of their reading', () => {
    const cases = {
      美: WATER, // měi
      德: FIRE, // dé
      国: WOOD, // guó
      志: GOLD, // zhì
      嘉: WOOD, // jiā, Cantonese gaa1
      安: EARTH, // ān
      伟: EARTH, // wěi, Cantonese wai5
      华: WATER, // huá, radical 十
      文: WATER, // wén, Cantonese man4
      雅: WOOD, // yǎ, Cantonese ngaa5
    };
    for (const [ch, element] of Object.entries(cases)) assert.equal(elementByMethod(u, ch), element, ch);
  });

  test('initials by table', () => {
    const cases = [
      ['bō', WATER], ['pí', WATER], ['mǎ', WATER], ['fēi', WATER],
      ['dōng', FIRE], ['tiān', FIRE], ['nán', FIRE], ['lán', FIRE],
      ['gāo', WOOD], ['kǎi', WOOD], ['hóng', WATER], ['huá', WATER],
      ['zhāng', GOLD], ['chén', GOLD], ['shān', GOLD], ['rén', GOLD], ['jìng', GOLD],
      ['qīng', GOLD], ['xīn', GOLD], ['zé', GOLD], ['cí', GOLD], ['sī', GOLD],
      ['yù', EARTH], ['wén', EARTH], ['ài', EARTH], ['ōu', EARTH], ['ér', EARTH],
    ];
    for (const [reading, element] of cases) assert.equal(elementOfReading(reading), element, reading);
  });

  test('the Cantonese reading refines j q x, w and y', () => {
    const cases = [
      ['jiā', 'gaa1', WOOD], ['qí', 'kei4', WOOD], ['qìng', 'hing3', WOOD], ['jìng', 'zing6', GOLD],
      ['xué', 'hok6', WATER], ['xīn', 'sam1', GOLD], ['xīn', 'jan1', GOLD],
      ['wén', 'man4', WATER], ['wěi', 'wai5', EARTH], ['yǎ', 'ngaa5', WOOD], ['yǔ', 'jyu5', EARTH],
      ['ài', 'oi3', EARTH], ['ān', 'ngon1', WOOD],
    ];
    for (const [reading, cantonese, element] of cases) {
      assert.equal(elementOfReading(reading, cantonese), element, `${reading} ${cantonese}`);
    }
  });

  test('the stems and branches take their fixed elements', () => {
    const cases = [
      ['甲乙寅卯', WOOD], ['丙丁巳午', FIRE], ['戊己辰戌丑未', EARTH], ['庚辛申酉', GOLD], ['壬癸亥子', WATER],
    ];
    for (const [chars, element] of cases) {
      for (const ch of chars) assert.equal(elementOf(u, ch), element, ch);
    }
    assert.equal(STEMS_AND_BRANCHES.size, 22);
  });

  // Attributions most published lists of name characters agree on.
  const published = {
    木: '梓林森桐柏松楠芳萱若英莉蓉荷菲琪琦琳嘉佳杰健凯国康雅启琼春东景建欣月谦琴祺麒旭语青禾',
    火: '婷瑶玲丽乐龙亮隆礼天德丹彤南灿煜烨晓晴昊智志哲忠昭光立朗泰腾骏驰宁娜灵明俊卓知致展朝夏',
    土: '宇轩怡安一依伟威勇远岩峰山磊坤培均阳羽岳恩永优悠翔尧玮卫逸容',
    金: '睿诗晨思静心正仁信成诚铭锦钰鑫刚锋剑石瑞珊珍秀秋悦书舒宸星世川超晟然',
    水: '子涵浩泽清海江洋冰源沐汐溪雨雪露霖云华鸿宏弘辉惠慧豪航恒博斌鹏平敏美文武飞帆妍玄鲲',
  };
  test('name characters take the element most published lists give', () => {
    const wrong = [];
    for (const [hanzi, chars] of Object.entries(published)) {
      for (const ch of chars) {
        if (HANZI[elementOf(u, ch)] !== hanzi) wrong.push(`${ch} ${HANZI[elementOf(u, ch)]} (published ${hanzi})`);
      }
    }
    assert.deepEqual(wrong, []);
  });

  test('element tables', () => {
    const table = parseElementTable('# a comment\n木：梓林\n\n水：涵\n');
    assert.deepEqual([...table], [['梓', WOOD], ['林', WOOD], ['涵', WATER]]);
    assert.throws(() => parseElementTable('木：梓\n水：梓\n'), /梓/);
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
