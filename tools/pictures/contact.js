// Draws a contact sheet of the clue pictures added or redrawn since a git revision, each with
// its answer, for the reviewer: node contact.js REV OUT.png
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const [since, out] = process.argv.slice(2);
if (!since || !out) throw new Error('usage: node contact.js REVISION OUT.png');

// Pictures that are not in the revision, or differ from its copy.
const before = new Map(execFileSync('git', ['-C', root, 'ls-tree', '-r', since, '--', 'res/x']).toString()
  .split('\n').filter(Boolean).map((line) => {
    const [meta, path] = line.split('\t');
    return [path.slice('res/x/'.length), meta.split(' ')[2]];
  }));
const hashOf = (file) => execFileSync('git', ['-C', root, 'hash-object', join('res/x', file)]).toString().trim();
const answers = new Map();
for (const e of JSON.parse(readFileSync(join(root, 'res-src/bank/pictures.json'), 'utf8'))) {
  answers.set(e.q, e.a);
  if (e.q2) answers.set(e.q2, `${e.a} (2)`);
}
const pictures = [...answers.keys()].filter((f) => before.get(f) !== hashOf(f)).sort();

const COLS = 6;
const CELL_W = 240;
const CELL_H = 180;
const LABEL = 34;
const rows = Math.ceil(pictures.length / COLS);
const width = COLS * CELL_W;
const height = rows * (CELL_H + LABEL);
const escape = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;');
let svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">`
  + `<rect width="${width}" height="${height}" fill="#777"/>`;
pictures.forEach((file, i) => {
  const x = (i % COLS) * CELL_W;
  const y = Math.floor(i / COLS) * (CELL_H + LABEL);
  const data = readFileSync(join(root, 'res/x', file)).toString('base64');
  svg += `<image x="${x + 4}" y="${y + 4}" width="${CELL_W - 8}" height="${CELL_H - 8}" `
    + `preserveAspectRatio="xMidYMid meet" href="data:image/png;base64,${data}"/>`
    + `<text x="${x + CELL_W / 2}" y="${y + CELL_H + 22}" text-anchor="middle" font-family="Noto Sans Arabic" `
    + `font-size="18" fill="#fff">${escape(answers.get(file))} · ${escape(file)}</text>`;
});
svg += '</svg>';
const scratch = mkdtempSync(join(tmpdir(), 'tilwan-contact-'));
writeFileSync(join(scratch, 'sheet.svg'), svg);
execFileSync('rsvg-convert', ['-o', resolve(out), join(scratch, 'sheet.svg')]);
rmSync(scratch, { recursive: true, force: true });
console.log(`contact sheet: ${pictures.length} pictures in ${out}`);
