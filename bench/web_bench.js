// Figures of the browser build in headless Chromium (SwiftShader WebGL): time from navigation
// to the first frame, WebGL context creation alone on an empty page, the bytes received before
// the first frame, and the work of each frame while level 1 is played. Each start is in a fresh
// browser context, so nothing comes from the browser's cache.
//
// usage: node web_bench.js ADDRESS [RUNS]   (bench/web_bench.sh serves the build and runs this)
'use strict';
const page_ = require('../tests/web/game_page');

function percentile(values, fraction) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))];
}

function spread(values, digits = 0) {
  const sorted = [...values].sort((a, b) => a - b);
  return `median ${percentile(sorted, 0.5).toFixed(digits)} (${sorted[0].toFixed(digits)}–` +
         `${sorted[sorted.length - 1].toFixed(digits)})`;
}

async function webglAlone(browser) {
  const page = await page_.newPage(browser);
  await page.setContent('<canvas id="c" width="720" height="1280"></canvas>');
  const ms = await page.evaluate(() => {
    const start = performance.now();
    const gl = document.getElementById('c').getContext('webgl', { alpha: false });
    gl.clear(gl.COLOR_BUFFER_BIT);
    gl.finish();
    return performance.now() - start;
  });
  await page.context().close();
  return ms;
}

async function main() {
  const address = process.argv[2];
  const runs = Number(process.argv[3] || 5);
  const browser = await page_.launch();
  try {
    const firstFrames = [];
    const contexts = [];
    let bytes = null;
    for (let run = 0; run < runs; ++run) {
      contexts.push(await webglAlone(browser));
      const page = await page_.newPage(browser);
      await page.goto(address);
      await page_.waitForFirstFrame(page);
      firstFrames.push(await page.evaluate(() => window.tilwan.firstFrameAt));
      if (!bytes) bytes = await page_.bytesBeforeFirstFrame(page);
      await page.context().close();
    }
    console.log(`first frame after navigation: ${spread(firstFrames)} ms over ${runs} starts`);
    console.log(`WebGL context creation alone: ${spread(contexts, 1)} ms`);
    const total = bytes.reduce((sum, entry) => sum + entry.bytes, 0);
    console.log(`bytes before the first frame: ${total} (` +
                bytes.map((entry) => `${entry.name} ${entry.bytes}`).join(', ') + ')');

    const page = await page_.newPage(browser);
    await page.goto(address);
    await page_.waitForFirstFrame(page);
    const game = new page_.Game(page);
    const board = await page_.openLevel1(game, { ratingMoment: true });
    const before = await page.evaluate(() => window.tilwan.frames.length);
    await page_.playLevel1(game, board);
    const frames = await page.evaluate((from) => window.tilwan.frames.slice(from), before);
    console.log(`frame work during the level-1 play: P50 ${percentile(frames, 0.5).toFixed(2)} ms, ` +
                `P99 ${percentile(frames, 0.99).toFixed(2)} ms over ${frames.length} frames`);
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(`web bench: ${error.message}`);
  process.exit(1);
});
