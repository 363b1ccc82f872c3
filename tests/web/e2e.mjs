// The web build played in headless Chromium on a phone's screen (360 x 740 CSS pixels
// at a device pixel ratio of 2) with real touch events: the language screen, English,
// the main screen's continue card, every word of the first level traced by touch drags,
// the completion overlay, then a reload of the page that keeps the completed level.
//
//   node tests/web/e2e.mjs [BUILD_DIR]      (default build/web; scripts/web --test runs it)
//
// Where to touch comes from the game's own scene (tilvora_scene_json, the script `dump`);
// what holds is asked through tilvora_expect (the script `expect` lines). Screenshots go
// to BUILD_DIR/shots/web-*.png (TILVORA_WEB_SHOTS=DIR elsewhere, =none for none); copy
// them to docs/screenshots/ after a change of the look, as with the native ones.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../../web/serve.mjs';
import { launchChromium } from './cdp.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const buildDir = resolve(process.argv[2] || join(root, 'build/web'));
const shotsDir = process.env.TILVORA_WEB_SHOTS || join(buildDir, 'shots');
const phone = { width: 360, height: 740, ratio: 2 };
const deadline = Date.now() + 240000;  // the whole run, browser start included

let passed = 0;
let failed = 0;
const pageErrors = [];

function check(what, ok, detail = '') {
  if (ok) {
    passed++;
    console.log(`ok   ${what}`);
  } else {
    failed++;
    console.log(`FAIL ${what}${detail ? `: ${detail}` : ''}`);
  }
  return ok;
}

class Stop extends Error {}

function require_(what, ok, detail) {
  if (!check(what, ok, detail)) throw new Stop(what);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// --- the level the main screen's continue card starts at a first start -----------------
function firstLevel() {
  const config = JSON.parse(readFileSync(join(buildDir, 'package/content/categories.json'), 'utf8'));
  const category = config.categories.find((c) => c.levels > 0);
  const file = join(buildDir, 'package/content/boards/en', `${category.name}_0`);
  const line = readFileSync(file, 'utf8').split('\n')[0];
  // "<id>,<size>,<WORD_WORD_...>,<letters>"
  const words = line.split(',')[2].split('_').filter(Boolean);
  return { category: category.name, words };
}

// --- the scene -----------------------------------------------------------------------
function findActive(objects, name) {
  for (const o of objects || []) {
    if (!o.active) continue;
    if (o.name === name) return o;
    const inner = findActive(o.children, name);
    if (inner) return inner;
  }
  return null;
}

// The tiles still on the board: active, with a letter, centres in screen pixels.
function freeTiles(scene) {
  const container = findActive(scene.roots, 'LetterTileContainer');
  if (!container) return [];
  const tiles = [];
  for (const slot of container.children || []) {
    if (!slot.active) continue;
    const tile = findActive([slot], 'LetterTile');
    const letter = tile && findActive(tile.children, 'Letter');
    if (!tile || !letter || !letter.text) continue;
    const [x, y, w, h] = tile.rect;
    tiles.push({ letter: letter.text, x: x + w / 2, y: y + h / 2, w, h });
  }
  return tiles;
}

// A chain of neighbouring free tiles (diagonals too) that spells the word.
function spell(tiles, word) {
  const letters = Array.from(word);
  const near = (a, b) => Math.abs(a.x - b.x) <= a.w * 1.5 && Math.abs(a.y - b.y) <= a.h * 1.5;
  const chain = [];
  const walk = (at) => {
    if (at === letters.length) return true;
    for (const t of tiles) {
      if (t.letter !== letters[at] || chain.includes(t)) continue;
      if (chain.length && !near(chain[chain.length - 1], t)) continue;
      chain.push(t);
      if (walk(at + 1)) return true;
      chain.pop();
    }
    return false;
  };
  return walk(0) ? chain : null;
}

// --- the page ------------------------------------------------------------------------
async function main() {
  const { words, category } = firstLevel();
  const { server, url } = await serve(buildDir, 0);
  const browser = await launchChromium({ width: phone.width, height: phone.height });
  try {
    const page = await browser.newPage();
    page.on('Runtime.exceptionThrown', (p) => {
      const d = p.exceptionDetails;
      pageErrors.push((d.exception && d.exception.description) || d.text);
    });
    page.on('Runtime.consoleAPICalled', (p) => {
      const text = p.args.map((a) => (a.value !== undefined ? a.value : a.description)).join(' ');
      // Not faults: expectations polled until they hold log their misses ("page:1: expect
      // ..."), and the simulated ad network fails some loads by design.
      const expected = /\[error\] page:\d+: expect |ad failed to load an ad/.test(text);
      if (/\[error\]|Aborted|RuntimeError/.test(text) && !expected) pageErrors.push(text);
      if (process.env.TILVORA_WEB_VERBOSE) console.log(`page: ${text}`);
    });
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride', {
      width: phone.width, height: phone.height, deviceScaleFactor: phone.ratio, mobile: true,
    });
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

    const frames = (n) => page.evaluate(`new Promise((r) => { let k = ${n};
      const f = () => (--k <= 0 ? r() : requestAnimationFrame(f)); requestAnimationFrame(f); })`);
    const expectLine = (line) => page.evaluate(`Module.ccall('tilvora_expect', 'string', ['string'], [${JSON.stringify(line)}])`);
    const scene = async () => JSON.parse(await page.evaluate(`Module.ccall('tilvora_scene_json', 'string')`));
    const waitUntil = async (line, ms = 10000) => {
      const end = Date.now() + ms;
      let last = '';
      while (Date.now() < end && Date.now() < deadline) {
        last = await expectLine(line);
        if (last === '') return '';
        await frames(2);
      }
      return last;
    };
    const shot = async (name) => {
      if (shotsDir === 'none') return;
      const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
      mkdirSync(shotsDir, { recursive: true });
      writeFileSync(join(shotsDir, `web-${name}.png`), Buffer.from(data, 'base64'));
    };
    // Screen pixels (origin bottom left, y up) to the page's CSS pixels.
    let toPage = null;
    const layout = async () => {
      const [left, top, width, height, sw, sh] = await page.evaluate(`(() => {
        const r = Module.canvas.getBoundingClientRect();
        return [r.left, r.top, r.width, r.height, Module.canvas.width, Module.canvas.height]; })()`);
      toPage = (x, y) => ({ x: left + (x * width) / sw, y: top + ((sh - y) * height) / sh });
      return { width, height, sw, sh };
    };
    const touch = (type, points) => page.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 })),
    });
    const tap = async (object) => {
      const [x, y, w, h] = object.rect;
      const p = toPage(x + w / 2, y + h / 2);
      await touch('touchStart', [p]);
      await frames(2);
      await touch('touchEnd', []);
      await frames(2);
    };
    const drag = async (chain, { holdAtEnd = null } = {}) => {
      const points = chain.map((t) => toPage(t.x, t.y));
      await touch('touchStart', [points[0]]);
      await frames(2);
      for (let i = 1; i < points.length; i++) {
        const a = points[i - 1], b = points[i];
        for (let s = 1; s <= 6; s++) {
          await touch('touchMove', [{ x: a.x + ((b.x - a.x) * s) / 6, y: a.y + ((b.y - a.y) * s) / 6 }]);
          await frames(1);
        }
      }
      await frames(2);
      if (holdAtEnd) await holdAtEnd();
      await touch('touchEnd', []);
      await frames(2);
    };
    const started = async () => {
      const end = Date.now() + 60000;
      while (Date.now() < end) {
        if (await page.evaluate('!!(window.Module && Module.started)')) return true;
        if (pageErrors.length) return false;
        await sleep(50);
      }
      return false;
    };

    // --- first start ---
    await page.send('Page.navigate', { url });
    require_('the page shows its first frame', await started(), pageErrors.join('\n'));
    const firstFrameMs = await page.evaluate('Module.firstFrameMs');
    const { width, height, sw, sh } = await layout();
    check(`the canvas fills the phone's screen (${width}x${height} CSS px)`, width === phone.width && height === phone.height);
    check(`drawn at the device pixel ratio (${sw}x${sh})`, sw === phone.width * phone.ratio && sh === phone.height * phone.ratio);
    require_('the language screen comes first', (await waitUntil('expect screen languages')) === '');
    await frames(10);
    await shot('languages');

    const english = findActive((await scene()).roots, 'English');
    require_('English is on the language screen', !!english);
    check('sound waits for a touch', (await page.evaluate(`Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'`)) !== 'running');
    await tap(english);
    let r = await waitUntil('expect screen main');
    require_('a touch on English opens the main screen', r === '', r);
    const audio = await page.evaluate(`new Promise((ok) => setTimeout(() => ok(Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'), 200))`);
    check('sound started with the first touch', audio === 'running', `audio context ${audio}`);
    await waitUntil('expect text LanguageText EN');
    await frames(30);
    await shot('main');

    const continueCard = findActive((await scene()).roots, 'ContinueButton');
    require_('the main screen has its continue card', !!continueCard);
    await tap(continueCard);
    r = await waitUntil('expect screen game');
    require_('the continue card opens the game', r === '', r);
    r = await waitUntil(`expect level ${category} 0`);
    require_(`the first level is on the board (${category} 0: ${words.join(' ')})`, r === '', r);
    await sleep(700);  // the letters fly in
    await frames(5);
    await shot('game');

    // --- every word by touch ---
    for (const [i, word] of words.entries()) {
      const chain = spell(freeTiles(await scene()), word);
      require_(`${word} can be traced on the board`, !!chain);
      const holdAtEnd = i === 0 ? async () => {
        check(`${word} is traced while the finger is down`, (await expectLine(`expect traced ${word}`)) === '');
        await shot('traced');
      } : null;
      await drag(chain, { holdAtEnd });
      r = await waitUntil(`expect found ${word}`, 5000);
      require_(`${word} is found after the drag`, r === '', r);
      await sleep(500);  // its letters land in the answer slots
    }
    const key = `en${category}_0`;
    r = await waitUntil('expect overlay complete', 8000);
    require_('the completion overlay comes in', r === '', r);
    await frames(20);
    await shot('complete');
    check(`${key} is completed`, (await expectLine(`expect completed ${key}`)) === '');
    r = await waitUntil(`expect save completedLevels ${key}`, 5000);
    check('save.dat lists it', r === '', r);

    // --- the save reaches the browser's storage, and a reload keeps it ---
    let stored = false;
    for (const end = Date.now() + 10000; Date.now() < end;) {
      stored = await page.evaluate('Module.tilvoraStorage.idle() && Module.tilvoraStorage.syncs() > 0');
      if (stored) break;
      await sleep(50);
    }
    check('every write reached the browser storage', stored);
    await page.send('Page.reload', { ignoreCache: true });
    await sleep(200);
    require_('the reloaded page shows its first frame', await started(), pageErrors.join('\n'));
    await layout();
    r = await waitUntil('expect screen main');
    check('after the reload the language is remembered (main screen first)', r === '', r);
    check(`after the reload ${key} is still completed`, (await expectLine(`expect completed ${key}`)) === '');
    r = await expectLine(`expect save completedLevels ${key}`);
    check('after the reload save.dat still lists it', r === '', r);
    r = await waitUntil(`expect text ContinueBottomText "${category.toUpperCase()} LEVEL 2"`, 3000);
    check('the continue card offers level 2', r === '', r);
    await frames(30);
    await shot('main-after-reload');

    // --- a notch and a home bar: the page is drawn under them, the game keeps clear ---
    const insets = { top: 24, bottom: 16 };
    let emulated = true;
    try {
      await page.send('Emulation.setSafeAreaInsetsOverride', { insets });
    } catch (e) {
      emulated = false;
      console.log(`skip the safe-area check: this chromium cannot emulate insets (${e.message})`);
    }
    if (emulated) {
      await page.send('Page.reload', {});
      await sleep(200);
      require_('the page with insets shows its first frame', await started(), pageErrors.join('\n'));
      const safe = findActive((await scene()).roots, 'SafeArea');
      const want = [0, insets.bottom * phone.ratio, sw, sh - (insets.top + insets.bottom) * phone.ratio];
      check(`the safe area keeps clear of the insets (${want})`, !!safe && JSON.stringify(safe.rect) === JSON.stringify(want),
        safe ? `found ${safe.rect}` : 'no SafeArea');
    }

    // --- a mouse and a keyboard work as well: a click opens the categories, Escape goes back ---
    await layout();
    r = await waitUntil('expect screen main');
    const categories = findActive((await scene()).roots, 'CategoriesButton');
    if (check('the main screen has its categories button', r === '' && !!categories, r)) {
      const [x, y, w, h] = categories.rect;
      const p = toPage(x + w / 2, y + h / 2);
      const mouse = (type) => page.send('Input.dispatchMouseEvent', { type, x: p.x, y: p.y, button: 'left', buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1 });
      await mouse('mouseMoved');
      await mouse('mousePressed');
      await frames(2);
      await mouse('mouseReleased');
      r = await waitUntil('expect screen categories');
      check('a mouse click opens the categories', r === '', r);
      await sleep(600);  // the screen slides in; a back key during the slide is not taken
      const key = (type) => page.send('Input.dispatchKeyEvent', { type, key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
      await key('rawKeyDown');
      await frames(2);
      await key('keyUp');
      r = await waitUntil('expect screen main');
      check('Escape is the back key', r === '', r);
    }

    check('no error in the page', pageErrors.length === 0, pageErrors.join('\n'));
    console.log(`Page load to first frame: ${Math.round(firstFrameMs)} ms`);
  } finally {
    await browser.close();
    server.close();
  }
}

try {
  await main();
} catch (e) {
  if (!(e instanceof Stop)) {
    failed++;
    console.log(`FAIL ${e.stack || e}`);
  }
  if (pageErrors.length) console.log(`Page errors:\n${pageErrors.join('\n')}`);
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
