import { test } from 'node:test';
import assert from 'node:assert/strict';
import { answerProblems, numberWord, stripMarks } from '../lib/arabic.js';

test('number words are spelt as the dictionary writes them', () => {
  const cases = [
    [1, 'واحد'], [2, 'اثنان'], [4, 'أربعة'], [8, 'ثمانية'], [10, 'عشرة'],
    [11, 'أحد عشر'], [12, 'اثنا عشر'], [18, 'ثمانية عشر'], [20, 'عشرون'],
    [25, 'خمسة وعشرون'], [40, 'أربعون'], [90, 'تسعون'], [100, 'مئة'],
  ];
  for (const [n, word] of cases) assert.equal(numberWord(n), word, `number ${n}`);
  for (const n of [-1, 2.5, 101]) assert.throws(() => numberWord(n), /no number word/);
});

test('answers fit the grid and the keyboard', () => {
  const fine = ['جمل', 'حمار وحشي', 'جنوب أفريقيا', 'مئة', 'ببغاء', 'الإمارات'];
  for (const a of fine) assert.deepEqual(answerProblems(a), [], a);
  const faulty = [
    ['', /empty/],
    ['جَمل', /not a keyboard letter: U\+064E/],
    ['جمـل', /not a keyboard letter: U\+0640/],
    ['حمار  وحشي', /two blanks/],
    [' جمل', /blank at an end/],
    ['الولايات المتحدة', /16 characters/],
    ['camel', /not a keyboard letter/],
    ['٣', /not a keyboard letter: U\+0663/],
  ];
  for (const [a, problem] of faulty) {
    assert.match(answerProblems(a).join('; '), problem, JSON.stringify(a));
  }
});

test('dictionary marks are stripped, letters kept', () => {
  assert.equal(stripMarks('سُلَّمٌ'), 'سلم');
  assert.equal(stripMarks('إِوَزَّة'), 'إوزة');
});
