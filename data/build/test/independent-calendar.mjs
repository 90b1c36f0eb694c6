// The four pillars reckoned without lunar-javascript, to cross-check the birth-time table: the day by
// its count from a known day, the hour from the day stem, the year and the month from the sun's
// apparent longitude by the low-precision formula of Meeus, "Astronomical Algorithms", chapter 25
// (good to about 0.01 degree, some 15 minutes of time).
const STEMS = '甲乙丙丁戊己庚辛壬癸';
const BRANCHES = '子丑寅卯辰巳午未申酉戌亥';
const DAY_MS = 86400000;
const RAD = Math.PI / 180;
// A birth time within this many degrees of a 节 (about an hour) is too close for the formula.
const MARGIN = 0.05;

const mod = (a, n) => ((a % n) + n) % n;
const pillar = (stem, branch) => STEMS[mod(stem, 10)] + BRANCHES[mod(branch, 12)];

/** The sun's apparent longitude in degrees at a clock time of Beijing (UTC+8). */
export function solarLongitude(year, month, day, hour) {
  const t = (Date.UTC(year, month - 1, day, hour - 8) - Date.UTC(2000, 0, 1, 12)) / DAY_MS / 36525;
  const l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
  const m = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * RAD;
  const centre =
    (1.914602 - 0.004817 * t - 0.000014 * t * t) * Math.sin(m) +
    (0.019993 - 0.000101 * t) * Math.sin(2 * m) +
    0.000289 * Math.sin(3 * m);
  const node = (125.04 - 1934.136 * t) * RAD;
  return mod(l0 + centre - 0.00569 - 0.00478 * Math.sin(node), 360);
}

/**
 * The four pillars at a clock time of Beijing, or null within MARGIN of a 节. The 寅 month starts at
 * 立春 (315 degrees), each month at the next 节 30 degrees on; 1 January 2000 is a 戊午 day, 1984 a 甲子
 * year; the month stems follow 五虎遁 and the hour stems 五鼠遁.
 */
export function independentPillars(year, month, day, hour) {
  const sinceSpring = mod(solarLongitude(year, month, day, hour) - 315, 360);
  const intoMonth = sinceSpring % 30;
  if (Math.min(intoMonth, 30 - intoMonth) < MARGIN) return null;
  const monthIndex = Math.floor(sinceSpring / 30); // 0 for 寅
  const solarYear = month <= 2 && monthIndex >= 10 ? year - 1 : year;
  const yearStem = mod(solarYear - 4, 10);
  const dayIndex = 54 + Math.round((Date.UTC(year, month - 1, day) - Date.UTC(2000, 0, 1)) / DAY_MS);
  const hourBranch = Math.floor((hour + 1) / 2);
  return [
    pillar(solarYear - 4, solarYear - 4),
    pillar(2 * yearStem + 2 + monthIndex, monthIndex + 2),
    pillar(dayIndex, dayIndex),
    pillar(2 * mod(dayIndex, 10) + hourBranch, hourBranch),
  ];
}
