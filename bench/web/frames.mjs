// Frame times of the web build in headless Chromium on the software renderer, on a
// phone's screen (390 x 844 CSS pixels, touch) at device pixel ratios 3 and 1: while a
// finger sprays the cover (16 strokes across it) and over a stretch of the bot's play
// (?autoplay). Prints, for each, the time between animation frames and the game's CPU
// time per frame (p50, p99, max), and the drawing buffer's pixels per CSS pixel, and
// writes them to <site>/../web-frames.json.
//   node bench/web/frames.mjs SITE_FOLDER [BOT_SECONDS]    (bash scripts/web-test frames)
import fs from 'node:fs';
import path from 'node:path';
import {
  close, frameFigures, gameSeconds, launch, openPhone, serve, sprayCover, state, tap, waitFor,
} from '../../tests/web/harness.mjs';

const [site, botSeconds = '60'] = process.argv.slice(2);
if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
  console.error('usage: node frames.mjs SITE_FOLDER [BOT_SECONDS] (SITE_FOLDER: what scripts/web --build prints)');
  process.exit(2);
}

const { origin, close: stopServing } = await serve(site);
const browser = await launch({ soundWaitsForTouch: false });
const results = [];
function show(what, pixelRatio, f) {
  const line = (name, t) => `${name} p50 ${t.p50.toFixed(1)} p99 ${t.p99.toFixed(1)} max ${t.max.toFixed(1)} ms`;
  console.log(`dpr ${pixelRatio} ${what.padEnd(9)} (drawn at ${f.pixelRatio.toFixed(2)} px/CSS px, ${f.frameCpuMs.frames} frames): ` +
    `${line('interval', f.frameIntervalMs)}; ${line('CPU', f.frameCpuMs)}`);
  results.push({ what, devicePixelRatio: pixelRatio, ...f });
}
const framesSoFar = (page) => page.evaluate(() => window.bindery.frameMs.length);

let failed = false;
try {
  for (const pixelRatio of [3, 1]) {
    // Each play from a fresh start: its own storage, as a first visit has.
    const fresh = () => browser.createBrowserContext();
    let page = await openPhone(await fresh(), `${origin}/`, pixelRatio);
    await waitFor(page, 'the gameplay scene', (s) => s.scene === 'Gameplay Test', 180);
    await gameSeconds(page, 3.6);  // the notebook comes in and the palette shows
    await tap(page, 110, 1166);  // the pink can
    await gameSeconds(page, 0.5);
    let from = await framesSoFar(page);
    await sprayCover(page);
    show('painting', pixelRatio, await frameFigures(page, from));
    await page.close();

    page = await openPhone(await fresh(), `${origin}/?autoplay&seed=5`, pixelRatio);
    await waitFor(page, 'the first scene', (s) => s.interactiveMs !== null, 180);
    await new Promise((r) => setTimeout(r, 5000));  // past the first scene's start
    from = await framesSoFar(page);
    await new Promise((r) => setTimeout(r, Number(botSeconds) * 1000));
    const scene = (await state(page)).scene;
    show(`bot play`, pixelRatio, { ...(await frameFigures(page, from)), scene });
    await page.close();
  }
} catch (e) {
  console.log(`FAIL ${e.message}`);
  failed = true;
} finally {
  await close(browser);
  stopServing();
}
fs.writeFileSync(path.join(site, '..', 'web-frames.json'), JSON.stringify(results, null, 2) + '\n');
process.exit(failed ? 1 : 0);
