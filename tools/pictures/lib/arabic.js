// Arabic text helpers for the answers: the letters the game's keyboard has, the answer
// rules, number words, and the diacritics that dictionary data carries and answers must not.

export const LETTERS = 'ءآأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىي';
export const MAX_ANSWER = 12;

// Harakat, tanwin, shadda, sukun, dagger alif and tatweel.
const MARKS = /[\u064B-\u065F\u0670\u0640]/g;

export function stripMarks(text) {
  return text.replace(MARKS, '');
}

// Returns the problems of an answer (an empty list when it is fit for the grid): Arabic
// letters only, words separated by one blank, at most twelve characters with the blanks.
export function answerProblems(answer) {
  const problems = [];
  const chars = [...answer];
  if (chars.length === 0) problems.push('empty');
  if (chars.length > MAX_ANSWER) problems.push(`${chars.length} characters, more than ${MAX_ANSWER}`);
  if (/^ | $/.test(answer)) problems.push('blank at an end');
  if (/  /.test(answer)) problems.push('two blanks in a row');
  const bad = [...new Set(chars.filter((c) => c !== ' ' && !LETTERS.includes(c)))];
  if (bad.length) {
    problems.push(`not a keyboard letter: ${bad.map((c) => `U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}`).join(' ')}`);
  }
  return problems;
}

// Numbers as counted aloud ("ثلاثة"), the form a sum's result is named by.
const UNITS = ['صفر', 'واحد', 'اثنان', 'ثلاثة', 'أربعة', 'خمسة', 'ستة', 'سبعة', 'ثمانية', 'تسعة'];
const TEENS = ['عشرة', 'أحد عشر', 'اثنا عشر', 'ثلاثة عشر', 'أربعة عشر', 'خمسة عشر', 'ستة عشر',
  'سبعة عشر', 'ثمانية عشر', 'تسعة عشر'];
const TENS = ['', '', 'عشرون', 'ثلاثون', 'أربعون', 'خمسون', 'ستون', 'سبعون', 'ثمانون', 'تسعون'];

export function numberWord(n) {
  if (!Number.isInteger(n) || n < 0 || n > 100) throw new Error(`no number word for ${n}`);
  if (n === 100) return 'مئة';
  if (n < 10) return UNITS[n];
  if (n < 20) return TEENS[n - 10];
  const unit = n % 10;
  const tens = TENS[Math.floor(n / 10)];
  return unit === 0 ? tens : `${UNITS[unit]} و${tens}`;
}
