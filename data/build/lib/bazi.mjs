// The birth-time table "c.db3": for every two-hour period from 1 January 1940 to 1 January 2101
// the favourable element (喜用神) of the birth chart (八字) of that period.
import lunar from 'lunar-javascript';
import {
  ELEMENTS,
  controlledBy,
  controls,
  fromHanzi,
  producedBy,
  produces,
} from './wuxing.mjs';

const { Solar, LunarUtil } = lunar;

// The birth years the program accepts; the program keeps its own copy (src/model/BirthTimeTable.h),
// which a test compares with these.
export const FIRST_YEAR = 1940;
export const LAST_YEAR = 2100;

/** The key under which the program looks a period up: p + 12 day + 384 (month - 1) + 4608 (year - 1940). */
export function baziKey(year, month, day, period) {
  return period + 12 * day + 384 * (month - 1) + 4608 * (year - FIRST_YEAR);
}

/** The four pillars ("己卯" ...) at the given local clock time. */
export function pillars(year, month, day, hour, minute = 0) {
  const chart = Solar.fromYmdHms(year, month, day, hour, minute, 0).getLunar().getEightChar();
  return [chart.getYear(), chart.getMonth(), chart.getDay(), chart.getTime()];
}

// Weights in tenths, so that every sum is exact: a stem 1.0, the hidden stems of a branch 1.0, 0.5
// and 0.3 (main, middle, residual).
const STEM_WEIGHT = 10;
const HIDDEN_WEIGHTS = [10, 5, 3];
// Season factors in tenths by the relation of an element to the month branch's element S:
// 旺 S itself 1.5, 相 produced by S 1.2, 休 producing S 1.0, 囚 controlling S 0.8, 死 controlled by S 0.6.
const SEASON = { prosperous: 15, strengthened: 12, resting: 10, confined: 8, dead: 6 };

// lunar-javascript's own tables: the element of a stem and of a branch, and the hidden stems of a
// branch, main stem first.
const stemElement = (stem) => fromHanzi(LunarUtil.WU_XING_GAN[stem]);
const branchElement = (branch) => fromHanzi(LunarUtil.WU_XING_ZHI[branch]);
const hiddenStems = (branch) => LunarUtil.ZHI_HIDE_GAN[branch];

function seasonFactor(element, season) {
  if (element === season) return SEASON.prosperous;
  if (element === produces(season)) return SEASON.strengthened;
  if (element === producedBy(season)) return SEASON.resting;
  if (element === controlledBy(season)) return SEASON.confined;
  return SEASON.dead;
}

/**
 * The weighted strength of each element (by ordinal, in hundredths) in a chart given as its four
 * pillars, each a stem followed by a branch.
 */
export function elementTotals(chart) {
  const totals = ELEMENTS.map(() => 0);
  for (const pillar of chart) {
    const [stem, branch] = [...pillar];
    totals[stemElement(stem)] += STEM_WEIGHT;
    hiddenStems(branch).forEach((hidden, i) => {
      totals[stemElement(hidden)] += HIDDEN_WEIGHTS[i];
    });
  }
  const season = branchElement([...chart[1]][1]);
  return totals.map((total, element) => total * seasonFactor(element, season));
}

/** The element with the smallest total among the candidates; ties go to the earlier candidate. */
function weakest(totals, candidates) {
  return candidates.reduce((best, e) => (totals[e] < totals[best] ? e : best));
}

/**
 * The favourable element of a chart. A strong day master (its own total plus that of the element
 * producing it is at least half of all) wants draining: the weakest of what it produces, what it
 * controls and what controls it. A weak one wants support: the weaker of what produces it and itself.
 */
export function favourableElement(chart) {
  const totals = elementTotals(chart);
  const dayMaster = stemElement([...chart[2]][0]);
  const all = totals.reduce((a, b) => a + b, 0);
  const support = totals[dayMaster] + totals[producedBy(dayMaster)];
  if (2 * support >= all) {
    return weakest(totals, [produces(dayMaster), controls(dayMaster), controlledBy(dayMaster)]);
  }
  return weakest(totals, [producedBy(dayMaster), dayMaster]);
}

/**
 * The period of a clock time as the program looks it up: [year, month, day, period], hour 23
 * counting as period 0 of the next day.
 */
export function periodOf(year, month, day, hour) {
  if (hour === 23) {
    const next = new Date(Date.UTC(year, month - 1, day + 1));
    return [next.getUTCFullYear(), next.getUTCMonth() + 1, next.getUTCDate(), 0];
  }
  return [year, month, day, hour % 2 === 0 ? hour / 2 : (hour + 1) / 2];
}

/** The favourable element the birth-time table holds for a clock time. */
export function birthTimeElement(year, month, day, hour) {
  const [y, m, d, period] = periodOf(year, month, day, hour);
  return favourableElement(pillars(y, m, d, 2 * period));
}

/**
 * Every day from 1 January of firstYear to 1 January of the year after lastYear, as [year, month,
 * day]: a birth at 23:00 on 31 December of the last year counts as the first period of that day.
 */
export function* days(firstYear = FIRST_YEAR, lastYear = LAST_YEAR) {
  const date = new Date(Date.UTC(firstYear, 0, 1));
  const end = Date.UTC(lastYear + 1, 0, 1);
  while (date.getTime() <= end) {
    yield [date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate()];
    date.setUTCDate(date.getUTCDate() + 1);
  }
}

/**
 * The records of the birth-time table, in time order: [key, element] for each period p of each day,
 * the chart taken at the period's middle (hour 2p; period 0 at 00:00 of its day).
 */
export function* birthTimeRecords(firstYear = FIRST_YEAR, lastYear = LAST_YEAR) {
  for (const [year, month, day] of days(firstYear, lastYear)) {
    for (let period = 0; period < 12; period++) {
      const chart = pillars(year, month, day, 2 * period);
      yield [baziKey(year, month, day, period), favourableElement(chart)];
    }
  }
}

