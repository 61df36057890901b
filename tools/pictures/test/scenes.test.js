import { test } from 'node:test';
import assert from 'node:assert/strict';
import { equationSvg, solve, arabicDigits } from '../lib/scenes.js';

const sizeOf = (svg) => Number(/font-size="(\d+)"/.exec(svg)[1]);
const textOf = (svg) => /<text[^>]*>(.*)<\/text>/.exec(svg)[1].replace(/<[^>]+>/g, '');

test('a sum and its worked result are laid out alike, to be read right to left', () => {
  for (const [a, op, b] of [[3, '+', 4], [180, '/', 2], [25, '*', 4], [100, '-', 50]]) {
    const question = equationSvg(a, op, b);
    const answer = equationSvg(a, op, b, true);
    assert.equal(sizeOf(question), sizeOf(answer), `${a} ${op} ${b}`);
    assert.match(question, /direction="ltr" unicode-bidi="bidi-override"/);
  }
  assert.ok(sizeOf(equationSvg(100, '-', 50)) < sizeOf(equationSvg(3, '+', 4)), 'a long sum is set smaller');
  // On screen from the left: the result, then the second number; a reader from the right meets
  // ١٨ first, and ١٨ keeps its digits in order.
  assert.equal(textOf(equationSvg(18, '/', 2)), '؟ = ٢ ÷ ١٨');
  assert.equal(textOf(equationSvg(18, '/', 2, true)), '٩ = ٢ ÷ ١٨');
  assert.equal(textOf(equationSvg(100, '-', 50)), '؟ = ٥٠ − ١٠٠');
});

test('only sums with a whole, non-negative result are drawn', () => {
  assert.equal(solve(35, '+', 35), 70);
  assert.throws(() => solve(7, '/', 2), /not a whole number/);
  assert.throws(() => solve(3, '-', 5), /not a whole number/);
  assert.throws(() => solve(3, '^', 5), /unknown operator/);
  assert.equal(arabicDigits(1907), '١٩٠٧');
});
