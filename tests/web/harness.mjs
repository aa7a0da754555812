// What the browser tests share: the site served by nginx on loopback, one headless Chromium,
// pages opened at a program, keys typed as a person would, and the native program's plain pages
// to compare the terminal's rows with. Needs `./dev web` (build-web/site), nginx, and the native
// programs (build/bin).
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

export const root = fileURLToPath(new URL('../..', import.meta.url));
export const site = path.join(root, 'build-web', 'site');
const puppeteer = createRequire(path.join(root, 'web', 'package.json'))('puppeteer-core');

export const wait_ms = 15000;  // for a screen that does not come: a fault, not a slow machine

// What the native program prints for operands given after "--": its status, and its standard
// output, or the first line of its standard error.
export function native_answer(program, operands) {
  const run = spawnSync(path.join(root, 'build', 'bin', program), ['--', ...operands], {
    encoding: 'utf8',
    timeout: wait_ms,
  });
  assert.equal(run.error, undefined, `${program}: ${run.error}`);
  const text = run.status === 0 ? run.stdout : `${run.stderr.split('\n')[0]}\n`;
  return { status: run.status, text };
}

// The page of the native program at the point where `keys` run out: the last page it writes
// into a pipe before it ends.
export function native_screen(program, keys) {
  const run = spawnSync(path.join(root, 'build', 'bin', program), {
    input: keys,
    encoding: 'utf8',
    timeout: wait_ms,
  });
  assert.equal(run.error, undefined, `${program}: ${run.error}`);
  const pages = run.stdout.split('\f\n').filter((page) => page !== '');
  assert.ok(pages.length > 0, `${program} wrote no page for ${JSON.stringify(keys)}`);
  return pages.at(-1).split('\n').slice(0, 25).join('\n');
}

function first_difference(expected, actual) {
  const want = expected.split('\n');
  const got = actual.split('\n');
  for (let row = 0; row < Math.max(want.length, got.length); row++) {
    if (want[row] !== got[row]) {
      return `row ${row + 1}:\n  expected |${want[row] ?? ''}|\n  actual   |${got[row] ?? ''}|`;
    }
  }
  return 'no difference';
}

// Waits until the terminal shows `expected`, and fails with the first differing row if it does not.
export async function expect_screen(page, expected, what) {
  try {
    await page.waitForFunction((text) => window.almanacScreen?.() === text,
      { timeout: wait_ms, polling: 'raf' }, expected);
  } catch {
    const actual = await page.evaluate(() => window.almanacScreen?.() ?? '');
    assert.fail(`${what}: the page does not show the native screen; ${first_difference(expected, actual)}`);
  }
}

export async function expect_status(page, pattern) {
  try {
    await page.waitForFunction((source) => new RegExp(source).test(
      document.getElementById('status').textContent), { timeout: wait_ms }, pattern.source);
  } catch {
    const actual = await page.$eval('#status', (status) => status.textContent);
    assert.fail(`the page says "${actual}", not ${pattern}`);
  }
}

// Types keys as a person would, so they reach the program as xterm.js sends them.
const named_keys = [['\r', 'Enter'], ['\x7f', 'Backspace'], ['\x1b[D', 'ArrowLeft'], ['\x1b', 'Escape']];
export async function type_keys(page, keys) {
  let rest = keys;
  while (rest !== '') {
    const named = named_keys.find(([bytes]) => rest.startsWith(bytes));
    if (named) {
      await page.keyboard.press(named[1]);
      rest = rest.slice(named[0].length);
    } else if (rest[0] === '\x03') {
      await page.keyboard.down('Control');
      await page.keyboard.press('c');
      await page.keyboard.up('Control');
      rest = rest.slice(1);
    } else {
      await page.keyboard.type(rest[0]);
      rest = rest.slice(1);
    }
  }
}

function free_port() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Starts web/serve on a free port; resolves to the nginx process once it listens, or to null
// when it ends first (another process took the port meanwhile), with what it logged.
async function start_nginx(folder, work) {
  const port = await free_port();
  const nginx = spawn(path.join(root, 'web', 'serve'), [folder, `127.0.0.1:${port}`, work], {
    stdio: ['ignore', 'ignore', 'pipe'],
    env: { ...process.env, ALMANAC_ACCESS_LOG: path.join(work, 'access.log') },
  });
  let log = '';
  const started = await new Promise((resolve) => {
    // nginx has bound its port before it starts its workers.
    nginx.stderr.on('data', (chunk) => {
      log = (log + chunk).slice(-20000);
      if (/start worker process \d/.test(log)) resolve(true);
    });
    nginx.on('exit', () => resolve(false));
  });
  return { nginx: started ? nginx : null, port, log: () => log };
}

// The site as a site owner would serve it: nginx with the server block of web/nginx.conf on a
// free loopback port. It serves a copy in a folder of its own, which nginx's workers can read
// even when the tests run as root from a private home folder.
export async function serve(folder) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'almanac-nginx-'));
  fs.chmodSync(work, 0o755);
  const copy = path.join(work, 'site');
  fs.cpSync(folder, copy, { recursive: true });
  let attempt;
  for (let tries = 0; tries < 3; tries++) {
    attempt = await start_nginx(copy, work);
    if (attempt.nginx) break;
  }
  const { nginx, port } = attempt;
  if (!nginx) {
    fs.rmSync(work, { recursive: true, force: true });
    assert.fail(`nginx did not start:\n${attempt.log()}`);
  }
  const ended = new Promise((resolve) => nginx.on('exit', resolve));
  const log = path.join(work, 'access.log');
  return {
    address: () => ({ address: '127.0.0.1', port }),
    folder: copy,  // the site as served, which a test may change
    // The bytes nginx has sent so far, headers included, and for which paths.
    sent: () => (fs.existsSync(log) ? fs.readFileSync(log, 'utf8') : '').split('\n')
      .filter((line) => line !== '').map((line) => {
        const [bytes, file] = line.split(' ');
        return { bytes: Number(bytes), file };
      }),
    close: async () => {
      nginx.kill('SIGTERM');
      await ended;
      fs.rmSync(work, { recursive: true, force: true });
    },
  };
}

export function chromium_on_path() {
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium');
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  assert.fail('chromium is not on the PATH');
}

let server;
let browser;
let profile;
let address;
let renderer;  // the one the page must choose in this browser
const first_screens = [];

// Serves the site and starts the browser; call from a test file's `before`. The page draws with
// WebGL, through SwiftShader where there is no GPU (only our own page runs there); with
// `{ webgl: false }` the browser has no WebGL, and the page draws with its fall-back.
export async function start_site({ webgl = true } = {}) {
  server = await serve(site);
  address = `http://127.0.0.1:${server.address().port}/`;
  renderer = webgl ? 'webgl' : 'dom';
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'almanac-chromium-'));
  browser = await puppeteer.launch({
    executablePath: chromium_on_path(),
    headless: true,
    userDataDir: profile,
    args: [
      '--headless', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
      ...(webgl ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] : ['--disable-webgl']),
      // Chromium's sandbox cannot start as root; anyone else keeps it.
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    ],
  });
  return { browser, address, server };
}

// Stops both; call from a test file's `after`.
export async function stop_site() {
  await browser?.close();
  await server?.close();
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
  if (first_screens.length > 0) {
    console.log(`first screen after loading the page: ${first_screens.map((ms) => `${Math.round(ms)} ms`).join(', ')}`);
    first_screens.length = 0;
  }
}

const page_errors = new WeakMap();

export const desktop = { width: 1100, height: 760 };
export const phone = { width: 390, height: 844, hasTouch: true, isMobile: true };

// Opens the page at an address, counting what goes wrong in it: errors thrown, console.error
// messages (a failed load among them) and answers of 400 and above.
// A test may give a page of its own, to set it up first.
export async function open_page(hash, viewport = desktop, given = null) {
  const page = given ?? await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page_errors.set(page, errors);
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('response', (response) => {
    if (response.status() >= 400) errors.push(`${response.status()} ${response.url()}`);
  });
  page.on('dialog', (dialog) => {
    errors.push(`dialog: ${dialog.message()}`);
    dialog.dismiss();
  });
  await page.goto(`${address}index.html${hash}`);
  return page;
}

// Opens the page at an address that gives an answer, or none; resolves once the page has
// followed it.
export async function open_address(hash, viewport = desktop) {
  const page = await open_page(hash, viewport);
  await page.waitForFunction(() => window.almanacFollowed !== undefined, { timeout: wait_ms });
  return page;
}

// Opens the page at a program; resolves once its colour question shows.
export async function open_program(program, viewport = desktop) {
  const page = await open_page(`#${program}`, viewport);
  await expect_screen(page, native_screen(program, ''), `${program} at its start`);
  // The page's own first screen has given way to the terminal.
  await page.waitForFunction(() => !document.getElementById('first-screen'), { timeout: wait_ms });
  assert.equal(await page.evaluate(() => window.almanacRenderer), renderer, 'the renderer the page chose');
  first_screens.push(await page.evaluate(() => window.almanacFirstScreenMs));
  return page;
}

// A slow mobile network and a slower phone: 150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up,
// the CPU four times slower.
export const slow_phone = { latency: 150, download: 1_600_000 / 8, upload: 750_000 / 8, cpu: 4 };

// Loads the page at a program as a first visit (its own browser context, no cache), optionally
// under `throttle` (like slow_phone), until the network is idle and the colour question shows.
// Resolves to each response (its file, status, type, content encoding and the bytes that came
// over the wire for it, headers included), their total, and when the first screen was drawn.
export async function first_load(program, throttle = null) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    if (throttle) {
      await session.send('Network.emulateNetworkConditions', {
        offline: false, latency: throttle.latency,
        downloadThroughput: throttle.download, uploadThroughput: throttle.upload,
      });
      await session.send('Emulation.setCPUThrottlingRate', { rate: throttle.cpu });
    }
    const responses = new Map();
    session.on('Network.responseReceived', ({ requestId, response }) => {
      const header = (wanted) => Object.entries(response.headers)
        .find(([name]) => name.toLowerCase() === wanted)?.[1] ?? '';
      responses.set(requestId, {
        file: new URL(response.url).pathname.slice(1),
        status: response.status,
        type: header('content-type').replace(/;.*/, ''),
        encoding: header('content-encoding'),
      });
    });
    const finished = new Map();
    session.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => {
      finished.set(requestId, encodedDataLength);
    });
    const sent_before = server.sent().length;
    await page.goto(`${address}index.html#${program}`, { waitUntil: 'networkidle0', timeout: wait_ms * 2 });
    await expect_screen(page, native_screen(program, ''), `${program} at its start`);
    const { first_screen_ms, running_ms } = await page.evaluate(() => ({
      first_screen_ms: window.almanacFirstScreenMs, running_ms: window.almanacRunningMs,
    }));
    // The worker's copy of the site is part of a first visit.
    await worker_ready(page);
    const loads = [...responses].map(([id, response]) => ({ ...response, bytes: finished.get(id) ?? 0 }));
    const sent = server.sent().slice(sent_before);
    const total = sent.reduce((sum, { bytes }) => sum + bytes, 0);
    return { loads, sent, total, first_screen_ms, running_ms };
  } finally {
    await context.close();
  }
}

// Resolves once the page's service worker runs and holds the site in its cache.
export async function worker_ready(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if ((await caches.keys()).length === 0) throw new Error('the worker holds no cache');
  });
}

// Resolves once `test` (a function run in the page, which may be async) returns true; polled in
// the page itself, which holds when a service worker answers its loads too.
export function until(page, test, ...args) {
  return page.evaluate(async (source, wait, ...values) => {
    const holds = new Function(`return (${source})`)();
    const end = performance.now() + wait;
    while (!(await holds(...values))) {
      if (performance.now() > end) throw new Error(`${source} does not hold`);
      await new Promise((next) => setTimeout(next, 20));
    }
  }, test.toString(), wait_ms, ...args);
}

// Closes a page that had no error of its own.
export async function close_page(page) {
  await page.close();
  assert.deepEqual(page_errors.get(page), [], 'errors in the page');
}

// Types each step's keys and compares the screen at the prompt they lead to. A step may give
// them its own way instead (`act`: a tap, a line, a paste), or press Alt and a key (`alt`), which
// a pipe cannot send: its `keys` are then the native program's equivalent, a key without a code.
export async function walk(page, program, steps) {
  let typed = '';
  for (const step of steps) {
    typed += step.keys;
    if (step.act) {
      await step.act(page);
    } else if (step.alt) {
      await page.keyboard.down('Alt');
      await page.keyboard.press(step.alt);
      await page.keyboard.up('Alt');
    } else {
      await type_keys(page, step.keys);
    }
    await expect_screen(page, native_screen(program, typed), `${program} after ${JSON.stringify(typed)}`);
    if (step.check) await step.check(page);
  }
}

export async function expect_frame_colour(page, colour) {
  // The frame's top-left cell, and a cell of its right edge.
  for (const [row, col] of [[1, 1], [12, 79]]) {
    assert.deepEqual(await page.evaluate((r, c) => window.almanacCellColour(r, c), row, col),
      { fg: colour, bg: 0 }, `the frame at row ${row}, column ${col}`);
  }
}

export const red = 4;
export const cyan = 3;

// Resolves once xterm.js has drawn what its buffer holds, which it does at the next animation
// frame after a write.
export function next_frame_drawn(page) {
  return page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
}

export async function screenshot(page, program) {
  await next_frame_drawn(page);
  const terminal = await page.$('#terminal');
  await terminal.screenshot({ path: path.join(root, 'build-web', `${program}.png`) });
}

// The whole window, for people to look at: build-web/NAME.png.
export async function screenshot_window(page, name) {
  await page.screenshot({ path: path.join(root, 'build-web', `${name}.png`) });
}

// The pixels of a PNG as Chromium writes a screenshot: 8 bits a channel, RGB or RGBA, not
// interlaced.
export function decode_png(png) {
  let offset = 8;
  let header;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('latin1', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8],
        colour: body[9], interlace: body[12] };
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const { width, height } = header;
  assert.ok(header.depth === 8 && [2, 6].includes(header.colour) && header.interlace === 0,
    `a PNG this decoder does not read: ${JSON.stringify(header)}`);
  const channels = header.colour === 6 ? 4 : 3;
  const stride = width * channels;
  const raw = zlib.inflateSync(Buffer.concat(data));
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? pixels[y * stride + i - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const up_left = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - up_left;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - up_left)];
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : up_left;
      }
      pixels[y * stride + i] = (line[i] + predicted) & 0xff;
    }
  }
  const column = (x, y0, y1) => {
    const values = [];
    for (let y = y0; y < y1; y++) values.push(pixels.subarray(y * stride + x * channels, y * stride + (x + 1) * channels).toString('hex'));
    return values.join(' ');
  };
  const pixel = (x, y) => pixels.subarray(y * stride + x * channels, y * stride + (x + 1) * channels);
  return { width, height, column, pixel };
}
