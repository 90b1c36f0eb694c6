import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { gunzip, gzip } from '../lib/pack.mjs';
import { nameSetBytes } from '../lib/nameset.mjs';
import {
  birthTimeBytes, characterDatabaseText, description, strokePatternText, surnameText,
} from '../lib/tables.mjs';
import { BOY, GIRL } from '../lib/fivegrid.mjs';
import {
  CLASS_BOYS, CLASS_GIRLS, CLASS_NEUTRAL, characterTextsOf, checkClasses, curationListText, genderClass, onlyFor,
} from '../lib/characters.mjs';
import { TypedWriter, modifiedUtf8 } from '../lib/typed.mjs';
import { curationDescription } from '../lib/zidian.mjs';
import { toZhuyin } from '../lib/zhuyin.mjs';
import { EARTH, FIRE, WATER, WOOD } from '../lib/wuxing.mjs';

const hex = (buffer) => Buffer.from(buffer).toString('hex');

describe('typed encoding', () => {
  test('modified UTF-8', () => {
    assert.equal(hex(modifiedUtf8('A\u0000')), '41c080');
    assert.equal(hex(modifiedUtf8('\u00e9')), 'c3a9');
    assert.equal(hex(modifiedUtf8('王')), 'e78e8b');
    // U+20000 as its two surrogates, three bytes each.
    assert.equal(hex(modifiedUtf8('\u{20000}')), 'eda180edb080');
  });

  test('big-endian values and counted strings', () => {
    const bytes = new TypedWriter().int(-2).int(331788).char('王').boolean(true).string('3.5').toBuffer();
    assert.equal(hex(bytes), 'fffffffe' + '0005100c' + '738b' + '01' + '0003332e35');
  });

  test('strings of more than 65535 bytes are refused', () => {
    assert.throws(() => new TypedWriter().string('王'.repeat(21846)));
  });
});

describe('gzip', () => {
  test('no file name and no time stamp, the same bytes every time', () => {
    const packed = gzip(Buffer.from('王'));
    assert.equal(hex(packed.subarray(0, 10)), '1f8b0800000000000203');
    assert.deepEqual(gzip(Buffer.from('王')), packed);
    assert.equal(gunzip(packed).toString(), '王');
  });
});

describe('text tables', () => {
  const c = (ch, strokes, element, only = null) => ({ ch, strokes, element, only });
  const characters = [c('林', 8, WOOD), c('丁', 2, FIRE, BOY), c('云', 4, EARTH, GIRL), c('七', 2, WATER)];

  test('a character database has a header for every stroke count up to the highest', () => {
    assert.equal(
      characterDatabaseText(characters, GIRL),
      '1画：\n2画：\n七(水)\n3画：\n4画：\n云(土)\n5画：\n6画：\n7画：\n8画：\n林(木)\n',
    );
  });

  test("characters kept for boys only stay out of the girls' database and the other way round", () => {
    assert.ok(!characterDatabaseText(characters, GIRL).includes('丁'));
    assert.ok(characterDatabaseText(characters, BOY).includes('丁(火)'));
    assert.ok(!characterDatabaseText(characters, BOY).includes('云'));
  });

  test('the surname table keeps a line for every count', () => {
    const surnames = [
      { ch: '王', strokes: 4 }, { ch: '丁', strokes: 2 }, { ch: '孔', strokes: 4 },
    ];
    assert.equal(surnameText(surnames), '1画\n2画 丁\n3画\n4画 王、孔\n');
  });

  test('stroke patterns as K_A_B lines', () => {
    assert.equal(strokePatternText([[1, 2, 3], [2, 10, 0]]), '1_2_3\n2_10_0\n');
  });

  const classes = { girls: new Set('花婷'), boys: new Set('刚'), neutral: new Set('云') };

  test('gender classes and the database each class goes to', () => {
    assert.deepEqual(
      [...'花刚云林'].map((ch) => [genderClass(ch, classes), onlyFor(ch, classes)]),
      [[CLASS_GIRLS, GIRL], [CLASS_BOYS, BOY], [CLASS_NEUTRAL, null], [0, null]],
    );
  });

  test('the classes are disjoint and cover the name list', () => {
    assert.doesNotThrow(() => checkClasses(new Set('花婷刚云'), classes));
    const refused = [
      ['a name character of no class', new Set('花婷刚云雨'), classes, /雨/],
      ['a character in two classes', new Set('花婷刚云'), { ...classes, neutral: new Set('云花') }, /花/],
      ['a class character outside the name list', new Set('花刚云'), classes, /婷/],
    ];
    for (const [name, names, lists, message] of refused) assert.throws(() => checkClasses(names, lists), message, name);
  });

  test('hand-made tables of texts by character', () => {
    const table = characterTextsOf('# comment\n\n朝：zhāo\n梓：梓树，良木。\n');
    assert.deepEqual([...table], [['朝', 'zhāo'], ['梓', '梓树，良木。']]);
    assert.throws(() => characterTextsOf('朝：zhāo\n朝：cháo\n'), /second time/);
    assert.throws(() => characterTextsOf('朝: zhāo\n'), /line 1/);
  });

  test('the curation list holds the eliminated characters in base order, nothing between them', () => {
    const base = [
      { ch: '梓', eliminated: false }, { ch: '氓', eliminated: true },
      { ch: '涵', eliminated: false }, { ch: '铐', eliminated: true },
    ];
    assert.equal(curationListText(base), '氓铐');
  });

  test('birth-time records: the key, then the ordinal as a digit', () => {
    assert.equal(hex(birthTimeBytes([[12, WATER], [13, EARTH]])), '0000000c32' + '0000000d34');
  });
});

describe('descriptions', () => {
  const wang = { ch: '王', reading: 'wáng', strokes: 4, element: EARTH, definition: 'king, ruler' };

  test('the dictionary shows reading, strokes, element and gloss', () => {
    assert.equal(description(wang), '王（wáng）\n康熙笔画：4\n五行：土\n释义：king, ruler');
  });

  test("the curation dictionary has the curation tool's layout", () => {
    const lines = curationDescription(wang).split('\n');
    assert.equal(lines[0], '王');
    assert.equal(lines[1], '（土）'); // the marker line: the element after "（"
    assert.equal(lines[2], 'wáng ㄨㄤˊ'); // the reading line, cut at its first Bopomofo letter
  });

  test('Bopomofo spelling', () => {
    const cases = {
      wáng: 'ㄨㄤˊ', zhī: 'ㄓ', jū: 'ㄐㄩ', xué: 'ㄒㄩㄝˊ', yuán: 'ㄩㄢˊ', yǒng: 'ㄩㄥˇ',
      yǒu: 'ㄧㄡˇ', wèi: 'ㄨㄟˋ', lǜ: 'ㄌㄩˋ', ér: 'ㄦˊ', de: '˙ㄉㄜ', bō: 'ㄅㄛ', sì: 'ㄙˋ',
    };
    for (const [pinyin, zhuyin] of Object.entries(cases)) assert.equal(toZhuyin(pinyin), zhuyin, pinyin);
  });
});

describe('candidate-set stream', () => {
  test('header, one- and two-character groups and the four closing strings', () => {
    const bytes = nameSetBytes({
      productType: 0, serial: '', surname: '王', year: 2009, month: 6, day: 18, hour: 9, minute: 30,
      birthplace: '', element: WATER, male: false,
      groups: [{ a: 5, b: 0, first: ['A'], second: [] }, { a: 5, b: 7, first: ['B'], second: ['X', 'Y'] }],
      baziPage: 'b', quickPage: 'q', firstIncluded: 'B', lastIncluded: '',
    });
    const int = (v) => hex(new TypedWriter().int(v).toBuffer());
    const time = [2009, 6, 18, 9, 30].map(int).join('');
    const expected =
      '0003332e35' + int(0) + '0000' + '738b' + time + '0000' + time +
      hex(new TypedWriter().string('八字喜水').toBuffer()) + '00' + int(2) +
      [5, 2, 1, 0, 0, 0].map(int).join('') + '0041' +
      [5, 2, 1, 7, 2, 2].map(int).join('') + '0042' + '0058' + '0059' +
      '000162' + '000171' + '000142' + '0000';
    assert.equal(hex(bytes), expected);
  });
});
