// The browser build in headless Chromium: the first frame comes, the packs screen looks like the
// desktop's headless one, level 1 is played to its end by taps and drags, and after a reload
// the board is still solved (the saves went to IndexedDB); a second tab waits for the first.
//
// usage: node browser_test.js ADDRESS DESKTOP_PACKS_PNG [--screens DIR]
'use strict';
const fs = require('fs');
const path = require('path');
const page_ = require('./game_page');

const { fail, Game, named, cell, cellLetter, starsInHeader } = page_;

// The browser draws with WebGL, the desktop's headless run with SDL's software renderer: edges
// and scaled pictures come out a little differently, nothing else may.
const MAX_MEAN_DIFFERENCE = 4;      // per channel, of 255
const MAX_DIFFERENT_PIXELS = 0.03;  // pixels off by more than 64 in some channel

// The house game a row of the packs advertises is picked at random on each side: its row, in
// the canvas's pixels, is left out of the comparison.
async function houseGameRow(page, game) {
  const row = named((await game.dump()).tree, 'house_ad_row');
  if (!row) return null;
  const [left, top] = await game.toPage([row.bounds.x, row.bounds.y]);
  const [right, bottom] = await game.toPage([row.bounds.x + row.bounds.width, row.bounds.y + row.bounds.height]);
  const canvas = await page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    return { x: box.x, y: box.y, scale: document.getElementById('canvas').width / box.width };
  });
  const toCanvas = (x, y) => [(x - canvas.x) * canvas.scale, (y - canvas.y) * canvas.scale];
  const [x1, y1] = toCanvas(left, top);
  const [x2, y2] = toCanvas(right, bottom);
  return { x1: Math.floor(x1), y1: Math.floor(y1), x2: Math.ceil(x2), y2: Math.ceil(y2) };
}

async function compareWithDesktop(page, browserPng, desktopPng, skipped) {
  return page.evaluate(
    async ([a, b, skip]) => {
      async function pixels(base64) {
        const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
        const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return { width: bitmap.width, height: bitmap.height, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
      }
      const [one, two] = [await pixels(a), await pixels(b)];
      if (one.width !== two.width || one.height !== two.height)
        return { sizes: [one.width, one.height, two.width, two.height] };
      let sum = 0;
      let different = 0;
      let count = 0;
      for (let i = 0; i < one.data.length; i += 4) {
        const x = (i / 4) % one.width;
        const y = Math.floor(i / 4 / one.width);
        if (skip && x >= skip.x1 && x < skip.x2 && y >= skip.y1 && y < skip.y2) continue;
        ++count;
        let worst = 0;
        for (let c = 0; c < 3; ++c) {
          const d = Math.abs(one.data[i + c] - two.data[i + c]);
          sum += d;
          worst = Math.max(worst, d);
        }
        if (worst > 64) ++different;
      }
      return { mean: sum / (count * 3), different: different / count };
    },
    [browserPng.toString('base64'), desktopPng.toString('base64'), skipped],
  );
}

async function main() {
  const [address, desktopPacks] = process.argv.slice(2, 4);
  const screensAt = process.argv.indexOf('--screens');
  const screens = screensAt > 0 ? path.resolve(process.argv[screensAt + 1]) : null;
  if (!address || !desktopPacks) fail('usage: node browser_test.js ADDRESS DESKTOP_PACKS_PNG [--screens DIR]');

  const browser = await page_.launch();
  try {
    const page = await page_.newPage(browser);
    const canvas = page.locator('#canvas');
    await page.goto(address);
    await page_.waitForFirstFrame(page);
    const game = new Game(page);
    if (screens) {
      await game.wait(3000);
      await canvas.screenshot({ path: path.join(screens, 'web_main_menu.png') });
    }

    let board = await page_.openLevel1(game, { ratingMoment: true, onPacks: async () => {
      // The pack cards slide in; the screen settles before the picture is taken.
      await game.wait(2500);
      const shot = await canvas.screenshot();
      if (screens) fs.writeFileSync(path.join(screens, 'web_packs.png'), shot);
      const difference = await compareWithDesktop(page, shot, fs.readFileSync(desktopPacks), await houseGameRow(page, game));
      if (difference.sizes) fail(`the packs screen is ${difference.sizes.slice(0, 2)} in the browser, ${difference.sizes.slice(2)} on the desktop`);
      console.log(`browser: packs screen against the desktop's: mean difference ${difference.mean.toFixed(2)}, ` +
                  `${(difference.different * 100).toFixed(2)} % of the pixels differ`);
      if (difference.mean > MAX_MEAN_DIFFERENCE || difference.different > MAX_DIFFERENT_PIXELS)
        fail('the packs screen in the browser does not look like the desktop one');
    } });
    if (starsInHeader(board).join() !== Array(3).fill('res/ui/starEmpty.png').join())
      fail(`a fresh level 1 shows the stars ${starsInHeader(board)}`);

    // The clue pictures come after the first frame, in the background.
    await page.waitForFunction(() => window.tilwan.picturesAt !== null, null, { timeout: 60000 });
    let pictureShot = false;
    board = await page_.playLevel1(game, board, async (puzzle) => {
      const picture = named(puzzle.tree, 'clue_picture') || named(puzzle.tree, 'clue_image');
      if (screens && picture && !named(puzzle.tree, 'clue_text') && !pictureShot) {
        await canvas.screenshot({ path: path.join(screens, 'web_picture_clue.png') });
        pictureShot = true;
      }
    });
    const unread = page.consoleLines.filter((line) => line.startsWith('image: ') && line.includes('placeholder'));
    if (unread.length) fail(`pictures were drawn as placeholders:\n  ${unread.join('\n  ')}`);
    if (starsInHeader(board).filter((star) => star === 'res/ui/starFilled.png').length !== 3)
      fail(`the finished board shows the stars ${starsInHeader(board)}`);
    if (!named(board.tree, 'completion_card')) fail('the finished board shows no completion card');
    if (screens) await canvas.screenshot({ path: path.join(screens, 'web_completion.png') });
    const next = named(board.tree, 'completion_next');
    if (!next) fail('the completion card has no next button');
    await game.tap(next);
    await game.wait(1400);
    // The levels scene may greet the new stars with a card of its own.
    await game.waitForScene('scene_levels', { overlayAllowed: true });

    // Every store write is on its way to IndexedDB; the reload comes once it is there.
    await page.waitForFunction(() => !window.tilwan.savesPending(), null, { timeout: 10000 });
    await page.reload();
    await page_.waitForFirstFrame(page);
    board = await page_.openLevel1(game);
    await game.wait(500);
    board = await game.dump();
    for (const [place, letter] of page_.expectedCells(page_.level1Clues())) {
      const got = cellLetter(cell(board, ...place.split(',').map(Number)));
      if (got !== letter) fail(`after a reload the cell ${place} shows '${got}', expected '${letter}'`);
    }
    if (starsInHeader(board).filter((star) => star === 'res/ui/starFilled.png').length !== 3)
      fail(`after a reload level 1 shows the stars ${starsInHeader(board)}`);
    if (named(board.tree, 'completion_card')) fail('after a reload the finished board shows the completion card again');
    if (screens) await canvas.screenshot({ path: path.join(screens, 'web_board_solved.png') });
    const broken = page.consoleLines.filter((line) => line.startsWith('page error'));
    if (broken.length) fail(`the page reported errors:\n  ${broken.join('\n  ')}`);
    console.log('browser: level 1 played, solved after a reload: ok');

    // A second tab on the same saves waits, saying so, until the first one closes.
    const second = await page_.newPage(browser, page.context());
    await second.goto(address);
    await second.waitForFunction(() => window.tilwan && window.tilwan.otherTab, null, { timeout: 30000 });
    if (await second.evaluate(() => window.tilwan.firstFrameAt !== null))
      fail('a second tab started the game while the first one ran');
    await page.close();
    await page_.waitForFirstFrame(second);
    const secondGame = new Game(second);
    await secondGame.waitForScene('scene_main_menu', { withinMs: 10000 });
    console.log('browser: a second tab waits for the first to close: ok');

    // The main menu's share puts the invitation on the browser's own clipboard.
    await second.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(address).origin });
    await second.bringToFront();
    await secondGame.wait(2500);
    await secondGame.tapName('button_share');
    await secondGame.wait(600);
    const copied = await second.evaluate(() => navigator.clipboard.readText());
    if (!copied.includes('تلوان')) fail(`the share left '${copied}' on the clipboard`);
    console.log('browser: the share text is on the clipboard: ok');
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(`browser test: ${error.message}`);
  process.exit(1);
});
