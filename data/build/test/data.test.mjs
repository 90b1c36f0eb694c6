// Checks the committed installation data in data/: that the builder reproduces it byte for byte,
// and that the tables hold what the program needs.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { CURATION_LIST, build, loadData, sampleNameSet } from '../build.mjs';
import { generatedList } from '../sample.mjs';
import { FIRST_YEAR, LAST_YEAR, baziKey, days, favourableElement, periodOf } from '../lib/bazi.mjs';
import { findCryptStream, readDb3 } from '../lib/pack.mjs';
import { PARTNERS, TEMPLATE_LIMIT } from '../lib/pages.mjs';
import { modifiedUtf8 } from '../lib/typed.mjs';
import { independentPillars } from './independent-calendar.mjs';

// The fewest candidate names a spread-out child may be left with.
const MIN_CANDIDATES = 100;

const DATA = join(dirname(fileURLToPath(import.meta.url)), '../..');
const cryptStream = findCryptStream();
const table = (name) => readDb3(readFileSync(join(DATA, name)), cryptStream);
const lines = (name) => table(name).toString('utf8').split('\n').filter((l) => l !== '');

/** key -> element code of "c.db3". */
function birthTimes() {
  const bytes = table('c.db3');
  assert.equal(bytes.length % 5, 0);
  const codes = new Map();
  for (let i = 0; i < bytes.length; i += 5) codes.set(bytes.readInt32BE(i), bytes[i + 4]);
  return { records: bytes.length / 5, codes };
}

/** Character -> strokes of "f.db3": the lines holding 画 count 1, 2, 3 ... */
function surnameStrokes() {
  const strokes = new Map();
  lines('f.db3')
    .filter((l) => l.includes('画'))
    .forEach((l, i) => {
      for (const s of l.slice(l.indexOf('画') + 1).trim().split('、')) strokes.set(s, i + 1);
    });
  return strokes;
}

/**
 * The records of a typed table, each `strings` counted strings (a 16-bit byte count and modified
 * UTF-8, given as their bytes) followed by `trailing` bytes of other fields.
 */
function typedRecords(bytes, strings, trailing = 0) {
  const records = [];
  for (let i = 0; i < bytes.length; i += trailing) {
    const record = [];
    for (let s = 0; s < strings; s++) {
      const count = bytes.readUInt16BE(i);
      record.push(bytes.subarray(i + 2, i + 2 + count));
      i += 2 + count;
    }
    records.push(record);
  }
  return records;
}

/** Character -> description of the dictionary "h.db3" (records: character, description, frequency value). */
const dictionaryDescriptions = () =>
  new Map(typedRecords(table('h.db3'), 2, 4).map((strings) => strings.map((b) => b.toString('utf8'))));

/** [strokes, element Hanzi, character] of a character database. */
function databaseEntries(name) {
  const entries = [];
  let strokes = 0;
  for (const line of lines(name)) {
    if (line.endsWith('画：')) strokes++;
    else for (const [, ch, element] of line.matchAll(/(\S)\((\S)\)/g)) entries.push([strokes, element, ch]);
  }
  return entries;
}

describe('the built data', () => {
  let fresh;
  let written;
  let data;
  let descriptions;
  before(() => {
    fresh = mkdtempSync(join(tmpdir(), 'lanvemo-data-'));
    written = build({ out: fresh, cryptStream });
    data = loadData();
    descriptions = dictionaryDescriptions();
  });
  after(() => rmSync(fresh, { recursive: true, force: true }));

  test('the builder reproduces every committed file byte for byte', () => {
    const committed = [
      ...readdirSync(DATA).filter((f) => !['build', 'README.md', 'images'].includes(f)),
      ...readdirSync(join(DATA, 'images')).map((f) => `images/${f}`),
      CURATION_LIST,
    ];
    assert.deepEqual([...written].sort(), committed.sort());
    for (const name of written) {
      assert.ok(readFileSync(join(fresh, name)).equals(readFileSync(join(DATA, name))), name);
    }
  });

  test('c.db3 holds one record for every period from 1 January 1940 to 1 January 2101, coded "0" to "4"', () => {
    const { records, codes } = birthTimes();
    assert.equal(records, 705672);
    assert.equal(codes.size, records);
    for (const [y, m, d] of days(FIRST_YEAR, LAST_YEAR)) {
      for (let p = 0; p < 12; p++) {
        const code = codes.get(baziKey(y, m, d, p));
        assert.ok(code >= 0x30 && code <= 0x34, `${y}-${m}-${d} period ${p}`);
      }
    }
    // 2000-01-01 12:00, 己卯 丙子 戊午 戊午, favours gold.
    assert.equal(codes.get(baziKey(2000, 1, 1, 6)), 0x30);
  });

  test('c.db3 agrees with charts reckoned without lunar-javascript, sampled across its whole range', () => {
    const { codes } = birthTimes();
    const all = [...days(FIRST_YEAR, LAST_YEAR)];
    const samples = 3200;
    let compared = 0;
    for (let i = 0; i < samples; i++) {
      const [y, m, d] = all[Math.round((i * (all.length - 1)) / (samples - 1))];
      const period = i % 12;
      const chart = independentPillars(y, m, d, 2 * period);
      if (!chart) continue;
      assert.equal(codes.get(baziKey(y, m, d, period)) - 0x30, favourableElement(chart), `${y}-${m}-${d} period ${period}`);
      compared++;
    }
    assert.ok(compared >= 3000, `${compared} compared`);
  });

  test('surname 王, boy, 2010-03-05 08:07 gets candidate names', () => {
    const element = '金木水火土'[birthTimes().codes.get(baziKey(...periodOf(2010, 3, 5, 8))) - 0x30];
    const k = surnameStrokes().get('王');
    assert.equal(k, 4);
    const count = (strokes) =>
      databaseEntries('e.db3').filter(([s, e]) => s === strokes && e === element).length;
    const names = lines('b.db3')
      .map((l) => l.split('_').map(Number))
      .filter(([pk]) => pk === k)
      .reduce((sum, [, a, b]) => sum + count(a) * (b === 0 ? 1 : count(b)), 0);
    assert.ok(names > 0);
  });

  // The 300 most common surnames of today, most common first.
  const common =
    '王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈姚' +
    '卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤常' +
    '温康施文牛樊葛邢安齐易乔伍庞颜倪庄聂章鲁岳翟殷詹申耿关兰焦俞左柳甘祝包宁尚符舒阮柯纪梅童凌毕单季裴霍' +
    '涂成苗谷盛曲翁冉骆蓝路游辛靳管柴蒙鲍华喻祁蒲房滕屈饶解牟艾尤阳时穆农司卓古吉缪简车项连芦麦褚娄窦戚岑' +
    '景党宫费卜冷晏席卫米柏宗瞿桂全佟应臧闵苟邬边卞姬师和仇栾隋商刁沙荣巫寇桑郎甄丛仲虞敖巩明佘池查麻苑迟' +
    '邝官封谈匡鞠惠荆乐冀郁胥南班储原栗燕楚鄢劳谌奚皮粟冼蔺楼盘满闻位厉伊仝区郜海阚花权强帅屠豆朴盖练廉';
  test('the common surnames of today are all in the surname table, with Kangxi counts', () => {
    const strokes = surnameStrokes();
    assert.equal(common.length, 300);
    assert.deepEqual([...common].filter((ch) => !strokes.has(ch)), []);
    // Some that the 百家姓 lacks.
    const cases = { 肖: 9, 付: 5, 覃: 12, 闫: 11, 兰: 23, 丛: 18, 区: 11, 朴: 6 };
    for (const [ch, count] of Object.entries(cases)) assert.equal(strokes.get(ch), count, ch);
  });

  test('every surname stroke count has a row in both stroke-pattern tables', () => {
    const highest = Math.max(...surnameStrokes().values());
    for (const name of ['a.db3', 'b.db3']) {
      const ks = new Set(lines(name).map((l) => Number(l.split('_')[0])));
      for (let k = 1; k <= highest; k++) assert.ok(ks.has(k), `${name} row ${k}`);
    }
  });

  test('the databases hold no eliminated character', () => {
    const eliminated = new Set(readFileSync(join(DATA, CURATION_LIST), 'utf8'));
    assert.ok(eliminated.size > 4000);
    for (const name of ['d.db3', 'e.db3']) {
      const entries = databaseEntries(name);
      assert.ok(entries.length > 300, name);
      assert.deepEqual(entries.filter(([, , ch]) => eliminated.has(ch)), [], name);
    }
  });

  test('the curation dictionary holds the whole base, eliminated characters included', () => {
    // Records of two strings, the character and its description: the character's bytes.
    const chars = new Set(typedRecords(readFileSync(join(DATA, 'zidian.db')), 2).map(([ch]) => ch.toString('hex')));
    // Levels 1 and 2 of the general standard table whole, and the name characters of its level 3.
    assert.equal(chars.size, data.base.length);
    assert.ok(chars.size > 6500);
    for (const ch of readFileSync(join(DATA, CURATION_LIST), 'utf8')) {
      assert.ok(chars.has(Buffer.from(modifiedUtf8(ch)).toString('hex')), ch);
    }
  });

  // [character, in the girls' database, in the boys' database]
  const placement = [
    // Neutral characters, so that names such as 雨桐 and 嘉懿 stay possible for either gender.
    ...[...'梓涵宇睿宸一子嘉思晨文铭沐语安辰奕熙雨桐懿斯梵'].map((c) => [c, true, true]),
    // Girls' characters.
    ...[...'萱琪欣怡诗佳若依彤悦琳婷娟瑶婵湘涓'].map((c) => [c, true, false]),
    // Boys' characters.
    ...[...'轩浩昊泽俊博铮儒融桓'].map((c) => [c, false, true]),
    // Negative, vulgar, unlucky or odd in a name; function and everyday words; archaic characters.
    ...[...'副赚钉湿螃涤氓铐祟酗死病癌尸鬼贼屁屎尿奸蠢之利少中际升让长守周西庠璩鋆宙庚稷翥倬镛萋幽岐鹊'].map(
      (c) => [c, false, false],
    ),
  ];
  test('name characters stand in the databases of the genders they suit, and only name characters', () => {
    const girls = new Set(databaseEntries('d.db3').map(([, , ch]) => ch));
    const boys = new Set(databaseEntries('e.db3').map(([, , ch]) => ch));
    for (const [ch, girl, boy] of placement) {
      assert.equal(girls.has(ch), girl, `${ch} girls`);
      assert.equal(boys.has(ch), boy, `${ch} boys`);
    }
  });

  test('every character of the two databases has a description in Chinese, 10 to 40 characters', () => {
    for (const name of ['d.db3', 'e.db3']) {
      for (const [, , ch] of databaseEntries(name)) {
        const text = descriptions.get(ch)?.match(/^释义：(.*)$/m)?.[1] ?? '';
        assert.ok(/^[^A-Za-z]{10,40}$/u.test(text) && /\p{Script=Han}/u.test(text), `${ch}: ${text}`);
      }
    }
  });

  test('a description gives the reading used in names', () => {
    for (const [ch, reading] of [['朝', 'zhāo'], ['子', 'zǐ'], ['拓', 'tuò'], ['卓', 'zhuó'], ['晟', 'shèng']]) {
      assert.ok(descriptions.get(ch).startsWith(`${ch}（${reading}）`), ch);
    }
  });

  // Twelve children spread over surnames, both genders, the five elements and the accepted years:
  // the twelve most common surnames, boy and girl in turn, born 13 years apart at every seventh hour.
  const children = [...'王李张刘陈杨黄赵吴周徐孙'].map((surname, i) => ({
    surname, male: i % 2 === 0, year: 1950 + 13 * i, month: 1 + i, day: 3 + 2 * i, hour: (5 + 7 * i) % 24, minute: 10,
  }));
  test('spread-out children keep a list of candidate names to choose from', () => {
    const counts = children.map((child) => {
      const list = generatedList(data, child);
      return `${child.surname}${child.male ? '男' : '女'}${child.year} ${list.single + list.double}`;
    });
    assert.deepEqual(counts.filter((c) => Number(c.split(' ')[1]) < MIN_CANDIDATES), []);
  });

  test("the sample set's must-include characters stand in its names", () => {
    const sample = sampleNameSet(data);
    assert.ok(sample.groups.length > 0);
    assert.ok(sample.firstIncluded.length > 0 && sample.lastIncluded.length > 0);
    const firsts = new Set(sample.groups.flatMap((g) => g.first));
    const seconds = new Set(sample.groups.flatMap((g) => g.second));
    for (const ch of sample.firstIncluded) assert.ok(firsts.has(ch), ch);
    for (const ch of sample.lastIncluded) assert.ok(seconds.has(ch), ch);
  });

  test('the page templates fit the program and differ only in the partner', () => {
    const page = (name) => readFileSync(join(DATA, name), 'utf8');
    for (const [word, partner] of PARTNERS) {
      for (const kind of ['bazi', 'quick']) {
        const text = page(`${kind}${word}.htm`);
        assert.ok(text.length < TEMPLATE_LIMIT, `${kind}${word}.htm`);
        assert.ok(text.includes(partner));
        assert.equal(text.replaceAll(partner, 'Eskar'), page(`${kind}eskar.htm`));
      }
      assert.ok(page(`bazi${word}.htm`).includes('/bazi/'));
    }
  });
});
