// Writes res-src/bank/quran.json, the verse-completion clues, from the verses chosen in
// verses.txt and the verified Quran text of the quran-json package. Every verse text comes
// from the package; nothing is typed by hand except the missing word, which must match it.

import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadQuranText, makeVerseClue, readChoices } from './lib/verses.js';

const here = dirname(fileURLToPath(import.meta.url));
const choicesPath = join(here, 'verses.txt');
const outPath = join(here, '..', '..', 'res-src', 'bank', 'quran.json');

const { choices, errors } = readChoices(choicesPath);
const quran = loadQuranText();
const clues = [];
for (const choice of choices) {
    const made = makeVerseClue(quran, choice);
    if (made.error) errors.push(made.error);
    else clues.push(made.clue);
}
const refs = new Map();
for (const c of choices) {
    if (refs.has(c.ref)) errors.push(`${c.where}: ${c.ref} is already chosen at ${refs.get(c.ref)}`);
    refs.set(c.ref, c.where);
}
if (errors.length > 0) {
    for (const e of errors) console.error(e);
    console.error(`quran: ${errors.length} problem(s); ${outPath} left as it was`);
    process.exit(1);
}
writeFileSync(outPath, JSON.stringify(clues, null, 2) + '\n');
console.log(`quran: wrote ${clues.length} verse completions to ${outPath}`);
