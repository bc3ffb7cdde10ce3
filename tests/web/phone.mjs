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
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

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

// --- a static server for the page --------------------------------------------------
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  const file = path.join(site, name === '/' ? 'index.html' : name);
  if (!file.startsWith(path.resolve(site)) || !fs.existsSync(file)) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

// What a phone downloads, as a server compressing with gzip would send it.
const download = {};
for (const name of ['index.html', 'page.js', 'bindery.js', 'bindery.wasm', 'bindery.data']) {
  const bytes = fs.readFileSync(path.join(site, name));
  download[name] = { bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
}
const compressedMB = Object.values(download).reduce((sum, f) => sum + f.gzip, 0) / 1e6;

at('starting Chromium');
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium-headless-shell',
  headless: 'shell',
  // Over a pipe rather than a port: no port to collide with, and the browser ends with
  // this process however it ends.
  pipe: true,
  // A page that stops answering fails the step it is in after this long.
  protocolTimeout: 240_000,
  args: [
    // The phone mode keeps a phone's rule that sound starts with the first touch.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    ...(mode === 'phone' ? [] : ['--autoplay-policy=no-user-gesture-required']),
    ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
  ],
});
const figures = { mode, download, compressedMB };

function percentile(values, p) {
  if (values.length === 0) return null;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

async function openPhone(query = '') {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.goto(`${origin}/${query}`);
  return page;
}

// Each frame's CPU time in the game, and the time between the browser's frames (which
// holds the software renderer's drawing too).
async function frameFigures(page) {
  const times = await page.evaluate(() => ({ cpu: window.bindery.frameMs, interval: window.bindery.intervalMs }));
  return {
    frameCpuMs: { frames: times.cpu.length, p50: percentile(times.cpu, 50), p99: percentile(times.cpu, 99), max: Math.max(...times.cpu) },
    frameIntervalMs: { p50: percentile(times.interval, 50), p99: percentile(times.interval, 99) },
  };
}

// With BINDERY_WEB_SHOTS=FOLDER, a screenshot at each named moment, for a person
// looking into a failure.
async function snap(page, name) {
  if (process.env.BINDERY_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.BINDERY_WEB_SHOTS, `${mode}-${name}.png`) });
}
const state = (page) => page.evaluate(() => ({ ...window.bindery, frameMs: undefined, intervalMs: undefined, log: undefined }));
const frames = (page, n) => page.evaluate((count) => new Promise((resolve) => {
  const until = window.bindery.frames + count;
  const poll = () => (window.bindery.frames >= until ? resolve() : requestAnimationFrame(poll));
  poll();
}), n);
async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page);
    if (test(s)) return s;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what} (scene "${s.scene}", ${s.frames} frames)`);
    await new Promise((r) => setTimeout(r, 250));
  }
}
// The game's own time: frames of 1/60 s or more; waits at least that long in frames too.
async function gameSeconds(page, seconds) {
  const start = Date.now();
  await frames(page, Math.ceil(seconds * 10));
  const left = seconds * 1000 - (Date.now() - start);
  if (left > 0) await new Promise((r) => setTimeout(r, left));
}

// Positions are given in the 720 x 1280 window the native scripted plays use, from the
// top-left. The UI keeps its distance to the centre line across, and down either to the
// bottom edge (the palette, the buttons of the step) or to the centre (the panels), scaled
// by the canvas's reference-resolution factor (1080 x 1920, matching width and height).
function fromWindow(x, y, anchor = 'bottom') {
  const screen = { w: 390 * 3, h: 844 * 3 };
  const scale = (w, h) => Math.sqrt((w / 1080) * (h / 1920));
  const k = scale(screen.w, screen.h) / scale(720, 1280);
  const down = anchor === 'centre' ? screen.h / 2 + (y - 640) * k : screen.h - (1280 - y) * k;
  return { x: (screen.w / 2 + (x - 360) * k) / 3, y: down / 3 };
}
async function tap(page, x, y, anchor = 'bottom') {
  const p = fromWindow(x, y, anchor);
  await page.touchscreen.touchStart(p.x, p.y);
  await frames(page, 2);
  await page.touchscreen.touchEnd();
  await frames(page, 2);
}
// Touches on the 3D scene (the cover, the punch machine) keep their place as a share of
// the screen: the camera shows the notebook across the screen's width either way.
function onScene(x, y) {
  return { x: (x / 720) * 390, y: (y / 1280) * 844 };
}
// A finger pressing, gliding there a little each frame, lifting.
async function stroke(page, x0, y0, x1, y1) {
  const start = onScene(x0, y0), end = onScene(x1, y1);
  const steps = 18;
  await page.touchscreen.touchStart(start.x, start.y);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(start.x + ((end.x - start.x) * i) / steps, start.y + ((end.y - start.y) * i) / steps);
    await frames(page, 1);
  }
  await page.touchscreen.touchEnd();
  await frames(page, 2);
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
    const page = await openPhone();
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
    // Rows across the cover, from its far edge to its near one, as the native scripted
    // player paints it.
    at('spraying the cover');
    for (let row = 0; row < 16; ++row) {
      const y = 370 + 44 * row;
      if (row % 2 === 0) await stroke(page, 30, y, 690, y + 8);
      else await stroke(page, 690, y, 30, y + 8);
    }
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
    const page = await openPhone('?autoplay&seed=5');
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
  // A browser that does not close in time is killed: the test leaves no process behind.
  const closed = await Promise.race([browser.close().then(() => true), new Promise((r) => setTimeout(() => r(false), 20_000))]);
  if (!closed) browser.process()?.kill('SIGKILL');
  server.close();
}

console.log(`figures: ${JSON.stringify(figures)}`);
fs.writeFileSync(path.join(site, '..', `web-figures-${mode}.json`), JSON.stringify(figures, null, 2) + '\n');
process.exit(failures.length === 0 ? 0 : 1);
