// The page in headless chromium, as its users meet it: it loads cleanly,
// START lays out and draws the windows, the canvas calls hash to what the
// native recording platform computes for the same scene, the message dialog
// opens and closes, the classroom view's sliders redraw live, and the
// single-file page works from file://.
//
//   node browser_test.mjs --web-dir DIR --call-hashes TOOL
//        [--chromium PATH] [--only NAME[,NAME]] [--screenshots DIR]
//
// DIR is the built page (build-web/web), TOOL moonshade-call-hashes. Each
// case runs on a fresh page and is reported by name; any failure makes the
// exit status 1 (2 for bad arguments or a missing page).
import { existsSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import {
  VIEWPORT,
  acknowledge,
  canvasSummary,
  checkWebDir,
  coverFaults,
  formRects,
  isShown,
  launch,
  load,
  loadPuppeteer,
  nativeHashes,
  openPage,
  parseOptions,
  serve,
  start,
  tilingFaults,
  waitDialogGone,
  waitDialogShown,
  waitFor,
} from './harness.mjs';

const MOON_CANVAS = '#form-moon canvas.ms-canvas';
const CASE_TIMEOUT_MS = 120000;

class Failure extends Error {}

function check(condition, message) {
  if (!condition) throw new Failure(message);
}

// A picture with something drawn: at least 1% of its pixels differ from its
// background and it has more than a few colours (the shaded Moon has many
// greys).
function checkDrawn(summary, what) {
  check(summary, `${what}: no canvas found`);
  check(summary.width > 0 && summary.height > 0, `${what}: the canvas has no size`);
  const share = summary.differing / (summary.width * summary.height);
  check(share >= 0.01 && summary.colours >= 8,
    `${what}: only ${(100 * share).toFixed(2)}% of the ${summary.width}x${summary.height} ` +
      `pixels differ from the background, in ${summary.colours} colours`);
}

async function screenshot(page, options, name) {
  if (!options.screenshots) return;
  mkdirSync(options.screenshots, { recursive: true });
  await page.screenshot({ path: join(options.screenshots, `${name}.png`) });
}

const CASES = [
  {
    name: 'loads-without-errors',
    async run({ page, url }) {
      await load(page, url);
      check(await isShown(page, '#form-intro'), 'the introduction is not shown after loading');
      for (const id of ['#intro-start', '#intro-classroom'])
        check(await isShown(page, id), `${id} is not shown on the introduction`);
      for (const name of ['moon', 'controls', 'position', 'chart', 'classroom'])
        check(!(await isShown(page, `#form-${name}`)), `#form-${name} shows before START`);
      check(!(await isShown(page, '#ms-dialog')), 'a message dialog is open after loading');
      // Errors that come a little later (a font, a late promise).
      await new Promise((r) => setTimeout(r, 500));
    },
  },
  {
    name: 'start-lays-out-the-windows-and-draws-the-moon',
    async run({ page, url, options }) {
      await load(page, url);
      await start(page);
      const rects = await formRects(page);
      for (const name of ['moon', 'controls', 'position', 'chart']) {
        check(rects[name], `#form-${name} is missing`);
        check(rects[name].shown, `#form-${name} is not shown after START`);
      }
      check(!rects.classroom?.shown, 'the classroom view shows after START');
      const working = Object.fromEntries(
        ['moon', 'controls', 'position', 'chart'].map((n) => [n, rects[n]]));
      const faults = tilingFaults(working, VIEWPORT.width, VIEWPORT.height, 1);
      check(faults.length === 0,
        `the windows do not tile the ${VIEWPORT.width}x${VIEWPORT.height} page:\n    ` +
          faults.slice(0, 10).join('\n    ') +
          `\n    windows: ${JSON.stringify(working)}`);
      // What the user sees is these four: the introduction, if it is still
      // open as on the desktop, lies under them.
      const covered = await coverFaults(page, working);
      check(covered.length === 0,
        `the windows are not what the page shows on top (${covered.length} points), e.g.:\n    ` +
          covered.slice(0, 8).join('\n    '));
      checkDrawn(await canvasSummary(page, MOON_CANVAS), 'the Moon window after START');
      await screenshot(page, options, 'after-start');
    },
  },
  {
    name: 'canvas-calls-hash-as-native',
    async run({ page, url, options }) {
      // The page hashes its canvas calls only when asked to.
      await load(page, `${url}?hash-calls`);
      await page.evaluate(() => window.moonshadeTesting.resetCallHashes());
      await start(page);
      const startHashes = await page.evaluate(() => window.moonshadeTesting.callHashes());

      // The glossiness bar moved by a key, as a user does.
      const bar = '#bar-glossiness';
      const before = await page.$eval(bar, (b) => Number(b.getAttribute('aria-valuenow')));
      await page.evaluate(() => window.moonshadeTesting.resetCallHashes());
      await page.focus(bar);
      await page.keyboard.press('ArrowRight');
      await waitDialogShown(page, 'the report after the glossiness change');
      await acknowledge(page);
      const after = await page.$eval(bar, (b) => Number(b.getAttribute('aria-valuenow')));
      check(Number.isInteger(after) && after !== before,
        `ArrowRight on ${bar} did not change its aria-valuenow (${before} -> ${after})`);
      const glossinessHashes = await page.evaluate(() => window.moonshadeTesting.callHashes());

      const native = nativeHashes(options['call-hashes'], [
        '--screen', `${VIEWPORT.width}x${VIEWPORT.height}`, '--glossiness', String(after)]);
      const differences = [];
      for (const [step, got] of [['start', startHashes], ['glossiness', glossinessHashes]])
        for (const form of Object.keys(native[step]))
          if (got?.[form] !== native[step][form])
            differences.push(`${step} ${form}: page ${got?.[form]}, native ${native[step][form]}`);
      check(differences.length === 0,
        `the page's canvas calls differ from the native recording platform's ` +
          `(glossiness bar ${before} -> ${after}):\n    ${differences.join('\n    ')}`);
    },
  },
  {
    name: 'dialog-after-start-closes-with-ok-click',
    async run({ page, url, options }) {
      await load(page, url);
      await page.click('#intro-start');
      await waitDialogShown(page, 'the report after START');
      const dialog = await page.$eval('#ms-dialog', (d) => ({
        role: d.getAttribute('role'),
        modal: d.getAttribute('aria-modal'),
        text: document.querySelector('#ms-dialog-text')?.textContent,
        focused: document.activeElement?.id,
      }));
      const native = nativeHashes(options['call-hashes'],
        ['--screen', `${VIEWPORT.width}x${VIEWPORT.height}`]);
      check(dialog.role === 'dialog' && dialog.modal === 'true',
        `#ms-dialog has role=${dialog.role} aria-modal=${dialog.modal}`);
      check(dialog.text?.trim() === native.messages[0],
        `the dialog says '${dialog.text}', the native program '${native.messages[0]}'`);
      check(dialog.focused === 'ms-dialog-ok',
        `the focus is on '${dialog.focused}', not on the dialog's OK`);
      const messages = await page.evaluate(() => window.moonshadeTesting.messages());
      check(messages.length === 1 && messages[0] === native.messages[0],
        `moonshadeTesting.messages() is ${JSON.stringify(messages)}`);
      await page.click('#ms-dialog-ok');
      await waitDialogGone(page, 'the dialog to close after clicking OK');
      check(await isShown(page, '#form-moon'), 'the Moon window is gone after OK');
    },
  },
  {
    name: 'dialog-closes-with-enter',
    async run({ page, url }) {
      await load(page, url);
      await page.click('#intro-start');
      await waitDialogShown(page, 'the report after START');
      await page.keyboard.press('Enter');
      await waitDialogGone(page, 'the dialog to close after Enter');
      // The next one, after a bar change by key, closes the same way.
      await page.focus('#bar-intensity');
      await page.keyboard.press('ArrowLeft');
      await waitDialogShown(page, 'the report after the intensity change');
      await page.keyboard.press('Enter');
      await waitDialogGone(page, 'the second dialog to close after Enter');
      const messages = await page.evaluate(() => window.moonshadeTesting.messages());
      check(messages.length === 2, `${messages.length} message boxes, not 2: ${messages}`);
    },
  },
  {
    name: 'classroom-slider-redraws-without-dialog',
    async run({ page, url, options }) {
      await load(page, url);
      await page.click('#intro-classroom');
      await waitFor(page, 'the classroom view to show', () => {
        const f = document.querySelector('#form-classroom');
        return f && !f.hidden && f.getBoundingClientRect().width > 0;
      });
      const moon = await classroomMoonCanvas(page);
      const slider = '#setting-glossiness-a';
      await page.$eval(slider, (s) => {
        window.__inputEvents = 0;
        s.addEventListener('input', () => ++window.__inputEvents);
      });
      const readout = () => page.$eval('#readout-a', (r) => r.textContent);
      const firstPicture = await canvasSummary(page, moon);
      checkDrawn(firstPicture, `the classroom Moon (${moon}) when the view opens`);
      const firstReadout = await readout();

      // A drag along the slider: the picture changes while the button is
      // still down, at each step.
      const box = await (await page.$(slider)).boundingBox();
      check(box && box.width > 20, `${slider} has no room to drag (${JSON.stringify(box)})`);
      const y = box.y + box.height / 2;
      const onTop = await page.evaluate(
        (sel, x, y) => {
          const top = document.elementFromPoint(x, y);
          return top === document.querySelector(sel) ? '' :
            `${top?.tagName.toLowerCase()} in #${top?.closest('section')?.id}`;
        },
        slider, box.x + box.width / 2, y);
      check(onTop === '', `${slider} cannot be reached: ${onTop} lies over it`);
      await page.mouse.move(box.x + box.width * 0.2, y);
      await page.mouse.down();
      await page.mouse.move(box.x + box.width * 0.5, y, { steps: 4 });
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
      const midDrag = await canvasSummary(page, moon);
      const midReadout = await readout();
      await page.mouse.move(box.x + box.width * 0.8, y, { steps: 4 });
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
      const lateDrag = await canvasSummary(page, moon);
      await page.mouse.up();

      const inputs = await page.evaluate(() => window.__inputEvents);
      check(inputs > 1, `the drag gave ${inputs} 'input' events on ${slider}`);
      check(midDrag.hash !== firstPicture.hash, 'the classroom Moon did not change during the drag');
      check(lateDrag.hash !== midDrag.hash, 'the classroom Moon did not change at the later steps');
      checkDrawn(lateDrag, 'the classroom Moon after the drag');
      check(midReadout !== firstReadout,
        `#readout-a did not change during the drag ('${firstReadout}')`);
      check(!(await isShown(page, '#ms-dialog')), 'a message dialog opened in the classroom view');
      const messages = await page.evaluate(() => window.moonshadeTesting.messages());
      check(messages.length === 0, `message boxes in the classroom view: ${messages}`);
      await screenshot(page, options, 'classroom');
    },
  },
  {
    name: 'single-file-page-from-file-url',
    async run({ page, options }) {
      const file = join(options['web-dir'], 'moonshade-single.html');
      check(existsSync(file), `${file} is missing`);
      await load(page, pathToFileURL(file).href);
      await start(page);
      checkDrawn(await canvasSummary(page, MOON_CANVAS), 'the Moon window of the single-file page');
    },
  },
];

// The classroom's Moon A: the canvas in the page's slot for it, or else the
// first canvas of the classroom view (the Moon A comes first).
async function classroomMoonCanvas(page) {
  for (const selector of [
    '#form-classroom [data-slot="moon-a"] canvas',
    '#form-classroom canvas.ms-canvas',
  ]) {
    const found = await page.$eval(`${selector}`, (c) => c.tagName === 'CANVAS').catch(() => false);
    if (found) return selector;
  }
  throw new Failure('no canvas in #form-classroom');
}

async function withTimeout(promise, ms, what) {
  let timer;
  const timeout = new Promise((_, fail) => {
    timer = setTimeout(() => fail(new Failure(`${what} took longer than ${ms / 1000} s`)), ms);
  });
  try {
    return await Promise.race([promise, timeout]);
  } finally {
    clearTimeout(timer);
  }
}

async function main() {
  let options;
  try {
    options = parseOptions(process.argv.slice(2), {
      'web-dir': '',
      'call-hashes': '',
      chromium: process.env.CHROMIUM ?? '/usr/bin/chromium',
      only: '',
      screenshots: '',
    });
    if (!options['web-dir'] || !options['call-hashes'])
      throw new Error('--web-dir DIR and --call-hashes TOOL are needed');
    options['web-dir'] = checkWebDir(options['web-dir']);
  } catch (e) {
    console.error(`browser tests: ${e.message}`);
    return 2;
  }
  const only = options.only ? options.only.split(',') : null;
  const cases = CASES.filter((c) => !only || only.includes(c.name));
  if (cases.length === 0) {
    console.error(`browser tests: no case named ${options.only}`);
    return 2;
  }

  const puppeteer = await loadPuppeteer();
  const server = await serve(options['web-dir']);
  const chromium = await launch(puppeteer, options.chromium);
  const failed = [];
  try {
    for (const c of cases) {
      const started = Date.now();
      const { page, errors, close } = await openPage(chromium.browser);
      let failure = null;
      try {
        await withTimeout(c.run({ page, url: server.url, options }), CASE_TIMEOUT_MS, c.name);
      } catch (e) {
        failure = e instanceof Failure ? e.message : e.stack ?? String(e);
      }
      // Any error the page reported fails the case it happened in.
      if (errors.length)
        failure = (failure ? failure + '\n  ' : '') +
          `the page reported errors:\n    ${errors.join('\n    ')}`;
      await close();
      const ms = Date.now() - started;
      if (failure) {
        failed.push(c.name);
        console.log(`FAIL ${c.name} (${ms} ms)\n  ${failure}`);
      } else {
        console.log(`ok   ${c.name} (${ms} ms)`);
      }
    }
  } finally {
    await chromium.close();
    await server.close();
  }
  console.log(failed.length
    ? `${failed.length} of ${cases.length} browser cases failed: ${failed.join(', ')}`
    : `all ${cases.length} browser cases passed`);
  return failed.length ? 1 : 0;
}

process.exitCode = await main().catch((e) => {
  console.error(`browser tests: ${e.stack ?? e}`);
  return 1;
});
