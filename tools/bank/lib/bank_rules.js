// The rules every entry of the clue bank obeys before the board builder lays it out.

import { answerProblems, isKeyboardLetter } from './arabic.js';

// Short names of the game's category-title table.
export const CATEGORIES = new Set([
    'map', 'car', 'zoom', 'fam', 'fam2', 'thg', 'logo', 'plyr2', 'sport', 'flag', 'compM', 'compA',
    'compJ', 'compH', 'mf', 'gen', 'Adb', 'islam', 'geo', 'tv', 'onTv', 'mn', 'hist', 'smbl', 'cam',
    'bld', 'actr2', 'thel', 'know', 'equ', 'foot', 'inv', 'who', 'land', 'rmdan', 'product', 'glint',
]);

// Picture kinds and the folder their picture lies in; `picture` and `double` take any
// other folder.
const KIND_FOLDER = {
    flag: 'flg/', map: 'map/', shadow: 'thel/', camera: 'cam/', zoom: 'clz/', equation: 'equ/',
};
const PICTURE_KINDS = new Set([...Object.keys(KIND_FOLDER), 'picture', 'double']);
const TEXT_KINDS = new Set(['text', 'split']);
const KINDS = new Set([...PICTURE_KINDS, ...TEXT_KINDS]);

// Categories whose title only fits one kind.
const CATEGORY_KIND = {
    flag: 'flag', map: 'map', thel: 'shadow', cam: 'camera', zoom: 'zoom', equ: 'equation',
    compA: 'text', compM: 'text', compJ: 'text',
};

const FIELDS = new Set(['cat', 'kind', 'q', 'q2', 'a', 't', 'p', 'sp', 'e', 'score', 'source', 'alt', 'topic']);
const GAP = '\u2026';

const isPicturePath = (q) => /\.(png|jpg)$/u.test(q) && !q.startsWith('/') && !q.split('/').includes('..');

// Characters a question text may hold: Arabic letters and marks, digits, a few signs.
function questionCharProblem(q) {
    for (const ch of q) {
        const c = ch.codePointAt(0);
        if (c >= 0xe000 && c <= 0xf8ff) return `a private-use character U+${c.toString(16).toUpperCase()}`;
        const arabic = c >= 0x0600 && c <= 0x06ff;
        const plain = /[ 0-9()«»:!.\-"،؛؟…$]/u.test(ch);
        if (!arabic && !plain) return `the character "${ch}" (U+${c.toString(16).toUpperCase().padStart(4, '0')})`;
    }
    return null;
}

// Readable length of a question: what the player sees, marks not counted.
export const visibleLength = (text) => [...text].filter((ch) => !/[\u064b-\u065f\u0670\u06d6-\u06ed]/u.test(ch)).length;

// Problems of one entry (errors stop the bank; warnings are for the editor to judge).
export function checkEntry(entry) {
    const errors = [];
    const warnings = [];
    if (entry === null || typeof entry !== 'object' || Array.isArray(entry)) return { errors: ['entry is not an object'], warnings };
    for (const key of Object.keys(entry)) if (!FIELDS.has(key)) errors.push(`unknown field "${key}"`);
    const { cat, kind, q, q2, a, t, p, sp, e, score, source } = entry;

    if (!CATEGORIES.has(cat)) errors.push(`category "${cat}" is not in the title table`);
    if (cat === 'compH') errors.push('hadith completions are left out (no verified text)');
    if (!KINDS.has(kind)) errors.push(`kind "${kind}" is unknown`);
    if (CATEGORY_KIND[cat] && kind !== CATEGORY_KIND[cat]) errors.push(`category ${cat} takes kind ${CATEGORY_KIND[cat]}, not ${kind}`);
    if (!Number.isInteger(score) || score < 1 || score > 10) errors.push('score must be a whole number from 1 to 10');
    for (const problem of answerProblems(a)) errors.push(problem);
    if (t !== undefined && (typeof t !== 'string' || t.trim() === '')) errors.push('own title "t" is empty');
    if (source !== undefined && (typeof source !== 'string' || source.trim() === '')) errors.push('"source" is empty');

    if (typeof q !== 'string' || q.trim() === '') {
        errors.push('question "q" is empty');
    } else if (TEXT_KINDS.has(kind)) {
        if (/\.(png|jpg)/u.test(q)) errors.push('a text clue names a picture');
        const odd = questionCharProblem(q);
        if (odd) errors.push(`question holds ${odd}`);
        if (q !== q.trim() || q.includes('  ')) errors.push('question has stray blanks');
        if (kind === 'split') {
            if (sp !== true) errors.push('a split clue needs "sp": true');
            const parts = q.split('$');
            if (parts.length < 2 || parts.some((part) => part.trim() === '')) errors.push('a split question needs two or more non-empty parts separated by "$"');
            for (const part of parts) if (visibleLength(part) > 30) warnings.push(`split part "${part}" is long (${visibleLength(part)} characters)`);
        } else {
            if (sp !== undefined) errors.push('"sp" belongs to split clues only');
            if (q.includes('$')) errors.push('"$" in a question that is not split');
            if (visibleLength(q) > 40) warnings.push(`question is long (${visibleLength(q)} characters)`);
        }
        if (cat?.startsWith?.('comp') && q.split(GAP).length !== 2) errors.push(`a completion shows the missing words as one "${GAP}"`);
        if (cat === 'compA' && !/^\d{1,3}:\d{1,3}$/u.test(source ?? '')) errors.push('a verse completion needs its "source" as "sura:aya"');
        if (q2 !== undefined) errors.push('a text clue has no second picture');
        if (p !== undefined) errors.push('"p" belongs to map and camera pictures');
    } else if (PICTURE_KINDS.has(kind)) {
        if (!isPicturePath(q)) errors.push(`picture path "${q}" is not a .png or .jpg path inside res/x/`);
        const folder = KIND_FOLDER[kind];
        if (folder && !q.startsWith(folder)) errors.push(`a ${kind} picture lies in ${folder}, not "${q}"`);
        if (!folder && Object.values(KIND_FOLDER).some((f) => q.startsWith(f))) errors.push(`a ${kind} picture may not lie in a folder of another kind ("${q}")`);
        if ((kind === 'double' || kind === 'equation') && q2 === undefined) errors.push(`a ${kind} clue needs its second picture "q2"`);
        if (q2 !== undefined && (typeof q2 !== 'string' || !isPicturePath(q2))) errors.push(`second picture "${q2}" is not a .png or .jpg path`);
        if (sp !== undefined) errors.push('"sp" belongs to split clues only');
        if (p !== undefined && (typeof p !== 'number' || !(p > 0) || !['map', 'camera'].includes(kind))) errors.push('"p" is a positive number, for map and camera pictures');
    }

    if (e !== undefined) {
        if (typeof e !== 'string' || ![...e].every(isKeyboardLetter)) errors.push('decoys "e" are plain Arabic letters without blanks');
        else if (typeof a === 'string' && [...a.replaceAll(' ', '')].length + [...e].length > 12) warnings.push('decoys "e" fill more than twelve keys and will be cut');
    }
    return { errors, warnings };
}

// Checks every file of the bank together: each entry, and answers and questions used twice.
// `files` is a list of { name, text }.
export function checkBank(files) {
    const errors = [];
    const warnings = [];
    const answers = new Map();
    const questions = new Map();
    const entriesByFile = new Map();
    for (const { name, text } of files) {
        let entries;
        try {
            entries = JSON.parse(text);
        } catch (err) {
            errors.push(`${name}: not valid JSON (${err.message})`);
            continue;
        }
        if (!Array.isArray(entries)) {
            errors.push(`${name}: the file holds one JSON list of entries`);
            continue;
        }
        entriesByFile.set(name, entries);
        entries.forEach((entry, i) => {
            const label = `${name} #${i + 1}${entry && typeof entry.a === 'string' ? ` (${entry.a})` : ''}`;
            const result = checkEntry(entry);
            for (const msg of result.errors) errors.push(`${label}: ${msg}`);
            for (const msg of result.warnings) warnings.push(`${label}: ${msg}`);
            if (!entry || typeof entry.a !== 'string') return;
            if (answers.has(entry.a)) errors.push(`${label}: answer already used by ${answers.get(entry.a)}`);
            else answers.set(entry.a, label);
            const key = `${entry.q}|${entry.q2 ?? ''}`;
            if (typeof entry.q === 'string' && questions.has(key)) errors.push(`${label}: same question as ${questions.get(key)}`);
            else questions.set(key, label);
        });
    }
    // An answer and the same word with the article read as one answer to a player.
    for (const [answer, label] of answers) {
        if (answer.startsWith('ال') && answers.has(answer.slice(2))) {
            warnings.push(`${label}: "${answer}" and "${answer.slice(2)}" (${answers.get(answer.slice(2))}) differ only by the article`);
        }
    }
    return { errors, warnings, entriesByFile };
}
