// Checks the clue bank (res-src/bank/*.json): the form of every entry, answers a player can
// type, no answer or question used twice across the files, and, where the verified Quran text
// is installed, that every verse completion still matches it. Exits non-zero on any error.
//   node tools/bank/check.js [bank folder]

import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { checkBank } from './lib/bank_rules.js';
import { loadQuranText, makeVerseClue } from './lib/verses.js';

const here = dirname(fileURLToPath(import.meta.url));
const folder = process.argv[2] ?? join(here, '..', '..', 'res-src', 'bank');
const names = readdirSync(folder).filter((n) => n.endsWith('.json')).sort();
const { errors, warnings, entriesByFile } = checkBank(names.map((name) => ({ name, text: readFileSync(join(folder, name), 'utf8') })));

let quran = null;
try {
    quran = loadQuranText();
} catch {
    console.log('bank: quran-json is not installed (npm ci in tools/bank); verse texts not compared');
}
if (quran) {
    for (const [name, entries] of entriesByFile) {
        entries.forEach((entry, i) => {
            if (entry?.cat !== 'compA' || typeof entry.source !== 'string') return;
            const [sura, aya] = entry.source.split(':').map(Number);
            const where = `${name} #${i + 1} (${entry.a})`;
            const made = makeVerseClue(quran, { ref: entry.source, sura, aya, word: entry.a, score: entry.score, where });
            if (made.error) errors.push(made.error);
            else if (made.clue.q !== entry.q) errors.push(`${where}: the question is not the verse ${entry.source} of the verified text`);
        });
    }
}

for (const w of warnings) console.log(`warning: ${w}`);
for (const e of errors) console.log(`error: ${e}`);
for (const [name, entries] of entriesByFile) {
    const tally = (key) => {
        const m = new Map();
        for (const x of entries) m.set(x?.[key], (m.get(x?.[key]) ?? 0) + 1);
        return [...m].sort((a, b) => b[1] - a[1]).map(([k, n]) => `${k} ${n}`).join(', ');
    };
    console.log(`${name}: ${entries.length} entries; kinds: ${tally('kind')}; scores: ${tally('score')}`);
    console.log(`  categories: ${tally('cat')}`);
}
console.log(`bank: ${errors.length} error(s), ${warnings.length} warning(s)`);
process.exit(errors.length > 0 ? 1 : 0);
