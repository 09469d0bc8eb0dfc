// Plays the browser build in Debian's Chromium, headless, against the site's
// own server on the loopback address, and checks what a player meets:
//   node web_test.mjs --site DIR --server serve.mjs --shots DIR --start PNG --map PNG
// The two PNG files are the native drawings of the start screen and of the
// valley map, made by tools/preview from the same content.
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';

const options = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) {
  options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
for (const name of ['site', 'server', 'shots', 'start', 'map']) {
  if (!options[name]) {
    console.error(`usage: node web_test.mjs --site DIR --server serve.mjs --shots DIR --start PNG --map PNG (missing --${name})`);
    process.exit(2);
  }
}
mkdirSync(options.shots, { recursive: true });

// Bounded waits: a page that never gets there fails its step instead of hanging.
const STEP_MS = Number(process.env.TORVEL_WEB_STEP_MS || 60000);
// The game's own window size, which the canvas keeps as its drawing buffer.
const GAME = { width: 800, height: 480 };
// Where the start screen's Play button and player B's button are, in game pixels.
const PLAY_BUTTON = { x: 690, y: 370 };
const PLAYER_B = { x: 76, y: 272 };
// Mean difference per channel (0..255) under which two pictures show the same
// screen: the animated parts (sparkles, the hero's idle moves) stay far below.
const SAME_SCREEN = 12;
// What a first play may download: the page, the game and the data it starts
// with (the later worlds' backgrounds follow while it is played).
const FIRST_PLAY_BYTES = 5000000;
// How far (game pixels) the map's camera may stand from the native picture's:
// the preview centres a cell, the game follows the hero.
const MAP_SHIFT = 16;

function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(dir, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch { /* not in this folder */ }
  }
  return null;
}

function startServer(site) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [options.server, site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    const timer = setTimeout(() => reject(new Error('the site server did not start')), 10000);
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
      if (found) {
        clearTimeout(timer);
        resolve({ server, url: found[0] });
      }
    });
    server.on('exit', (code) => reject(new Error(`the site server ended (${code})`)));
  });
}

// Installed before any script of the page runs: makes Web Audio keep still
// until the player's first press, as a browser's autoplay rule does (headless
// Chromium lets every page play), and counts the buffers SDL fills and those
// that are not silent.
function watchAudio() {
  window.__audio = { buffers: 0, loud: 0 };
  // As Chromium does, a resume asked for too early waits for the first press.
  let pressed = false;
  const waiting = [];
  for (const type of ['pointerdown', 'mousedown', 'keydown', 'touchstart']) {
    window.addEventListener(type, (event) => {
      if (event.isTrusted && !pressed) {
        pressed = true;
        waiting.splice(0).forEach((go) => go());
      }
    }, true);
  }
  const RealContext = window.AudioContext;
  window.AudioContext = function (...args) {
    const context = new RealContext(...args);
    context.suspend();
    const resume = context.resume.bind(context);
    context.resume = () => (pressed ? resume() : new Promise((done) => waiting.push(() => resume().then(done))));
    return context;
  };
  const property = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  Object.defineProperty(ScriptProcessorNode.prototype, 'onaudioprocess', {
    configurable: true,
    get() { return property.get.call(this); },
    set(handler) {
      property.set.call(this, (event) => {
        handler(event);
        const buffer = event.outputBuffer;
        window.__audio.buffers++;
        for (let c = 0; c < buffer.numberOfChannels; c++) {
          if (buffer.getChannelData(c).some((v) => Math.abs(v) > 1e-3)) {
            window.__audio.loud++;
            break;
          }
        }
      });
    },
  });
}

// Compares a screenshot of the canvas with a reference picture, both decoded
// by the browser itself; returns the mean difference per channel (0..255).
// With a shift allowed, the pictures are compared at a quarter of their size
// at every offset up to that many game pixels and the best offset counts, for
// a scene whose camera may stand elsewhere than the reference's.
async function difference(page, shot, reference, shift = 0) {
  return page.evaluate(async ([a, b, most]) => {
    const scale = most > 0 ? 4 : 1;
    async function pixels(base64) {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + base64)).blob());
      const width = Math.round(bitmap.width / scale);
      const height = Math.round(bitmap.height / scale);
      const canvas = new OffscreenCanvas(width, height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0, width, height);
      return { width, height, data: context.getImageData(0, 0, width, height).data };
    }
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) {
      return 255;
    }
    const range = Math.round(most / scale);
    let best = 255;
    for (let dy = -range; dy <= range; dy++) {
      for (let dx = -range; dx <= range; dx++) {
        let sum = 0;
        let count = 0;
        for (let row = Math.max(0, dy); row < Math.min(x.height, y.height + dy); row++) {
          for (let col = Math.max(0, dx); col < Math.min(x.width, y.width + dx); col++) {
            const i = (row * x.width + col) * 4;
            const j = ((row - dy) * y.width + (col - dx)) * 4;
            sum += Math.abs(x.data[i] - y.data[j]) + Math.abs(x.data[i + 1] - y.data[j + 1]) +
                   Math.abs(x.data[i + 2] - y.data[j + 2]);
            count++;
          }
        }
        best = Math.min(best, sum / (count * 3));
      }
    }
    return best;
  }, [shot.toString('base64'), reference.toString('base64'), shift]);
}

async function canvasShot(page, name) {
  const box = await page.locator('#canvas').boundingBox();
  const shot = await page.screenshot({ clip: box, path: name ? join(options.shots, name + '.png') : undefined });
  return shot;
}

// Waits until the canvas shows the reference screen; returns the last difference.
async function waitForScreen(page, reference, name, shift = 0) {
  const deadline = Date.now() + STEP_MS;
  let last = 255;
  while (Date.now() < deadline) {
    last = await difference(page, await canvasShot(page), reference, shift);
    if (last < SAME_SCREEN) {
      await canvasShot(page, name);
      console.log(`[web-test]         ${name}: mean difference ${last.toFixed(1)} per channel to the native picture`);
      return last;
    }
    await page.waitForTimeout(250);
  }
  await canvasShot(page, name + '-failed');
  throw new Error(`the canvas did not show ${name} (mean difference ${last.toFixed(1)} per channel)`);
}

function gameLog(page) {
  const lines = [];
  page.on('console', (message) => lines.push({ type: message.type(), text: message.text() }));
  page.on('pageerror', (error) => lines.push({ type: 'pageerror', text: String(error) }));
  return lines;
}

async function waitForLine(lines, pattern) {
  const deadline = Date.now() + STEP_MS;
  while (Date.now() < deadline) {
    const line = lines.find((l) => pattern.test(l.text));
    if (line) {
      return line.text;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`the game never logged ${pattern}`);
}

async function openGame(context, url) {
  const page = await context.newPage();
  const lines = gameLog(page);
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: STEP_MS });
  return { page, lines };
}

// Clicks at a point of the game's picture, whatever size the canvas is shown
// at, holding the button as a person does: the game reads the button once a
// frame, and a press and release within one frame (50 ms) go unseen.
async function clickGame(page, point) {
  const box = await page.locator('#canvas').boundingBox();
  await page.mouse.move(box.x + point.x * box.width / GAME.width, box.y + point.y * box.height / GAME.height);
  await page.mouse.down();
  await page.waitForTimeout(150);
  await page.mouse.up();
}

const results = [];
async function step(name, body) {
  try {
    await body();
    results.push(true);
    console.log(`[web-test] ok      ${name}`);
  } catch (error) {
    results.push(false);
    console.log(`[web-test] FAILED  ${name}: ${error.message}`);
  }
}
function expect(condition, message) {
  if (!condition) {
    throw new Error(message);
  }
}

const chromiumPath = findOnPath('chromium');
if (!chromiumPath) {
  console.error('[web-test] chromium is not on PATH');
  process.exit(2);
}
const references = { start: readFileSync(options.start), map: readFileSync(options.map) };
const { server, url } = await startServer(options.site);
const profile = mkdtempSync(join(tmpdir(), 'torvel-web-profile-'));
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
if (typeof process.getuid === 'function' && process.getuid() === 0) {
  args.push('--no-sandbox');
}
// The profile is kept for the whole run, so IndexedDB outlives a closed tab.
const context = await chromium.launchPersistentContext(profile, {
  executablePath: chromiumPath, headless: true, args, viewport: GAME, deviceScaleFactor: 1,
});
await context.addInitScript(watchAudio);

try {
  let first;
  await step('the page loads and the game starts with no console error', async () => {
    first = await openGame(context, url);
    await waitForScreen(first.page, references.start, 'start');
    const errors = first.lines.filter((l) => l.type === 'error' || l.type === 'pageerror');
    expect(errors.length === 0, 'console errors: ' + errors.map((l) => l.text).join(' | '));
  });

  await step('the first play downloads at most 5 MB', async () => {
    const sent = await (await fetch(url + '__transferred')).json();
    const first = Object.entries(sent).filter(([path]) => !path.includes('.later.'));
    const bytes = first.reduce((sum, [, size]) => sum + size, 0);
    console.log(`[web-test]         first play: ${bytes} bytes (${first.map(([p, b]) => `${p} ${b}`).join(', ')})`);
    expect(bytes <= FIRST_PLAY_BYTES, `${bytes} bytes before the game could be played`);
  });

  await step('the canvas is 800 × 480 at the default window size and keeps the aspect in a larger one', async () => {
    const sizes = await first.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, shown: c.getBoundingClientRect().toJSON(), focused: document.activeElement === c };
    });
    expect(sizes.width === GAME.width && sizes.height === GAME.height, `drawing buffer ${sizes.width} × ${sizes.height}`);
    expect(Math.round(sizes.shown.width) === GAME.width && Math.round(sizes.shown.height) === GAME.height,
           `shown at ${sizes.shown.width} × ${sizes.shown.height}`);
    expect(sizes.focused, 'the canvas does not have the keyboard focus');
    await first.page.setViewportSize({ width: 1280, height: 960 });
    await first.page.waitForTimeout(200);
    const wide = await first.page.locator('#canvas').boundingBox();
    expect(Math.abs(wide.width - 1280) <= 1 && Math.abs(wide.height - 768) <= 1, `in 1280 × 960 shown at ${wide.width} × ${wide.height}`);
    await first.page.setViewportSize(GAME);
    await first.page.waitForTimeout(200);
  });

  await step('the title picture is drawn as on the desktop', async () => {
    const shot = await canvasShot(first.page, 'title');
    const same = await difference(first.page, shot, references.start);
    const againstMap = await difference(first.page, shot, references.map, MAP_SHIFT);
    expect(same < SAME_SCREEN && againstMap > 3 * same, `difference ${same.toFixed(1)} (to the map ${againstMap.toFixed(1)})`);
    const audio = await first.page.evaluate(() => ({ ...window.__audio, state: Module.SDL3.audioContext.state }));
    expect(audio.loud === 0 && audio.state === 'suspended', `audio ${audio.state} with ${audio.loud} loud buffers before any click`);
  });

  await step('player B chosen and Play clicked draw the valley map, and the first click is heard', async () => {
    await clickGame(first.page, PLAYER_B);
    await first.page.waitForTimeout(600);
    await clickGame(first.page, PLAY_BUTTON);
    // The native picture shows the same view; the hero stands at its start
    // there and at the first door here, and its head-up display is a mission's.
    await waitForScreen(first.page, references.map, 'map', MAP_SHIFT);
    const audio = await first.page.evaluate(() => window.__audio);
    expect(audio.buffers > 0 && audio.loud > 0, `Web Audio got ${audio.buffers} buffers, ${audio.loud} not silent`);
  });

  await step('the arrow keys move the hero', async () => {
    const page = first.page;
    // The hero arrives at the first door; to its left the platform ends, and
    // walking that way takes it off the edge, down to the meadow.
    await page.waitForTimeout(1000);
    const still = await canvasShot(page);
    await page.waitForTimeout(1000);
    const idle = await difference(page, still, await canvasShot(page));
    await page.keyboard.down('ArrowLeft');
    await page.waitForTimeout(1500);
    await page.keyboard.up('ArrowLeft');
    const moved = await canvasShot(page, 'moved-left');
    const walked = await difference(page, still, moved);
    const scrolled = await page.evaluate(() => [window.scrollX, window.scrollY]);
    expect(walked > 2 * idle + 2, `the picture changed by ${walked.toFixed(1)} walking, ${idle.toFixed(1)} standing`);
    expect(scrolled[0] === 0 && scrolled[1] === 0, `the page scrolled to ${scrolled}`);
  });

  await step('progress survives a reload and a closed tab', async () => {
    await first.page.waitForFunction(() => {
      const names = FS.readdir('/.xelo_isolated_storage').filter((n) => n !== '.' && n !== '..');
      return names.length > 0;
    }, null, { timeout: STEP_MS });
    // The write to IndexedDB follows the save by a moment.
    await first.page.waitForTimeout(1500);
    await first.page.reload();
    first.lines.length = 0;
    await waitForLine(first.lines, /GameData::Read loaded=1 selectedGamer=1/);
    await first.page.close();
    const again = await openGame(context, url);
    await waitForLine(again.lines, /GameData::Read loaded=1 selectedGamer=1/);
    await waitForScreen(again.page, references.start, 'start-after-reload').catch(() => {});
    await again.page.close();
  });

  for (const damage of [
    { name: 'a store whose file holds noise', entry: 'noise' },
    { name: 'a store whose entries are not files', entry: { timestamp: new Date(0), mode: 0 } },
  ]) {
    await step(`${damage.name} gives a new player`, async () => {
      const { page, lines } = await openGame(context, url);
      await waitForLine(lines, /GameData::Read loaded=/);
      await page.evaluate(async (entry) => {
        const names = FS.readdir('/.xelo_isolated_storage').filter((n) => n !== '.' && n !== '..');
        const db = await new Promise((ok, fail) => {
          const request = indexedDB.open('/.xelo_isolated_storage');
          request.onsuccess = () => ok(request.result);
          request.onerror = () => fail(request.error);
        });
        await new Promise((ok, fail) => {
          const transaction = db.transaction(['FILE_DATA'], 'readwrite');
          const store = transaction.objectStore('FILE_DATA');
          for (const name of entry === 'noise' ? names : names.concat(['damaged'])) {
            const noise = new Uint8Array(64).map((_, i) => (i * 97 + 13) & 255);
            store.put(entry === 'noise' ? { timestamp: new Date(), mode: 33206, contents: noise } : entry,
                      '/.xelo_isolated_storage/' + name);
          }
          transaction.oncomplete = ok;
          transaction.onerror = () => fail(transaction.error);
        });
        db.close();
      }, damage.entry);
      await page.reload();
      lines.length = 0;
      await waitForLine(lines, /GameData::Read loaded=0/);
      await waitForScreen(page, references.start, 'start-after-damage');
      const crashed = lines.filter((l) => l.type === 'pageerror');
      expect(crashed.length === 0, 'the page failed: ' + crashed.map((l) => l.text).join(' | '));
      await page.close();
    });
  }
} finally {
  await context.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}

const passed = results.filter(Boolean).length;
console.log(`[web-test] shots in ${options.shots}`);
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(passed === results.length ? 0 : 1);
