// Plays the web build in headless Chromium on a phone's screen (390 x 844 CSS pixels
// at a device pixel ratio of 3, touch), on the software renderer:
//   phone     waits for the gameplay scene, sprays the cover with touches and sees the
//             paint in a screenshot, finishes the introductory level by touch, reloads
//             and finds the progress kept;
//   autoplay  opens the page with ?autoplay and waits for the bot to win three levels.
// Both print their figures (download size, time to the first and first interactive
// frame, frame times) and write them to <site>/../web-figures-<mode>.json.
// Exit code 0 when every check holds.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {
  close, frameFigures, frames, gameSeconds, launch, onScene, openPhone, serve, sprayCover, state, tap, waitFor,
} from './harness.mjs';

const [site, mode = 'phone'] = process.argv.slice(2);
if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
  console.error('usage: node phone.mjs SITE_FOLDER [phone|autoplay] (SITE_FOLDER: what scripts/web --build prints)');
  process.exit(2);
}

// What the test is doing, with the seconds since it began: printed as it goes, so that a
// slow or stuck step on a loaded machine says which it was.
const began = Date.now();
let stage = 'starting';
function at(what) {
  stage = what;
  console.log(`     ${((Date.now() - began) / 1000).toFixed(1).padStart(6)} s  ${what}`);
}

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

const { origin, close: stopServing } = await serve(site);

// What a phone downloads, as a server compressing with gzip would send it.
const download = {};
for (const name of ['index.html', 'page.js', 'bindery.js', 'bindery.wasm', 'bindery.data']) {
  const bytes = fs.readFileSync(path.join(site, name));
  download[name] = { bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
}
const compressedMB = Object.values(download).reduce((sum, f) => sum + f.gzip, 0) / 1e6;

at('starting Chromium');
const browser = await launch({ soundWaitsForTouch: mode === 'phone' });
const figures = { mode, download, compressedMB };

// With BINDERY_WEB_SHOTS=FOLDER, a screenshot at each named moment, for a person
// looking into a failure.
async function snap(page, name) {
  if (process.env.BINDERY_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.BINDERY_WEB_SHOTS, `${mode}-${name}.png`) });
}
async function hold(page, x, y, seconds) {
  const p = onScene(x, y);
  await page.touchscreen.touchStart(p.x, p.y);
  await gameSeconds(page, seconds);
  await page.touchscreen.touchEnd();
  await frames(page, 2);
}

// Share of texels in the middle of the screen (where the notebook lies) that changed.
async function changedShare(page, before, after) {
  return page.evaluate(async (a, b) => {
    const load = async (b64) => createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
    const [ia, ib] = [await load(a), await load(b)];
    const pixels = (img) => {
      const c = new OffscreenCanvas(img.width, img.height).getContext('2d');
      c.drawImage(img, 0, 0);
      return c.getImageData(0, Math.floor(img.height * 0.25), img.width, Math.floor(img.height * 0.4)).data;
    };
    const [pa, pb] = [pixels(ia), pixels(ib)];
    let changed = 0;
    for (let i = 0; i < pa.length; i += 4)
      if (Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2]) > 60) ++changed;
    return changed / (pa.length / 4);
  }, before, after);
}

const prefsDocument = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('/data/prefs.db') || '{}'));
const value = (doc, key) => (doc[key] ? Object.values(doc[key])[0] : undefined);

try {
  if (mode === 'phone') {
    at('loading the page');
    const page = await openPhone(browser, `${origin}/`);
    let s = await waitFor(page, 'the gameplay scene', (st) => st.scene === 'Gameplay Test', 180);
    figures.firstFrameMs = s.firstFrameMs;
    figures.interactiveMs = s.interactiveMs;
    at('the gameplay scene is up');
    await gameSeconds(page, 3.6);  // the notebook comes in and the palette shows
    const before = await page.screenshot({ encoding: 'base64' });
    // The loudest sample the page's audio has played since; the game's sounds are clicks,
    // sprays and music, so a playing context that stays silent is a fault.
    await page.evaluate(() => {
      const audio = Module.binderyAudio;
      window.binderyPeak = 0;
      if (!audio) return;
      const fill = audio.node.onaudioprocess;
      audio.node.onaudioprocess = (event) => {
        fill(event);
        for (const sample of event.outputBuffer.getChannelData(0)) window.binderyPeak = Math.max(window.binderyPeak, Math.abs(sample));
      };
    });
    const audioBefore = await page.evaluate(() => (Module.binderyAudio ? Module.binderyAudio.context.state : 'none'));
    // A phone holds sound back until the first touch; headless Chromium may not.
    console.log(`     before the first touch the page's audio is "${audioBefore}"`);
    at('picking the colour by touch');
    await tap(page, 510, 1166);  // the blue can
    await tap(page, 110, 1166);  // the pink one the badge asks for
    await gameSeconds(page, 0.5);
    const audioAfter = await page.evaluate(() => ({ state: Module.binderyAudio ? Module.binderyAudio.context.state : 'none', peak: window.binderyPeak }));
    check(audioAfter.state === 'running' && audioAfter.peak > 0.01,
      `sound plays after the first touch (audio "${audioAfter.state}", loudest sample ${audioAfter.peak.toFixed(3)})`);
    at('spraying the cover');
    await sprayCover(page);
    await gameSeconds(page, 0.5);
    const after = await page.screenshot({ encoding: 'base64' });
    fs.writeFileSync(path.join(site, '..', 'web-phone-painted.png'), Buffer.from(after, 'base64'));
    const share = await changedShare(page, before, after);
    figures.paintedShare = share;
    check(share > 0.05, `the spray shows on the cover (${(share * 100).toFixed(1)} % of the notebook's area changed)`);

    at('binding the notebook');
    await tap(page, 360, 1007);  // Next
    await gameSeconds(page, 1.0);
    await snap(page, 'end-popup');
    await tap(page, 217, 1027);  // the spring of the end popup
    await gameSeconds(page, 1.6);
    await snap(page, 'punch');
    await hold(page, 360, 640, 2 / 60);  // the punch machine is in: punch, wherever the handle is
    await gameSeconds(page, 2.6);
    await hold(page, 360, 640, 2.6);  // it has punched and left: hold to wind the spring past 80 %
    await gameSeconds(page, 0.6);
    await snap(page, 'sparkle-offer');
    await tap(page, 360, 1133);  // No thanks
    await gameSeconds(page, 4.5);
    await snap(page, 'win-panel');
    at('leaving the win panel');
    await tap(page, 360, 1152, 'centre');  // the win panel's Continue
    s = await waitFor(page, 'the hub after the win', (st) => st.scene === 'Room', 60).catch((e) => (console.log(e.message), null));
    check(s !== null, 'the introductory level is won by touch and the hub opens');
    const log = await page.evaluate(() => window.bindery.log);
    const count = log.filter((l) => l.startsWith('Color Count: ')).map((l) => Number(l.slice(13))).pop();
    check(count > 0.5, `the cover is painted in the colour asked for (Color Count: ${count})`);
    const won = await prefsDocument(page);
    Object.assign(figures, await frameFigures(page));
    await snap(page, 'hub');

    at('reloading the page');
    await page.reload();
    s = await waitFor(page, 'a scene after the reload', (st) => st.interactiveMs !== null, 180);
    await frames(page, 5);
    s = await state(page);
    const kept = await prefsDocument(page);
    const files = await page.evaluate(() => FS.readdir('/data'));
    check(value(kept, 'level_01') === 1 && value(kept, 'level_01') === value(won, 'level_01'), 'after the reload the won level is still won');
    check(value(kept, 'storage_coin') !== undefined && value(kept, 'storage_coin') === value(won, 'storage_coin'), `after the reload the coins are kept (${value(kept, 'storage_coin')})`);
    check(files.includes('level_01_image_done.png'), "after the reload the level's picture is in the data folder");
    check(s.scene === 'Scenes/Room', `after the reload the game opens at the hub ("${s.scene}")`);
  } else {
    at('loading the page with the bot');
    const page = await openPhone(browser, `${origin}/?autoplay&seed=5`);
    const s = await waitFor(page, 'the first scene', (st) => st.interactiveMs !== null, 180);
    figures.firstFrameMs = s.firstFrameMs;
    figures.interactiveMs = s.interactiveMs;
    const start = Date.now();
    const wins = async () => (await page.evaluate(() => window.bindery.log)).filter((l) => l === 'Win').length;
    let won = 0;
    while (won < 3 && Date.now() - start < 40 * 60 * 1000) {
      await new Promise((r) => setTimeout(r, 5000));
      won = await wins();
      const st = await state(page);
      if (st.stopped) break;
      console.log(`  bot: ${won} level(s) won, ${st.frames} frames, scene "${st.scene}"`);
    }
    figures.botMinutes = (Date.now() - start) / 60000;
    check(won >= 3, `the bot wins the first three levels in the page (${won} won)`);
    Object.assign(figures, await frameFigures(page));
  }
} catch (e) {
  check(false, `${stage}: ${e.message}`);
} finally {
  at('closing Chromium');
  await close(browser);
  stopServing();
}

console.log(`figures: ${JSON.stringify(figures)}`);
fs.writeFileSync(path.join(site, '..', `web-figures-${mode}.json`), JSON.stringify(figures, null, 2) + '\n');
process.exit(failures.length === 0 ? 0 : 1);
