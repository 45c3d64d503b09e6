// What the browser tests and the web benchmark share: the page served on the
// loopback, the system's chromium started headless through puppeteer-core,
// the errors a page reports, and the steps a user takes on it.
import { spawnSync } from 'node:child_process';
import { createReadStream, existsSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';

export const VIEWPORT = { width: 1920, height: 1080 };
export const FORMS = ['intro', 'moon', 'controls', 'position', 'chart', 'classroom'];

// Command-line options `--name value`, with defaults.
export function parseOptions(argv, defaults) {
  const options = { ...defaults };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (!a.startsWith('--')) throw new Error(`unexpected argument '${a}'`);
    const key = a.slice(2);
    if (!(key in defaults)) throw new Error(`unknown option '${a}'`);
    if (typeof defaults[key] === 'boolean') {
      options[key] = true;
    } else {
      if (i + 1 === argv.length) throw new Error(`${a} needs a value`);
      options[key] = argv[++i];
    }
  }
  return options;
}

// The page's folder, or a clear reason why it cannot be tested.
export function checkWebDir(webDir) {
  const page = join(webDir, 'index.html');
  if (!existsSync(page))
    throw new Error(`${page} is missing: build the page first with \`make web\``);
  return resolve(webDir);
}

// puppeteer-core from tests/web/node_modules, with the way to get it when
// it is not there.
export async function loadPuppeteer() {
  try {
    return (await import('puppeteer-core')).default;
  } catch (e) {
    throw new Error(
      `puppeteer-core is not installed (${e.code ?? e.message}): run ` +
        '`./scripts/setup.sh --web`, or `npm ci` in tests/web');
  }
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.woff': 'font/woff',
  '.woff2': 'font/woff2',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
};

// A static server of `root` on 127.0.0.1 at a port the system picks, as any
// static web server would serve the folder: files only, 404 for anything
// else. Every request is noted, with its status, for the tests to look at.
export async function serve(root) {
  const requests = [];
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    let file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) file = null;
    else if (existsSync(file) && statSync(file).isDirectory()) file = join(file, 'index.html');
    const ok = file && existsSync(file) && statSync(file).isFile() && req.method === 'GET';
    requests.push({ path, status: ok ? 200 : 404 });
    if (!ok) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found\n');
      return;
    }
    res.writeHead(200, {
      'Content-Type': TYPES[extname(file).toLowerCase()] ?? 'application/octet-stream',
      'Content-Length': statSync(file).size,
      'Cache-Control': 'no-store',
    });
    createReadStream(file).pipe(res);
  });
  await new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', ok);
  });
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    requests,
    // Closed at once: the browser's idle and speculative connections would
    // otherwise hold the server open until their timeouts.
    close: () => new Promise((ok) => {
      server.close(ok);
      server.closeAllConnections();
    }),
  };
}

// The system's chromium, headless, with a fresh profile that is removed
// afterwards; nothing is downloaded.
export async function launch(puppeteer, executablePath) {
  if (!existsSync(executablePath))
    throw new Error(`${executablePath} is missing: install chromium (./scripts/setup.sh --web)`);
  const profile = mkdtempSync(join(tmpdir(), 'moonshade-chromium-'));
  const browser = await puppeteer.launch({
    executablePath,
    headless: true,
    defaultViewport: { ...VIEWPORT, deviceScaleFactor: 1 },
    userDataDir: profile,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--lang=en-US',
      `--window-size=${VIEWPORT.width},${VIEWPORT.height}`,
    ],
    env: { ...process.env, LANG: 'en_US.UTF-8', LANGUAGE: 'en_US' },
    protocolTimeout: 120000,
  });
  return {
    browser,
    close: async () => {
      await browser.close().catch(() => {});
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A fresh page in its own browser context, with everything it reports as an
// error collected: console errors, uncaught exceptions, failed requests and
// answers of 400 and above.
export async function openPage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  // The browser's own request for /favicon.ico is not the page's.
  const browsersOwn = (url) => new URL(url, 'http://x/').pathname === '/favicon.ico';
  page.on('console', (m) => {
    if (m.type() === 'error' && !browsersOwn(m.location()?.url ?? ''))
      errors.push(`console error: ${m.text()}`);
  });
  page.on('pageerror', (e) => errors.push(`page error: ${e.message ?? e}`));
  page.on('requestfailed', (r) =>
    errors.push(`request failed: ${r.url()} (${r.failure()?.errorText})`));
  page.on('response', (r) => {
    if (r.status() >= 400 && !browsersOwn(r.url())) errors.push(`HTTP ${r.status()}: ${r.url()}`);
  });
  return { page, errors, close: () => context.close().catch(() => {}) };
}

// Waits for `fn` in the page to return a true value, failing with `what`.
export async function waitFor(page, what, fn, arg, timeout = 30000) {
  try {
    await page.waitForFunction(fn, { timeout, polling: 'raf' }, arg);
  } catch (e) {
    throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
  }
}

// Whether an element is there and shown (no hidden attribute on it or an
// ancestor, laid out with a size).
export function shownInPage(selector) {
  const el = document.querySelector(selector);
  if (!el) return false;
  for (let e = el; e; e = e.parentElement) if (e.hidden) return false;
  const r = el.getBoundingClientRect();
  const style = getComputedStyle(el);
  return r.width > 0 && r.height > 0 && style.visibility !== 'hidden' && style.display !== 'none';
}

export async function isShown(page, selector) {
  return page.evaluate(shownInPage, selector);
}

// The page loaded and its introduction shown (the testing hooks' `ready`).
export async function load(page, url) {
  await page.goto(url, { waitUntil: 'load', timeout: 60000 });
  await waitFor(page, 'window.moonshadeTesting.ready to exist',
    // A boolean: a promise returned here would be waited for instead.
    () => !!(window.moonshadeTesting && window.moonshadeTesting.ready));
  // Bounded: a page whose program never starts fails here, not at the
  // browser connection's much longer limit.
  const started = await page.evaluate(() => Promise.race([
    window.moonshadeTesting.ready.then(() => true),
    new Promise((r) => setTimeout(() => r(false), 30000)),
  ]));
  if (!started) throw new Error('moonshadeTesting.ready did not resolve within 30 s');
}

export async function waitDialogShown(page, what = 'the message dialog to open') {
  await waitFor(page, what, `(${shownInPage})('#ms-dialog')`);
}

export async function waitDialogGone(page, what = 'the message dialog to close') {
  await waitFor(page, what, () => {
    const d = document.querySelector('#ms-dialog');
    return d && d.hidden;
  });
}

// OK clicked with the mouse, and the dialog gone.
export async function acknowledge(page) {
  await page.click('#ms-dialog-ok');
  await waitDialogGone(page);
}

// START clicked, its report shown and acknowledged.
export async function start(page) {
  await page.click('#intro-start');
  await waitDialogShown(page, 'the report after START');
  await acknowledge(page);
}

// The RGBA pixels of a canvas, as a summary: its size, how many pixels
// differ from its top-left pixel (the background), how many colours it has,
// and a hash of all its pixels.
export async function canvasSummary(page, selector) {
  return page.evaluate((sel) => {
    const canvas = document.querySelector(sel);
    if (!canvas) return null;
    const { width, height } = canvas;
    if (!width || !height) return { width, height, differing: 0, colours: 0, hash: '' };
    const data = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    const words = new Uint32Array(data.buffer, data.byteOffset, width * height);
    const background = words[0];
    const colours = new Set();
    let differing = 0;
    let h = 0x811c9dc5;
    for (let i = 0; i < words.length; ++i) {
      const w = words[i];
      if (w !== background) ++differing;
      if (colours.size < 4096) colours.add(w);
      h = Math.imul(h ^ w, 0x01000193) >>> 0;
    }
    return { width, height, differing, colours: colours.size, hash: h.toString(16) };
  }, selector);
}

// The rectangle of each form, and whether it is shown.
export async function formRects(page) {
  return page.evaluate(`(() => {
    const shown = ${shownInPage};
    const out = {};
    for (const name of ${JSON.stringify(FORMS)}) {
      const el = document.querySelector('#form-' + name);
      if (!el) continue;
      const r = el.getBoundingClientRect();
      out[name] = { shown: shown('#form-' + name), left: r.left, top: r.top, right: r.right,
                    bottom: r.bottom };
    }
    return out;
  })()`);
}

// Where `rects` fail to tile a width x height area within `slack` pixels:
// every part of the area wider and higher than `slack` lies in exactly one
// of them. Returns the faults found, none when they tile it.
export function tilingFaults(rects, width, height, slack = 1) {
  const xs = new Set([0, width]);
  const ys = new Set([0, height]);
  for (const r of Object.values(rects)) {
    xs.add(r.left).add(r.right);
    ys.add(r.top).add(r.bottom);
  }
  const cut = (set, end) =>
    [...set].map((v) => Math.min(Math.max(v, 0), end)).sort((a, b) => a - b);
  const xcuts = cut(xs, width);
  const ycuts = cut(ys, height);
  const faults = [];
  for (let i = 0; i + 1 < xcuts.length; ++i) {
    if (xcuts[i + 1] - xcuts[i] <= slack) continue;
    for (let j = 0; j + 1 < ycuts.length; ++j) {
      if (ycuts[j + 1] - ycuts[j] <= slack) continue;
      const x = (xcuts[i] + xcuts[i + 1]) / 2;
      const y = (ycuts[j] + ycuts[j + 1]) / 2;
      const over = Object.entries(rects)
        .filter(([, r]) => r.left <= x && x < r.right && r.top <= y && y < r.bottom)
        .map(([name]) => name);
      if (over.length !== 1)
        faults.push(
          `[${xcuts[i]}, ${xcuts[i + 1]}] x [${ycuts[j]}, ${ycuts[j + 1]}] is covered by ` +
            (over.length ? over.join(' and ') : 'no window'));
    }
  }
  for (const [name, r] of Object.entries(rects))
    if (r.left < -slack || r.top < -slack || r.right > width + slack || r.bottom > height + slack)
      faults.push(`${name} reaches outside the ${width}x${height} page: ${JSON.stringify(r)}`);
  return faults;
}

// Where the page does not show `rects` on top: at points on a grid of
// `step` pixels (away from the rectangles' edges), the window that the
// topmost element belongs to, when it is not the one whose rectangle holds
// the point.
export async function coverFaults(page, rects, step = 40) {
  return page.evaluate(`(() => {
    const rects = ${JSON.stringify(rects)};
    const step = ${Number(step)};
    const faults = [];
    for (let y = step / 2; y < innerHeight; y += step)
      for (let x = step / 2; x < innerWidth; x += step) {
        const near = (r) => Math.min(Math.abs(x - r.left), Math.abs(x - r.right),
                                     Math.abs(y - r.top), Math.abs(y - r.bottom)) < 3;
        const holders = Object.entries(rects).filter(([, r]) =>
          r.left <= x && x < r.right && r.top <= y && y < r.bottom);
        if (holders.length !== 1 || near(holders[0][1])) continue;
        const top = document.elementFromPoint(x, y);
        const form = top && top.closest('.ms-form, .ms-classroom, section');
        const id = form ? form.id : (top ? top.tagName.toLowerCase() : 'nothing');
        if (id !== 'form-' + holders[0][0]) faults.push(x + ',' + y + ' shows ' + id);
      }
    return faults;
  })()`);
}

// The extent of a Moon's disc with its ring as it shows on the page, in CSS
// pixels: the tallest block of consecutive rows that have something besides
// the sky (the top-left pixel's colour), and the widest of those rows. A
// stray row apart from the disc is not part of it.
export async function discExtent(page, selector) {
  return page.$eval(selector, (c) => {
    const { width, height } = c;
    if (!width || !height) return null;
    const words = new Uint32Array(c.getContext('2d').getImageData(0, 0, width, height).data.buffer);
    const sky = words[0];
    let best = { rows: 0, across: 0 };
    let run = { rows: 0, across: 0 };
    for (let y = 0; y < height; ++y) {
      let left = -1, right = -1;
      for (let x = 0; x < width; ++x)
        if (words[y * width + x] !== sky) {
          if (left < 0) left = x;
          right = x;
        }
      if (left < 0) {
        run = { rows: 0, across: 0 };
        continue;
      }
      run = { rows: run.rows + 1, across: Math.max(run.across, right - left + 1) };
      if (run.rows > best.rows) best = { ...run };
    }
    if (best.rows === 0) return null;
    const round = (v) => Math.round(v * 10) / 10;
    return { width: round(best.across * c.clientWidth / width),
             height: round(best.rows * c.clientHeight / height) };
  });
}

// What moonshade-call-hashes prints for the given arguments.
export function nativeHashes(tool, args) {
  if (!existsSync(tool)) throw new Error(`${tool} is missing: build moonshade-call-hashes`);
  const run = spawnSync(tool, args, { encoding: 'utf8' });
  if (run.status !== 0)
    throw new Error(`${tool} ${args.join(' ')} exited ${run.status}: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

export function median(values) {
  const s = [...values].sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}
