// The page's budgets in headless chromium on this machine: a redisplay with
// its picture reaching the canvas, the first picture after START, the size
// of what a browser downloads besides the fonts, and the classroom view's
// answer to its user: opened, sent a burst of slider changes, resized. Prints a table and
// exits 1 when a budget is exceeded (2 for bad arguments or a missing page).
//
//   node bench.mjs [--web-dir DIR] [--page-dir PAGE] [--chromium PATH] [--starts N]
//
// DIR is the built tests' page, whose hooks time the page (build-web/web-test
// by default); PAGE the page itself, built beside it (build-web/web), whose
// files the download's size is measured on.
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import {
  acknowledge,
  checkWebDir,
  launch,
  load,
  loadPuppeteer,
  median,
  openPage,
  parseOptions,
  serve,
  waitDialogShown,
  waitFor,
} from './harness.mjs';

const BUDGETS = {
  redisplayMs: 2,
  firstPictureMs: 300,
  gzipKB: 250,
  // The longest task while 500 changes of a classroom slider arrive within
  // 15 ms, or while the browser window is resized again and again.
  burstTaskMs: 100,
  resizeTaskMs: 100,
  classroomOpenMs: 300,
};
const BURST = { changes: 500, withinMs: 15 };
const RESIZES = [[1366, 768], [1280, 800], [1024, 768], [1600, 900], [1920, 1080]];
const REDISPLAYS = 200;
const CLASSROOM_CHANGES = 20;

// What a browser downloaded for the page, fonts aside (the files the
// server was asked for), as the page itself has them in `pageDir`: each with
// its size and its size gzipped at level 9. The tests' own files are not
// the page's. The icons of the installed page (icons/) apart: the page does
// not wait for them, its service worker keeps them in the background.
function downloadSizes(pageDir, requests, icons = false) {
  const paths = [...new Set(requests.filter((r) => r.status === 200).map((r) => r.path))].sort();
  const file = (p) => join(pageDir, p.endsWith('/') ? p + 'index.html' : p);
  return paths
    .filter((p) => !p.startsWith('/fonts/') && !/\.(ttf|otf|woff2?)$/i.test(p))
    .filter((p) => p.startsWith('/icons/') === icons)
    .filter((p) => existsSync(file(p)))
    .map((p) => {
      const bytes = readFileSync(file(p));
      return { name: p, bytes: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length };
    });
}

async function errorsOf(errors, what) {
  if (errors.length) throw new Error(`the page reported errors ${what}:\n  ${errors.join('\n  ')}`);
}

// START pressed on a fresh page `afterMs` after it is ready, the time the
// page measured to the Moon's first picture, and the report acknowledged.
async function firstPicture(browser, url, afterMs) {
  const { page, errors, close } = await openPage(browser);
  try {
    await load(page, url);
    if (afterMs > 0) await waitAfterReady(page, afterMs);
    await page.click('#intro-start');
    await waitDialogShown(page, 'the report after START');
    await waitFor(page, 'moonshadeTesting.firstPictureMs to be set',
      () => typeof window.moonshadeTesting.firstPictureMs === 'number');
    const ms = await page.evaluate(() => window.moonshadeTesting.firstPictureMs);
    await acknowledge(page);
    await errorsOf(errors, 'on START');
    return ms;
  } finally {
    await close();
  }
}

async function redisplays(browser, url) {
  const { page, errors, close } = await openPage(browser);
  try {
    await load(page, url);
    await page.click('#intro-start');
    await waitDialogShown(page, 'the report after START');
    await acknowledge(page);
    // As many first, so that the measured ones run on the browser's
    // optimised code: its first, quickly compiled code is replaced in the
    // background after a while, and a shorter warm-up measures a mixture.
    await page.evaluate(() => window.moonshadeTesting.benchRedisplay(200));
    const times = await page.evaluate((n) => window.moonshadeTesting.benchRedisplay(n), REDISPLAYS);
    await errorsOf(errors, 'in the redisplays');
    return times;
  } finally {
    await close();
  }
}

async function classroomChanges(browser, url) {
  const { page, errors, close } = await openPage(browser);
  try {
    await load(page, url);
    await page.click('#intro-classroom');
    await waitFor(page, 'the classroom view to show', () => {
      const f = document.querySelector('#form-classroom');
      return !!f && !f.hidden;
    });
    await page.evaluate(() => window.moonshadeTesting.benchClassroom(3));
    const times = await page.evaluate(
      (n) => window.moonshadeTesting.benchClassroom(n), CLASSROOM_CHANGES);
    await errorsOf(errors, 'in the classroom view');
    return times;
  } finally {
    await close();
  }
}

// In the page: the long tasks from now on (the browser's own measure, 50 ms
// and longer), kept in window.__longTasks.
function watchLongTasks() {
  window.__longTasks = [];
  const observer = new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.__longTasks.push(e.duration);
  });
  observer.observe({ type: 'longtask' });
  window.__longTaskObserver = observer;
}

// In the page: once the program has had nothing to do for three frames, the
// long tasks seen so far (the observer reports them after their task).
function longTasksWhenQuiet() {
  return new Promise((resolve) => {
    let quiet = 0;
    const frame = () => {
      quiet = window.moonshadeTesting.idle ? quiet + 1 : 0;
      if (quiet >= 3) setTimeout(() => resolve((window.__longTasks || []).slice()), 50);
      else requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}

// In the page: the program and its pictures settled.
const QUIET = `(${longTasksWhenQuiet})()`;

// How long after the page is ready a person presses START or CLASSROOM
// VIEW: the time to see the page and reach the button, about a second at
// the quickest. The page readies what they open in that time.
const REACH_MS = 1000;
// START pressed the moment the page is ready, as no person does: reported.
const STARTS_AT_ONCE = 3;

// Until `ms` after the page was ready.
async function waitAfterReady(page, ms) {
  await page.evaluate((after) => new Promise((r) => {
    setTimeout(r, window.moonshadeTesting.readyAt + after - performance.now());
  }), ms);
}

// The classroom view opened on a fresh page `afterMs` after it is ready:
// milliseconds from the click to the last of its pictures on the page, and
// when the page had readied the view (ms after ready; null when it had not).
async function classroomOpening(browser, url, afterMs) {
  const { page, errors, close } = await openPage(browser);
  try {
    await load(page, url);
    if (afterMs > 0) await waitAfterReady(page, afterMs);
    const { readyAt, preparedAt } = await page.evaluate(() => ({
      readyAt: window.moonshadeTesting.readyAt, preparedAt: window.moonshadeTesting.preparedAt }));
    await page.evaluate(watchLongTasks);
    const clicked = await page.evaluate(() => {
      const at = performance.now();
      document.querySelector('#intro-classroom').click();
      return at;
    });
    await page.evaluate(QUIET);
    const last = await page.evaluate(() => window.moonshadeTesting.lastPresentAt);
    await errorsOf(errors, 'opening the classroom view');
    return { ms: last - clicked, readied: preparedAt === null ? null : preparedAt - readyAt };
  } finally {
    await close();
  }
}

// The classroom view open and settled, then `act` done to it: the long
// tasks until it has settled again.
async function classroomTasks(browser, url, act) {
  const { page, errors, close } = await openPage(browser);
  try {
    await load(page, url);
    await page.click('#intro-classroom');
    await waitFor(page, 'the classroom view to show', () => {
      const f = document.querySelector('#form-classroom');
      return !!f && !f.hidden;
    });
    await page.evaluate(QUIET);
    await page.evaluate(watchLongTasks);
    await act(page);
    const tasks = await page.evaluate(QUIET);
    await errorsOf(errors, 'in the classroom view');
    return tasks;
  } finally {
    await close();
  }
}

// Moon A's glossiness slider moved through its positions by `changes`
// input events spread over `withinMs`, as a fast drag or a held key sends
// them.
function sliderBurst({ changes, withinMs }) {
  const slider = document.querySelector('#setting-glossiness-a');
  const positions = Number(slider.max) + 1;
  const began = performance.now();
  for (let i = 0; i < changes; ++i) {
    while (performance.now() - began < (i * withinMs) / changes);
    slider.value = String((i * 7) % positions);
    slider.dispatchEvent(new Event('input', { bubbles: true }));
  }
}

async function resizeStorm(page) {
  for (const [width, height] of RESIZES)
    await page.setViewport({ width, height, deviceScaleFactor: 1 });
}

const longest = (tasks) => (tasks.length ? Math.max(...tasks) : 0);

function checkTimes(times, n, what) {
  if (!Array.isArray(times) || times.length !== n || !times.every((t) => Number.isFinite(t) && t >= 0))
    throw new Error(`${what} gave ${JSON.stringify(times)}, not ${n} times in ms`);
}

async function main() {
  const here = dirname(fileURLToPath(import.meta.url));
  let options;
  try {
    options = parseOptions(process.argv.slice(2), {
      'web-dir': join(here, '..', '..', 'build-web', 'web-test'),
      'page-dir': join(here, '..', '..', 'build-web', 'web'),
      chromium: process.env.CHROMIUM ?? '/usr/bin/chromium',
      starts: '7',
    });
    options['web-dir'] = checkWebDir(options['web-dir']);
    options['page-dir'] = checkWebDir(options['page-dir']);
    options.starts = Number(options.starts);
    if (!Number.isInteger(options.starts) || options.starts < 1)
      throw new Error('--starts takes a whole number above 0');
  } catch (e) {
    console.error(`web bench: ${e.message}`);
    return 2;
  }

  const puppeteer = await loadPuppeteer();
  const server = await serve(options['web-dir']);
  const chromium = await launch(puppeteer, options.chromium);
  let starts, redisplay, classroom;
  const opening = [], openingAtOnce = [], readied = [], startsAtOnce = [];
  let burst, resizes;
  let stage = 'START on a fresh page';
  try {
    starts = [];
    for (let i = 0; i < options.starts; ++i)
      starts.push(await firstPicture(chromium.browser, server.url, REACH_MS));
    for (let i = 0; i < STARTS_AT_ONCE; ++i)
      startsAtOnce.push(await firstPicture(chromium.browser, server.url, 0));
    stage = 'benchRedisplay';
    redisplay = await redisplays(chromium.browser, server.url);
    checkTimes(redisplay, REDISPLAYS, 'benchRedisplay');
    stage = 'benchClassroom';
    classroom = await classroomChanges(chromium.browser, server.url);
    checkTimes(classroom, CLASSROOM_CHANGES, 'benchClassroom');
    stage = 'opening the classroom view';
    for (let i = 0; i < 3; ++i) {
      const reached = await classroomOpening(chromium.browser, server.url, REACH_MS);
      opening.push(reached.ms);
      readied.push(reached.readied);
      openingAtOnce.push((await classroomOpening(chromium.browser, server.url, 0)).ms);
    }
    checkTimes(opening, 3, 'opening the classroom view');
    checkTimes(openingAtOnce, 3, 'opening the classroom view at once');
    stage = 'a burst of classroom slider changes';
    burst = await classroomTasks(chromium.browser, server.url,
      (page) => page.evaluate(sliderBurst, BURST));
    stage = 'resizing the classroom view';
    resizes = await classroomTasks(chromium.browser, server.url, resizeStorm);
  } catch (e) {
    e.message = `${stage}: ${e.message}`;
    throw e;
  } finally {
    await chromium.close();
    await server.close();
  }
  const sizes = downloadSizes(options['page-dir'], server.requests);
  const gzipKB = sizes.reduce((s, r) => s + r.gzipped, 0) / 1024;
  const iconsKB = downloadSizes(options['page-dir'], server.requests, true)
    .reduce((s, r) => s + r.gzipped, 0) / 1024;

  const fmt = (v) => v.toFixed(2);
  const rows = [
    ['redisplay, median of ' + REDISPLAYS, fmt(median(redisplay)) + ' ms',
      `≤ ${BUDGETS.redisplayMs} ms`, median(redisplay) <= BUDGETS.redisplayMs],
    [`first picture after START pressed ${REACH_MS / 1000} s after the page is ready, ` +
      'median of ' + starts.length, fmt(median(starts)) + ' ms',
      `≤ ${BUDGETS.firstPictureMs} ms`, median(starts) <= BUDGETS.firstPictureMs],
    ['the same, pressed the moment the page is ready, median of ' + startsAtOnce.length,
      fmt(median(startsAtOnce)) + ' ms', '(reported)', true],
    ['page download (script, WebAssembly...), gzip -9, no fonts', fmt(gzipKB) + ' KB', `≤ ${BUDGETS.gzipKB} KB`,
      gzipKB <= BUDGETS.gzipKB],
    ['icons of the installed page, gzip -9', fmt(iconsKB) + ' KB', '(reported)', true],
    ['classroom glossiness A change, median of ' + CLASSROOM_CHANGES,
      fmt(median(classroom)) + ' ms', '(reported)', true],
    [`classroom view opened ${REACH_MS / 1000} s after the page is ready, to its last picture, ` +
      'median of ' + opening.length,
      fmt(median(opening)) + ' ms', `≤ ${BUDGETS.classroomOpenMs} ms`,
      median(opening) <= BUDGETS.classroomOpenMs],
    ['the same, opened the moment the page is ready, median of ' + openingAtOnce.length,
      fmt(median(openingAtOnce)) + ' ms', '(reported)', true],
    [`longest task, ${BURST.changes} slider changes in ${BURST.withinMs} ms`,
      fmt(longest(burst)) + ' ms', `≤ ${BUDGETS.burstTaskMs} ms`,
      longest(burst) <= BUDGETS.burstTaskMs],
    [`longest task, ${RESIZES.length} resizes of the classroom view`,
      fmt(longest(resizes)) + ' ms', `≤ ${BUDGETS.resizeTaskMs} ms`,
      longest(resizes) <= BUDGETS.resizeTaskMs],
  ];
  const widths = [0, 1, 2].map((i) => Math.max(...rows.map((r) => r[i].length)));
  console.log('moonshade in headless chromium');
  for (const r of rows)
    console.log(`  ${r[0].padEnd(widths[0])}  ${r[1].padStart(widths[1])}  ` +
      `${r[2].padEnd(widths[2])}  ${r[3] ? 'ok' : 'OVER BUDGET'}`);
  console.log(`  redisplays (ms): min ${fmt(Math.min(...redisplay))}, ` +
    `max ${fmt(Math.max(...redisplay))}; first pictures (ms): ${starts.map(fmt).join(', ')}, ` +
    `at once ${startsAtOnce.map(fmt).join(', ')}`);
  console.log(`  classroom view opened (ms): ${opening.map(fmt).join(', ')}, at once ` +
    `${openingAtOnce.map(fmt).join(', ')}; readied after the page was ready (ms): ` +
    `${readied.map((r) => (r === null ? 'not yet' : fmt(r))).join(', ')}; long tasks (ms): ` +
    `burst ${burst.map(fmt).join(', ') || 'none'}, resizes ${resizes.map(fmt).join(', ') || 'none'}`);
  console.log('  files: ' +
    sizes.map((r) => `${r.name} ${(r.bytes / 1024).toFixed(1)} KB (${(r.gzipped / 1024).toFixed(1)} KB gzipped)`)
      .join(', '));
  const over = rows.filter((r) => !r[3]).length;
  if (over) console.log(`${over} budget(s) exceeded`);
  return over ? 1 : 0;
}

process.exitCode = await main().catch((e) => {
  console.error(`web bench: ${e.stack ?? e}`);
  return 1;
});
