import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { decodePng, greyFailures, weakestContrast, MIN_CONTRAST } from '../lib/grey.js';

const require = createRequire(import.meta.url);
const flag = (code) => ({
  code,
  pixels: decodePng(execFileSync('rsvg-convert', ['-w', '64', '-h', '48',
    require.resolve(`flag-icons/flags/4x3/${code.toLowerCase()}.svg`)])),
});

test('a flag whose emblem or bands vanish in grey fails, a clear one passes', () => {
  assert.ok(weakestContrast(flag('MA').pixels) < MIN_CONTRAST, "Morocco's green star on red");
  assert.ok(weakestContrast(flag('AE').pixels) < MIN_CONTRAST, 'the green band and the red bar');
  for (const code of ['JP', 'CN', 'EG', 'CH']) assert.ok(weakestContrast(flag(code).pixels) >= MIN_CONTRAST, code);
});

test('two flags that are one picture in grey are named together', () => {
  const failures = greyFailures(['AT', 'NL', 'JP'].map(flag));
  assert.ok(failures.some((f) => /^NL: .*looks like AT/.test(f)), failures.join('\n'));
  assert.ok(!failures.some((f) => f.startsWith('JP')), failures.join('\n'));
});
