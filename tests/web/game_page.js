// The browser build in headless Chromium, played like a player plays it: the page's display
// tree says where things are, and the taps and drags are real pointer events on the canvas.
// Shared by the browser test and the browser benchmarks.
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '..', '..');
const ACROSS = 1;

// A phone-sized window at twice the density: the canvas has the simulator's 720 x 1280 pixels.
const VIEWPORT = { width: 360, height: 640 };
const DENSITY = 2;

function fail(message) {
  throw new Error(message);
}

async function launch() {
  return chromium.launch({
    executablePath: process.env.TILWAN_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // WebGL in a headless browser needs SwiftShader, which Chromium only allows when asked.
    args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-sandbox', '--mute-audio'],
  });
}

// A page in `context` (a new phone-sized one when none) that keeps what its console says.
async function newPage(browser, context = null) {
  context = context || (await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: DENSITY, hasTouch: true }));
  const page = await context.newPage();
  page.consoleLines = [];
  page.on('console', (line) => page.consoleLines.push(line.text()));
  page.on('pageerror', (error) => page.consoleLines.push(`page error: ${error.message}`));
  return page;
}

async function waitForFirstFrame(page, timeoutMs = 120000) {
  try {
    await page.waitForFunction(() => window.tilwan && window.tilwan.firstFrameAt !== null, null, {
      timeout: timeoutMs,
    });
  } catch (error) {
    fail(`no first frame within ${timeoutMs} ms; the page said:\n  ${page.consoleLines.slice(-10).join('\n  ')}`);
  }
}

// Bytes the page received (compressed, as sent) up to its first frame, by resource.
async function bytesBeforeFirstFrame(page) {
  return page.evaluate(() => {
    const end = window.tilwan.firstFrameAt;
    const entries = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
    return entries
      .filter((entry) => entry.responseEnd <= end)
      .map((entry) => ({ name: new URL(entry.name).pathname, bytes: entry.transferSize }));
  });
}

function walk(node, alpha, out) {
  const shown = alpha * (node.alpha === undefined ? 1 : node.alpha);
  out.push([node, shown]);
  for (const child of node.children || []) walk(child, shown, out);
  return out;
}

function onScreen(tree) {
  return walk(tree, 1, []).filter(([node, alpha]) => node.visible && alpha > 0.01).map(([node]) => node);
}

function named(tree, name) {
  return onScreen(tree).find((node) => node.name === name) || null;
}

function centre(node) {
  const box = node.bounds;
  return [box.x + box.width / 2, box.y + box.height / 2];
}

class Game {
  constructor(page) {
    this.page = page;
  }

  async dump() {
    return this.page.evaluate(() => window.tilwan.dump());
  }

  async wait(ms) {
    await this.page.waitForTimeout(ms);
  }

  // Content units to the page's CSS pixels.
  async toPage([x, y]) {
    const view = await this.page.evaluate(() => window.tilwan.view());
    return [view.x + x * view.scale, view.y + y * view.scale];
  }

  async tap(node) {
    const [x, y] = await this.toPage(centre(node));
    await this.page.touchscreen.tap(x, y);
  }

  async tapName(name) {
    const node = named((await this.dump()).tree, name);
    if (!node) fail(`nothing named ${name} on screen`);
    await this.tap(node);
  }

  async drag(from, to, steps) {
    const [x1, y1] = await this.toPage(from);
    const [x2, y2] = await this.toPage(to);
    const mouse = this.page.mouse;
    await mouse.move(x1, y1);
    await mouse.down();
    await mouse.move(x2, y2, { steps });
    await mouse.up();
  }

  async waitForScene(scene, { withinMs = 8000, stepMs = 200, overlayAllowed = false } = {}) {
    let dump;
    for (let waited = 0; waited <= withinMs; waited += stepMs) {
      dump = await this.dump();
      if (dump.scene === scene && (overlayAllowed || dump.overlay === null)) return dump;
      await this.wait(stepMs);
    }
    const texts = onScreen(dump.tree).filter((node) => node.text).map((node) => node.text);
    fail(`expected the scene ${scene}, the page shows ${dump.scene} (overlay ${dump.overlay}) with ${texts}`);
  }
}

// --- level 1 ----------------------------------------------------------------------------------

function letters(word) {
  return [...word].filter((ch) => ch !== ' ');
}

// The board cells of a clue in answer order: across answers run right to left.
function positions(clue) {
  const count = letters(clue.a).length;
  return Array.from({ length: count }, (_, i) => (clue.d === ACROSS ? [clue.r, clue.c - i] : [clue.r + i, clue.c]));
}

function level1Clues() {
  const boards = JSON.parse(fs.readFileSync(path.join(ROOT, 'res', 'puzzles', 'puzzles.json'), 'utf8'));
  return boards[0].clues;
}

// The letter each cell of level 1 must show once solved.
function expectedCells(clues) {
  const expected = new Map();
  for (const clue of clues) {
    letters(clue.a).forEach((letter, i) => expected.set(positions(clue)[i].join(','), letter));
  }
  return expected;
}

function cell(dump, row, col) {
  const node = named(dump.tree, `cell_${row}_${col}`);
  if (!node || !node.bounds) fail(`the board has no cell at row ${row}, column ${col}`);
  return node;
}

function cellLetter(node) {
  const texts = (node.children || []).filter((child) => child.type === 'text').map((child) => child.text || '');
  return texts.length ? texts[0] : '';
}

function starsInHeader(dump) {
  const header = named(dump.tree, 'play_header');
  if (!header) return [];
  return onScreen(header)
    .map((node) => node.image || '')
    .filter((image) => image.startsWith('res/ui/star'));
}

// The first visit of the levels on a fresh install is a rating moment: the player answers later.
async function answerRatingLater(game) {
  await game.wait(300);
  const later = named((await game.dump()).tree, 'popup_negative');
  if (!later) fail('no rating question at the first visit of the levels');
  await game.tap(later);
  await game.wait(600);
}

// The levels invite once to sign in to the game network: the player says no, then closes the word
// that signing in is optional.
// The prompt comes half a second after the levels show, later on a slow page; a visit after the
// first has none.
async function refuseSignIn(game, { withinMs = 3000, stepMs = 200 } = {}) {
  let prompt = null;
  for (let waited = 0; !prompt && waited <= withinMs; waited += stepMs) {
    prompt = named((await game.dump()).tree, 'popup_negative');
    if (!prompt) await game.wait(stepMs);
  }
  if (!prompt) return;
  await game.tap(prompt);
  await game.wait(600);
  const notice = named((await game.dump()).tree, 'popup_positive');
  if (notice) {
    await game.tap(notice);
    await game.wait(400);
  }
}

// The play button brings a full-screen ad unless one showed a short while ago: the player
// closes it.
async function closeFullscreenAd(game) {
  const close = named((await game.dump()).tree, 'house_ad_close');
  if (!close) return;
  await game.tap(close);
  await game.wait(300);
}

// From the main menu to the board of level 1. `ratingMoment`: a fresh install, whose first visit
// of the levels asks for a rating; `onPacks` runs once the packs scene has settled.
async function openLevel1(game, { ratingMoment, onPacks } = {}) {
  await game.waitForScene('scene_main_menu', { withinMs: 10000 });
  // The play button fades in first.
  await game.wait(2500);
  await game.tapName('button_play');
  await game.wait(800);
  await game.waitForScene('scene_packs');
  await closeFullscreenAd(game);
  if (onPacks) await onPacks();
  await game.tapName('pack_1');
  await game.wait(1000);
  if (ratingMoment) await answerRatingLater(game);
  await refuseSignIn(game);
  await game.waitForScene('scene_levels');
  await game.tapName('level_1');
  // The tiles fly in for a second.
  await game.wait(1600);
  return game.waitForScene('scene_board');
}

// Plays the whole of level 1: each clue opened by dragging along its cells and answered by
// tapping the keys that carry its letters; ends on the completion card. `onClue(puzzle)` runs
// when each clue's keys have arrived.
async function playLevel1(game, board, onClue) {
  const clues = level1Clues();
  const solved = new Set();
  for (const clue of clues) {
    const cells = positions(clue);
    const first = centre(cell(board, ...cells[0]));
    const last = centre(cell(board, ...cells[cells.length - 1]));
    await game.drag(first, last, 4 * cells.length);
    await game.wait(80 * (cells.length + 1) + 300);
    const puzzle = await game.waitForScene('scene_puzzle');
    const title = named(puzzle.tree, 'clue_title');
    if (!title || title.text !== clue.t) fail(`dragging along ${clue.a} opened the clue titled ${title && title.text}`);
    // The keys arrive.
    await game.wait(1200);
    if (onClue) await onClue(puzzle);
    const needed = letters(clue.a).filter((_, i) => !solved.has(cells[i].join(',')));
    for (const letter of needed) {
      const keys = named((await game.dump()).tree, 'keys');
      if (!keys) fail(`no keys on screen for the clue ${clue.a}`);
      const key = onScreen(keys).find((node) => node.type === 'text' && node.text === letter);
      if (!key) fail(`no key with ${letter} for the clue ${clue.a}`);
      await game.tap(key);
      await game.wait(250);
    }
    cells.forEach((place) => solved.add(place.join(',')));
    board = await game.waitForScene('scene_board');
    // The solved word pops in, 120 ms a letter.
    await game.wait(120 * cells.length + 600);
    board = await game.dump();
  }
  await game.wait(3000);
  return game.dump();
}

module.exports = {
  ROOT,
  VIEWPORT,
  DENSITY,
  fail,
  launch,
  newPage,
  waitForFirstFrame,
  bytesBeforeFirstFrame,
  onScreen,
  named,
  Game,
  level1Clues,
  expectedCells,
  cell,
  cellLetter,
  starsInHeader,
  openLevel1,
  playLevel1,
};
