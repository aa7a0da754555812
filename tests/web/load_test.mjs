// The page as it loads: the first screen painted from the HTML alone, the terminal taking its
// place with no visible change, keys typed before the page's script and the module run, the page
// used from the keyboard alone, installed, visited again with the network off, and a new build
// taking over the cache.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  close_page, decode_png, desktop, expect_screen, native_screen, next_frame_drawn, open_page, root,
  start_site, stop_site, type_keys, until, wait_ms, worker_ready,
} from './harness.mjs';

let browser;
let address;
let server;
before(async () => ({ browser, address, server } = await start_site()));
after(stop_site);

// The first screen's rows as the page's own cells hold them, as window.almanacScreen gives the
// terminal's.
const cells_text = (page) => page.$$eval('#first-screen > div',
  (rows) => rows.map((row) => row.textContent.replace(/ +$/, '')).join('\n'));

test('from the HTML alone, with no script, the page shows the native first screen', async () => {
  const page = await browser.newPage();
  await page.setJavaScriptEnabled(false);
  await page.setViewport(desktop);
  // Nothing but the page comes: the first response is all the first screen needs.
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.protocol === 'data:' || url.pathname === '/index.html') request.continue();
    else request.abort();
  });
  await page.goto(`${address}index.html#monthview`);
  assert.equal(await cells_text(page), native_screen('monthview', ''));
  assert.ok(await page.evaluate(() => document.fonts.check('18px "Almanac First Screen"')),
    'the cells\' font came with the page');
  const look = await page.$eval('#first-screen', (cells) => {
    const style = getComputedStyle(cells);
    return { width: cells.offsetWidth, height: cells.offsetHeight, background: style.backgroundColor };
  });
  assert.deepEqual(look, { width: 800, height: 525, background: 'rgb(0, 0, 0)' });
  await page.close();
});

// Opens the page with almanac.wasm (and each file of `also`) held back until `release` (or
// `release_file(file)`) is called; resolves once the terminal has the keyboard, if `also` holds
// nothing back that it needs.
async function open_held_back(hash, also = []) {
  const page = await browser.newPage();
  await page.setViewport(desktop);
  await page.evaluateOnNewDocument(() => {
    window.almanacTyped = [];
    window.almanacShift = 0;
    new PerformanceObserver((list) => {
      for (const shift of list.getEntries()) window.almanacShift += shift.value;
    }).observe({ type: 'layout-shift', buffered: true });
  });
  // The network, not a service worker an earlier page left, answers its loads.
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  const held = new Map(['almanac.wasm', ...also].map((file) => {
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    return [file, { release, released }];
  }));
  page.on('request', async (request) => {
    await held.get(new URL(request.url()).pathname.slice(1))?.released;
    request.continue();
  });
  // The page's load ends only once its scripts have come.
  const loaded = open_page(hash, desktop, page);
  if (also.length === 0) {
    await loaded;
    await terminal_has_keyboard(page);
  }
  return {
    page,
    loaded,
    release: () => held.get('almanac.wasm').release(),
    release_file: (file) => held.get(file).release(),
  };
}

// The terminal is open, over the first screen, and has the keyboard.
function terminal_has_keyboard(page) {
  return page.waitForFunction(() => document.activeElement?.classList.contains('xterm-helper-textarea'),
    { timeout: wait_ms });
}

// Whether two screenshots show the same: the same size, and the glyphs in the same places. The
// terminal draws its glyphs through WebGL and the page's cells are the browser's text, whose
// edges may differ by a few levels; a glyph one pixel off differs by far more at its stems.
function expect_same_look(before_png, after_png) {
  const before_image = decode_png(before_png);
  const after_image = decode_png(after_png);
  assert.deepEqual([after_image.width, after_image.height], [before_image.width, before_image.height]);
  let edges = 0;
  for (let y = 0; y < before_image.height; y++) {
    for (let x = 0; x < before_image.width; x++) {
      const [a, b] = [before_image.pixel(x, y), after_image.pixel(x, y)];
      const difference = Math.max(...[0, 1, 2].map((i) => Math.abs(a[i] - b[i])));
      assert.ok(difference <= 96, `pixel ${x}, ${y} differs by ${difference}`);
      if (difference > 16) edges++;
    }
  }
  assert.ok(edges <= 200, `${edges} pixels differ by more than 16 levels`);
}

test('the terminal takes the first screen\'s place: the same look, nothing moves', async () => {
  const { page, release } = await open_held_back('#monthview');
  const box = await (await page.$('#terminal')).boundingBox();
  const footer = await page.$eval('footer', (footer) => footer.getBoundingClientRect().top);
  // Within the window as it is: a capture beyond it lays the page out afresh, a shift of its own.
  const shot = () => page.screenshot({ clip: box, captureBeyondViewport: false });
  const before_png = await shot();
  release();
  await expect_screen(page, native_screen('monthview', ''), 'monthview at its start');
  await page.waitForFunction(() => !document.getElementById('first-screen'), { timeout: wait_ms });
  await next_frame_drawn(page);
  assert.deepEqual(await (await page.$('#terminal')).boundingBox(), box, 'the terminal\'s box');
  expect_same_look(before_png, await shot());
  assert.equal(await page.$eval('footer', (footer) => footer.getBoundingClientRect().top), footer);
  assert.equal(await page.evaluate(() => window.almanacShift), 0, 'the layout shift');
  await close_page(page);
});

test('keys typed before the page\'s script and the module run reach the program in order', async () => {
  const { page, loaded, release, release_file } = await open_held_back('#monthview', ['page.js']);
  await page.waitForSelector('#first-screen', { timeout: wait_ms });
  await type_keys(page, 'y19');  // to the page, before there is a terminal
  release_file('page.js');
  await terminal_has_keyboard(page);
  await type_keys(page, '99\r');  // to the terminal, before the program runs
  release();
  await loaded;
  await expect_screen(page, native_screen('monthview', 'y1999\r'), 'monthview after the keys typed early');
  await close_page(page);
});

test('an address with an answer shows no question screen while the page loads', async () => {
  const context = await browser.createBrowserContext();  // where no worker answers for the site
  const page = await context.newPage();
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (new URL(request.url()).pathname === '/index.html') request.continue(); else request.abort();
  });
  await page.goto(`${address}index.html#monthview/2000/feb`);
  assert.equal(await page.$eval('#first-screen', (cells) => cells.getClientRects().length), 0);
  await context.close();
});

test('keyboard alone: Tab and Shift+Tab leave the terminal, every focus shows', async () => {
  const { page, release } = await open_held_back('#monthview');
  release();
  await expect_screen(page, native_screen('monthview', ''), 'monthview at its start');
  // The controls a Tab goes through, in the page's order, the terminal's text box among them.
  const focused = () => page.evaluate(() => {
    const element = document.activeElement;
    const ring = getComputedStyle(element.classList.contains('xterm-helper-textarea')
      ? document.getElementById('terminal') : element);
    return {
      what: element.id || element.className || element.textContent.trim(),
      outline: ring.outlineStyle !== 'none' && parseFloat(ring.outlineWidth) >= 1,
    };
  });
  const terminal = await focused();
  assert.equal(terminal.what, 'xterm-helper-textarea');
  const order = await page.evaluate(() => [...document.querySelectorAll('a[href], button, input, textarea')]
    .filter((element) => element.getClientRects().length > 0 || element.classList.contains('xterm-helper-textarea'))
    .map((element) => element.id || element.className || element.textContent.trim()));
  const at = order.indexOf('xterm-helper-textarea');
  await page.keyboard.press('Tab');
  assert.equal((await focused()).what, order[at + 1], 'Tab from the terminal');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  assert.deepEqual(await focused(), terminal, 'Shift+Tab back to the terminal');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal((await focused()).what, order[at - 1], 'Shift+Tab from the terminal');
  // Back to the first control, then on to the last: each one is reached, and shows its focus.
  const expect_focus_on = async (what) => {
    const now = await focused();
    assert.equal(now.what, what);
    assert.ok(now.outline, `the focus on ${what} shows no outline`);
  };
  await page.keyboard.down('Shift');
  for (let i = at - 1; i > 0; i--) await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  for (const what of order) {
    await expect_focus_on(what);
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(await page.evaluate(() => window.almanacTyped.filter((bytes) => bytes.includes(9))), [],
    'no Tab reached the program');
  assert.equal(await page.evaluate(() => window.almanacScreen()), native_screen('monthview', ''));
  await close_page(page);
});

// The site as a second build would have it: the page changed, and a worker made for it.
function second_build(folder) {
  const page = path.join(folder, 'index.html');
  fs.writeFileSync(page, `${fs.readFileSync(page, 'utf8')}<!-- the second build -->\n`);
  const worker = path.join(folder, 'service_worker.js');
  const files = Object.keys(JSON.parse(/const build = (\{.*\});/.exec(fs.readFileSync(worker, 'utf8'))[1]).files);
  for (const changed of [page, worker]) {
    for (const copy of [`${changed}.br`, `${changed}.gz`]) fs.rmSync(copy, { force: true });
  }
  const made = spawnSync('python3', [path.join(root, 'web', 'service_worker.py'),
    path.join(root, 'web', 'service_worker.js'), worker, folder, ...files], { encoding: 'utf8' });
  assert.equal(made.status, 0, made.stderr);
}

const cache_names = (page) => page.evaluate(() => caches.keys());

test('the page can be installed', async () => {
  // Not in a browser context of its own: a page there cannot be installed.
  const page = await browser.newPage();
  await page.goto(`${address}index.html#monthview`);
  await worker_ready(page);
  const session = await page.createCDPSession();
  assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  await page.close();
});

test('offline: a second visit runs from the worker\'s cache; a new build replaces it', async () => {
  // A context of its own, where no other test's page holds on to the old worker.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(desktop);
  await page.goto(`${address}index.html#monthview`);
  await expect_screen(page, native_screen('monthview', ''), 'monthview at its start');
  await worker_ready(page);
  const session = await page.createCDPSession();
  const first_cache = await cache_names(page);

  const offline = (on) => session.send('Network.emulateNetworkConditions',
    { offline: on, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await offline(true);
  await page.reload();
  await expect_screen(page, native_screen('monthview', ''), 'monthview offline');
  await type_keys(page, 'n');
  await expect_screen(page, native_screen('monthview', 'n'), 'monthview offline after "n"');
  await offline(false);

  // The next visit finds the new worker; once no page of the old build is open, it takes over.
  second_build(server.folder);
  await page.reload();
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const worker = registration.installing ?? registration.waiting;
    if (worker && worker.state !== 'installed') {
      await new Promise((done) => worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' || worker.state === 'activated') done();
      }));
    }
  });
  await page.close();
  const next = await context.newPage();
  await next.goto(`${address}index.html#monthview`);
  await until(next, async (old) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] !== old;
  }, first_cache[0]);
  assert.match(await next.evaluate(() => fetch('index.html').then((answer) => answer.text())),
    /<!-- the second build -->/, 'the page the worker gives');
  await context.close();
});
