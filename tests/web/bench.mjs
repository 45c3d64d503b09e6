// The page's budgets in headless chromium on this machine: a redisplay with
// its picture reaching the canvas, the first picture after START, and the
// size of what a browser downloads besides the fonts. Prints a table and
// exits 1 when a budget is exceeded (2 for bad arguments or a missing page).
//
//   node bench.mjs [--web-dir DIR] [--chromium PATH] [--starts N]
//
// DIR is the built page (build-web/web by default).
import { readFileSync } from 'node:fs';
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
};
const REDISPLAYS = 200;
const CLASSROOM_CHANGES = 20;

// What a browser downloaded for the page, fonts aside (the files the
// server was asked for): each with its size and its size gzipped at level 9.
function downloadSizes(webDir, requests) {
  const paths = [...new Set(requests.filter((r) => r.status === 200).map((r) => r.path))].sort();
  return paths
    .filter((p) => !p.startsWith('/fonts/') && !/\.(ttf|otf|woff2?)$/i.test(p))
    .map((p) => {
      const bytes = readFileSync(join(webDir, p.endsWith('/') ? p + 'index.html' : p));
      return { name: p, bytes: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length };
    });
}

async function errorsOf(errors, what) {
  if (errors.length) throw new Error(`the page reported errors ${what}:\n  ${errors.join('\n  ')}`);
}

// START on a fresh page, the time the page measured to the Moon's first
// picture, and the report acknowledged.
async function firstPicture(browser, url) {
  const { page, errors, close } = await openPage(browser);
  try {
    await load(page, url);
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

function checkTimes(times, n, what) {
  if (!Array.isArray(times) || times.length !== n || !times.every((t) => Number.isFinite(t) && t >= 0))
    throw new Error(`${what} gave ${JSON.stringify(times)}, not ${n} times in ms`);
}

async function main() {
  const here = dirname(fileURLToPath(import.meta.url));
  let options;
  try {
    options = parseOptions(process.argv.slice(2), {
      'web-dir': join(here, '..', '..', 'build-web', 'web'),
      chromium: process.env.CHROMIUM ?? '/usr/bin/chromium',
      starts: '7',
    });
    options['web-dir'] = checkWebDir(options['web-dir']);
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
  let stage = 'START on a fresh page';
  try {
    starts = [];
    for (let i = 0; i < options.starts; ++i)
      starts.push(await firstPicture(chromium.browser, server.url));
    stage = 'benchRedisplay';
    redisplay = await redisplays(chromium.browser, server.url);
    checkTimes(redisplay, REDISPLAYS, 'benchRedisplay');
    stage = 'benchClassroom';
    classroom = await classroomChanges(chromium.browser, server.url);
    checkTimes(classroom, CLASSROOM_CHANGES, 'benchClassroom');
  } catch (e) {
    e.message = `${stage}: ${e.message}`;
    throw e;
  } finally {
    await chromium.close();
    await server.close();
  }
  const sizes = downloadSizes(options['web-dir'], server.requests);
  const gzipKB = sizes.reduce((s, r) => s + r.gzipped, 0) / 1024;

  const fmt = (v) => v.toFixed(2);
  const rows = [
    ['redisplay, median of ' + REDISPLAYS, fmt(median(redisplay)) + ' ms',
      `≤ ${BUDGETS.redisplayMs} ms`, median(redisplay) <= BUDGETS.redisplayMs],
    ['first picture after START, median of ' + starts.length, fmt(median(starts)) + ' ms',
      `≤ ${BUDGETS.firstPictureMs} ms`, median(starts) <= BUDGETS.firstPictureMs],
    ['page download (script, WebAssembly...), gzip -9, no fonts', fmt(gzipKB) + ' KB', `≤ ${BUDGETS.gzipKB} KB`,
      gzipKB <= BUDGETS.gzipKB],
    ['classroom glossiness A change, median of ' + CLASSROOM_CHANGES,
      fmt(median(classroom)) + ' ms', '(reported)', true],
  ];
  const widths = [0, 1, 2].map((i) => Math.max(...rows.map((r) => r[i].length)));
  console.log('moonshade in headless chromium');
  for (const r of rows)
    console.log(`  ${r[0].padEnd(widths[0])}  ${r[1].padStart(widths[1])}  ` +
      `${r[2].padEnd(widths[2])}  ${r[3] ? 'ok' : 'OVER BUDGET'}`);
  console.log(`  redisplays (ms): min ${fmt(Math.min(...redisplay))}, ` +
    `max ${fmt(Math.max(...redisplay))}; first pictures (ms): ${starts.map(fmt).join(', ')}`);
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
