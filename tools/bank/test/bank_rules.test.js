import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { answerProblems } from '../lib/arabic.js';
import { checkBank, checkEntry } from '../lib/bank_rules.js';
import { loadQuranText, makeVerseClue, readChoices } from '../lib/verses.js';

const bankDir = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'res-src', 'bank');

test('answers are plain Arabic letters and single blanks, at most twelve characters', () => {
    const cases = [
        ['طه حسين', []],
        ['حافظ إبراهيم', []], // exactly twelve with the blank
        ['عبد الرحمن الكواكبي', [/19 characters/]],
        ['طه  حسين', [/two blanks/]],
        [' النيل', [/starts or ends/]],
        ['مُحمد', [/U\+064F/]], // a damma
        ['محـمد', [/U\+0640/]], // tatweel
        ['cairo', [/U\+0063/]],
        ['', [/empty/]],
    ];
    for (const [answer, expected] of cases) {
        const problems = answerProblems(answer);
        assert.equal(problems.length, expected.length, `${answer}: ${problems}`);
        expected.forEach((re, i) => assert.match(problems[i], re));
    }
});

const text = (fields) => ({ cat: 'gen', kind: 'text', q: 'أطول نهر في العالم', a: 'النيل', score: 1, ...fields });

test('each entry is checked against the bank format', () => {
    const cases = [
        [text({}), null],
        [text({ cat: 'general' }), /not in the title table/],
        [text({ kind: 'riddle' }), /kind "riddle" is unknown/],
        [text({ score: 11 }), /score must be a whole number from 1 to 10/],
        [text({ score: 2.5 }), /score must be a whole number from 1 to 10/],
        [text({ title: 'x' }), /unknown field "title"/],
        [text({ q: 'flg/eg.png' }), /names a picture/],
        [text({ q: 'مدينة$على البحر' }), /"\$" in a question that is not split/],
        [text({ kind: 'split', q: 'مدينة مصرية$على البحر المتوسط' }), /needs "sp": true/],
        [text({ kind: 'split', sp: true, q: 'مدينة مصرية$' }), /two or more non-empty parts/],
        [text({ kind: 'split', sp: true, q: 'مدينة مصرية' }), /two or more non-empty parts/],
        [text({ cat: 'compM', q: 'الوقت كالسيف' }), /one "…"/],
        [text({ cat: 'compM', q: '… كالسيف إن لم تقطعه …' }), /one "…"/],
        [text({ cat: 'compH', q: 'إنما الأعمال …' }), /hadith completions are left out/],
        [text({ cat: 'compA', q: 'قُلْ هُوَ ٱللَّهُ …', a: 'أحد' }), /"source" as "sura:aya"/],
        [text({ q: 'عاصمة \uE000مصر' }), /private-use/],
        [text({ q: 'capital' }), /the character "c"/],
        [text({ e: 'اأ ب' }), /decoys "e"/],
        [{ cat: 'flag', kind: 'flag', q: 'map/eg.png', a: 'مصر', score: 1 }, /a flag picture lies in flg\//],
        [{ cat: 'map', kind: 'flag', q: 'flg/eg.png', a: 'مصر', score: 1 }, /category map takes kind map/],
        [{ cat: 'thg', kind: 'picture', q: 'cam/apple.png', a: 'تفاحة', score: 1 }, /folder of another kind/],
        [{ cat: 'equ', kind: 'equation', q: 'equ/3.png', a: 'ثلاثة', score: 1 }, /needs its second picture "q2"/],
        [{ cat: 'thg', kind: 'picture', q: '../secret.png', a: 'سر', score: 1 }, /not a .png or .jpg path inside res\/x\//],
        [{ cat: 'cam', kind: 'camera', q: 'cam/apple.png', a: 'تفاحة', p: -3, score: 1 }, /"p" is a positive number/],
        [{ cat: 'map', kind: 'map', q: 'map/eg.png', a: 'مصر', p: 2.5, score: 1 }, null],
    ];
    for (const [entry, expected] of cases) {
        const { errors } = checkEntry(entry);
        if (expected === null) assert.deepEqual(errors, [], JSON.stringify(entry));
        else assert.ok(errors.some((e) => expected.test(e)), `${JSON.stringify(entry)}: ${errors}`);
    }
});

test('answers and questions are unique across all files of the bank', () => {
    const files = [
        { name: 'text.json', text: JSON.stringify([text({}), text({ q: 'عاصمة اليابان', a: 'طوكيو' })]) },
        { name: 'pictures.json', text: JSON.stringify([{ cat: 'map', kind: 'map', q: 'map/eg.png', a: 'طوكيو', score: 1 }]) },
        { name: 'more.json', text: JSON.stringify([text({ a: 'نهر النيل' })]) },
        { name: 'broken.json', text: '[{"cat": "gen",' },
        { name: 'object.json', text: '{"cat": "gen"}' },
    ];
    const { errors, warnings } = checkBank(files);
    const expected = [
        /^pictures\.json #1 \(طوكيو\): answer already used by text\.json #2/,
        /^more\.json #1 \(نهر النيل\): same question as text\.json #1/,
        /^broken\.json: not valid JSON/,
        /^object\.json: the file holds one JSON list/,
    ];
    assert.equal(errors.length, expected.length, errors.join('\n'));
    expected.forEach((re, i) => assert.match(errors[i], re));
    assert.deepEqual(warnings, []);
});

test('an answer that differs from another only by the article is flagged', () => {
    const files = [{ name: 'text.json', text: JSON.stringify([text({}), text({ q: 'نهر مصر', a: 'نيل' })]) }];
    const { errors, warnings } = checkBank(files);
    assert.deepEqual(errors, []);
    assert.equal(warnings.length, 1);
    assert.match(warnings[0], /"النيل" and "نيل"/);
});

test('the shipped bank passes and its verse completions are the verified text', () => {
    const names = readdirSync(bankDir).filter((n) => n.endsWith('.json'));
    const { errors } = checkBank(names.map((name) => ({ name, text: readFileSync(join(bankDir, name), 'utf8') })));
    assert.deepEqual(errors, []);

    const quran = loadQuranText();
    const { choices } = readChoices(join(bankDir, '..', '..', 'tools', 'bank', 'verses.txt'));
    const shipped = JSON.parse(readFileSync(join(bankDir, 'quran.json'), 'utf8'));
    assert.deepEqual(shipped, choices.map((c) => makeVerseClue(quran, c).clue));
});
