// The page templates of the editions: the quick-start page and the birth-chart page, filled with the
// edition's name. The program reads at most 10000 UTF-16 code units of a template.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

export const TEMPLATE_LIMIT = 10000;
const PLACEHOLDER = '{{edition}}';

// The partner editions: the file-name word and the partner's name shown in the pages.
export const PARTNERS = [
  ['arvel', 'Arvel'],
  ['brisa', 'Brisa'],
  ['dunel', 'Dunel'],
  ['cirro', 'Cirro'],
  ['eskar', 'Eskar'],
];
export const PRODUCT = 'Lanvemo3.5';

/** The edition's name as the pages show it: the window title of the edition. */
export const editionName = (partner) => (partner ? `${PRODUCT} ${partner}专版` : PRODUCT);

/** A template filled in for the edition of the partner (none: the full edition). */
export function renderTemplate(templateDir, kind, partner) {
  const text = readFileSync(join(templateDir, `${kind}.htm`), 'utf8').replaceAll(
    PLACEHOLDER,
    editionName(partner),
  );
  if (text.length >= TEMPLATE_LIMIT) throw new Error(`${kind} page is ${text.length} code units long`);
  return text;
}

/** Every page template file of the partner editions: [file name, text]. */
export function partnerTemplates(templateDir) {
  return PARTNERS.flatMap(([word, partner]) => [
    [`bazi${word}.htm`, renderTemplate(templateDir, 'bazi', partner)],
    [`quick${word}.htm`, renderTemplate(templateDir, 'quick', partner)],
  ]);
}
