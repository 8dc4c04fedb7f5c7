// The browser build (tools/web/build.sh) in headless Chromium with touch emulation: loads to the menu,
// the first-run tutorial and level 0 played by touch, progress kept over a reload, the pause on a
// hidden page, screenshots checked for their colours. Needs build-web/web and Debian's chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const webDir = path.join(root, 'build-web/web');
const outDir = path.join(root, 'build-web/test-shots');
// Each screen shape lays the level out differently, so each has its own recorded input.
function solutionFile(size) {
  return path.join(root, 'content/levels', size === '1280x720' ? 'level_00.solution' : `level_00.${size}.solution`);
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

const served = { bytes: 0 };

function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/$/, '/index.html');
    const file = path.join(webDir, path.normalize(name));
    if (!file.startsWith(webDir) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    served.bytes += fs.statSync(file).size;
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

async function launch() {
  const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'dorvel-chromium-'));
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: 'new', args, userDataDir });
  return { browser, userDataDir };
}

// The page's hooks into the game (app/browser_loop.cpp).
const game = {
  check: (page, lines) => page.evaluate((t) => Module.ccall('dorvel_check', 'string', ['string'], [t]), lines),
  step: (page, frames) => page.evaluate((n) => Module._dorvel_step(n), frames),
  hold: (page, isHeld) => page.evaluate((h) => Module._dorvel_hold(h), isHeld ? 1 : 0),
  rect: (page, p) => page.evaluate((q) => Module.ccall('dorvel_rect', 'string', ['string'], [q]), p),
  framesDrawn: (page) => page.evaluate(() => Module._dorvel_frames_drawn()),
  prefs: async (page) => {
    const text = await page.evaluate(() => Module.ccall('dorvel_prefs', 'string', [], []));
    return Object.fromEntries(text.split('\n').filter(Boolean).map((l) => { const [k, , v] = l.split('\t'); return [k, v]; }));
  },
};

async function expectGame(page, lines) {
  const failure = await game.check(page, lines);
  assert.equal(failure, '', `in the browser:\n${lines}\n→ ${failure}`);
}

// Steps one frame at a time until the lines pass (at most `frames` frames).
async function stepUntil(page, lines, frames) {
  for (let i = 0; i < frames; ++i) {
    if ((await game.check(page, lines)) === '') return;
    await game.step(page, 1);
  }
  await expectGame(page, lines);
}

// A screen at rest draws nothing: the canvas keeps its last picture.
async function expectAtRest(page, what) {
  await game.step(page, 120); // whatever was sliding in or fading out is done
  const before = await game.framesDrawn(page);
  await game.step(page, 60);
  assert.equal(await game.framesDrawn(page) - before, 0, `${what} at rest drew frames`);
}

async function stepUntilShown(page, objectPath, frames) {
  for (let i = 0; i < frames && (await game.rect(page, objectPath)) === ''; ++i) await game.step(page, 1);
  await game.step(page, 30); // done sliding in
}

class Finger {
  constructor(page, viewport) { this.page = page; this.viewport = viewport; this.down = null; }
  async session() { this.cdp ??= await this.page.createCDPSession(); return this.cdp; }
  async send(type, points) { await (await this.session()).send('Input.dispatchTouchEvent', { type, touchPoints: points }); }
  async press(x, y) { this.down = { x, y, id: 0 }; await this.send('touchStart', [this.down]); }
  async release() { if (this.down) await this.send('touchEnd', []); this.down = null; }
  // The screen's halves, as the recorded inputs: a quarter or three quarters of the width.
  async hold(side) {
    await this.release();
    if (side === 'left' || side === 'right')
      await this.press(this.viewport.width * (side === 'left' ? 0.25 : 0.75), this.viewport.height / 2);
  }
  // A tap on an object of the scene, in its middle; down and up in frames of their own.
  async tap(objectPath) {
    const r = await game.rect(this.page, objectPath);
    assert.notEqual(r, '', `${objectPath} is not on the screen`);
    const [x, y, w, h] = r.split(' ').map(Number);
    // The game's rects count up from the bottom of the screen, in the canvas's pixels.
    const dpr = this.viewport.deviceScaleFactor;
    await this.press((x + w / 2) / dpr, this.viewport.height - (y + h / 2) / dpr);
    await game.step(this.page, 2);
    await this.release();
    await game.step(this.page, 2);
  }
}

// The share of the most common colour (coarsely binned) and the number of colours covering 1 % or
// more, read from a screenshot drawn into a 2D canvas of the page itself.
async function colours(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const bins = new Map();
    for (let i = 0; i < px.length; i += 16) {
      const key = (px[i] >> 5) * 64 + (px[i + 1] >> 5) * 8 + (px[i + 2] >> 5);
      bins.set(key, (bins.get(key) || 0) + 1);
    }
    const total = px.length / 16;
    const counts = [...bins.values()].sort((a, b) => b - a);
    let r = 0, gr = 0, bl = 0;
    for (let i = 0; i < px.length; i += 16) { r += px[i]; gr += px[i + 1]; bl += px[i + 2]; }
    return { top: counts[0] / total, many: counts.filter((n) => n / total >= 0.01).length, width: img.width,
      mean: [r / total, gr / total, bl / total].map(Math.round) };
  }, png.toString('base64'));
}

async function shoot(page, name) {
  fs.mkdirSync(outDir, { recursive: true });
  const png = await page.screenshot({ path: path.join(outDir, name) });
  return colours(page, png);
}

function readSolution(size) {
  return fs.readFileSync(solutionFile(size), 'utf8').split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'))
    .map((l) => { const [frames, side] = l.split(/\s+/); return { frames: Number(frames), side }; });
}

const viewports = [
  // A phone's 2400x1080 pixels at a pixel ratio of 2, and a small laptop's screen at 1.
  { width: 1200, height: 540, deviceScaleFactor: 2, hasTouch: true, isMobile: true, isLandscape: true },
  { width: 1280, height: 720, deviceScaleFactor: 1, hasTouch: true, isMobile: true, isLandscape: true },
];

let page_url = '';
const skip = !fs.existsSync(path.join(webDir, 'dorvel.wasm')) && 'no web build (tools/web/build.sh)';

for (const viewport of viewports) {
  test(`the game in a browser at ${viewport.width}x${viewport.height}, pixel ratio ${viewport.deviceScaleFactor}, by touch`,
    { skip, timeout: 240000 }, async (t) => {
      const server = await serve();
      page_url = `http://127.0.0.1:${server.address().port}/`;
      const { browser, userDataDir } = await launch();
      t.after(async () => { await browser.close(); server.close(); fs.rmSync(userDataDir, { recursive: true, force: true }); });
      const page = await browser.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      served.bytes = 0;
      await page.setViewport(viewport);
      const finger = new Finger(page, viewport);
      const size = `${viewport.width * viewport.deviceScaleFactor}x${viewport.height * viewport.deviceScaleFactor}`;
      try {
        await playThrough(page, viewport, finger, size, errors);
      } catch (e) {
        await page.screenshot({ path: path.join(outDir, `failed-${size}.png`) }); // what the screen showed
        throw e;
      }
    });
}

async function playThrough(page, viewport, finger, size, errors) {
      // Loads to the menu in real time; the canvas has the device's pixels.
      fs.mkdirSync(outDir, { recursive: true });
      const started = Date.now();
      await page.goto(page_url);
      await page.waitForFunction(() => window.Module && Module.isStarted, { timeout: 60000 });
      const startSeconds = (Date.now() - started) / 1000;
      await page.waitForFunction(() => Module.ccall('dorvel_check', 'string', ['string'], ['expect scene Menu']) === '',
        { timeout: 60000, polling: 50 });
      const loadSeconds = (Date.now() - started) / 1000;
      console.log(`web ${size}: game running after ${startSeconds.toFixed(2)} s, menu after ${loadSeconds.toFixed(2)} s (with the start-up panels), ${(served.bytes / 1048576).toFixed(2)} MiB downloaded`);
      await game.hold(page, true);
      const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      assert.deepEqual(canvas, [viewport.width * viewport.deviceScaleFactor, viewport.height * viewport.deviceScaleFactor]);
      // A narrower window (a phone turned, a window resized) refits the canvas and the game's screen, and back.
      for (const width of [Math.round(viewport.width * 0.75), viewport.width]) {
        await page.setViewport({ ...viewport, width });
        const want = width * viewport.deviceScaleFactor;
        await page.waitForFunction((w) => Module.canvas.width === w, { timeout: 5000 }, want);
        const drawn = await game.framesDrawn(page);
        await game.step(page, 1);
        assert.equal(await game.framesDrawn(page) - drawn, 1, 'a resize redraws at once');
        assert.equal(await game.check(page, ''), '');
        const rect = await game.rect(page, 'tutorialOnePanel/CloseButton');
        assert.ok(Number(rect.split(' ')[0]) < want, `the close button at ${rect} is off a screen ${want} wide`);
      }

      // The first-run tutorial, by touch: its close button, the practice held on the right half, the
      // daily reward claimed.
      await expectGame(page, 'expect active tutorial true\nexpect active tutorialOnePanel true\nexpect pref TotalCoin absent');
      await finger.tap('tutorialOnePanel/CloseButton');
      await expectGame(page, 'expect active tutorialGamePanel true');
      await finger.hold('right');
      await game.step(page, 330);
      await finger.hold('none');
      await expectGame(page, 'expect active tutorialGameEndPanel true');
      await game.step(page, 126);
      await expectGame(page, 'expect active tutorial false\nexpect active dailyRewardPopup true');
      await finger.tap('dailyRewardPopup/ClaimButton');
      await expectGame(page, 'expect pref TotalCoin 25\nexpect active mainMenu true');
      await expectAtRest(page, 'the menu');
      const menu = await shoot(page, `menu-${size}.png`); // the picture kept from the last frame drawn

      // Level 0 from the menu, won with its recorded input (for this screen size) fed as touches.
      await finger.tap('ForestCard/OpenArena');
      await stepUntilShown(page, 'LevelButton0', 120);
      await finger.tap('LevelButton0');
      await expectGame(page, 'expect pref CurrentLevel 0');
      await stepUntil(page, 'expect scene Game', 120);
      let level = null;
      const drawnBeforePlay = await game.framesDrawn(page);
      let played = 0;
      for (const [i, s] of readSolution(size).entries()) {
        await finger.hold(s.side);
        await game.step(page, s.frames);
        played += s.frames;
        if (i === 0) level = await shoot(page, `level-${size}.png`);
      }
      const drawnInPlay = await game.framesDrawn(page) - drawnBeforePlay;
      assert.ok(drawnInPlay > played * 0.9, `a level in play drew ${drawnInPlay} of ${played} frames`);
      await finger.hold('none');
      await stepUntil(page, 'expect active levelEndPopup true', 60);
      await game.step(page, 1);
      assert.equal((await game.prefs(page)).LevelCount, '1');
      const won = await game.prefs(page);

      // The pictures: not blank, several colours, and the level is not the menu.
      for (const [name, c] of [['menu', menu], ['level', level]]) {
        assert.equal(c.width, viewport.width * viewport.deviceScaleFactor, `${name} screenshot size`);
        assert.ok(c.top < 0.8, `${name}: one colour covers ${(c.top * 100).toFixed(0)} % of the screen`);
        assert.ok(c.many >= 4, `${name}: only ${c.many} colours cover 1 % or more`);
      }
      assert.notDeepEqual(menu.mean, level.mean, 'the level looks like the menu');

      // Progress survives a reload: the store reached the browser's storage.
      await page.waitForFunction(() => Module.storageWrites > 0, { timeout: 10000 });
      await new Promise((r) => setTimeout(r, 500)); // the last write finishes
      await page.reload();
      await page.waitForFunction(() => window.Module && Module.isStarted, { timeout: 60000 });
      await game.hold(page, true);
      const kept = await game.prefs(page);
      assert.equal(kept.LevelCount, won.LevelCount);
      assert.equal(kept.TotalCoin, won.TotalCoin);
      assert.equal(kept.Tutorial, won.Tutorial);

      // A hidden page pauses a level (the second start offers a review, so straight into level 0).
      await expectGame(page, 'prefs set CurrentLevel int 0\nprefs set LevelNow int 0\nscene Game\nframes 5\nexpect scene Game');
      await expectGame(page, 'expect active pausePopup false');
      await page.evaluate(() => {
        Object.defineProperty(document, 'visibilityState', { get: () => 'hidden', configurable: true });
        Object.defineProperty(document, 'hidden', { get: () => true, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      });
      await game.step(page, 1);
      await expectGame(page, 'expect active pausePopup true');
      await expectAtRest(page, 'the pause popup over a held level');
      assert.deepEqual(errors, []);
}
