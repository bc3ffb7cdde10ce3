// The page around the game: the canvas at the device's pixel ratio, the loading bar,
// the persistent data folder, the command line from the address's query
// (?autoplay&seed=7), and the timings tests read from window.bindery: each frame's CPU
// time and the time between animation frames.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const fill = document.getElementById('fill');
  const status = document.getElementById('status');
  const loading = document.getElementById('loading');

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    canvas.height = Math.max(1, Math.round(canvas.clientHeight * ratio));
  }
  window.addEventListener('resize', fit);
  fit();

  const query = new URLSearchParams(location.search);
  const args = ['--data-dir', '/data'];
  if (query.has('autoplay')) args.push('--autoplay', '--report', '/data/report.json');
  if (query.get('seed')) args.push('--seed', query.get('seed'));
  if (query.get('ads')) args.push('--ads', query.get('ads'));

  // What tests and the bench read: navigation-relative times in ms, every frame's CPU time.
  const bindery = (window.bindery = {
    firstFrameMs: null, interactiveMs: null, frames: 0, scene: '', frameMs: [], intervalMs: [], stopped: false, log: [],
  });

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
      const now = performance.now();
      if (bindery.lastFrameAt !== undefined) bindery.intervalMs.push(now - bindery.lastFrameAt);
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
