// The browser edition in headless Chromium: each program's dialogue typed through the page,
// with the terminal's 25 rows compared at every prompt with the plain page the native program
// writes for the same keys; the colours of the title frame; how the page tells an end; the
// site's size. Needs `./dev web` (build-web/site) and the native programs (build/bin).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../..', import.meta.url));
const site = path.join(root, 'build-web', 'site');
const puppeteer = createRequire(path.join(root, 'web', 'package.json'))('puppeteer-core');

const wait_ms = 15000;  // for a screen that does not come: a fault, not a slow machine

// The page of the native program at the point where `keys` run out: the last page it writes
// into a pipe before it ends.
function native_screen(program, keys) {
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
async function expect_screen(page, expected, what) {
  try {
    await page.waitForFunction((text) => window.almanacScreen?.() === text,
      { timeout: wait_ms, polling: 'raf' }, expected);
  } catch {
    const actual = await page.evaluate(() => window.almanacScreen?.() ?? '');
    assert.fail(`${what}: the page does not show the native screen; ${first_difference(expected, actual)}`);
  }
}

async function expect_status(page, pattern) {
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
async function type_keys(page, keys) {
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
function serve(folder) {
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

function chromium_on_path() {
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

before(async () => {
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
});

after(async () => {
  await browser?.close();
  server?.close();
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
  if (first_screens.length > 0) {
    console.log(`first screen after loading the page: ${first_screens.map((ms) => `${Math.round(ms)} ms`).join(', ')}`);
  }
});

const page_errors = new WeakMap();

// Opens the page at a program; resolves once its colour question shows.
async function open_program(program) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1100, height: 760 });
  const errors = [];
  page_errors.set(page, errors);
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${address}index.html#${program}`);
  await expect_screen(page, native_screen(program, ''), `${program} at its start`);
  first_screens.push(await page.evaluate(() => window.almanacFirstScreenMs));
  return page;
}

// Closes a page that threw no error of its own.
async function close_page(page) {
  await page.close();
  assert.deepEqual(page_errors.get(page), [], 'errors thrown in the page');
}

// Types each step's keys and compares the screen at the prompt it leads to. A step with `alt`
// presses Alt and that key instead, which a pipe cannot send: its `keys` are the native
// program's equivalent, a key without a code.
async function walk(page, program, steps) {
  let typed = '';
  for (const step of steps) {
    typed += step.keys;
    if (step.alt) {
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

async function expect_frame_colour(page, colour) {
  // The frame's top-left cell, and a cell of its right edge.
  for (const [row, col] of [[1, 1], [12, 79]]) {
    assert.deepEqual(await page.evaluate((r, c) => window.almanacCellColour(r, c), row, col),
      { fg: colour, bg: 0 }, `the frame at row ${row}, column ${col}`);
  }
}

const red = 4;
const cyan = 3;

async function screenshot(page, program) {
  const terminal = await page.$('#terminal');
  await terminal.screenshot({ path: path.join(root, 'build-web', `${program}.png`) });
}

describe('the programs typed through the page', () => {
  test('monthview: a refused year, an erased digit, a month page, the normal end, a new start', async () => {
    const page = await open_program('monthview');
    await walk(page, 'monthview', [
      { keys: 'y', check: (p) => expect_frame_colour(p, red) },
      { keys: '1500\r' },  // before the range: the pass starts again
      { keys: '20011\x7f\r' },
      { keys: 'jan\r', check: (p) => screenshot(p, 'monthview') },
      { keys: 'n' },
    ]);
    await expect_status(page, /^monthview ended normally\.$/);
    await page.click('#again');
    await expect_screen(page, native_screen('monthview', ''), 'monthview started again');
    await close_page(page);
  });

  test('halfyear: a refused year, an erased line, Alt+x, both pages, a second pass, Ctrl-C', async () => {
    const page = await open_program('halfyear');
    await walk(page, 'halfyear', [
      { keys: 'n', check: (p) => expect_frame_colour(p, cyan) },
      { keys: '3000\r' },  // after the range
      { keys: '18\x1b19' },
      { keys: '\x1b[A', alt: 'x' },  // ignored, as keys without a code are
      { keys: '90\r', check: (p) => screenshot(p, 'halfyear') },
      { keys: ' ' },
      { keys: 'y', check: (p) => expect_frame_colour(p, cyan) },
      { keys: '\x03' },
    ]);
    await expect_status(page, /^halfyear was ended by Ctrl-C \(exit status 130\)\.$/);
    await close_page(page);
  });

  test('dayfinder: a refused day, a cursor-left erase, the weekday line, the normal end', async () => {
    const page = await open_program('dayfinder');
    await walk(page, 'dayfinder', [
      { keys: 'y', check: (p) => expect_frame_colour(p, red) },
      { keys: '1989\r' },
      { keys: 'jul\r' },
      { keys: '32\r' },  // no such day: the pass starts again
      { keys: '1989\r' },
      { keys: 'julyy\x1b[D\r' },
      { keys: '4\r', check: (p) => screenshot(p, 'dayfinder') },
      { keys: 'x' },
    ]);
    await expect_status(page, /^dayfinder ended normally\.$/);
    await close_page(page);
  });

  test('a link to another program ends the running one and starts that', async () => {
    const page = await open_program('monthview');
    await type_keys(page, 'y');
    await expect_screen(page, native_screen('monthview', 'y'), 'monthview after "y"');
    await page.click('a[href="#dayfinder"]');
    await expect_screen(page, native_screen('dayfinder', ''), 'dayfinder after its link');
    await walk(page, 'dayfinder', [{ keys: 'n', check: (p) => expect_frame_colour(p, cyan) }]);
    await close_page(page);
  });
});

test('the whole site, font included, takes at most 2 MB', () => {
  let bytes = 0;
  const add = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) add(file);
      else bytes += fs.statSync(file).size;
    }
  };
  add(site);
  console.log(`site: ${bytes} bytes`);
  assert.ok(bytes <= 2_000_000, `the site takes ${bytes} bytes`);
});
