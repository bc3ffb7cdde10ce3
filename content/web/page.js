// The page around the game: the canvas at the pixel ratio the device keeps up with, the loading bar,
// the persistent data folder, the command line from the address's query
// (?autoplay&seed=7), and the timings tests read from window.bindery: each frame's CPU
// time, the time between animation frames and the drawing buffer's pixels per CSS pixel.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const fill = document.getElementById('fill');
  const status = document.getElementById('status');
  const loading = document.getElementById('loading');

  // The canvas's drawing buffer, in pixels per CSS pixel: the device's own where its GPU
  // keeps up, and the browser scales the picture up where it does not. A software
  // renderer (no GPU: SwiftShader, llvmpipe) fills each pixel on the CPU: a phone's
  // 3 million cost it some 55 ms a frame, so there the game draws about a quarter of a
  // million from the first frame on. Text then loses some of its crispness, but a frame
  // in time matters more to a finger painting. Any device whose frames run slow steps
  // down the same way (never below a CSS pixel's three quarters).
  const scale = { ratio: window.devicePixelRatio || 1, intervals: [] };
  const kSoftwarePixels = 250_000, kSlowMs = 22, kStep = 0.8, kLeast = 0.75;
  (function () {
    const probe = document.createElement('canvas').getContext('webgl2');
    const info = probe && probe.getExtension('WEBGL_debug_renderer_info');
    const renderer = info ? String(probe.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
    if (/swiftshader|llvmpipe|softpipe|software/i.test(renderer)) {
      const css = Math.max(1, window.innerWidth * window.innerHeight);
      scale.ratio = Math.max(kLeast, Math.min(scale.ratio, Math.sqrt(kSoftwarePixels / css)));
    }
    const lose = probe && probe.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
  })();
  function fit() {
    canvas.width = Math.max(1, Math.round(canvas.clientWidth * scale.ratio));
    canvas.height = Math.max(1, Math.round(canvas.clientHeight * scale.ratio));
    bindery.pixelRatio = scale.ratio;
  }
  // The median of each 90 frames' intervals: a scene's few slow frames as it builds do
  // not count, frames that stay slow do.
  function paced(intervalMs) {
    scale.intervals.push(intervalMs);
    if (scale.intervals.length < 90) return;
    const median = scale.intervals.sort((a, b) => a - b)[45];
    scale.intervals = [];
    if (median > kSlowMs && scale.ratio > kLeast) {
      scale.ratio = Math.max(kLeast, scale.ratio * kStep);
      fit();
    }
  }

  // The animation frame's own time (when the display shows it), not the moment the
  // frame's callback ends: an interval is then one display frame, or two after a miss.
  function frameTime() {
    const t = document.timeline ? document.timeline.currentTime : null;
    return t !== null ? t : performance.now();
  }

  const query = new URLSearchParams(location.search);
  const args = ['--data-dir', '/data'];
  if (query.has('autoplay')) args.push('--autoplay', '--report', '/data/report.json');
  if (query.get('seed')) args.push('--seed', query.get('seed'));
  if (query.get('ads')) args.push('--ads', query.get('ads'));

  // What tests and the bench read: navigation-relative times in ms, every frame's CPU time.
  const bindery = (window.bindery = {
    firstFrameMs: null, interactiveMs: null, frames: 0, scene: '', frameMs: [], intervalMs: [], stopped: false, log: [],
    pixelRatio: scale.ratio,
  });
  window.addEventListener('resize', fit);
  fit();

  // Copies the data folder to IndexedDB; a write during a copy runs another after it.
  let persisting = false, again = false;
  function persist() {
    if (persisting) { again = true; return; }
    persisting = true;
    FS.syncfs(false, (error) => {
      if (error) console.error('bindery: could not keep the data folder: ' + error);
      persisting = false;
      if (again) { again = false; persist(); }
    });
  }

  window.Module = {
    arguments: args,
    canvas: canvas,
    preRun: [function () {
      ENV.BINDERY_ASSETS = '/assets';
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      addRunDependency('data folder');
      FS.syncfs(true, (error) => {
        if (error) console.error('bindery: the saved data folder could not be read: ' + error);
        removeRunDependency('data folder');
      });
    }],
    persistFiles: persist,
    print: (line) => { bindery.log.push(line); console.log(line); },
    printErr: (line) => { bindery.log.push(line); console.error(line); },
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (m) fill.style.width = Math.min(100, (100 * Number(m[1])) / Math.max(1, Number(m[2]))) + '%';
      if (text) status.textContent = text.replace(/\s*\(.*\)$/, '').replace('Downloading data...', 'Loading…');
    },
    onFrame: (frame, cpuMs, scene) => {
      const now = frameTime();
      if (bindery.lastFrameAt !== undefined) {
        bindery.intervalMs.push(now - bindery.lastFrameAt);
        paced(now - bindery.lastFrameAt);
      }
      bindery.lastFrameAt = now;
      bindery.frames = frame;
      bindery.scene = scene;
      bindery.frameMs.push(cpuMs);
      if (bindery.firstFrameMs === null) {
        bindery.firstFrameMs = performance.now();
        fill.style.width = '100%';
        loading.classList.add('done');
      }
      // The start-up scene only hands over; the first scene after it takes touches.
      if (bindery.interactiveMs === null && scene !== 'Startup') bindery.interactiveMs = performance.now();
    },
    onStopped: () => { bindery.stopped = true; persist(); },
  };
})();
