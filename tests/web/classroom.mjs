// The classroom view as a class sees it on a projector, a laptop or a tablet:
// what the browser tests look for at each window size, language,
// arrangement and room, measured from the page itself (the elements' boxes,
// the text as laid out, the computed styles, the Moons' pixels).
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';

import { discExtent, load, shownInPage, waitFor } from './harness.mjs';

// The window sizes a classroom meets, each with the least share of its
// shorter side a Moon's disc takes while everything is shown.
export const WINDOWS = [
  // 4:3 projector. In Greek the longer words of the buttons take a third
  // row in the page's font, which the Moons give up (as in the renderer's
  // Greek projector picture).
  { name: '1024x768', width: 1024, height: 768, disc: 0.35, discGreek: 0.29 },
  { name: '1280x800', width: 1280, height: 800, disc: 0.40 },  // 16:10 projector
  { name: '1366x768', width: 1366, height: 768, disc: 0.40 },  // 16:9 laptop
  { name: '1920x1080', width: 1920, height: 1080, disc: 0.40 },
  { name: '2560x1080', width: 2560, height: 1080, disc: 0.40 },  // 21:9
  { name: '3840x2160', width: 3840, height: 2160, disc: 0.40 },
  { name: '768x1024', width: 768, height: 1024, disc: 0.40 },  // tablet, portrait
  { name: '1080x1920', width: 1080, height: 1920, disc: 0.40 },  // screen on its side
];
// With the Moons alone, each disc takes at least this share.
export const MOONS_ONLY_DISC = 0.60;
// The smallest text: this share of the shorter side.
export const SMALLEST_TEXT = 0.02;
// A control a finger can hit: CSS pixels each way.
export const FINGER = 44;

// The classroom view opened from the introduction, in `lang`.
export async function openClassroom(page, url, lang) {
  await load(page, `${url}?lang=${lang}`);
  await page.click('#intro-classroom');
  await waitFor(page, 'the classroom view to show', `(${shownInPage})('#form-classroom')`);
  await settleView(page);
}

// Until the program has nothing left to do for three frames in a row: the
// new size reported (the window's and the view's observer), the view
// arranged again and its pictures drawn.
export async function settleView(page) {
  await page.evaluate(() => { window.__quietFrames = 0; });
  await waitFor(page, 'the classroom view to be arranged and drawn', () => {
    window.__quietFrames = window.moonshadeTesting.idle ? window.__quietFrames + 1 : 0;
    return window.__quietFrames >= 3;
  });
}

// A switch of the view ('moons-only', 'bright-room', 'guide-switch')
// pressed or not.
export async function pressed(page, name) {
  return page.$eval(`#form-classroom [data-element="${name}"]`,
    (b) => b.getAttribute('aria-pressed') === 'true');
}

// The switch clicked until it is `on`.
export async function setSwitch(page, name, on) {
  if ((await pressed(page, name)) === on) return;
  await page.click(`#form-classroom [data-element="${name}"]`);
  await settleView(page);
  if ((await pressed(page, name)) !== on)
    throw new Error(`a click on ${name} did not make it ${on ? 'pressed' : 'released'}`);
}

// In the page: the view's visible parts, its text as laid out, its controls
// and the text sizes, in CSS pixels of the browser window.
function measureInPage() {
  const form = document.querySelector('#form-classroom');
  const view = form.querySelector('.cv-view');
  const shown = (e) => {
    for (let x = e; x; x = x.parentElement) if (x.hidden) return false;
    const r = e.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
  };
  const box = (r) => ({ left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                        width: r.width, height: r.height });
  const nameOf = (e) => {
    const owner = e.closest('[data-element]');
    const name = owner ? owner.dataset.element : e.tagName.toLowerCase();
    return e.dataset.part ? `${name}.${e.dataset.part}` : name;
  };
  const elements = [...view.querySelectorAll('[data-element], [data-part]')].filter(shown)
    .map((e) => ({ name: nameOf(e), ...box(e.getBoundingClientRect()) }));
  // The text where it is drawn: a read-out's visible lines, not what screen
  // readers hear.
  const texts = [];
  for (const e of view.querySelectorAll('.cv-text, span[data-part], label[data-part]')) {
    if (!shown(e)) continue;
    const drawn = e.querySelector(':scope > [aria-hidden="true"]') ?? e;
    if (!drawn.textContent.trim()) continue;
    const range = document.createRange();
    range.selectNodeContents(drawn);
    texts.push({ name: nameOf(e), ...box(range.getBoundingClientRect()) });
  }
  // Every text on show in the view, controls' captions included.
  const sizes = [];
  for (const e of view.querySelectorAll('*')) {
    if (!shown(e)) continue;
    const own = [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
    if (own || e.matches('input, select'))
      sizes.push({ name: nameOf(e), px: parseFloat(getComputedStyle(e).fontSize) });
  }
  const controls = [...form.querySelectorAll('button, input, select')].filter(shown)
    .map((e) => ({ name: e.closest('.ms-title') ? 'close' : nameOf(e),
                   ...box(e.getBoundingClientRect()) }));
  return { width: innerWidth, height: innerHeight, elements, texts, sizes, controls,
           scrolls: view.scrollWidth > view.clientWidth || view.scrollHeight > view.clientHeight };
}

function overlap(a, b) {
  return Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
    Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
}

const px = (v) => Math.round(v * 10) / 10;
const where = (r) => `[${px(r.left)}, ${px(r.top)}, ${px(r.right)}, ${px(r.bottom)}]`;

// What is wrong with the view as it shows now, for a window `win` with
// `moonsOnly` or everything: a list of faults, none when all is well.
export async function classroomFaults(page, win, moonsOnly) {
  const m = await page.evaluate(measureInPage);
  const faults = [];
  const side = Math.min(m.width, m.height);
  if (m.scrolls) faults.push('the view scrolls, though the window is large enough for it');
  for (const e of [...m.elements, ...m.texts])
    if (e.left < -1 || e.top < -1 || e.right > m.width + 1 || e.bottom > m.height + 1)
      faults.push(`${e.name} ${where(e)} reaches outside the ${m.width}x${m.height} window`);
  for (let i = 0; i < m.texts.length; ++i)
    for (let j = i + 1; j < m.texts.length; ++j)
      if (overlap(m.texts[i], m.texts[j]))
        faults.push(`the text of ${m.texts[i].name} ${where(m.texts[i])} overlaps that of ` +
          `${m.texts[j].name} ${where(m.texts[j])}`);
  const smallest = m.sizes.reduce((a, b) => (b.px < a.px ? b : a), { px: Infinity });
  if (smallest.px < SMALLEST_TEXT * side)
    faults.push(`${smallest.name}'s text is ${smallest.px} px, under ` +
      `${px(100 * SMALLEST_TEXT)} % of ${side} (${px(SMALLEST_TEXT * side)} px)`);
  for (const c of m.controls)
    if (c.width < FINGER - 0.5 || c.height < FINGER - 0.5)
      faults.push(`the control ${c.name} is ${px(c.width)}x${px(c.height)}, ` +
        `smaller than ${FINGER}x${FINGER}`);
  const greek = await page.evaluate(() => document.documentElement.lang.startsWith('el'));
  const share = moonsOnly ? MOONS_ONLY_DISC : greek && win.discGreek ? win.discGreek : win.disc;
  for (const moon of ['moon-a', 'moon-b']) {
    const disc = await discExtent(page, `#${moon} canvas`);
    if (!disc) {
      faults.push(`${moon} shows no disc`);
      continue;
    }
    if (Math.abs(disc.width - disc.height) > 2)
      faults.push(`${moon}'s disc is not round: ${disc.width}x${disc.height}`);
    if (Math.min(disc.width, disc.height) < share * side)
      faults.push(`${moon}'s disc is ${disc.width}x${disc.height}, under ` +
        `${px(100 * share)} % of ${side} (${px(share * side)} px)`);
  }
  return faults;
}

// axe-core's findings on the classroom view as it shows now: its rules of
// the WCAG levels A and AA and of best practice, on the view alone (the
// introduction lies under it).
const AXE = join(dirname(createRequire(import.meta.url).resolve('axe-core')), 'axe.min.js');

export async function accessibilityViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object')))
    await page.addScriptTag({ path: AXE });
  const violations = await page.evaluate(async () => {
    const result = await window.axe.run('#form-classroom', { resultTypes: ['violations'] });
    return result.violations.map((v) => ({
      id: v.id,
      help: v.help,
      nodes: v.nodes.slice(0, 4).map((n) => `${n.target.join(' ')}: ${n.failureSummary}`),
    }));
  });
  return violations.map((v) => `${v.id} (${v.help}):\n      ${v.nodes.join('\n      ')}`);
}
