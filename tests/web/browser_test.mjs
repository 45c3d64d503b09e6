// The page in headless chromium, as its users meet it: it loads cleanly,
// START lays out and draws the windows, the canvas calls hash to what the
// native recording platform computes for the same scene, the message dialog
// opens and closes, the classroom view's sliders redraw live, and the
// single-file page works from file://. The controls as on the desktop: the
// scroll bars' arrows, track, drag and keys; the dialog's keyboard and its
// hold on the page; END's closing screen; a window's close button and START
// again. The page in Greek, at device pixel ratio 2, and the classroom view
// when the browser window changes size. The served page installable and
// starting with the network gone; bursts of input faster than the program
// draws: every scroll bar change reported, a classroom burst ending on its
// last values. Only what shows is within reach of Tab, Enter and the
// pointer; Escape closes the classroom view; index.html from a folder says
// why it cannot run; a finger beside a bar's thumb drags it; the bars' and
// number boxes' words for screen readers.
//
//   node browser_test.mjs --web-dir DIR --call-hashes TOOL [--page-dir PAGE]
//        [--chromium PATH] [--only NAME[,NAME]] [--screenshots DIR]
//
// DIR is the built tests' page (build-web/web-test: the page with the hooks
// these cases read), PAGE the page itself (by default DIR/../web, where the
// build puts it), TOOL moonshade-call-hashes. Each case runs on a fresh
// page and is reported by name; any failure makes the exit status 1 (2 for
// bad arguments or a missing page).
import { spawnSync } from 'node:child_process';
import {
  appendFileSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import {
  FORMS,
  VIEWPORT,
  acknowledge,
  canvasSummary,
  checkWebDir,
  coverFaults,
  discExtent,
  formRects,
  isShown,
  launch,
  load,
  loadPuppeteer,
  nativeHashes,
  openPage,
  parseOptions,
  serve,
  shownInPage,
  start,
  tilingFaults,
  waitDialogGone,
  waitDialogShown,
  waitFor,
} from './harness.mjs';
import {
  WINDOWS,
  accessibilityViolations,
  classroomFaults,
  openClassroom,
  pressed,
  setSwitch,
  settleView,
} from './classroom.mjs';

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
      // The introduction stays: of all the windows, it alone has no ×. The
      // classroom view is built while the page is idle, so it may not be
      // on the page yet; when it is, it has one.
      const windows = await page.$$eval('section.ms-form, section.ms-classroom', (all) => all.map((s) => ({
        id: s.id, closable: !!s.querySelector(':scope > .ms-title > .ms-close'),
      })));
      const unclosable = windows.filter((w) => !w.closable).map((w) => w.id);
      check(JSON.stringify(unclosable) === JSON.stringify(['form-intro']),
        `the windows without a ×: ${unclosable.join(', ')}`);
      for (const name of ['moon', 'controls', 'position', 'chart'])
        check(windows.some((w) => w.id === `form-${name}`), `#form-${name} is not on the page`);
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
    name: 'scroll-bar-moves-as-on-the-desktop',
    async run({ page, url }) {
      await load(page, url);
      await start(page);
      const bar = '#bar-glossiness';
      // The glossiness bar's design: 0..200, an arrow moves it 1, the track 20.
      const { small, large } = { small: 1, large: 20 };
      let state = await barState(page, bar);
      check(state.min === 0 && state.max === 200,
        `${bar} runs ${state.min}..${state.max}, not 0..200`);
      let picture = await canvasSummary(page, MOON_CANVAS);

      // Each change: the value expected (a number, or a test of it), the
      // handler's report once, and a new Moon.
      const changed = async (what, expected) => {
        await waitDialogShown(page, `the report after ${what}`);
        await acknowledge(page);
        await settle(page);
        const now = await barState(page, bar);
        const ok = typeof expected === 'function' ? expected(now.value) : now.value === expected;
        check(ok, `${what}: ${bar} went ${state.value} -> ${now.value}` +
          (typeof expected === 'number' ? `, not to ${expected}` : ''));
        check(now.messages === state.messages + 1,
          `${what} opened ${now.messages - state.messages} message boxes, not 1`);
        check(!(await isShown(page, '#ms-dialog')), `a second dialog opened after ${what}`);
        const next = await canvasSummary(page, MOON_CANVAS);
        check(next.hash !== picture.hash, `the Moon did not change after ${what}`);
        checkDrawn(next, `the Moon after ${what}`);
        picture = next;
        state = now;
      };

      await page.click(`${bar} .ms-arrow-high`);
      await changed('a click on the high arrow', state.value + small);

      const track = await boxOf(page, `${bar} .ms-track`);
      const thumb = await boxOf(page, `${bar} .ms-thumb`);
      check(track.right - thumb.right > 6,
        `no track right of the thumb to click (${JSON.stringify({ track, thumb })})`);
      await page.mouse.click((thumb.right + track.right) / 2, thumb.top + thumb.height / 2);
      await changed('a click on the track right of the thumb', state.value + large);

      // A drag: the thumb follows the mouse, the program hears of it once,
      // when the button comes up.
      const from = await boxOf(page, `${bar} .ms-thumb`);
      const y = from.top + from.height / 2;
      await page.mouse.move(from.left + from.width / 2, y);
      await page.mouse.down();
      for (const dx of [6, 12, 18, 24, 30])
        await page.mouse.move(from.left + from.width / 2 + dx, y, { steps: 2 });
      await settle(page);
      const during = await barState(page, bar);
      check(during.value > state.value,
        `the thumb did not follow the drag (${bar} at ${during.value}, was ${state.value})`);
      check(!(await isShown(page, '#ms-dialog')) && during.messages === state.messages,
        `the handler ran while the mouse button was still down ` +
          `(${during.messages - state.messages} message boxes)`);
      await page.mouse.up();
      const dragged = during.value;
      await changed('the end of a drag of the thumb', (v) => v === dragged);

      // The keyboard stays on the bar after each report.
      await page.keyboard.press('Home');
      await changed('Home', state.min);
      await page.keyboard.press('End');
      await changed('End', state.max);
    },
  },
  {
    name: 'dialog-gives-the-keyboard-back-and-is-modal',
    async run({ page, url }) {
      await load(page, url);
      await start(page);
      const bar = '#bar-glossiness';
      const focused = () => page.evaluate(() => document.activeElement?.id ?? '');

      // OK clicked: the bar that was moved has the keyboard again.
      await page.click(`${bar} .ms-arrow-high`);
      await waitDialogShown(page, 'the report after a click on the arrow');
      await acknowledge(page);
      check((await focused()) === 'bar-glossiness',
        `after OK the keyboard is on '${await focused()}', not on ${bar}`);

      // Escape and Space close it too, and the next key moves the bar again.
      for (const key of ['Escape', 'Space']) {
        const before = (await barState(page, bar)).value;
        await page.keyboard.press('ArrowRight');
        await waitDialogShown(page, `the report after ArrowRight (to be closed by ${key})`);
        check((await focused()) === 'ms-dialog-ok',
          `while the dialog is open the keyboard is on '${await focused()}'`);
        await page.keyboard.press(key);
        await waitDialogGone(page, `the dialog to close after ${key}`);
        check((await focused()) === 'bar-glossiness',
          `after ${key} the keyboard is on '${await focused()}', not on ${bar}`);
        const after = (await barState(page, bar)).value;
        check(after === before + 1, `ArrowRight then ${key}: ${bar} went ${before} -> ${after}`);
      }

      // A click elsewhere while the dialog is open does nothing, then or later.
      await page.keyboard.press('ArrowRight');
      await waitDialogShown(page, 'the report after ArrowRight');
      const count = (await barState(page, bar)).messages;
      await page.click('#controls-end');
      await settle(page);
      check(await isShown(page, '#ms-dialog'), 'a click on END closed the open dialog');
      check(!(await isShown(page, '#ms-closed')), 'END worked while the dialog was open');
      await acknowledge(page);
      await settle(page);
      check(!(await isShown(page, '#ms-closed')),
        'END clicked while the dialog was open worked after its OK');
      for (const name of ['moon', 'controls', 'position', 'chart'])
        check(await isShown(page, `#form-${name}`), `#form-${name} is gone after the dialog`);
      const messages = (await barState(page, bar)).messages;
      check(messages === count, `${messages - count} more message boxes after the click on END`);
    },
  },
  {
    name: 'end-shows-the-closing-screen',
    async run({ page, url }) {
      await load(page, url);
      await start(page);
      await page.click('#controls-end');
      await waitFor(page, 'the closing screen after END', `(${shownInPage})('#ms-closed')`);
      for (const name of FORMS)
        check(!(await isShown(page, `#form-${name}`)), `#form-${name} still shows after END`);
      const top = await page.evaluate(() => {
        const e = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
        return e?.closest('#ms-closed') ? '' : e?.closest('section')?.id ?? e?.tagName;
      });
      check(top === '', `the closing screen is not on top: ${top} is`);
    },
  },
  {
    name: 'language-of-the-page',
    async run({ page, url }) {
      // The Moon window's title, and the glossiness read-out after START
      // (e.g. 0.05) with the language's decimal separator.
      const languages = [
        { lang: 'el', moon: 'ΣΕΛΗΝΗ', decimal: ',' },
        { lang: 'en', moon: 'MOON', decimal: '.' },
      ];
      for (const { lang, moon, decimal } of languages) {
        await load(page, `${url}?lang=${lang}`);
        const title = await page.$eval('#form-moon .ms-caption', (c) => c.textContent.trim());
        check(title === moon, `?lang=${lang}: the Moon window is titled '${title}', not '${moon}'`);
        await start(page);
        const readout = await page.$eval('#controls-label2', (l) => l.textContent);
        const number = readout.match(/\d+([.,])\d+/);
        check(number && number[1] === decimal,
          `?lang=${lang}: the glossiness read-out '${readout}' has no number with '${decimal}'`);
      }
    },
  },
  {
    name: 'crisp-at-device-pixel-ratio-2',
    async run({ page, url }) {
      await page.setViewport({ ...VIEWPORT, deviceScaleFactor: 2 });
      await load(page, url);
      const ratio = await page.evaluate(() => window.devicePixelRatio);
      check(ratio === 2, `the page has device pixel ratio ${ratio}, not 2`);
      await start(page);
      const size = await canvasSize(page, MOON_CANVAS);
      check(Math.abs(size.width - 2 * size.clientWidth) <= 1 &&
          Math.abs(size.height - 2 * size.clientHeight) <= 1,
        `the Moon's canvas is ${size.width}x${size.height} for ` +
          `${size.clientWidth}x${size.clientHeight} CSS pixels at ratio 2`);
      checkDrawn(await canvasSummary(page, MOON_CANVAS), 'the Moon at ratio 2');
    },
  },
  {
    name: 'classroom-view-follows-the-browser-window',
    async run({ page, url, options }) {
      await load(page, url);
      await page.click('#intro-classroom');
      await waitFor(page, 'the classroom view to show', `(${shownInPage})('#form-classroom')`);
      const moon = await classroomMoonCanvas(page);
      const atSize = async (width, height) => {
        const what = `the classroom Moon A at ${width}x${height}`;
        await waitFor(page, `${what}'s canvas to follow its element`, (sel) => {
          const c = document.querySelector(sel);
          const r = devicePixelRatio;
          return c && c.clientWidth > 0 &&
            Math.abs(c.width - c.clientWidth * r) <= 1 && Math.abs(c.height - c.clientHeight * r) <= 1;
        }, moon, 10000);
        await settle(page);
        const size = await canvasSize(page, moon);
        check(Math.abs(size.width - size.clientWidth) <= 1 &&
            Math.abs(size.height - size.clientHeight) <= 1,
          `${what}: the canvas is ${size.width}x${size.height} for ` +
            `${size.clientWidth}x${size.clientHeight} CSS pixels`);
        checkDrawn(await canvasSummary(page, moon), what);
        const disc = await discExtent(page, moon);
        check(disc && disc.width > 20 && Math.abs(disc.width - disc.height) <= 2,
          `${what}: the disc is not round, ${JSON.stringify(disc)} in a ` +
            `${size.width}x${size.height} canvas`);
        return { size, disc };
      };
      const large = await atSize(VIEWPORT.width, VIEWPORT.height);
      await page.setViewport({ width: 1366, height: 768, deviceScaleFactor: 1 });
      const small = await atSize(1366, 768);
      const onTop = await windowAt(page, 1366 / 2, 768 / 2);
      check(onTop === 'form-classroom',
        `after the window became 1366x768 the page shows ${onTop} over the classroom view`);
      check(small.size.width !== large.size.width || small.size.height !== large.size.height,
        `the classroom Moon A kept its ${large.size.width}x${large.size.height} canvas ` +
          'when the window became 1366x768');
      await screenshot(page, options, 'classroom-1366x768');

      await page.click('#form-classroom .ms-close');
      await waitFor(page, 'the classroom view to close with its ×',
        `!(${shownInPage})('#form-classroom')`);
      check(await isShown(page, '#form-intro'), 'the introduction is not shown after the ×');
      const r = await boxOf(page, '#intro-start');
      const seen = await windowAt(page, r.left + r.width / 2, r.top + r.height / 2);
      check(seen === 'form-intro', `the introduction's START is under ${seen} after the ×`);
    },
  },
  {
    // While the page is idle it readies the classroom view for its first
    // opening: nothing of it shows or takes the keyboard until it opens.
    name: 'classroom-view-readied-while-the-page-is-idle',
    async run({ page, url }) {
      await load(page, url);
      await waitFor(page, 'the classroom view to be readied',
        () => window.moonshadeTesting.preparedAt !== null, undefined, 15000);
      check(await isShown(page, '#form-intro'), 'the introduction went away while readying');
      check(!(await isShown(page, '#form-classroom')), 'the classroom view shows before it opens');
      for (let i = 0; i < 8; ++i) {
        await page.keyboard.press('Tab');
        const inView = await page.evaluate(() =>
          !!document.activeElement?.closest('#form-classroom'));
        check(!inView, `Tab ${i + 1} reached the classroom view before it opened`);
      }
      await page.click('#intro-classroom');
      await waitFor(page, 'the classroom view to show', `(${shownInPage})('#form-classroom')`);
      await settle(page);
      const moon = await classroomMoonCanvas(page);
      checkDrawn(await canvasSummary(page, moon), 'the readied classroom view\'s Moon A');
      const disc = await discExtent(page, moon);
      check(disc && disc.width > 20 && Math.abs(disc.width - disc.height) <= 2,
        `the readied classroom view's Moon A is not a round disc: ${JSON.stringify(disc)}`);
    },
  },
  {
    // While the introduction shows, the page readies START's canvases at
    // the sizes START's layout gives them, unseen: START then finds them
    // made, and draws on them as ever.
    name: 'start-canvases-readied-while-the-introduction-shows',
    async run({ page, url }) {
      await load(page, url);
      await waitFor(page, 'the page to ready what it readies while idle',
        () => window.moonshadeTesting.preparedAt !== null, undefined, 15000);
      const forms = ['moon', 'position', 'chart'];
      const sizes = () => page.evaluate((names) => names.map((n) => {
        const c = document.querySelector(`#form-${n} canvas`);
        return [c.width, c.height];
      }), forms);
      const readied = await sizes();
      for (const name of forms)
        check(!(await isShown(page, `#form-${name}`)), `#form-${name} shows before START`);
      await start(page);
      const started = await sizes();
      check(started.every(([w, h]) => w > 0 && h > 0),
        `START's canvases have no pixels: ${JSON.stringify(started)}`);
      check(JSON.stringify(readied) === JSON.stringify(started),
        `START's canvases were readied at ${JSON.stringify(readied)} (${forms.join(', ')}), ` +
          `START gave them ${JSON.stringify(started)}`);
      checkDrawn(await canvasSummary(page, MOON_CANVAS), 'the Moon window after START');
    },
  },
  {
    name: 'closed-windows-come-back-with-start',
    async run({ page, url }) {
      await load(page, url);
      await start(page);
      const four = ['chart', 'moon', 'controls', 'position'];
      let rects = await formRects(page);
      for (let i = 0; i < four.length; ++i) {
        await page.click(`#form-${four[i]} .ms-close`);
        await waitFor(page, `#form-${four[i]} to close with its ×`,
          (sel) => { const f = document.querySelector(sel); return f && f.hidden; },
          `#form-${four[i]}`, 10000);
        // Gone from the screen, not only marked so.
        const r = rects[four[i]];
        const seen = await windowAt(page, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        check(seen !== `form-${four[i]}`,
          `#form-${four[i]} still shows on the page after its × (the middle of its place ` +
            'shows it, though it is marked hidden)');
        for (const other of four.slice(i + 1))
          check(await isShown(page, `#form-${other}`),
            `#form-${other} closed with the × of #form-${four[i]}`);
      }
      check(await isShown(page, '#intro-start'), 'START is not there under the closed windows');
      // A blank Moon canvas, so that the picture checked is the new one.
      await page.$eval(MOON_CANVAS, (c) => c.getContext('2d').clearRect(0, 0, c.width, c.height));
      await start(page);
      rects = await formRects(page);
      const working = Object.fromEntries(four.map((n) => [n, rects[n]]));
      for (const name of four) check(working[name]?.shown, `#form-${name} is not back after START`);
      const faults = tilingFaults(working, VIEWPORT.width, VIEWPORT.height, 1);
      check(faults.length === 0,
        `the windows do not tile the page after START again:\n    ${faults.slice(0, 10).join('\n    ')}`);
      const covered = await coverFaults(page, working);
      check(covered.length === 0,
        `the windows are not on top after START again, e.g.:\n    ${covered.slice(0, 8).join('\n    ')}`);
      checkDrawn(await canvasSummary(page, MOON_CANVAS), 'the Moon after START again');
    },
  },
  {
    name: 'single-file-page-from-file-url',
    async run({ page, options }) {
      const file = join(options['web-dir'], 'moonshade-single.html');
      check(existsSync(file), `${file} is missing`);
      await load(page, pathToFileURL(file).href);
      check(!(await page.$('#ms-from-folder')), 'the single-file page explains itself from file://');
      await start(page);
      checkDrawn(await canvasSummary(page, MOON_CANVAS), 'the Moon window of the single-file page');
    },
  },
  {
    // The page itself, built beside the tests' page: the same page less the
    // hooks, which it must not need.
    name: 'the-page-itself-runs-without-the-tests-hooks',
    async run({ page, options }) {
      const own = await serve(options['page-dir']);
      try {
        await page.goto(own.url, { waitUntil: 'load', timeout: 60000 });
        await waitFor(page, 'the program to make START', `(${shownInPage})('#intro-start')`);
        check(await page.evaluate(() => !('moonshadeTesting' in window)),
          'the page itself has the tests\' hooks');
        await start(page);
        checkDrawn(await canvasSummary(page, MOON_CANVAS), 'the Moon of the page itself');
        // The classroom view from a lesson's link; M shows the Moons alone.
        await page.goto(`${own.url}?view=classroom`, { waitUntil: 'load', timeout: 60000 });
        await waitFor(page, 'the classroom view', `(${shownInPage})('#form-classroom')`);
        await page.keyboard.press('KeyM');
        await waitFor(page, 'M to show the Moons alone', () => document.querySelector(
          '#form-classroom [data-element="moons-only"]')?.getAttribute('aria-pressed') === 'true');
      } finally {
        await own.close();
      }
    },
  },
  {
    name: 'served-page-installs-and-starts-offline',
    async run({ page, options }) {
      // A server of its own, closed before the reload: no network at all.
      const own = await serve(options['web-dir']);
      let asked;
      try {
        await load(page, own.url);
        await waitFor(page, 'the service worker to control the page',
          () => !!(navigator.serviceWorker && navigator.serviceWorker.controller));
        const cdp = await page.createCDPSession();
        // Every case has a private browser context, where nothing installs;
        // anything else that would stop it counts.
        const installabilityErrors = (await cdp.send('Page.getInstallabilityErrors'))
          .installabilityErrors.filter((e) => e.errorId !== 'in-incognito');
        check(installabilityErrors.length === 0,
          `the browser would not install the page: ${JSON.stringify(installabilityErrors)}`);
        const manifest = await page.evaluate(async () => {
          const link = document.querySelector('link[rel="manifest"]');
          const json = await (await fetch(link.href)).json();
          const pngs = json.icons.filter((icon) => icon.type === 'image/png');
          const icons = await Promise.all(pngs.map(async (icon) => {
            const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
            return { sizes: icon.sizes, drawn: `${bitmap.width}x${bitmap.height}` };
          }));
          return { display: json.display, start: new URL(json.start_url, link.href).href, icons };
        });
        check(manifest.display === 'standalone', `the manifest's display is ${manifest.display}`);
        check(manifest.start === own.url, `the manifest starts at ${manifest.start}, not ${own.url}`);
        for (const size of ['192x192', '512x512'])
          check(manifest.icons.some((i) => i.sizes === size && i.drawn === size),
            `no ${size} icon of that size in the manifest: ${JSON.stringify(manifest.icons)}`);
      } finally {
        await own.close();
      }
      asked = own.requests.length;
      await page.setOfflineMode(true);
      // Another language than the first visit: the same page, from the cache.
      await load(page, `${own.url}?lang=el`);
      await start(page);
      checkDrawn(await canvasSummary(page, MOON_CANVAS), 'the Moon window started offline');
      check(own.requests.length === asked,
        `the page asked the closed server for ${own.requests.slice(asked).map((r) => r.path)}`);
    },
  },
  {
    name: 'a-new-build-replaces-the-kept-files',
    async run({ page, options }) {
      // A copy of the page, served, then built anew with another style sheet.
      const dir = mkdtempSync(join(tmpdir(), 'moonshade-web-'));
      cpSync(options['web-dir'], dir, { recursive: true });
      const own = await serve(dir);
      try {
        const kept = () => page.evaluate(async () => {
          const names = (await caches.keys()).filter((n) => n.startsWith('moonshade-'));
          const css = names.length === 1
            ? await (await (await caches.open(names[0])).match('moonshade.css'))?.text() : null;
          return { names, css };
        });
        await load(page, own.url);
        await waitFor(page, 'the service worker to control the page',
          () => !!(navigator.serviceWorker && navigator.serviceWorker.controller));
        const first = await kept();
        check(first.names.length === 1, `the first visit left the caches ${first.names}`);

        appendFileSync(join(dir, 'moonshade.css'), '\n/* the next build */\n');
        const worker = readFileSync(join(dir, 'sw.js'), 'utf8');
        const files = JSON.parse(worker.match(/const FILES = (\[[^\]]*\]);/)[1]);
        const source = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'hosts', 'web');
        const made = spawnSync('python3', [join(source, 'service_worker.py'), dir,
          join(source, 'sw.js.in'), join(dir, 'sw.js'), ...files.map((f) => join(dir, f))],
          { encoding: 'utf8' });
        check(made.status === 0, `service_worker.py failed: ${made.stderr}`);

        // The next visit finds the new worker, which takes over.
        await load(page, own.url);
        await waitFor(page, 'the new build\'s cache to replace the first', (old) =>
          caches.keys().then((n) => {
            const ours = n.filter((x) => x.startsWith('moonshade-'));
            return ours.length === 1 && ours[0] !== old;
          }), first.names[0]);
        const next = await kept();
        check(next.css?.endsWith('/* the next build */\n'),
          'the new cache keeps the old style sheet');
      } finally {
        await own.close();
        rmSync(dir, { recursive: true, force: true });
      }
    },
  },
  {
    name: 'specified-bar-burst-reports-every-change',
    async run({ page, url }) {
      await load(page, url);
      await start(page);
      const bar = '#bar-glossiness';
      const before = await barState(page, bar);
      const started = await canvasSummary(page, MOON_CANVAS);
      const presses = 5;
      // The keys come faster than the program draws: all in one task.
      await page.$eval(bar, (b, n) => {
        for (let i = 0; i < n; ++i)
          b.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true }));
      }, presses);
      // Each report opens as soon as the one before it is closed.
      for (let i = 1; i <= presses; ++i) {
        await waitFor(page, `the report of change ${i} of ${presses}`, (n) =>
          window.moonshadeTesting.messages().length === n &&
            !document.querySelector('#ms-dialog').hidden, before.messages + i);
        await page.click('#ms-dialog-ok');
      }
      await waitDialogGone(page, 'the last report to close');
      await settle(page);
      const after = await barState(page, bar);
      check(after.value === before.value + presses,
        `${presses} ArrowRight went ${before.value} -> ${after.value}`);
      check(after.messages === before.messages + presses,
        `${presses} changes gave ${after.messages - before.messages} reports`);
      const inputs = await page.evaluate(() => window.moonshadeTesting.inputs);
      check(inputs === 1 + presses, `${inputs} inputs reached the program, not START and ${presses}`);
      const moon = await canvasSummary(page, MOON_CANVAS);
      checkDrawn(moon, 'the Moon after the burst');
      check(moon.hash !== started.hash, 'the Moon did not change with the burst');
    },
  },
];


// Only what is seen can be used: the introduction under the windows of a
// run, and whatever the classroom view covers, is out of the keyboard's and
// the pointer's reach.
const REACH_CASES = [
  {
    name: 'tab-after-start-reaches-only-what-shows',
    async run({ page, url }) {
      await load(page, url);
      await start(page);
      const afterReport = await page.evaluate(() => document.activeElement?.closest('section')?.id ?? '');
      check(afterReport !== 'form-intro', 'the focus is on the introduction under the windows ' +
        'after the first report');
      // Two rounds of Tab: every stop is a control on top of the page, where
      // a pointer on its middle lands on it.
      const stops = [];
      for (let i = 0; i < 24; ++i) {
        await page.keyboard.press('Tab');
        stops.push(await page.evaluate(() => {
          const e = document.activeElement;
          if (!e || e === document.body) return { name: 'body', seen: true };
          const name = `${e.closest('section')?.id ?? ''} ${e.id || e.className}`;
          const r = e.getBoundingClientRect();
          if (r.width === 0 || r.height === 0) return { name, seen: false };
          const there = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
          return { name, seen: !!there && (e === there || e.contains(there)) };
        }));
      }
      const unseen = stops.filter((s) => !s.seen).map((s) => s.name);
      check(unseen.length === 0,
        `Tab reaches ${unseen.length} of ${stops.length} stops that do not show: ` +
          [...new Set(unseen)].join(', '));
      const names = new Set(stops.map((s) => s.name));
      for (const id of ['bar-intensity', 'bar-glossiness', 'bar-angle', 'controls-end'])
        check([...names].some((n) => n.endsWith(` ${id}`)),
          `Tab never reaches #${id}: ${[...names].join(', ')}`);
    },
  },
  {
    name: 'start-and-classroom-out-of-reach-while-the-windows-are-up',
    async run({ page, url }) {
      await load(page, url);
      await start(page);
      const reports = (await page.evaluate(() => window.moonshadeTesting.messages())).length;
      // The keyboard: the buttons take no focus, and Enter or Space on
      // whatever has it runs neither.
      for (const id of ['#intro-classroom', '#intro-start']) {
        await page.focus(id).catch(() => {});
        const focused = await page.evaluate(() => document.activeElement?.id ?? '');
        check(`#${focused}` !== id, `${id} takes the focus under the windows`);
        for (const key of ['Enter', 'Space']) await page.keyboard.press(key);
      }
      // The pointer, on the middle of each.
      for (const id of ['#intro-classroom', '#intro-start']) {
        const r = await boxOf(page, id);
        await page.mouse.click(r.left + r.width / 2, r.top + r.height / 2);
      }
      await new Promise((r) => setTimeout(r, 300));
      await waitFor(page, 'the page to be idle', () => window.moonshadeTesting.idle);
      check(!(await isShown(page, '#form-classroom')), 'the classroom view opened over the windows');
      check(!(await isShown(page, '#ms-dialog')), 'START ran again under the windows');
      const now = (await page.evaluate(() => window.moonshadeTesting.messages())).length;
      check(now === reports, `START ran again under the windows (${now - reports} reports)`);
    },
  },
  {
    name: 'escape-closes-the-classroom-view',
    async run({ page, url }) {
      await openClassroom(page, url, 'en');
      // While it is open, nothing under it is in reach.
      const under = await page.evaluate(() => {
        document.getElementById('intro-start').focus();
        return document.activeElement?.id ?? '';
      });
      check(under !== 'intro-start', 'START under the classroom view takes the focus');
      await page.focus('#setting-intensity');
      await page.keyboard.press('Escape');
      await waitFor(page, 'the classroom view to close with Escape',
        `!(${shownInPage})('#form-classroom')`);
      check(await isShown(page, '#form-intro'), 'the introduction is not back after Escape');
      // The page is whole again: Tab reaches START, and Enter on it runs it.
      await page.evaluate(() => document.activeElement?.blur());
      let focused = '';
      for (let i = 0; i < 4 && focused !== 'intro-start'; ++i) {
        await page.keyboard.press('Tab');
        focused = await page.evaluate(() => document.activeElement?.id ?? '');
      }
      check(focused === 'intro-start', `Tab after Escape does not reach START (${focused})`);
      await page.keyboard.press('Enter');
      await waitDialogShown(page, 'the report after START by Enter after Escape');
      await page.keyboard.press('Escape');
      await waitDialogGone(page, 'the report to close with Escape');
      check(await isShown(page, '#form-moon'), 'Escape on the report closed more than the report');
    },
  },
  {
    name: 'page-from-a-folder-explains-itself',
    async run({ page, options }) {
      const index = pathToFileURL(join(options['web-dir'], 'index.html')).href;
      const words = [
        { lang: 'en', title: 'Moonshade cannot start from a folder' },
        { lang: 'el', title: 'Το Moonshade δεν ξεκινά από φάκελο' },
      ];
      for (const { lang, title } of words) {
        await page.goto(`${index}?lang=${lang}`, { waitUntil: 'load', timeout: 60000 });
        await waitFor(page, `the explanation in '${lang}'`, `(${shownInPage})('#ms-from-folder')`);
        const seen = await page.evaluate(() => ({
          heading: document.querySelector('#ms-from-folder h1').textContent,
          text: document.querySelector('#ms-from-folder').textContent,
          link: document.querySelector('#ms-from-folder a').href,
          lang: document.documentElement.lang,
          title: document.title,
          focused: document.activeElement?.tagName,
        }));
        check(seen.heading === title && seen.title === title,
          `?lang=${lang}: the page says '${seen.heading}' titled '${seen.title}', not '${title}'`);
        check(seen.text.includes('file://'), `?lang=${lang}: the explanation does not name file://`);
        check(seen.lang === lang, `?lang=${lang}: the page's language is '${seen.lang}'`);
        check(new URL(seen.link).pathname.endsWith('/moonshade-single.html'),
          `?lang=${lang}: the link goes to ${seen.link}`);
        check(seen.focused === 'A', `?lang=${lang}: the link does not have the keyboard`);
      }
      // The link opens the page of one file, which runs from the folder.
      await Promise.all([page.waitForNavigation({ waitUntil: 'load' }),
        page.click('#ms-from-folder a')]);
      await load(page, page.url());
      check(new URL(page.url()).searchParams.get('lang') === 'el',
        `the link leaves the language behind: ${page.url()}`);
      check(!(await page.$('#ms-from-folder')), 'the single-file page explains itself too');
      await start(page);
      checkDrawn(await canvasSummary(page, MOON_CANVAS), 'the Moon of the single-file page');
    },
  },
  {
    name: 'finger-drags-the-thumb-from-beside-it',
    async run({ page, url }) {
      await page.setViewport({ ...VIEWPORT, hasTouch: true });
      await load(page, url);
      await start(page);
      // A finger lands 6 pixels off the thumb, on each side and above and
      // below, and moves 20 pixels right or left: the thumb follows the
      // finger and the value is handed on once, when the finger lifts.
      const offsets = [['left of', -6, 0, 1], ['right of', 6, 0, -1], ['above', 0, -6, 1],
                       ['below', 0, 6, -1]];
      const bar = '#bar-glossiness';
      for (const [where, dx, dy, way] of offsets) {
        const thumb = await boxOf(page, `${bar} .ms-thumb`);
        const before = await barState(page, bar);
        const x = (dx < 0 ? thumb.left : dx > 0 ? thumb.left + thumb.width : thumb.left + thumb.width / 2) + dx;
        const y = (dy < 0 ? thumb.top : dy > 0 ? thumb.top + thumb.height : thumb.top + thumb.height / 2) + dy;
        const reports = (await page.evaluate(() => window.moonshadeTesting.messages())).length;
        await page.touchscreen.touchStart(x, y);
        await page.touchscreen.touchMove(x + 10 * way, y);
        await page.touchscreen.touchMove(x + 20 * way, y);
        // The browser hands moves on with its frames: two frames later the
        // last one has reached the bar, however busy the machine.
        await page.evaluate(() => new Promise((resolve) =>
          requestAnimationFrame(() => requestAnimationFrame(resolve))));
        const moving = await barState(page, bar);
        await page.touchscreen.touchEnd();
        await waitDialogShown(page, `the report after a finger ${where} the thumb`);
        await acknowledge(page);
        const after = await barState(page, bar);
        check((moving.value - before.value) * way > 1 && after.value === moving.value,
          `a finger ${where} the thumb: the bar went ${before.value} -> ${moving.value} -> ` +
            `${after.value}, not with the drag (a step or a page would move it by 1 or 20 at once)`);
        const now = (await page.evaluate(() => window.moonshadeTesting.messages())).length;
        check(now === reports + 1, `a finger ${where} the thumb: ${now - reports} reports, not 1`);
      }
    },
  },
];

// What a screen reader hears of each panel bar, by language, after START
// and after a step of each; the page's title, the dialog's title and OK.
const BAR_WORDS = {
  en: {
    '#bar-intensity': ['Intensity', 'Intensity 500', 'Intensity 510'],
    '#bar-glossiness': ['Glossiness', 'Glossiness 0.05', 'Glossiness 0.06'],
    '#bar-angle': ['Angle of the Sun - Moon line with the X-Axis',
      'Angle of the Sun - Moon line with the X-Axis 2\u00b0',
      'Angle of the Sun - Moon line with the X-Axis 3\u00b0'],
  },
  el: {
    '#bar-intensity': ['Ένταση', 'Ένταση 500', 'Ένταση 510'],
    '#bar-glossiness': ['Στιλπνότητα', 'Στιλπνότητα 0,05', 'Στιλπνότητα 0,06'],
  },
};

const LANGUAGE_CASES = [
  {
    name: 'scroll-bars-speak-their-values',
    async run({ page, url }) {
      const wrong = [];
      for (const [lang, bars] of Object.entries(BAR_WORDS)) {
        await load(page, `${url}?lang=${lang}`);
        await start(page);
        for (const [bar, [name, first, next]] of Object.entries(bars)) {
          const said = async () => page.$eval(bar, (b) =>
            [b.getAttribute('aria-label'), b.getAttribute('aria-valuetext')]);
          const [called, now] = await said();
          if (called !== name) wrong.push(`${lang} ${bar} is called '${called}', not '${name}'`);
          if (now !== first) wrong.push(`${lang} ${bar} says '${now}', not '${first}'`);
          await page.focus(bar);
          await page.keyboard.press('ArrowRight');
          await waitDialogShown(page, `the report after ArrowRight on ${bar}`);
          await acknowledge(page);
          const [, then] = await said();
          if (then !== next) wrong.push(`${lang} ${bar} says '${then}' after a step, not '${next}'`);
        }
      }
      check(wrong.length === 0, `the bars' names and values:\n    ${wrong.join('\n    ')}`);
    },
  },
  {
    name: 'greek-title-dialog-and-number-boxes',
    async run({ page, url }) {
      const pages = [
        { lang: 'el', ok: 'Εντάξει', title: /Σελήνη/, decimal: ',' },
        { lang: 'en', ok: 'OK', title: /Moon/, decimal: '.' },
      ];
      for (const { lang, ok, title, decimal } of pages) {
        await load(page, `${url}?lang=${lang}`);
        const pageTitle = await page.title();
        check(title.test(pageTitle), `?lang=${lang}: the page is titled '${pageTitle}'`);
        await page.click('#intro-start');
        await waitDialogShown(page, 'the report after START');
        const dialog = await page.evaluate(() => ({
          title: document.getElementById('ms-dialog-title').textContent,
          ok: document.getElementById('ms-dialog-ok').textContent,
        }));
        check(dialog.title === pageTitle && dialog.ok === ok,
          `?lang=${lang}: the dialog is titled '${dialog.title}' with '${dialog.ok}', not ` +
            `'${pageTitle}' with '${ok}'`);
        await acknowledge(page);
        await page.click('#form-controls .ms-close');
        await page.click('#form-moon .ms-close');
        await page.click('#form-position .ms-close');
        await page.click('#form-chart .ms-close');
        await page.click('#intro-classroom');
        await waitFor(page, 'the classroom view to show', `(${shownInPage})('#form-classroom')`);
        await settleView(page);
        // Every number box shows the language's decimal sign, is a spin
        // button with its value, steps with the arrow keys and takes a
        // number typed with either sign.
        const boxes = await page.$$eval('#form-classroom .cv-number', (all) => all.map((b) => ({
          id: b.id, value: b.value, role: b.getAttribute('role'),
          now: b.getAttribute('aria-valuenow'), text: b.getAttribute('aria-valuetext') })));
        check(boxes.length === 4, `${boxes.length} number boxes, not 4`);
        for (const b of boxes) {
          check(b.role === 'spinbutton' && b.now !== null && b.text === b.value,
            `?lang=${lang}: #${b.id} is ${JSON.stringify(b)}`);
          if (/[.,]/.test(b.value))
            check(b.value.includes(decimal), `?lang=${lang}: #${b.id} shows '${b.value}'`);
        }
        check(boxes.some((b) => b.value.includes(decimal)),
          `?lang=${lang}: no box shows a decimal '${decimal}': ${boxes.map((b) => b.value)}`);
        const box = '#setting-glossiness-a-number';
        const read = () => page.$eval(box, (b) => b.value);
        const start = Number((await read()).replace(',', '.'));
        // (It starts at its highest, 2.00.)
        await page.focus(box);
        await page.keyboard.press('ArrowDown');
        await settleView(page);
        const down = Number((await read()).replace(',', '.'));
        check(down < start, `?lang=${lang}: ArrowDown on ${box} went ${start} -> ${down}`);
        await page.keyboard.press('ArrowUp');
        await settleView(page);
        const up = Number((await read()).replace(',', '.'));
        check(up > down, `?lang=${lang}: ArrowUp on ${box} went ${down} -> ${up}`);
        for (const typed of ['0,25', '0.5']) {
          await page.$eval(box, (b) => { b.value = ''; });
          await page.type(box, typed);
          await page.keyboard.press('Enter');
          await settleView(page);
          const shown = await read();
          const want = Number(typed.replace(',', '.')).toFixed(2).replace('.', decimal);
          check(shown === want, `?lang=${lang}: '${typed}' typed into ${box} shows '${shown}', not '${want}'`);
        }
      }
    },
  },
];

// The classroom view at every window size of the table, in each language,
// with everything or the Moons alone, in the night sky's colours or the
// bright room's: nothing outside the window, no text over another, text
// large enough to read from the back of the room, round Moons as large as
// the arrangement promises, controls a finger can hit. One page per
// language, resized, rather than a browser per size.
const ARRANGEMENTS = ['en', 'el'].map((lang) => ({
  name: `classroom-arrangements-${lang}`,
  timeout: 600000,
  async run({ page, url, options }) {
    await openClassroom(page, url, lang);
    const failures = [];
    let count = 0;
    for (const moonsOnly of [false, true]) {
      await setSwitch(page, 'moons-only', moonsOnly);
      for (const bright of [false, true]) {
        await setSwitch(page, 'bright-room', bright);
        for (const win of WINDOWS) {
          await page.setViewport({ width: win.width, height: win.height, deviceScaleFactor: 1 });
          await settleView(page);
          const label = `classroom-${lang}-${moonsOnly ? 'moons-only' : 'everything'}-` +
            `${bright ? 'bright-room' : 'night'}-${win.name}`;
          await screenshot(page, options, label);
          const faults = await classroomFaults(page, win, moonsOnly);
          ++count;
          if (faults.length)
            failures.push(`${label}:\n      ${faults.slice(0, 12).join('\n      ')}`);
        }
      }
    }
    check(failures.length === 0,
      `${failures.length} of the ${count} arrangements have faults:\n    ${failures.join('\n    ')}`);
  },
}));

// Each slider moved by its keys speaks its value in words; the read-outs'
// words reach screen readers once they have settled.
const SPOKEN = [
  { slider: 'setting-glossiness-a', home: 'glossiness 0.00, a perfect mirror',
    next: 'glossiness 0.01, smooth' },
  { slider: 'setting-glossiness-b', home: 'glossiness 0.00, a perfect mirror',
    next: 'glossiness 0.01, smooth' },
  { slider: 'setting-intensity', home: 'intensity 10, dim', next: 'intensity 20, dim' },
  { slider: 'setting-angle', home: 'angle -90\u00b0, phase angle 180\u00b0',
    next: 'angle -89\u00b0, phase angle 179\u00b0' },
];

// Classroom changes that come faster than frames, each burst sent in one
// task: a slider's position (of its 57) set and its 'input' sent, or a
// button clicked.
// A burst ends on the view the settings it leaves (`direct`: each slider's
// position) give when set one by one; of each run of changes to one slider
// only the last reaches the program (`inputs`), and a click keeps its place
// among them.
const slide = (slider, position) => ({ slider, position });
const BURSTS = [
  {
    name: "a fast drag of Moon A's slider",
    steps: [...Array(500).keys()].map((i) => slide('setting-glossiness-a', (i * 7) % 57)),
    direct: { 'setting-glossiness-a': (499 * 7) % 57 },
    inputs: 1,
  },
  {
    name: 'changes on both sides of a preset',
    steps: [slide('setting-glossiness-b', 30), slide('setting-glossiness-b', 40),
            { click: 'preset-mirror' },
            slide('setting-glossiness-b', 45), slide('setting-glossiness-a', 25),
            slide('setting-glossiness-b', 50)],
    direct: { 'setting-glossiness-a': 25, 'setting-glossiness-b': 50 },
    inputs: 4,
  },
  {
    name: 'a preset after the changes',
    steps: [slide('setting-glossiness-b', 30), slide('setting-glossiness-b', 40),
            { click: 'preset-mirror' }],
    direct: { 'setting-glossiness-b': 0 },
    inputs: 2,
  },
];

// What the classroom view shows of the two Moons: the numbers in the
// settings' boxes, the read-outs and the pictures.
async function classroomMoons(page) {
  const state = await page.evaluate(() => {
    const value = (id) => document.querySelector(`#${id}-number`).value;
    // The text on the screen (screen readers hear it once it has settled).
    const text = (id) => {
      const e = document.querySelector(`#${id}`);
      return (e.querySelector('[aria-hidden="true"]') ?? e).textContent;
    };
    return { boxes: ['setting-glossiness-a', 'setting-glossiness-b'].map(value),
             readouts: ['readout-a', 'readout-b'].map(text) };
  });
  for (const moon of ['moon-a', 'moon-b'])
    state[moon] = (await canvasSummary(page, `#form-classroom [data-element="${moon}"] canvas`))
      ?.hash;
  return state;
}

// A lesson's whole setup in the page's address, and the controls that show
// it: each slider's value in words and each choice.
const LESSON = 'view=classroom&a=0.37&b=1.50&light=250&angle=-45&a-law=model&b-law=matte&' +
  'seen-from=close-up&arrangement=everything&scheme=bright-room';
const LESSON_SHOWN = {
  sliders: {
    'setting-glossiness-a': 'glossiness 0.37, medium',
    'setting-glossiness-b': 'glossiness 1.50, rough',
    'setting-intensity': 'intensity 250, dim',
    // Seen close up, the phase angle is the MOON window's observer's.
    'setting-angle': 'angle -45\u00b0, phase angle 119\u00b0',
  },
  choices: { 'law-a': 0, 'law-b': 1, 'seen-from': 1 },
  pressed: { 'bright-room': true, 'moons-only': false },
};

// The classroom view opened by the address's query.
async function openLesson(page, url, query) {
  await load(page, `${url}?lang=en&${query}`);
  await waitFor(page, 'the classroom view to show', `(${shownInPage})('#form-classroom')`);
  await settleView(page);
}

// What the view's controls show now, as LESSON_SHOWN has it.
async function lessonShown(page) {
  return page.evaluate((expected) => {
    const out = { sliders: {}, choices: {}, pressed: {} };
    for (const id of Object.keys(expected.sliders))
      out.sliders[id] = document.getElementById(id).getAttribute('aria-valuetext');
    for (const id of Object.keys(expected.choices))
      out.choices[id] = document.getElementById(id).selectedIndex;
    for (const name of Object.keys(expected.pressed))
      out.pressed[name] = document.querySelector(`#form-classroom [data-element="${name}"]`)
        .getAttribute('aria-pressed') === 'true';
    return out;
  }, LESSON_SHOWN);
}

async function noticeText(page) {
  return page.$eval('#notices', (n) => n.textContent.replace(/\s+/g, ' ').trim());
}

const LESSON_CASES = [
  {
    name: 'lesson-link-opens-its-setup',
    async run({ page, url }) {
      await openLesson(page, url, LESSON);
      const shown = await lessonShown(page);
      check(JSON.stringify(shown) === JSON.stringify(LESSON_SHOWN),
        `the link's setup is not what the controls show:\n    ${JSON.stringify(shown)}\n    ` +
          `not ${JSON.stringify(LESSON_SHOWN)}`);
      check(await page.$eval('#setting-glossiness-b-number', (n) => n.value) === '1.50',
        "Moon B's number box does not show 1.50");
      check(await noticeText(page) === '', `a good link has a notice: ${await noticeText(page)}`);
      const linked = {};
      for (const moon of ['moon-a', 'moon-b'])
        linked[moon] = await canvasSummary(page, `#${moon} canvas`);
      checkDrawn(linked['moon-a'], 'Moon A opened by the link');

      // The same setup made by hand, from the view's own start: the same
      // pictures.
      await openLesson(page, url, 'view=classroom&scheme=bright-room');
      for (const [id, value] of [['setting-glossiness-a-number', '0.37'],
        ['setting-glossiness-b-number', '1.50'], ['setting-intensity-number', '250'],
        ['setting-angle-number', '-45']]) {
        await page.$eval(`#${id}`, (n, v) => {
          n.value = v;
          n.dispatchEvent(new Event('change', { bubbles: true }));
        }, value);
        await settleView(page);
      }
      for (const [id, index] of [['law-b', 1], ['seen-from', 1]]) {
        await page.$eval(`#${id}`, (s, i) => {
          s.selectedIndex = i;
          s.dispatchEvent(new Event('change', { bubbles: true }));
        }, index);
        await settleView(page);
      }
      const byHand = await lessonShown(page);
      check(JSON.stringify(byHand) === JSON.stringify(LESSON_SHOWN),
        `the setup made by hand is not the link's: ${JSON.stringify(byHand)}`);
      for (const moon of ['moon-a', 'moon-b']) {
        const made = await canvasSummary(page, `#${moon} canvas`);
        check(made.hash === linked[moon].hash,
          `${moon} opened by the link differs from the same setup made by hand ` +
            `(${JSON.stringify(linked[moon])} against ${JSON.stringify(made)})`);
      }
    },
  },
  {
    name: 'lesson-links-that-are-wrong-open-with-a-notice',
    timeout: 300000,
    async run({ page, url, options }) {
      const clamped = 'Out of range in the link, so set to the nearest value: ';
      const ignored = 'Not understood in the link, so ignored: ';
      const cases = [
        { name: 'out of range', query: 'view=classroom&b=7&light=5&angle=200',
          notice: `${clamped}b, light, angle.`,
          sliders: { 'setting-glossiness-b': 'glossiness 2.00, rough',
            'setting-intensity': 'intensity 10, dim' } },
        { name: 'unknown keys', query: 'view=classroom&colour=red&b=0.50',
          notice: `${ignored}colour.`,
          sliders: { 'setting-glossiness-b': 'glossiness 0.50, medium' } },
        { name: 'malformed numbers', query: 'view=classroom&light=1e3&a=0,5',
          notice: `${ignored}light=1e3, a=0,5.` },
        { name: 'markup', query: 'view=classroom&b=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E',
          notice: `${ignored}b=<img src=x onerror=alert…` },
        // A web server refuses an address this long before the page sees
        // it: the page in one file, opened from the disc, takes it.
        { name: '60,000 characters', query: 'view=classroom&light=' + '9'.repeat(60000),
          notice: `${ignored}light=999999999999999999999999….`,
          url: pathToFileURL(join(options['web-dir'], 'moonshade-single.html')).href },
      ];
      const problems = [];
      for (const c of cases) {
        await openLesson(page, c.url ?? url, c.query);
        const notice = await noticeText(page);
        if (!notice.startsWith(c.notice))
          problems.push(`${c.name}: the notice is '${notice}', not '${c.notice}'`);
        if (await page.$('#notices img'))
          problems.push(`${c.name}: the link's markup became part of the page`);
        const drawn = await canvasSummary(page, '#moon-a canvas');
        if (!drawn || drawn.differing === 0) problems.push(`${c.name}: Moon A is not drawn`);
        for (const [id, words] of Object.entries(c.sliders ?? {})) {
          const said = await page.$eval(`#${id}`, (r) => r.getAttribute('aria-valuetext'));
          if (said !== words) problems.push(`${c.name}: ${id} says '${said}', not '${words}'`);
        }
      }
      check(problems.length === 0, `wrong links:\n    ${problems.join('\n    ')}`);
    },
  },
  {
    name: 'lesson-copy-link-copies-what-is-on-screen',
    async run({ page, url }) {
      await page.browserContext().overridePermissions(url,
        ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']).catch(() => {});
      await openLesson(page, url, 'view=classroom');
      await page.$eval('#setting-glossiness-b-number', (n) => {
        n.value = '1.23';
        n.dispatchEvent(new Event('change', { bubbles: true }));
      });
      await settleView(page);
      await page.click('#form-classroom [data-element="copy-link"]');
      await settleView(page);
      const copied = await page.evaluate(() => window.moonshadeTesting.copiedLinks());
      check(copied.length === 1, `Copy link copied ${copied.length} links`);
      const link = new URL(copied[0]);
      check(link.origin + link.pathname === new URL(url).origin + new URL(url).pathname,
        `the link ${copied[0]} is not the page's own address`);
      check(link.searchParams.get('b') === '1.23' && link.searchParams.get('view') === 'classroom',
        `the link ${copied[0]} does not carry what is on screen`);
      const notice = await noticeText(page);
      check(notice === 'Copied: the link opens the view as it is now.',
        `after Copy link the notice is '${notice}'`);
      const clipboard = await page.evaluate(() => navigator.clipboard.readText()).catch(() => null);
      if (clipboard !== null)
        check(clipboard === copied[0], `the clipboard holds '${clipboard}', not the link`);
      // The link copied opens the same view (its pictures are compared in
      // lesson-link-opens-its-setup; here the notice line takes room).
      const before = await lessonShown(page);
      await openLesson(page, url, link.search.slice(1));
      check(JSON.stringify(await lessonShown(page)) === JSON.stringify(before),
        'the copied link opens another setup');
    },
  },
];

const CLASSROOM_CASES = [
  ...ARRANGEMENTS,
  {
    name: 'classroom-burst-ends-on-its-last-values',
    async run({ page, url }) {
      const problems = [];
      for (const burst of BURSTS) {
        await openClassroom(page, url, 'en');
        const before = await page.evaluate(() => window.moonshadeTesting.inputs);
        await page.evaluate((steps) => {
          for (const step of steps) {
            if (step.click) {
              document.querySelector(`#form-classroom [data-element="${step.click}"]`).click();
              continue;
            }
            const slider = document.querySelector(`#${step.slider}`);
            slider.value = String(step.position);
            slider.dispatchEvent(new Event('input', { bubbles: true }));
          }
        }, burst.steps);
        await settleView(page);
        const inputs = (await page.evaluate(() => window.moonshadeTesting.inputs)) - before;
        const shown = await classroomMoons(page);

        // The same settings, each reached by one change on a fresh page.
        await openClassroom(page, url, 'en');
        for (const [slider, position] of Object.entries(burst.direct)) {
          await page.$eval(`#${slider}`, (s, p) => {
            s.value = String(p);
            s.dispatchEvent(new Event('input', { bubbles: true }));
          }, position);
          await settleView(page);
        }
        const direct = await classroomMoons(page);
        for (const key of Object.keys(direct))
          if (JSON.stringify(shown[key]) !== JSON.stringify(direct[key]))
            problems.push(`${burst.name}: ${key} ${JSON.stringify(shown[key])} after the burst, ` +
              `${JSON.stringify(direct[key])} set directly`);
        if (inputs !== burst.inputs)
          problems.push(`${burst.name}: ${inputs} inputs reached the program, not ${burst.inputs}`);
      }
      check(problems.length === 0, problems.join('\n  '));
    },
  },
  {
    name: 'classroom-accessibility',
    timeout: 300000,
    async run({ page, url }) {
      const problems = [];
      for (const lang of ['en', 'el']) {
        await openClassroom(page, url, lang);
        // Names: pictures described, sliders and boxes named, choices by
        // their titles, read-outs announced politely.
        const named = await page.evaluate(() => {
          const view = document.querySelector('#form-classroom .cv-view');
          const out = [];
          // (A picture the arrangement leaves out is neither drawn nor described.)
          for (const c of view.querySelectorAll('canvas'))
            if (c.getClientRects().length > 0 &&
                (c.getAttribute('role') !== 'img' || !c.getAttribute('aria-label')))
              out.push(`${c.parentElement.id}'s canvas is not a described image`);
          for (const r of view.querySelectorAll('input[type=range]'))
            if (!r.getAttribute('aria-label') || !r.getAttribute('aria-valuetext'))
              out.push(`${r.id} has no name or no value in words`);
          for (const n of view.querySelectorAll('input[role=spinbutton]'))
            if (!n.getAttribute('aria-label')) out.push(`${n.id} has no name`);
          for (const s of view.querySelectorAll('select')) {
            const title = s.parentElement.querySelector('[data-part="title"]').textContent;
            if (s.getAttribute('aria-label') !== title)
              out.push(`${s.id} is called '${s.getAttribute('aria-label')}', not '${title}'`);
          }
          for (const id of ['readout-a', 'readout-b'])
            if (document.getElementById(id).getAttribute('aria-live') !== 'polite')
              out.push(`#${id} is not a polite live region`);
          for (const name of ['guide-switch', 'moons-only', 'bright-room']) {
            const b = view.querySelector(`[data-element="${name}"]`);
            if (b.tagName !== 'BUTTON' || !['true', 'false'].includes(b.getAttribute('aria-pressed')))
              out.push(`${name} is not a button with aria-pressed`);
          }
          return out;
        });
        problems.push(...named.map((p) => `${lang}: ${p}`));
        for (const moonsOnly of [false, true])
          for (const bright of [false, true]) {
            await setSwitch(page, 'moons-only', moonsOnly);
            await setSwitch(page, 'bright-room', bright);
            for (const v of await accessibilityViolations(page))
              problems.push(`${lang}, ${moonsOnly ? 'Moons only' : 'everything'}, ` +
                `${bright ? 'bright room' : 'night'}: ${v}`);
          }
      }
      check(problems.length === 0, `the classroom view's accessibility:\n    ${problems.join('\n    ')}`);
    },
  },
  {
    name: 'classroom-sliders-speak-their-values',
    async run({ page, url }) {
      await openClassroom(page, url, 'en');
      const wrong = [];
      for (const { slider, home, next } of SPOKEN) {
        await page.focus(`#${slider}`);
        for (const [key, expected] of [['Home', home], ['ArrowRight', next]]) {
          await page.keyboard.press(key);
          await settleView(page);
          const said = await page.$eval(`#${slider}`, (r) => r.getAttribute('aria-valuetext'));
          if (said !== expected) wrong.push(`${key} on ${slider}: '${said}', not '${expected}'`);
        }
      }
      check(wrong.length === 0, `the sliders' values in words:\n    ${wrong.join('\n    ')}`);
      // What a screen reader hears of a read-out comes to be what it shows.
      for (const id of ['readout-a', 'readout-b'])
        await waitFor(page, `#${id}'s spoken words to follow its text`, (sel) => {
          const r = document.querySelector(sel);
          const shown = r.querySelector('[aria-hidden="true"]').textContent;
          return shown !== '' && r.querySelector('.cv-spoken').textContent === shown;
        }, `#${id}`, 10000);
    },
  },
  {
    name: 'classroom-keyboard-and-touch',
    async run({ page, url }) {
      await openClassroom(page, url, 'en');
      // Tab reaches every control of the view, and only those shown, each
      // with a focus ring of 3 pixels or more in the view's highlight; then
      // it leaves the page, not for the windows under the view.
      await page.evaluate(() => document.activeElement?.blur());
      const controls = await page.$$eval('#form-classroom :is(button, input, select)',
        (all) => all.filter((e) => e.getClientRects().length > 0).length);
      const rings = [];
      const reached = new Set();
      for (let i = 0; i < controls + 4; ++i) {
        await page.keyboard.press('Tab');
        const focus = await page.evaluate(() => {
          const e = document.activeElement;
          const view = document.querySelector('#form-classroom');
          if (!e || e === document.body) return { left: true };
          if (!view.contains(e)) return { outside: e.id || e.tagName };
          const s = getComputedStyle(e);
          const probe = document.createElement('div');
          probe.style.color = getComputedStyle(view).getPropertyValue('--cv-highlight');
          view.appendChild(probe);
          const highlight = getComputedStyle(probe).color;
          probe.remove();
          return { name: e.id || e.dataset.element || e.className, width: parseFloat(s.outlineWidth),
                   style: s.outlineStyle, colour: s.outlineColor, highlight };
        });
        if (focus.left) break;
        if (focus.outside) {
          rings.push(`Tab left the classroom view for ${focus.outside}`);
          break;
        }
        reached.add(focus.name);
        if (focus.width < 3 || focus.style === 'none' || focus.colour !== focus.highlight)
          rings.push(`${focus.name}: a ${focus.width} px ${focus.style} ring in ${focus.colour}, ` +
            `not 3 px or more in ${focus.highlight}`);
      }
      check(reached.size === controls,
        `Tab reached ${reached.size} of the ${controls} controls shown: ${[...reached].join(', ')}`);
      check(rings.length === 0, `focus rings:\n    ${[...new Set(rings)].join('\n    ')}`);

      // A drag on a slider is the slider's; the view neither pans under a
      // finger on a slider nor zooms at a pinch or a double tap; the page's
      // own zoom stays the user's.
      const touch = await page.evaluate(() => ({
        sliders: [...document.querySelectorAll('#form-classroom input[type=range]')]
          .map((r) => getComputedStyle(r).touchAction),
        view: getComputedStyle(document.querySelector('#form-classroom .cv-view')).touchAction,
        viewport: document.querySelector('meta[name=viewport]')?.content ?? '',
      }));
      check(touch.sliders.length === 4 && touch.sliders.every((t) => t === 'none'),
        `the sliders' touch-action: ${touch.sliders.join(', ')}`);
      check(touch.view === 'pan-x pan-y', `the view's touch-action is '${touch.view}'`);
      check(!/user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?\b/.test(touch.viewport),
        `the page stops the user's zoom: '${touch.viewport}'`);

      // M: the Moons alone and back, from anywhere but a number box.
      await page.evaluate(() => document.activeElement?.blur());
      await page.keyboard.press('KeyM');
      await settleView(page);
      check(await pressed(page, 'moons-only'), 'M did not show the Moons alone');
      check(!(await isShown(page, '#curve')), 'a chart still shows after M');
      await page.keyboard.press('KeyM');
      await settleView(page);
      check(!(await pressed(page, 'moons-only')), 'M again did not show everything again');
      check(await isShown(page, '#curve'), 'the charts are not back after M again');
      await page.focus('#setting-intensity-number');
      await page.keyboard.press('KeyM');
      await settleView(page);
      check(!(await pressed(page, 'moons-only')), 'M typed into a number box switched the view');
      await page.focus('#setting-angle');
      await page.keyboard.press('KeyM');
      await settleView(page);
      check(await pressed(page, 'moons-only'), 'M on a slider did not show the Moons alone');
    },
  },
];

// The classroom's Moon A: the canvas in the page's slot for it, or else the
// first canvas of the classroom view (the Moon A comes first).
async function classroomMoonCanvas(page) {
  for (const selector of [
    '#form-classroom #moon-a canvas',
    '#form-classroom canvas.ms-canvas',
  ]) {
    const found = await page.$eval(`${selector}`, (c) => c.tagName === 'CANVAS').catch(() => false);
    if (found) return selector;
  }
  throw new Failure('no canvas in #form-classroom');
}

// A scroll bar's value and range from its aria attributes, and how many
// message boxes the page has shown so far.
async function barState(page, selector) {
  return page.evaluate((sel) => {
    const b = document.querySelector(sel);
    const n = (name) => Number(b.getAttribute(name));
    return { value: n('aria-valuenow'), min: n('aria-valuemin'), max: n('aria-valuemax'),
             messages: window.moonshadeTesting.messages().length };
  }, selector);
}

// An element's rectangle in CSS pixels.
async function boxOf(page, selector) {
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
             height: r.height };
  });
}

// Time for what the page has queued to reach the program and be drawn: two
// frames and a little more.
async function settle(page) {
  await page.evaluate(() => new Promise((r) =>
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 300)))));
}

// The id of the window (section) whose part the page shows at x, y, or the
// tag of what is there when it is in none.
async function windowAt(page, x, y) {
  return page.evaluate((x, y) => {
    const top = document.elementFromPoint(x, y);
    return top?.closest('section')?.id ?? top?.tagName.toLowerCase() ?? 'nothing';
  }, x, y);
}

// A canvas's backing store and its size on the page in CSS pixels.
async function canvasSize(page, selector) {
  return page.$eval(selector, (c) => ({ width: c.width, height: c.height,
                                        clientWidth: c.clientWidth, clientHeight: c.clientHeight }));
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
      // The page itself; by default the page built beside the tests' page.
      'page-dir': '',
      'call-hashes': '',
      chromium: process.env.CHROMIUM ?? '/usr/bin/chromium',
      only: '',
      screenshots: '',
    });
    if (!options['web-dir'] || !options['call-hashes'])
      throw new Error('--web-dir DIR and --call-hashes TOOL are needed');
    options['web-dir'] = checkWebDir(options['web-dir']);
    options['page-dir'] = checkWebDir(options['page-dir'] || join(options['web-dir'], '..', 'web'));
  } catch (e) {
    console.error(`browser tests: ${e.message}`);
    return 2;
  }
  const only = options.only ? options.only.split(',') : null;
  const cases = [...CASES, ...REACH_CASES, ...LANGUAGE_CASES, ...CLASSROOM_CASES, ...LESSON_CASES]
    .filter((c) => !only || only.includes(c.name));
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
        await withTimeout(c.run({ page, url: server.url, options }), c.timeout ?? CASE_TIMEOUT_MS,
          c.name);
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
