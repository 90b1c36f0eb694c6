// The two pictures, drawn with ImageMagick in a CJK font: the window icon "images/logo_s.gif" and
// the splash "images/splash.jpg" (at most the 900 x 675 of the splash window). Metadata is stripped
// so that the same ImageMagick gives the same bytes.
import { execFileSync } from 'node:child_process';

export const SPLASH_WIDTH = 900;
export const SPLASH_HEIGHT = 600;
const SERIF_BOLD = 'Noto-Serif-CJK-SC-Bold';
const SANS = 'Noto-Sans-CJK-SC';
const RED = '#9e2a2b';
const GOLD = '#e9c46a';

const convert = (args) => execFileSync('convert', args, { stdio: ['ignore', 'ignore', 'inherit'] });

/** The 32 x 32 window icon: the character 名 in gold on a red seal. */
export function drawIcon(path) {
  convert([
    '-size', '32x32', 'xc:none',
    '-fill', RED, '-draw', 'roundrectangle 0,0 31,31 7,7',
    '-font', SERIF_BOLD, '-pointsize', '24', '-fill', GOLD, '-gravity', 'center',
    '-annotate', '+0+0', '名',
    '-strip', `GIF:${path}`,
  ]);
}

/** The splash: product name and subtitle on a warm gradient, the lower band left for the progress bar. */
export function drawSplash(path) {
  convert([
    '-size', `${SPLASH_WIDTH}x${SPLASH_HEIGHT}`, 'gradient:#fdf6e3-#f4d9b0',
    '-fill', RED, '-draw', `rectangle 0,0 ${SPLASH_WIDTH},14`,
    '-fill', RED, '-draw', 'roundrectangle 380,90 520,230 18,18',
    '-font', SERIF_BOLD, '-pointsize', '104', '-fill', GOLD, '-gravity', 'north',
    '-annotate', '+0+96', '名',
    '-font', SERIF_BOLD, '-pointsize', '64', '-fill', RED,
    '-annotate', '+0+262', 'Lanvemo',
    '-font', SERIF_BOLD, '-pointsize', '40', '-fill', '#5a3e2b',
    '-annotate', '+0+360', '宝宝取名向导',
    '-font', SANS, '-pointsize', '22', '-fill', '#7a5c45',
    '-annotate', '+0+430', '八字喜用 · 五格笔画 · 五行用字',
    '-strip', '-quality', '88', `JPEG:${path}`,
  ]);
}
