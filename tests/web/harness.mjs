// What the browser tests share: the site served on loopback, one headless Chromium, pages opened
// at a program, keys typed as a person would, and the native program's plain pages to compare
// the terminal's rows with. Needs `./dev web` (build-web/site) and the native programs (build/bin).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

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

const content_types = {
  '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf',
};

// A plain static file server on a free loopback port: the page needs no special headers.
export function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(folder, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const type = content_types[path.extname(file)] ?? 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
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
const first_screens = [];

// Serves the site and starts the browser; call from a test file's `before`.
export async function start_site() {
  server = await serve(site);
  address = `http://127.0.0.1:${server.address().port}/`;
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'almanac-chromium-'));
  browser = await puppeteer.launch({
    executablePath: chromium_on_path(),
    headless: true,
    userDataDir: profile,
    args: [
      '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
      // Chromium's sandbox cannot start as root; anyone else keeps it.
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    ],
  });
  return { browser, address };
}

// Stops both; call from a test file's `after`.
export async function stop_site() {
  await browser?.close();
  server?.close();
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
  if (first_screens.length > 0) {
    console.log(`first screen after loading the page: ${first_screens.map((ms) => `${Math.round(ms)} ms`).join(', ')}`);
  }
}

const page_errors = new WeakMap();

export const desktop = { width: 1100, height: 760 };
export const phone = { width: 390, height: 844, hasTouch: true, isMobile: true };

// Opens the page at an address, counting what goes wrong in it: errors thrown, console.error
// messages (a failed load among them) and answers of 400 and above.
export async function open_page(hash, viewport = desktop) {
  const page = await browser.newPage();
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

// Opens the page at a program; resolves once its colour question shows.
export async function open_program(program, viewport = desktop) {
  const page = await open_page(`#${program}`, viewport);
  await expect_screen(page, native_screen(program, ''), `${program} at its start`);
  first_screens.push(await page.evaluate(() => window.almanacFirstScreenMs));
  return page;
}

// Closes a page that had no error of its own.
export async function close_page(page) {
  await page.close();
  assert.deepEqual(page_errors.get(page), [], 'errors in the page');
}

// Types each step's keys (or gives them its own way, `act`) and compares the screen at the
// prompt they lead to.
export async function walk(page, program, steps) {
  let typed = '';
  for (const step of steps) {
    typed += step.keys;
    if (step.act) await step.act(page);
    else await type_keys(page, step.keys);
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

export async function screenshot(page, program) {
  const terminal = await page.$('#terminal');
  await terminal.screenshot({ path: path.join(root, 'build-web', `${program}.png`) });
}

// The whole window, for people to look at: build-web/NAME.png.
export async function screenshot_window(page, name) {
  await page.screenshot({ path: path.join(root, 'build-web', `${name}.png`) });
}
