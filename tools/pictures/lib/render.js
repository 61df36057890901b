// Turns SVG text into a compressed PNG file with the Debian tools: rsvg-convert for the
// drawing and the Arabic text shaping, pngquant and optipng for the size.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { mkdirSync, writeFileSync, rmSync, copyFileSync, mkdtempSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { tmpdir } from 'node:os';

const run = promisify(execFile);

let scratch = null;
let jobs = 0;
function scratchFiles() {
  if (!scratch) scratch = mkdtempSync(join(tmpdir(), 'tilwan-pictures-'));
  jobs += 1;
  const stem = join(scratch, String(jobs));
  return { svg: `${stem}.svg`, raw: `${stem}.png`, small: `${stem}-q.png` };
}

export function cleanScratch() {
  if (scratch) rmSync(scratch, { recursive: true, force: true });
  scratch = null;
}

// Renders `svg` at width × height pixels into `outFile`. The colours are quantised by pngquant
// (which keeps transparency); when it cannot stay above its quality floor the full-colour
// picture is kept, and optipng shrinks whichever file won.
export async function svgToPng(svg, width, height, outFile) {
  const files = scratchFiles();
  writeFileSync(files.svg, svg);
  await run('rsvg-convert', ['-w', String(width), '-h', String(height), '-o', files.raw, files.svg]);
  let best = files.raw;
  try {
    await run('pngquant', ['--quality=75-98', '--speed', '1', '--strip', '--force',
      '--output', files.small, files.raw]);
    best = files.small;
  } catch (err) {
    if (err.code !== 99) throw err; // 99: below the quality floor, keep full colour
  }
  await run('optipng', ['-quiet', '-o2', '-strip', 'all', best]);
  mkdirSync(dirname(outFile), { recursive: true });
  copyFileSync(best, outFile);
  rmSync(files.svg, { force: true });
  rmSync(files.raw, { force: true });
  rmSync(files.small, { force: true });
}

// Runs the `tasks` (functions returning promises) with at most `limit` at a time, in order
// of start; resolves to their results in the tasks' order.
export async function pool(tasks, limit) {
  const results = new Array(tasks.length);
  let next = 0;
  async function worker() {
    while (next < tasks.length) {
      const i = next;
      next += 1;
      results[i] = await tasks[i]();
    }
  }
  await Promise.all(Array.from({ length: Math.min(limit, tasks.length) }, worker));
  return results;
}
