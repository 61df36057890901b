// Renders every clue picture into res/x/ and writes their bank entries to
// res-src/bank/pictures.json. Run through run.sh (or `npm ci && node build.js`); the same
// lock file gives the same pictures and the same entries.
//
//   node build.js            everything
//   node build.js --only K   only the kind K (flag, map, shadow, camera, zoom, double,
//                            picture, equation) — for trying a change; the bank file is
//                            not written then
import { createRequire } from 'node:module';
import { readFileSync, readdirSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { availableParallelism } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { FLAGS, MAPS, DRAWINGS, EQUATIONS, NAME_FIXES } from './data/clues.js';
import { loadIcon, iconNameForEmoji } from './lib/icons.js';
import { mapSvg } from './lib/maps.js';
import {
  PICTURE_W, PICTURE_H, plainSvg, shadowSvg, zoomSvg, equationSvg, solve, pastelFor, squareFlagSvg,
} from './lib/scenes.js';
import { decodePng, greyFailures } from './lib/grey.js';
import { svgToPng, pool, cleanScratch } from './lib/render.js';
import { answerProblems, numberWord, stripMarks } from './lib/arabic.js';

const require = createRequire(import.meta.url);
const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');
const pictureDir = join(root, 'res', 'x');
const bankDir = join(root, 'res-src', 'bank');
const bankFile = join(bankDir, 'pictures.json');

// The folders this tool owns under res/x/; they are emptied before a full build.
const FOLDERS = ['flg', 'map', 'thel', 'cam', 'clz', 'equ', 'pic'];
const KIND_CAT = { flag: 'flag', map: 'map', shadow: 'thel', camera: 'cam', zoom: 'zoom', equation: 'equ' };
const KIND_FOLDER = { shadow: 'thel', camera: 'cam', zoom: 'clz', double: 'pic', picture: 'pic' };
const OP_NAMES = { '+': 'plus', '-': 'minus', '*': 'times', '/': 'over' };

function countryNames() {
  const countries = require('i18n-iso-countries');
  countries.registerLocale(require('i18n-iso-countries/langs/ar.json'));
  return {
    arabic: (code) => NAME_FIXES[code] || countries.getName(code, 'ar'),
    numeric: (code) => countries.alpha2ToNumeric(code),
  };
}

function emojiCodepoints(emoji) {
  return [...emoji].map((c) => c.codePointAt(0).toString(16)).filter((h) => h !== 'fe0f').join('-');
}

function drawing(set, emoji) {
  if (set === 'twemoji') return loadIcon('twemoji', emojiCodepoints(emoji));
  const name = iconNameForEmoji(set, emoji);
  if (!name) throw new Error(`${set} has no drawing for ${emoji}`);
  return loadIcon(set, name);
}

// Every picture clue as { entry, jobs }: the bank entry and the pictures it needs, each
// job a { file, width, height, svg() } so nothing is drawn for a kind that is skipped.
function planClues() {
  const names = countryNames();
  const clues = [];

  for (const { code, score } of FLAGS) {
    const file = `flg/${code.toLowerCase()}.png`;
    const square = SQUARE_FLAGS.has(code);
    const source = require.resolve(`flag-icons/flags/${square ? '1x1' : '4x3'}/${code.toLowerCase()}.svg`);
    const svg = () => (square ? squareFlagSvg(readFileSync(source, 'utf8')) : readFileSync(source, 'utf8'));
    clues.push({
      kind: 'flag',
      code,
      entry: { cat: 'flag', kind: 'flag', q: file, a: names.arabic(code), score },
      jobs: [{ file, width: PICTURE_W, height: PICTURE_H, svg }],
    });
  }

  for (const { code, score, zoom = 2, also = [], reach } of MAPS) {
    const file = `map/${code.toLowerCase()}.png`;
    const entry = { cat: 'map', kind: 'map', q: file, a: names.arabic(code), score };
    if (zoom !== 2) entry.p = zoom;
    const width = 800 * zoom;
    const height = 600 * zoom;
    clues.push({
      kind: 'map',
      entry,
      jobs: [{
        file, width, height,
        svg: () => mapSvg({ id: names.numeric(code), alsoIds: also, width, height, zoom, reachDeg: reach }),
      }],
    });
  }

  for (const d of DRAWINGS) {
    const folder = KIND_FOLDER[d.kind];
    const file = `${folder}/${d.name}.png`;
    const entry = { cat: d.cat || KIND_CAT[d.kind], kind: d.kind, q: file, a: d.a, score: d.score };
    if (d.alt) entry.alt = d.alt;
    const colour = pastelFor(d.name);
    const jobs = [];
    if (d.kind === 'shadow') {
      jobs.push({ file, svg: () => shadowSvg(drawing(d.set, d.emoji)) });
    } else if (d.kind === 'zoom') {
      const [zoom, fx, fy] = d.crop;
      jobs.push({ file, svg: () => zoomSvg(drawing(d.set, d.emoji), colour, zoom, fx, fy) });
    } else if (d.kind === 'camera') {
      jobs.push({ file, svg: () => plainSvg(drawing(d.set, d.emoji), colour, 0.9) });
    } else {
      jobs.push({ file, svg: () => plainSvg(drawing(d.set, d.emoji), colour) });
    }
    if (d.kind === 'double') {
      const second = `${folder}/${d.name}_2.png`;
      entry.q2 = second;
      jobs.push({ file: second, svg: () => plainSvg(drawing(d.set2, d.emoji), pastelFor(`${d.name}_2`)) });
    }
    clues.push({
      kind: d.kind,
      entry,
      emoji: d.emoji,
      jobs: jobs.map((j) => ({ width: PICTURE_W, height: PICTURE_H, ...j })),
    });
  }

  for (const { a, op, b, score } of EQUATIONS) {
    const result = solve(a, op, b);
    const stem = `equ/${a}_${OP_NAMES[op]}_${b}`;
    clues.push({
      kind: 'equation',
      entry: { cat: 'equ', kind: 'equation', q: `${stem}.png`, q2: `${stem}_done.png`, a: numberWord(result), score },
      jobs: [
        { file: `${stem}.png`, width: PICTURE_W, height: PICTURE_H, svg: () => equationSvg(a, op, b) },
        { file: `${stem}_done.png`, width: PICTURE_W, height: PICTURE_H, svg: () => equationSvg(a, op, b, true) },
      ],
    });
  }
  return clues;
}

// Flags drawn square, whatever their 4 : 3 version does.
const SQUARE_FLAGS = new Set(['CH', 'VA']);

// Flags the game would show grey with a part gone or looking like another flag of the set:
// each flag drawn small, as flag-icons draws it, and scored in grey.
function greyProblems(clues) {
  const flags = clues.filter((c) => c.kind === 'flag').map((c) => {
    const source = require.resolve(`flag-icons/flags/4x3/${c.code.toLowerCase()}.svg`);
    return { code: c.code, pixels: decodePng(execFileSync('rsvg-convert', ['-w', '64', '-h', '48', source])) };
  });
  return greyFailures(flags);
}

// Problems that make an entry unusable; they stop the build.
function checkEntries(clues) {
  const errors = greyProblems(clues);
  const answers = new Map();
  const files = new Set();
  for (const { entry } of clues) {
    for (const p of answerProblems(entry.a)) errors.push(`${entry.q}: answer '${entry.a}': ${p}`);
    if (answers.has(entry.a)) errors.push(`${entry.q}: answer '${entry.a}' already used by ${answers.get(entry.a)}`);
    answers.set(entry.a, entry.q);
    for (const f of [entry.q, entry.q2].filter(Boolean)) {
      if (files.has(f)) errors.push(`${f}: two clues would draw this file`);
      files.add(f);
    }
  }
  return errors;
}

// Things worth a second look that do not stop the build: answers the other bank files use
// too, names CLDR does not give for the emoji, and words the Arabic spelling list does not
// know (it rejects many correct loanwords and names: a warning only).
function reviewNotes(clues) {
  const notes = [];
  const others = new Map();
  for (const f of readdirSync(bankDir).filter((n) => n.endsWith('.json') && n !== 'pictures.json')) {
    try {
      for (const e of JSON.parse(readFileSync(join(bankDir, f), 'utf8'))) {
        if (e && typeof e.a === 'string') others.set(e.a, f);
      }
    } catch (err) {
      notes.push(`${f}: not readable as a JSON list (${err.message}); answers not compared with it`);
    }
  }
  for (const { entry } of clues) {
    if (others.has(entry.a)) notes.push(`${entry.q}: answer '${entry.a}' is also in ${others.get(entry.a)}`);
  }

  // A CLDR name fits when one of its words is the answer, or the answer's collective form
  // (the dictionary's "موز" for the single "موزة").
  const annotations = require('cldr-annotations-full/annotations/ar/annotations.json').annotations.annotations;
  for (const c of clues.filter((x) => x.emoji)) {
    const names = annotations[c.emoji] || annotations[c.emoji.replace(/\uFE0F/g, '')];
    const known = names ? [...new Set([...names.default, ...(names.tts || [])].map(stripMarks))] : [];
    const words = new Set(known.flatMap((n) => [n, ...n.split(' ')]));
    if (!words.has(c.entry.a) && !words.has(c.entry.a.replace(/ة$/, ''))) {
      notes.push(`${c.entry.q}: '${c.entry.a}' is not among the CLDR names (${known.join('، ') || 'none'})`);
    }
  }

  try {
    const words = [...new Set(clues.flatMap((c) => c.entry.a.split(' ')))];
    const unknown = execFileSync('hunspell', ['-d', 'ar', '-l'], { input: words.join('\n') })
      .toString().split('\n').filter(Boolean);
    if (unknown.length) notes.push(`not in the Arabic spelling list: ${unknown.join('، ')}`);
  } catch (err) {
    notes.push(`hunspell -d ar not available (${err.message.split('\n')[0]}); spelling not checked`);
  }
  return notes;
}

// The licence texts that travel with the pictures (res/x/LICENSES.txt); res/CREDITS.md says
// which picture comes from where.
function licenceText() {
  const pkgFile = (p) => readFileSync(require.resolve(p), 'utf8').trim();
  const version = (p) => require(`${p}/package.json`).version;
  return [
    'Licences of the clue pictures in this folder. res/CREDITS.md lists which pictures come',
    'from which source; tools/pictures/ renders them.',
    '',
    `== flg/: flag-icons ${version('flag-icons')} (https://github.com/lipis/flag-icons), MIT ==`,
    '',
    pkgFile('flag-icons/LICENSE'),
    '',
    `== map/: Natural Earth data (public domain, https://www.naturalearthdata.com/), as TopoJSON in world-atlas ${version('world-atlas')}, ISC ==`,
    '',
    pkgFile('world-atlas/LICENSE'),
    '',
    `== Drawings of thel/, cam/, clz/ and pic/: Noto Emoji, Copyright Google Inc. (https://github.com/googlefonts/noto-emoji), via @iconify-json/noto ${version('@iconify-json/noto')}, Apache License 2.0 ==`,
    '',
    readFileSync('/usr/share/common-licenses/Apache-2.0', 'utf8').trim(),
    '',
    `== First pictures of the doubled clues (pic/*.png that have a pic/*_2.png): Twemoji, Copyright Twitter, Inc and other contributors (https://github.com/jdecked/twemoji), via @twemoji/svg ${version('@twemoji/svg')} ==`,
    '',
    'The graphics are licensed under CC-BY 4.0: https://creativecommons.org/licenses/by/4.0/',
    'They were resized and placed on a coloured background.',
    '',
  ].join('\n');
}

async function main() {
  const args = process.argv.slice(2);
  const only = args[0] === '--only' ? args[1] : null;
  const clues = planClues().filter((c) => !only || c.kind === only);
  if (only && clues.length === 0) throw new Error(`no clue of kind '${only}'`);

  const errors = checkEntries(clues);
  if (errors.length) {
    for (const e of errors) console.error(`error: ${e}`);
    process.exit(1);
  }

  if (!only) {
    for (const f of FOLDERS) rmSync(join(pictureDir, f), { recursive: true, force: true });
  }
  const jobs = clues.flatMap((c) => c.jobs);
  let done = 0;
  await pool(jobs.map((job) => async () => {
    await svgToPng(job.svg(), job.width, job.height, join(pictureDir, job.file));
    done += 1;
    if (process.stdout.isTTY) process.stdout.write(`\rpictures: ${done}/${jobs.length} ${job.file}`.padEnd(60));
  }), Math.max(2, availableParallelism()));
  if (process.stdout.isTTY) process.stdout.write('\n');
  console.log(`pictures: ${done} files written under res/x/`);
  cleanScratch();

  for (const c of clues) {
    for (const f of [c.entry.q, c.entry.q2].filter(Boolean)) {
      if (!existsSync(join(pictureDir, f))) throw new Error(`${f} was not written`);
    }
  }
  if (!only) {
    writeFileSync(join(pictureDir, 'LICENSES.txt'), licenceText());
    const lines = clues.map((c) => `  ${JSON.stringify(c.entry)}`);
    writeFileSync(bankFile, `[\n${lines.join(',\n')}\n]\n`);
    console.log(`pictures: ${clues.length} entries written to res-src/bank/pictures.json`);
  }

  const counts = {};
  for (const c of clues) counts[c.kind] = (counts[c.kind] || 0) + 1;
  console.log(`pictures: ${Object.entries(counts).map(([k, n]) => `${k} ${n}`).join(', ')}`);
  for (const n of reviewNotes(clues)) console.log(`review: ${n}`);
}

main().catch((err) => {
  console.error(`pictures: ${err.stack || err.message}`);
  process.exit(1);
});
