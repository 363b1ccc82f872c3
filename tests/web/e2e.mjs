// The web build played in headless Chromium (puppeteer-core) as a phone user meets it:
// a phone's screen (360 x 740 CSS pixels at a device pixel ratio of 2) with real touch
// events, first over an emulated "Fast 4G" link, then again from the browser's cache and
// with the network cut, plus a landscape and a small (320 x 568) screen.
//
//   node tests/web/e2e.mjs [SITE_DIR]      (default build/web/site; scripts/web --test runs it)
//
// Chromium is Debian's: the first of chromium and chromium-browser on PATH, or
// TILVORA_CHROMIUM. Where to touch comes from the game's own scene (tilvora_scene_json,
// the script `dump`); what holds is asked through tilvora_expect (the script `expect`
// lines). Screenshots go to SITE_DIR/../shots/web-*.png (TILVORA_WEB_SHOTS=DIR elsewhere,
// =none for none). The figures (bytes, first frame) are printed at the end.
import { accessSync, constants, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, gzipSync } from 'node:zlib';

import puppeteer from 'puppeteer-core';

import { serve } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const siteDir = resolve(process.argv[2] || join(root, 'build/web/site'));
const buildDir = dirname(siteDir);
const shotsDir = process.env.TILVORA_WEB_SHOTS || join(buildDir, 'shots');
const phone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// DevTools' "Fast 4G".
const fast4g = { offline: false, latency: 165, downloadThroughput: (9e6 / 8), uploadThroughput: (1.5e6 / 8) };
const deadline = Date.now() + 300000;  // the whole run, browser start included

let passed = 0;
let failed = 0;
const pageErrors = [];
const figures = {};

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

// --- the browser -----------------------------------------------------------------------
function chromium() {
  if (process.env.TILVORA_CHROMIUM) return process.env.TILVORA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch { /* not here */ }
    }
  }
  throw new Error('no chromium on PATH (apt-get install chromium, or set TILVORA_CHROMIUM)');
}

async function launch(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                // WebGL on the CPU.
                '--enable-unsafe-swiftshader'];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // Only these flags, not puppeteer's own set: that one mutes the sound the checks listen
  // to and marks the browser as automated; this should be a phone's plain browser.
  return puppeteer.launch({ executablePath: chromium(), headless: true, args: [...args, 'about:blank'],
                            ignoreDefaultArgs: true, protocolTimeout: 60000 });
}

// --- the level the main screen's continue card starts --------------------------------
function boardsOf(lang) {
  const files = JSON.parse(readFileSync(join(siteDir, 'files.json'), 'utf8'));
  const entry = Object.values(files).find((f) => f.file.startsWith(`boards-${lang}.`) && f.file.endsWith('.json'));
  return JSON.parse(readFileSync(join(siteDir, entry.file), 'utf8'));
}

function level(boards, category, index) {
  // "<id>,<size>,<WORD_WORD_...>,<letters>"
  const words = boards[`${category}_${index}`].split(',')[2].split('_').filter(Boolean);
  return { category, index, words };
}

function firstCategory() {
  const config = JSON.parse(readFileSync(join(buildDir, 'package/content/categories.json'), 'utf8'));
  return config.categories.find((c) => c.levels > 1).name;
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

const near = (a, b) => Math.abs(a.x - b.x) <= a.w * 1.5 && Math.abs(a.y - b.y) <= a.h * 1.5;

// A chain of neighbouring free tiles (diagonals too) that spells the word.
function spell(tiles, word) {
  const letters = Array.from(word);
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

// Two neighbouring tiles whose letters start none of the words: a trace that is no word.
function nonWord(tiles, words) {
  for (const a of tiles) {
    for (const b of tiles) {
      if (a === b || !near(a, b)) continue;
      const text = a.letter + b.letter;
      if (!words.some((w) => w.startsWith(text))) return [a, b];
    }
  }
  return null;
}

// --- one page of the game --------------------------------------------------------------
class Game {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.toPage = null;
  }

  static async open(context, viewport = phone) {
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    page.on('pageerror', (e) => pageErrors.push(`page error: ${e.message}`));
    page.on('console', (m) => {
      const text = m.text();
      if (process.env.TILVORA_WEB_VERBOSE) console.log(`page ${m.type()}: ${text}`);
      // Not faults: expectations polled until they hold log their misses ("page:1: expect
      // ..."), and the simulated ad network fails some loads by design.
      const expected = /page:\d+: expect |ad failed to load an ad/.test(text);
      // The page's own console calls carry their arguments; the browser's notes about
      // itself (a deprecated audio node, its software WebGL) come without and are not
      // the page's.
      const own = m.args().length > 0;
      if (own && ((m.type() === 'warn' || m.type() === 'warning' || m.type() === 'error')) && !expected) {
        pageErrors.push(`console.${m.type()}: ${text}`);
      }
    });
    await page.setViewport(viewport);
    await cdp.send('Network.enable');
    return new Game(page, cdp);
  }

  // Without the user gesture puppeteer's own evaluate lends every call: a page must not
  // look touched (and start its sound) when no one touched it.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.cdp.send('Runtime.evaluate', {
      expression, returnByValue: true, awaitPromise: true, userGesture: false });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text}`);
    return result.value;
  }
  frames(n) {
    return this.evaluate(`new Promise((r) => { let k = ${n};
      const f = () => (--k <= 0 ? r() : requestAnimationFrame(f)); requestAnimationFrame(f); })`);
  }
  expect(line) {
    return this.evaluate(`Module.ccall('tilvora_expect', 'string', ['string'], [${JSON.stringify(line)}])`);
  }
  async scene() {
    return JSON.parse(await this.evaluate(`Module.ccall('tilvora_scene_json', 'string')`));
  }
  async find(name) { return findActive((await this.scene()).roots, name); }
  async waitUntil(line, ms = 10000) {
    const end = Date.now() + ms;
    let last = '';
    while (Date.now() < end && Date.now() < deadline) {
      last = await this.expect(line);
      if (last === '') return '';
      await this.frames(2);
    }
    return last;
  }
  async started(ms = 60000) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      if (await this.evaluate('!!(window.Module && Module.started)').catch(() => false)) {
        await this.layout();
        return true;
      }
      if (pageErrors.length) return false;
      await sleep(25);
    }
    return false;
  }
  async shot(name) {
    if (shotsDir === 'none') return;
    mkdirSync(shotsDir, { recursive: true });
    await this.page.screenshot({ path: join(shotsDir, `web-${name}.png`) });
  }
  // Screen pixels (origin bottom left, y up) to the page's CSS pixels.
  async layout() {
    const [left, top, width, height, sw, sh] = await this.evaluate(`(() => {
      const r = Module.canvas.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height, Module.canvas.width, Module.canvas.height]; })()`);
    this.toPage = (x, y) => ({ x: left + (x * width) / sw, y: top + ((sh - y) * height) / sh });
    return { left, top, width, height, sw, sh };
  }
  touch(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }
  async tap(object) {
    const [x, y, w, h] = object.rect;
    const p = this.toPage(x + w / 2, y + h / 2);
    await this.touch('touchStart', [p]);
    await this.frames(2);
    await this.touch('touchEnd', []);
    await this.frames(2);
  }
  async tapNamed(name) {
    const object = await this.find(name);
    if (object) await this.tap(object);
    return !!object;
  }
  async drag(chain, { holdAtEnd = null } = {}) {
    const points = chain.map((t) => this.toPage(t.x, t.y));
    await this.touch('touchStart', [points[0]]);
    await this.frames(2);
    for (let i = 1; i < points.length; i++) {
      const a = points[i - 1], b = points[i];
      for (let s = 1; s <= 6; s++) {
        await this.touch('touchMove', [{ x: a.x + ((b.x - a.x) * s) / 6, y: a.y + ((b.y - a.y) * s) / 6 }]);
        await this.frames(1);
      }
    }
    await this.frames(2);
    if (holdAtEnd) await holdAtEnd();
    await this.touch('touchEnd', []);
    await this.frames(2);
  }
  async stored() {
    for (const end = Date.now() + 10000; Date.now() < end;) {
      if (await this.evaluate('Module.tilvoraStorage.idle() && Module.tilvoraStorage.syncs() > 0')) return true;
      await sleep(50);
    }
    return false;
  }
  async back() {
    const before = await this.evaluate('Module.tilvoraBackPresses || 0');
    await this.page.goBack({ timeout: 2000 }).catch(() => {});  // a same-page entry: no load to wait for
    for (let i = 0; i < 40; i++) {
      if ((await this.evaluate('Module.tilvoraBackPresses || 0')) > before) break;
      await sleep(25);
    }
    await this.frames(3);
  }
  // Traces every word of the level still open, by touch.
  async solve(words, afterFirst = null) {
    for (const [i, word] of words.entries()) {
      if ((await this.expect(`expect found ${word}`)) === '') continue;
      const chain = spell(freeTiles(await this.scene()), word);
      require_(`${word} can be traced on the board`, !!chain);
      const holdAtEnd = i === 0 ? async () => {
        check(`${word} is traced while the finger is down`, (await this.expect(`expect traced ${word}`)) === '');
        await this.shot('traced');
      } : null;
      await this.drag(chain, { holdAtEnd });
      const r = await this.waitUntil(`expect found ${word}`, 5000);
      require_(`${word} is found after the drag`, r === '', r);
      await sleep(500);  // its letters land in the answer slots
      if (i === 0 && afterFirst) await afterFirst();
    }
  }
  async playLevel({ category, index, words }, { afterFirst = null } = {}) {
    let r = await this.waitUntil(`expect level ${category} ${index}`);
    require_(`level ${index + 1} of ${category} is on the board (${words.join(' ')})`, r === '', r);
    await sleep(700);  // the letters fly in
    await this.solve(words, afterFirst);
    r = await this.waitUntil('expect overlay complete', 8000);
    require_('the completion overlay comes in', r === '', r);
    const key = `en${category}_${index}`;
    r = await this.waitUntil(`expect save completedLevels ${key}`, 5000);
    check(`save.dat lists ${key}`, r === '', r);
    return key;
  }
}

// Bytes the server sent (headers and bodies), from the sockets themselves.
function meter(server) {
  const sockets = new Set();
  let closed = 0;
  const requests = [];
  server.on('connection', (s) => {
    sockets.add(s);
    s.on('close', () => { closed += s.bytesWritten; sockets.delete(s); });
  });
  server.on('request', (req) => requests.push(req.url));
  return {
    bytes: () => closed + [...sockets].reduce((n, s) => n + s.bytesWritten, 0),
    requests,
  };
}

// --- the runs ------------------------------------------------------------------------
async function main() {
  const en = boardsOf('en');
  const category = firstCategory();
  const first = level(en, category, 0);
  const second = level(en, category, 1);

  const { server, url } = await serve(siteDir, 0);
  const sent = meter(server);
  const profile = mkdtempSync(join(tmpdir(), 'tilvora-chromium-'));
  const browser = await launch(profile);
  try {
    // ===== first visit, over Fast 4G =====
    const context = browser.defaultBrowserContext();
    const game = await Game.open(context);
    await game.cdp.send('Network.emulateNetworkConditions', fast4g);
    await game.cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
    const navigation = game.page.goto(url, { waitUntil: 'domcontentloaded' });
    // The bar part-way.
    let barShot = false;
    for (const end = Date.now() + 30000; Date.now() < end && !barShot;) {
      const p = await game.evaluate('window.Module && Module.tilvoraProgress ? Module.tilvoraProgress() : null').catch(() => null);
      if (p && p.received > p.expected * 0.35 && p.received < p.expected) {
        await game.shot('loading');
        barShot = true;
        check(`the loading bar counts bytes (${p.received} of ${p.expected})`, p.expected > 0);
      }
      await sleep(20);
    }
    check('the loading bar was seen part-way', barShot);
    await navigation;
    require_('the page shows its first frame', await game.started(), pageErrors.join('\n'));
    figures.firstFrameFast4g = await game.evaluate('Module.firstFrameMs');
    // A time, so a figure and no check: docs/performance.md has the measured ones.
    console.log(`first frame on Fast 4G: ${Math.round(figures.firstFrameFast4g)} ms`);
    await game.cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

    let r = await game.waitUntil('expect screen languages');
    require_('the language screen comes first', r === '', r);
    const { width, height, sw, sh } = await game.layout();
    check(`the canvas fills the phone's screen (${width}x${height} CSS px)`, width === phone.width && height === phone.height);
    check(`drawn at the device pixel ratio (${sw}x${sh})`, sw === phone.width * 2 && sh === phone.height * 2);
    await game.frames(10);
    await game.shot('languages');
    const quiet = await game.evaluate(`[Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none', navigator.userActivation.hasBeenActive]`);
    check('sound waits for a touch', quiet[0] !== 'running', JSON.stringify(quiet));

    // Installable, with a worker in charge.
    const installErrors = (await game.cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
    check('Chromium reports no installability error', installErrors.length === 0, JSON.stringify(installErrors));
    const active = await game.evaluate(`navigator.serviceWorker.ready.then((r) => new Promise((ok) => {
      const w = r.active; if (w.state === 'activated') return ok(true);
      w.addEventListener('statechange', () => w.state === 'activated' && ok(true)); setTimeout(() => ok(false), 15000); }))`);
    check('a service worker is active after the first load', active);
    const manifest = await game.cdp.send('Page.getAppManifest');
    check('the manifest is read without errors', manifest.errors.length === 0, JSON.stringify(manifest.errors));

    await game.tapNamed('English');
    r = await game.waitUntil('expect screen main');
    require_('a touch on English opens the main screen', r === '', r);
    const audio = await game.evaluate(`new Promise((ok) => setTimeout(() => ok(Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'), 200))`);
    check('sound started with the first touch', audio === 'running', `audio context ${audio}`);
    await game.waitUntil('expect text LanguageText EN');
    await game.frames(30);
    await game.shot('main');

    require_('the continue card opens the game', await game.tapNamed('ContinueButton') && (await game.waitUntil('expect screen game')) === '');
    const boardsRequested = sent.requests.filter((u) => /boards-/.test(u));
    check(`only the English boards were fetched (${boardsRequested.join(' ')})`,
      boardsRequested.length >= 1 && boardsRequested.every((u) => /boards-en\./.test(u)));
    r = await game.waitUntil(`expect level ${category} 0`);
    require_(`the first level is on the board`, r === '', r);
    await sleep(700);
    await game.shot('game');

    // A trace that is no word is taken back.
    const wrong = nonWord(freeTiles(await game.scene()), first.words);
    if (check('the board has a trace that is no word', !!wrong)) {
      await game.drag(wrong);
      await game.frames(5);
      check('a trace that is no word finds nothing',
        (await game.expect(`expect unfound ${first.words[0]}`)) === '' && (await game.expect('expect traced ""')) === '');
    }
    // A hint reveals a letter.
    r = await game.expect('expect hints 3');
    check('three hints at the start', r === '', r);
    await game.tapNamed('HintButton');
    r = await game.waitUntil('expect hints 2', 3000);
    check('the hint button takes a hint', r === '', r);
    r = await game.waitUntil('expect revealed 1', 3000);
    check('and reveals a letter', r === '', r);

    // Every word by touch, with a turn to landscape and back after the first.
    const key = await game.playLevel(first, {
      afterFirst: async () => {
        await game.page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: true });
        await sleep(400);
        await game.frames(10);
        const l = await game.layout();
        check(`turned to landscape the page keeps a phone-shaped column (${Math.round(l.width)}x${l.height})`,
          l.height === phone.width && Math.abs(l.width - phone.width * 0.5625) < 1);
        r = await game.expect(`expect level ${category} 0`);
        check('the level stays on the board through the turn', r === '' && (await game.expect(`expect found ${first.words[0]}`)) === '', r);
        await game.shot('landscape-level');
        await game.page.setViewport(phone);
        await sleep(400);
        await game.frames(10);
        await game.layout();
      },
    });
    await game.frames(20);
    await game.shot('complete');
    check('every write reached the browser storage', await game.stored());
    let persisted = false;
    for (let i = 0; i < 100 && !persisted; i++, await sleep(50)) persisted = await game.evaluate('Module.tilvoraStorage.persisted !== null');
    check('the browser was asked to keep the storage once a level was completed', persisted);
    await sleep(1500);  // the worker has the English boards

    // The back gesture on the game screen is the game's back key.
    r = await game.waitUntil('expect screen game', 8000);
    if (check('the next level opens on the game screen', r === '', r)) {
      await sleep(700);
      await game.back();
      r = await game.waitUntil('expect screen main', 3000);
      check('a back gesture on the game screen goes to the main screen (the back key)', r === '', r);
      check('and the page stays', game.page.url().startsWith(url));
    }

    // ===== repeat visit =====
    const before = sent.bytes();
    await game.page.reload({ waitUntil: 'domcontentloaded' });
    require_('the reloaded page shows its first frame', await game.started(), pageErrors.join('\n'));
    figures.repeatFirstFrame = await game.evaluate('Module.firstFrameMs');
    r = await game.waitUntil('expect screen main');
    check('after the reload the language is remembered (main screen first)', r === '', r);
    check(`after the reload ${key} is still completed`, (await game.expect(`expect completed ${key}`)) === '');
    r = await game.waitUntil(`expect text ContinueBottomText "${category.toUpperCase()} LEVEL 2"`, 3000);
    check('the continue card offers level 2', r === '', r);
    await game.frames(30);
    await game.shot('main-after-reload');
    await sleep(1000);
    figures.repeat = sent.bytes() - before;
    check(`a repeat visit transfers at most 20 KB (${figures.repeat} bytes)`, figures.repeat <= 20000);
    figures.firstVisit = before;
    check(`the first visit transferred at most 1.2 MB (${figures.firstVisit} bytes)`, figures.firstVisit <= 1200000);

    // The back key while an advert is up belongs to the advert: it closes as its close
    // button would, the game screen stays beneath, and so does the page.
    // The simulated network fills nine requests in ten, and a run whose first rewarded
    // load fails offers none: another start is another run.
    let advert = false;
    for (let run = 0; run < 4 && !advert; run++) {
      if (run > 0) {
        await game.page.reload({ waitUntil: 'domcontentloaded' });
        require_('the page starts again for another advert', await game.started(), pageErrors.join('\n'));
        await game.waitUntil('expect screen main');
      }
      await game.tapNamed('ContinueButton');
      r = await game.waitUntil('expect screen game');
      require_('the continue card opens the next level', r === '', r);
      await sleep(800);
      for (let attempt = 0; attempt < 4 && !advert; attempt++) {
        await game.tapNamed('RewardVideoButton');
        await sleep(300);
        if (await game.tapNamed('WatchVideoButton')) {
          advert = (await game.waitUntil('expect active AdFullScreen', 2000)) === '';
        }
        if (!advert) await sleep(700);
      }
    }
    {
      if (check('a rewarded advert comes up', advert)) {
        await game.shot('advert');
        await game.back();
        r = await game.waitUntil('expect inactive AdFullScreen', 3000);
        check('the back key while the advert is up closes the advert', r === '', r);
        check('the game screen stays beneath it, and the page stays', (await game.expect('expect screen game')) === '' && game.page.url().startsWith(url));
      }
    }

    // ===== offline =====
    server.closeAllConnections();
    await new Promise((ok) => server.close(ok));
    await game.page.setOfflineMode(true);
    await game.page.reload({ waitUntil: 'domcontentloaded' });
    require_('with the network cut a reload starts the game', await game.started(), pageErrors.join('\n'));
    r = await game.waitUntil('expect screen main');
    check('offline: the main screen', r === '', r);
    await game.tapNamed('ContinueButton');
    r = await game.waitUntil('expect screen game');
    require_('offline: the continue card opens the game', r === '', r);
    const key2 = await game.playLevel(second);
    check('offline: every write reached the browser storage', await game.stored());
    await game.page.reload({ waitUntil: 'domcontentloaded' });
    require_('offline: another reload starts the game', await game.started(), pageErrors.join('\n'));
    await game.waitUntil('expect screen main');
    check(`offline: after another reload ${key} and ${key2} are completed`,
      (await game.expect(`expect completed ${key}`)) === '' && (await game.expect(`expect completed ${key2}`)) === '');
    await game.frames(20);
    await game.shot('offline-main');

    // The icons as a launcher shows them: the plain one, and the maskable one cut to a
    // circle and to a rounded square.
    if (shotsDir !== 'none') {
      const manifest = await game.cdp.send('Page.getAppManifest');
      const icons = JSON.parse(manifest.data).icons;
      await game.evaluate(`(() => {
        const box = document.createElement('div');
        box.id = 'icon-sheet';
        box.style.cssText = 'position:fixed;inset:0;background:#f2f2f7;display:flex;flex-wrap:wrap;align-content:center;justify-content:center;gap:28px;z-index:9';
        const icons = ${JSON.stringify(icons)};
        const add = (src, radius) => { const i = new Image(); i.src = src; i.style.cssText = 'width:96px;height:96px;border-radius:' + radius; box.appendChild(i); };
        const plain = icons.find((i) => i.purpose === 'any' && i.sizes === '512x512').src;
        const mask = icons.find((i) => i.purpose === 'maskable').src;
        add(plain, '0'); add(mask, '50%'); add(mask, '22%');
        document.body.appendChild(box);
        return Promise.all([...box.querySelectorAll('img')].map((i) => i.decode()));
      })()`);
      await game.shot('install-icons');
      await game.evaluate(`document.getElementById('icon-sheet').remove()`);
    }
    await game.page.close();
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  await otherScreens();
}

// A notch and a home bar: the page is drawn under them, the game keeps clear. Then a
// mouse and a keyboard: a click opens the categories, Escape goes back.
async function insetsAndMouse(game, viewport) {
  const insets = { top: 24, bottom: 16 };
  let emulated = true;
  try {
    await game.cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  } catch (e) {
    emulated = false;
    console.log(`skip the safe-area check: this chromium cannot emulate insets (${e.message})`);
  }
  if (emulated) {
    await game.page.reload({ waitUntil: 'domcontentloaded' });
    require_('the page with insets shows its first frame', await game.started(), pageErrors.join('\n'));
    const { sw, sh } = await game.layout();
    const safe = await game.find('SafeArea');
    const want = [0, insets.bottom * 2, sw, sh - (insets.top + insets.bottom) * 2];
    // (The column of a 320 x 568 screen is 319.5 CSS pixels wide: a pixel of rounding.)
    const close = safe && safe.rect.every((v, i) => Math.abs(v - want[i]) <= 1);
    check(`the safe area keeps clear of the insets (${want})`, !!close,
      safe ? `found ${safe.rect}` : 'no SafeArea');
    await game.cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
  }
  let r = await game.waitUntil('expect screen main');
  const categories = await game.find('CategoriesButton');
  if (!check('the main screen has its categories button', r === '' && !!categories, r)) return;
  const [x, y, w, h] = categories.rect;
  const p = game.toPage(x + w / 2, y + h / 2);
  const mouse = (type) => game.cdp.send('Input.dispatchMouseEvent', { type, x: p.x, y: p.y, button: 'left', buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1 });
  await mouse('mouseMoved');
  await mouse('mousePressed');
  await game.frames(2);
  await mouse('mouseReleased');
  r = await game.waitUntil('expect screen categories');
  check('a mouse click opens the categories', r === '', r);
  await sleep(600);  // the screen slides in; a back key during the slide is not taken
  await game.page.keyboard.press('Escape');
  r = await game.waitUntil('expect screen main');
  check('Escape is the back key', r === '', r);
  await sleep(600);
}

// A new build while the game runs: it waits, and the next start runs it.
async function update(browser) {
  const dir = mkdtempSync(join(tmpdir(), 'tilvora-site-'));
  cpSync(siteDir, dir, { recursive: true });
  const { server, url } = await serve(dir, 0);
  const context = await browser.createBrowserContext();
  try {
    const game = await Game.open(context);
    await game.page.goto(url, { waitUntil: 'domcontentloaded' });
    require_('update: the page shows its first frame', await game.started(), pageErrors.join('\n'));
    await game.evaluate('navigator.serviceWorker.ready.then(() => new Promise((ok) => navigator.serviceWorker.controller ? ok() : navigator.serviceWorker.addEventListener("controllerchange", ok)))');
    const old = await game.evaluate('tilvoraBuild.cache');
    // The next build: the same files, the page and its worker naming a new cache.
    const fresh = `${old}-next`;
    for (const name of ['index.html', 'sw.js']) {
      const text = readFileSync(join(dir, name), 'utf8').split(old).join(fresh);
      writeFileSync(join(dir, name), text);
      writeFileSync(join(dir, `${name}.br`), brotliCompressSync(Buffer.from(text)));
      writeFileSync(join(dir, `${name}.gz`), gzipSync(Buffer.from(text)));
    }
    await game.evaluate('navigator.serviceWorker.getRegistration().then((r) => r.update())');
    let waiting = false;
    for (let i = 0; i < 100 && !waiting; i++, await sleep(50)) {
      waiting = await game.evaluate('navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))');
    }
    check('update: the new version installs and waits while the game runs', waiting &&
      (await game.evaluate('tilvoraBuild.cache')) === old && (await game.expect('expect screen languages')) === '');
    await game.page.reload({ waitUntil: 'domcontentloaded' });
    // The next start is the new version's.
    let now = '';
    for (let i = 0; i < 200 && now !== fresh; i++, await sleep(50)) {
      now = await game.evaluate('window.Module && Module.started ? tilvoraBuild.cache : ""').catch(() => '');
    }
    check('update: the next start runs the new version', now === fresh, now);
    // The new worker takes over when the new page asks, or at the latest once no page
    // is open (a waiting worker now and then misses the page's messages).
    const tookOver = async (page) => {
      for (let i = 0; i < 50; i++, await sleep(100)) {
        const names = await page.evaluate(() => caches.keys());
        if (!names.includes(old) && names.includes(fresh)) return true;
      }
      return false;
    };
    let over = await tookOver(game.page);
    if (!over) {
      await game.page.close();
      const again = await Game.open(context);
      await again.page.goto(url, { waitUntil: 'domcontentloaded' });
      over = await again.started() && await tookOver(again.page);
    }
    check('update: the new worker took over, the old version\'s cache is gone', over);
  } finally {
    await context.close();
    server.close();
    rmSync(dir, { recursive: true, force: true });
  }
}

// Landscape and a small phone, each a fresh start in a fresh browser.
async function otherScreens() {
  const { server, url } = await serve(siteDir, 0);
  const profile = mkdtempSync(join(tmpdir(), 'tilvora-chromium-'));
  const browser = await launch(profile);
  try {
    await update(browser);
    // The small phone picks German: its boards are fetched the moment it is picked (the
    // browser's own language, English, was fetched in the background).
    for (const screen of [{ name: 'small', button: 'Deutsche', code: 'DE', ...phone, width: 320, height: 568 },
                          { name: 'landscape', button: 'English', code: 'EN', ...phone, width: 740, height: 360, isLandscape: true }]) {
      const context = await browser.createBrowserContext();
      const { name, button, code, ...viewport } = screen;
      const game = await Game.open(context, viewport);
      await game.page.goto(url, { waitUntil: 'domcontentloaded' });
      require_(`${name}: the page shows its first frame`, await game.started(), pageErrors.join('\n'));
      const l = await game.layout();
      const wantWidth = Math.min(viewport.width, viewport.height * 0.5625);
      check(`${name}: the canvas is the phone-shaped column (${Math.round(l.width)}x${l.height} CSS px)`,
        l.height === viewport.height && Math.abs(l.width - wantWidth) < 1 && l.sh === viewport.height * 2);
      await game.waitUntil('expect screen languages');
      await game.frames(5);
      await game.tapNamed(button);
      let r = await game.waitUntil('expect screen main');
      check(`${name}: ${button} opens the main screen`, r === '' && (await game.waitUntil(`expect text LanguageText ${code}`, 3000)) === '', r);
      await game.frames(30);
      await game.shot(`${name}-main`);
      if (name === 'small') await insetsAndMouse(game, viewport);
      await game.tapNamed('ContinueButton');
      r = await game.waitUntil('expect screen game');
      check(`${name}: the continue card opens the game`, r === '', r);
      r = await game.waitUntil(`expect level ${firstCategory()} 0`, 3000);
      check(`${name}: with the first level of ${code} on the board`, r === '', r);
      await sleep(800);
      await game.shot(`${name}-game`);
      if (name === 'landscape') {
        // Back from the game to the main screen, and from there out of the page.
        await game.back();
        r = await game.waitUntil('expect screen main', 3000);
        check('landscape: the back gesture on the game screen goes to the main screen', r === '', r);
        await sleep(700);  // the slide ends
        await game.page.goBack({ timeout: 3000 }).catch(() => {});
        let left = false;
        for (let i = 0; i < 60 && !left; i++, await sleep(50)) left = !game.page.url().startsWith(url);
        check(`landscape: the back gesture on the main screen leaves the page (${game.page.url()})`, left);
      }
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

try {
  await main();
  check('no error or warning in the page', pageErrors.length === 0, pageErrors.join('\n'));
} catch (e) {
  if (!(e instanceof Stop)) {
    failed++;
    console.log(`FAIL ${e.stack || e}`);
  }
  if (pageErrors.length) console.log(`Page errors:\n${pageErrors.join('\n')}`);
}
for (const [name, value] of Object.entries(figures)) console.log(`figure ${name}: ${Math.round(value)}`);
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
