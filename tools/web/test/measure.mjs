// Prints how the browser build paces its frames and what CPU the browser's
// processes use while the valley map is played, in headless Chromium:
//   node measure.mjs --site DIR --server serve.mjs [--seconds 60]
// A frame is one pass of the game loop: one Update and one Draw.
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';

const options = { seconds: '60' };
for (let i = 2; i + 1 < process.argv.length; i += 2) {
  options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
const seconds = Number(options.seconds);
const GAME = { width: 800, height: 480 };
const PLAY_BUTTON = { x: 690, y: 370 };

function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    try {
      accessSync(join(dir, name), constants.X_OK);
      return join(dir, name);
    } catch { /* not here */ }
  }
  throw new Error(`${name} is not on PATH`);
}

// Every process below this one (the server and the whole browser), with its
// CPU time so far in clock ticks and its kind (Chromium's --type, or none).
function descendants() {
  const byParent = new Map();
  const info = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      // Chromium rewrites its command line into one string, split by spaces.
      const cmdline = readFileSync(`/proc/${entry}/cmdline`, 'utf8').split(/[\0 ]/);
      const type = (cmdline.find((a) => a.startsWith('--type=')) || '--type=browser').slice(7);
      const name = /node/.test(cmdline[0]) ? 'server' : type;
      info.set(Number(entry), { name, ticks: Number(fields[11]) + Number(fields[12]) });
      if (!byParent.has(parent)) byParent.set(parent, []);
      byParent.get(parent).push(Number(entry));
    } catch { /* the process ended meanwhile */ }
  }
  const found = new Map();
  const queue = [process.pid];
  while (queue.length) {
    for (const child of byParent.get(queue.shift()) || []) {
      found.set(child, info.get(child));
      queue.push(child);
    }
  }
  return found;
}

const server = spawn(process.execPath, [options.server, options.site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve) => {
  server.stdout.setEncoding('utf8');
  server.stdout.on('data', (text) => {
    const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
    if (found) resolve(found[0]);
  });
});
const profile = mkdtempSync(join(tmpdir(), 'torvel-web-measure-'));
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
if (process.getuid() === 0) args.push('--no-sandbox');
const context = await chromium.launchPersistentContext(profile, {
  executablePath: findOnPath('chromium'), headless: true, args, viewport: GAME,
});
try {
  const page = await context.newPage();
  await page.addInitScript(() => { window.__frames = []; });
  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  const loaded = Date.now() - started;
  await page.waitForFunction(() => window.Module && Module.SDL3, null, { timeout: 60000 });
  await page.evaluate(() => { Module.postMainLoop = () => window.__frames.push(performance.now()); });
  await page.waitForTimeout(6000);
  await page.mouse.move(PLAY_BUTTON.x, PLAY_BUTTON.y);
  await page.mouse.down();
  await page.waitForTimeout(150);
  await page.mouse.up();
  await page.waitForTimeout(5000);

  const before = descendants();
  const from = Date.now();
  await page.evaluate(() => { window.__frames = []; });
  await page.waitForTimeout(seconds * 1000);
  const frames = await page.evaluate(() => window.__frames);
  const wall = (Date.now() - from) / 1000;
  const after = descendants();

  const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
  const pick = (q) => gaps[Math.min(gaps.length - 1, Math.floor(q * gaps.length))];
  console.log(`page started (game running) ${loaded} ms after the request, on localhost`);
  console.log(`frames: ${frames.length} in ${wall.toFixed(1)} s = ${(frames.length / wall).toFixed(2)} updates and draws a second`);
  console.log(`frame gaps (ms): median ${pick(0.5).toFixed(1)}, 1% ${pick(0.01).toFixed(1)}, 99% ${pick(0.99).toFixed(1)}, longest ${gaps[gaps.length - 1].toFixed(1)}`);
  // Linux counts process CPU time in hundredths of a second (USER_HZ).
  const hz = 100;
  const shares = new Map();
  for (const [pid, now] of after) {
    const then = before.get(pid);
    const ticks = now.ticks - (then ? then.ticks : 0);
    shares.set(now.name, (shares.get(now.name) || 0) + ticks / hz / wall);
  }
  let browserTotal = 0;
  for (const [name, share] of [...shares].sort()) {
    console.log(`cpu share of one core, ${name}: ${share.toFixed(3)}`);
    if (name !== 'server') browserTotal += share;
  }
  console.log(`cpu share of one core, all browser processes: ${browserTotal.toFixed(3)}`);
} finally {
  await context.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}
