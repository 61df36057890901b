// Arabic text helpers for the clue bank: which characters an answer may hold, and how a
// word of the Uthmani Quran text maps to the letters of the answer keyboard.

// The keyboard's letters: hamza forms, alif, the 28 letters, taa marbuta, alif maqsura.
// U+0621–U+063A and U+0641–U+064A, which leaves out tatweel (U+0640) and every mark.
export const isKeyboardLetter = (ch) => {
    const c = ch.codePointAt(0);
    return (c >= 0x0621 && c <= 0x063a) || (c >= 0x0641 && c <= 0x064a);
};

// Problems of an answer as the game compares it, letter by letter; empty when it is sound.
export function answerProblems(answer) {
    const problems = [];
    if (typeof answer !== 'string' || answer.length === 0) return ['answer is empty'];
    const chars = [...answer];
    if (chars.length > 12) problems.push(`answer has ${chars.length} characters (at most 12)`);
    if (answer.startsWith(' ') || answer.endsWith(' ')) problems.push('answer starts or ends with a blank');
    if (answer.includes('  ')) problems.push('answer has two blanks in a row');
    const bad = chars.filter((ch) => ch !== ' ' && !isKeyboardLetter(ch));
    if (bad.length > 0) {
        const shown = [...new Set(bad)].map((ch) => `U+${ch.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}`);
        problems.push(`answer holds characters that are not plain Arabic letters: ${shown.join(' ')}`);
    }
    return problems;
}

const ALIF = '\u0627';
const ALIF_MAQSURA = '\u0649';
const ALIF_WASLA = '\u0671';
const SUPERSCRIPT_ALIF = '\u0670';

// Every combining mark of the Uthmani text: harakat, maddah, hamza marks, the open tanween
// forms, and the Quranic annotation signs (small letters, pause and recitation marks).
const isMark = (c) =>
    (c >= 0x064b && c <= 0x065f) || (c >= 0x06d6 && c <= 0x06dc) || (c >= 0x06df && c <= 0x06e8) ||
    (c >= 0x06ea && c <= 0x06ed);

// The standard spelling of one word of the Uthmani text, as far as it follows from the
// script: marks go, alif wasla is a plain alif, and the dagger alif is written out except
// on an alif maqsura. Words whose standard spelling differs in other ways (الرحمن, الصلاة)
// come out wrong here, which is why every answer is also written by hand and compared.
export function plainWord(word) {
    let out = '';
    for (const ch of word) {
        const c = ch.codePointAt(0);
        if (ch === ALIF_WASLA) out += ALIF;
        else if (ch === SUPERSCRIPT_ALIF) {
            if (!out.endsWith(ALIF_MAQSURA)) out += ALIF;
        } else if (c === 0x0640 || isMark(c)) continue;
        else out += ch;
    }
    return out;
}

// Signs that the game's interface font draws: the standard harakat, maddah and hamza marks,
// the dagger alif and alif wasla. The Uthmani text writes some of them in Quranic forms that
// general Arabic fonts lack (the rounded sukun, the open tanween signs) and adds recitation
// marks; these are mapped to their standard form or left out. Letters are never touched.
const DISPLAY_MAP = new Map([
    [0x06e1, '\u0652'], // small high dotless head of khah: the Quranic sukun
    [0x0657, '\u064b'], // open fathatan (this text writes it with the inverted damma)
    [0x065e, '\u064c'], // open dammatan (written with the fatha with two dots)
    [0x0656, '\u064d'], // open kasratan (written with the subscript alif)
    [0x06e4, '\u0653'], // small high maddah
]);
// A vowel followed by the small meem marks a tanween read as "m": it is that tanween.
const IQLAB_TANWEEN = new Map([
    ['\u064e\u06e2', '\u064b'],
    ['\u064f\u06e2', '\u064c'],
    ['\u0650\u06ed', '\u064d'],
]);
const isDroppedSign = (c) => c === 0x065c || (c >= 0x06d6 && c <= 0x06ed && !DISPLAY_MAP.has(c));

export function displayVerse(text) {
    // The small waw and yeh (and the maddah they carry) mark a lengthened vowel in recitation.
    let out = text.replace(/[\u06e5\u06e6][\u0653\u06e4]?/gu, '');
    for (const [pair, tanween] of IQLAB_TANWEEN) out = out.replaceAll(pair, tanween);
    out = [...out]
        .map((ch) => {
            const c = ch.codePointAt(0);
            if (DISPLAY_MAP.has(c)) return DISPLAY_MAP.get(c);
            return isDroppedSign(c) ? '' : ch;
        })
        .join('');
    return out.replace(/\s+/g, ' ').trim();
}

// Characters a verse question may hold once prepared for display.
export const isDisplayVerseChar = (ch) => {
    const c = ch.codePointAt(0);
    return ch === ' ' || ch === '\u2026' || isKeyboardLetter(ch) || (c >= 0x0640 && c <= 0x0655) ||
        c === 0x0670 || c === 0x0671;
};

// The letters of a text without any mark, for comparing two forms of one text.
export const skeleton = (text) =>
    [...text].filter((ch) => isKeyboardLetter(ch) || ch === ALIF_WASLA).join('');

// Whether a word writes one of its letters as a small sign (the small waw or yeh inside a
// word, as in إِۦلَٰفِهِمۡ). Such words cannot be shown without that sign and the interface
// font lacks it; at the end of a word the sign only lengthens a vowel and may go.
export function hasSmallLetterInside(word) {
    const chars = [...word];
    let lastLetter = -1;
    chars.forEach((ch, i) => {
        if (isKeyboardLetter(ch) || ch === ALIF_WASLA) lastLetter = i;
    });
    return chars.some((ch, i) => /[\u06e5\u06e6\u06e7]/u.test(ch) && i < lastLetter);
}
