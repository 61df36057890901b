import assert from 'node:assert/strict';
import { test } from 'node:test';
import { displayVerse, hasSmallLetterInside, plainWord, skeleton } from '../lib/arabic.js';
import { makeVerseClue, parseChoices } from '../lib/verses.js';

test('Uthmani words map to the letters of the keyboard', () => {
    const cases = [
        ['ٱلۡعَٰلَمِينَ', 'العالمين'], // alif wasla, Quranic sukun, dagger alif
        ['نَسۡتَعِينُ', 'نستعين'],
        ['جَا\u0653ءَ', 'جاء'], // maddah over a written alif
        ['ٱلضُّحَىٰ', 'الضحى'], // dagger alif on alif maqsura is not written out
        ['ٱلۡأَبۡتَرُ', 'الأبتر'], // hamza keeps its seat
        ['خَيۡرٗا', 'خيرا'], // open tanween
        ['لَهُۥ', 'له'], // small waw
    ];
    for (const [uthmani, plain] of cases) assert.equal(plainWord(uthmani), plain, uthmani);
});

test('verse text for display keeps every letter and uses standard marks only', () => {
    const cases = [
        ['خَيۡرٞ مِّنۡ أَلۡفِ شَهۡرٖ', 'خَيْرٌ مِّنْ أَلْفِ شَهْرٍ'], // open dammatan and kasratan
        ['مِثۡقَالَ ذَرَّةٍ خَيۡرٗا يَرَهُۥ', 'مِثْقَالَ ذَرَّةٍ خَيْرًا يَرَهُ'], // open fathatan, small waw
        ['كُفُوًا أَحَدُۢ', 'كُفُوًا أَحَدٌ'], // damma with small meem is dammatan
        ['عِندَهُۥٓ إِلَّا', 'عِندَهُ إِلَّا'], // the maddah on a small waw goes with it
        ['فِيهِۛ هُدٗى', 'فِيهِ هُدًى'], // pause mark
        ['۞ إِنَّ', 'إِنَّ'], // section sign standing alone
    ];
    for (const [uthmani, shown] of cases) {
        assert.equal(displayVerse(uthmani), shown, uthmani);
        assert.equal(skeleton(displayVerse(uthmani)), skeleton(uthmani));
    }
    assert.equal(hasSmallLetterInside('إِۦلَٰفِهِمۡ'), true);
    assert.equal(hasSmallLetterInside('لَهُۥ'), false);
});

const quran = new Map([
    [112, new Map([[1, 'قُلۡ هُوَ ٱللَّهُ أَحَدٌ'], [3, 'لَمۡ يَلِدۡ وَلَمۡ يُولَدۡ']])],
    [109, new Map([[6, 'لَكُمۡ دِينُكُمۡ وَلِيَ دِينِ']])],
    [106, new Map([[2, 'إِۦلَٰفِهِمۡ رِحۡلَةَ ٱلشِّتَا\u0653ءِ وَٱلصَّيۡفِ']])],
    [114, new Map([[4, 'مِن شَرِّ ٱلۡوَسۡوَاسِ ٱلۡخَنَّاسِ']])],
]);
const choice = (ref, word) => {
    const [sura, aya] = ref.split(':').map(Number);
    return { ref, sura, aya, word, score: 1, where: 'verses.txt:1' };
};

test('a verse clue leaves out the chosen word and keeps the rest of the verse', () => {
    const { clue } = makeVerseClue(quran, choice('112:1', 'أحد'));
    assert.deepEqual(clue, { cat: 'compA', kind: 'text', q: 'قُلْ هُوَ ٱللَّهُ …', a: 'أحد', score: 1, source: '112:1' });
    assert.equal(makeVerseClue(quran, choice('114:4', 'الخناس')).clue.q, 'مِن شَرِّ ٱلْوَسْوَاسِ …');
});

test('a verse clue is refused when the word or verse does not fit', () => {
    const cases = [
        [choice('112:2', 'الصمد'), /no verse 112:2/],
        [choice('106:2', 'رحلة'), /small sign/],
        [choice('112:1', 'احد'), /does not occur/], // hamza on its seat is part of the word
    ];
    for (const [c, message] of cases) assert.match(makeVerseClue(quran, c).error ?? '', message, c.word);
});

test('a word found twice in the verse is refused', () => {
    const twice = new Map([[55, new Map([[60, 'هَلۡ جَزَا\u0653ءُ ٱلۡإِحۡسَٰنِ إِلَّا ٱلۡإِحۡسَٰنُ']])]]);
    assert.match(makeVerseClue(twice, choice('55:60', 'الإحسان')).error, /occurs 2 times/);
    assert.equal(makeVerseClue(twice, choice('55:60', 'جزاء')).clue.q, 'هَلْ … ٱلْإِحْسَٰنِ إِلَّا ٱلْإِحْسَٰنُ');
});

test('the choice file names the line of every malformed choice', () => {
    const { choices, errors } = parseChoices('# verses\n112:1 أحد 1\n\n112:3 يلد\n113 خلق 2 # no aya\n', 'verses.txt');
    assert.equal(choices.length, 1);
    assert.deepEqual(errors.map((e) => e.split(':')[0] + ':' + e.split(':')[1]), ['verses.txt:4', 'verses.txt:5']);
});
