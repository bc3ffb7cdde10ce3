// What the browser runs share: a static server for the page, headless Chromium on its
// software renderer, a phone's screen, the page's frames and their figures.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

// Serves the site folder on a free port of this machine; resolves to its origin and a close.
export async function serve(site) {
  const root = path.resolve(site);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

// soundWaitsForTouch keeps a phone's rule that sound starts with the first touch.
export function launch({ soundWaitsForTouch }) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium-headless-shell',
    headless: 'shell',
    // BINDERY_WEB_DUMPIO=1 shows Chromium's own output, for a browser that dies.
    dumpio: !!process.env.BINDERY_WEB_DUMPIO,
    // Over a pipe rather than a port: no port to collide with, and the browser ends with
    // this process however it ends.
    pipe: true,
    // A page that stops answering fails the step it is in after this long.
    protocolTimeout: 240_000,
    args: [
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      ...(soundWaitsForTouch ? [] : ['--autoplay-policy=no-user-gesture-required']),
      ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
    ],
  });
}

// A browser that does not close in time is killed: a run leaves no process behind.
export async function close(browser) {
  const closed = await Promise.race([browser.close().then(() => true), new Promise((r) => setTimeout(() => r(false), 20_000))]);
  if (!closed) browser.process()?.kill('SIGKILL');
}

// A page on a phone's screen: 390 x 844 CSS pixels at the given device pixel ratio, touch.
// browser may be a browser context, whose storage is its own.
export async function openPhone(browser, url, pixelRatio = 3) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: pixelRatio, isMobile: true, hasTouch: true });
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.goto(url);
  return page;
}

export function percentile(values, p) {
  if (values.length === 0) return null;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

// Each frame's CPU time in the game, and the time between the browser's animation frames
// (which holds the software renderer's drawing too), from the page's frame `from` on.
export async function frameFigures(page, from = 0) {
  const t = await page.evaluate((f) => ({
    cpu: window.bindery.frameMs.slice(f), interval: window.bindery.intervalMs.slice(f), ratio: window.bindery.pixelRatio,
  }), from);
  return {
    pixelRatio: t.ratio,
    frameCpuMs: { frames: t.cpu.length, p50: percentile(t.cpu, 50), p99: percentile(t.cpu, 99), max: Math.max(...t.cpu) },
    frameIntervalMs: { p50: percentile(t.interval, 50), p99: percentile(t.interval, 99), max: Math.max(...t.interval) },
  };
}

// The page's state without its long lists.
export const state = (page) => page.evaluate(() => ({ ...window.bindery, frameMs: undefined, intervalMs: undefined, log: undefined }));

// Resolves once the game has drawn n more frames.
export const frames = (page, n) => page.evaluate((count) => new Promise((resolve) => {
  const until = window.bindery.frames + count;
  const poll = () => (window.bindery.frames >= until ? resolve() : requestAnimationFrame(poll));
  poll();
}), n);

export async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page);
    if (test(s)) return s;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what} (scene "${s.scene}", ${s.frames} frames)`);
    await new Promise((r) => setTimeout(r, 250));
  }
}

// The game's own time: frames of 1/60 s or more; waits at least that long in frames too.
export async function gameSeconds(page, seconds) {
  const start = Date.now();
  await frames(page, Math.ceil(seconds * 10));
  const left = seconds * 1000 - (Date.now() - start);
  if (left > 0) await new Promise((r) => setTimeout(r, left));
}

// Positions are given in the 720 x 1280 window the native scripted plays use, from the
// top-left. The UI keeps its distance to the centre line across, and down either to the
// bottom edge (the palette, the buttons of the step) or to the centre (the panels), scaled
// by the canvas's reference-resolution factor (1080 x 1920, matching width and height),
// which grows with the screen: in CSS pixels the place is the same at any pixel ratio.
function fromWindow(x, y, anchor) {
  const screen = { w: 390, h: 844 };
  const scale = (w, h) => Math.sqrt((w / 1080) * (h / 1920));
  const k = scale(screen.w, screen.h) / scale(720, 1280);
  const down = anchor === 'centre' ? screen.h / 2 + (y - 640) * k : screen.h - (1280 - y) * k;
  return { x: screen.w / 2 + (x - 360) * k, y: down };
}
export async function tap(page, x, y, anchor = 'bottom') {
  const p = fromWindow(x, y, anchor);
  await page.touchscreen.touchStart(p.x, p.y);
  await frames(page, 2);
  await page.touchscreen.touchEnd();
  await frames(page, 2);
}

// Touches on the 3D scene (the cover, the punch machine) keep their place as a share of
// the screen: the camera shows the notebook across the screen's width either way.
// Positions are given in the 720 x 1280 window the native scripted plays use.
export function onScene(x, y) {
  return { x: (x / 720) * 390, y: (y / 1280) * 844 };
}

// A finger pressing, gliding there a little each frame, lifting.
export async function stroke(page, x0, y0, x1, y1) {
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

// Rows across the cover, from its far edge to its near one, as the native scripted
// player paints it.
export async function sprayCover(page) {
  for (let row = 0; row < 16; ++row) {
    const y = 370 + 44 * row;
    if (row % 2 === 0) await stroke(page, 30, y, 690, y + 8);
    else await stroke(page, 690, y, 30, y + 8);
  }
}
