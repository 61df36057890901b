// Verse completions: a chosen verse of the verified text with one word left out.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { answerProblems, displayVerse, hasSmallLetterInside, isDisplayVerseChar, plainWord, skeleton } from './arabic.js';

export const GAP = '\u2026';

// The verified text, one list of verse texts per sura, as the package ships it.
export function loadQuranText() {
    const require = createRequire(import.meta.url);
    const suras = require('quran-json/dist/quran.json');
    const bySura = new Map();
    for (const sura of suras) bySura.set(sura.id, new Map(sura.verses.map((v) => [v.id, v.text])));
    return bySura;
}

// One line of the choice file: "sura:aya word score" (score: 1 easy to 10 hard), where word is the missing word as the
// keyboard spells it. Lines may carry a comment after "#".
export function parseChoices(text, fileName) {
    const choices = [];
    const errors = [];
    text.split('\n').forEach((raw, i) => {
        const line = raw.replace(/#.*/, '').trim();
        if (line === '') return;
        const where = `${fileName}:${i + 1}`;
        const m = line.match(/^(\d+):(\d+)\s+(\S+)\s+([1-9]|10)$/u);
        if (!m) {
            errors.push(`${where}: expected "sura:aya word score" (score 1 to 10), got "${line}"`);
            return;
        }
        choices.push({ ref: `${m[1]}:${m[2]}`, sura: Number(m[1]), aya: Number(m[2]), word: m[3], score: Number(m[4]), where });
    });
    return { choices, errors };
}

export const readChoices = (path) => parseChoices(readFileSync(path, 'utf8'), path);

// The clue for one choice, or the reason it cannot be made. The word must occur exactly once
// in the verse, so the clue never depends on which of two equal words was meant.
export function makeVerseClue(quran, choice) {
    const verse = quran.get(choice.sura)?.get(choice.aya);
    if (verse === undefined) return { error: `${choice.where}: no verse ${choice.ref} in the text` };
    const words = verse.split(' ');
    const hits = words.map((w, i) => [plainWord(w), i]).filter(([plain]) => plain === choice.word);
    if (hits.length !== 1) {
        const plain = words.map(plainWord).join(' ');
        const what = hits.length === 0 ? 'does not occur' : `occurs ${hits.length} times`;
        return { error: `${choice.where}: "${choice.word}" ${what} in ${choice.ref} (${plain})` };
    }
    const problems = answerProblems(choice.word);
    if (problems.length > 0) return { error: `${choice.where}: ${problems.join('; ')}` };
    const shrunk = words.filter((w, i) => i !== hits[0][1] && hasSmallLetterInside(w));
    if (shrunk.length > 0) {
        return { error: `${choice.where}: ${choice.ref} writes a letter as a small sign (${shrunk.map(plainWord).join(' ')})` };
    }
    const gapped = words.map((w, i) => (i === hits[0][1] ? GAP : w)).join(' ');
    const q = displayVerse(gapped);
    if (skeleton(q) !== skeleton(gapped)) {
        return { error: `${choice.where}: preparing ${choice.ref} for display changed its letters` };
    }
    const odd = [...q].filter((ch) => !isDisplayVerseChar(ch));
    if (odd.length > 0) return { error: `${choice.where}: ${choice.ref} keeps signs the interface font lacks` };
    return { clue: { cat: 'compA', kind: 'text', q, a: choice.word, score: choice.score, source: choice.ref } };
}
