// The page for everyone: each program's dialogue by taps alone on a phone, the screens a screen
// reader is given, a paste of a megabyte, and a change of address while a program runs.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  close_page, expect_screen, expect_status, native_screen, open_program, phone,
  screenshot_window, start_site, stop_site, type_keys, wait_ms, walk,
} from './harness.mjs';

before(start_site);
after(stop_site);

// A tap on one of the keys under the terminal, and a line typed on the phone's own keyboard.
const tap = (key, keys) => ({ keys, act: (page) => page.tap(`#touch button[data-key="${key}"]`) });
const line = (text) => ({
  keys: `${text}\r`,
  act: async (page) => {
    await page.tap('#line-text');
    await page.type('#line-text', text);
    await page.keyboard.press('Enter');
  },
});

async function expect_terminal_inside_window(page) {
  const box = await page.$eval('#terminal', (terminal) => ({
    ...terminal.getBoundingClientRect().toJSON(),
    window: window.innerWidth,
    page: document.documentElement.scrollWidth,
  }));
  assert.ok(box.left >= 0 && box.right <= box.window, `the terminal spans ${box.left}..${box.right}`);
  assert.ok(box.page <= box.window, `the page is ${box.page} px wide`);
}

describe('on a phone, by taps alone', () => {
  test('monthview: a line erased with Escape, a month page, the normal end', async () => {
    const page = await open_program('monthview', phone);
    await expect_terminal_inside_window(page);
    await walk(page, 'monthview', [
      tap('Y', 'Y'),
      tap('Space', ' '),
      tap('Escape', '\x1b'),
      line('2000'),
      { ...line('feb'), check: (p) => screenshot_window(p, 'phone') },
      tap('N', 'N'),
    ]);
    await expect_status(page, /^monthview ended normally\.$/);
    await close_page(page);
  });

  test('halfyear: both pages, a second pass, Ctrl-C', async () => {
    const page = await open_program('halfyear', phone);
    await walk(page, 'halfyear', [
      tap('N', 'N'),
      line('1990'),
      tap('Space', ' '),
      tap('Y', 'Y'),
      tap('Ctrl-C', '\x03'),
    ]);
    await expect_status(page, /^halfyear was ended by Ctrl-C \(exit status 130\)\.$/);
    await close_page(page);
  });

  test('dayfinder: a letter erased with Backspace, the weekday line, the end by Enter', async () => {
    const page = await open_program('dayfinder', phone);
    await walk(page, 'dayfinder', [
      tap('Y', 'Y'),
      line('1989'),
      line('jul'),
      tap('N', 'N'),
      tap('Backspace', '\x7f'),
      line('4'),
      tap('Enter', '\r'),
    ]);
    await expect_status(page, /^dayfinder ended normally\.$/);
    await close_page(page);
  });
});

// The names of the accessibility tree's nodes, depth first.
function names(node) {
  return [node.name ?? '', ...(node.children ?? []).flatMap(names)];
}

test('a screen reader is given each new screen as text', async () => {
  const page = await open_program('monthview');
  await walk(page, 'monthview', [{ keys: 'y' }, { keys: '2000\r' }, { keys: 'feb\r' }]);
  const want = ['February 2000', 'REPEAT OPERATION? (Y/N)'];
  try {
    await page.waitForFunction((texts) => texts.every((text) =>
      [...document.querySelectorAll('[aria-live] p')].some((row) => row.textContent === text)),
    { timeout: wait_ms }, want);
  } catch {
    assert.fail(`the live region holds ${await page.$eval('#screen-text', (region) => region.textContent)}`);
  }
  const tree = names(await page.accessibility.snapshot());
  for (const text of want) assert.ok(tree.includes(text), `"${text}" is not in the accessibility tree`);
  await close_page(page);
});

// A paste into the terminal, as the browser delivers one.
const paste = (text) => ({
  keys: text,
  act: (page) => page.$eval('.xterm-helper-textarea', (input, data) => {
    const clipboard = new DataTransfer();
    clipboard.setData('text/plain', data);
    input.dispatchEvent(new ClipboardEvent('paste', { clipboardData: clipboard, bubbles: true }));
  }, text),
});

test('a paste of a megabyte fills the field and no more', async () => {
  const page = await open_program('halfyear');
  await walk(page, 'halfyear', [
    { keys: 'y' },
    paste('1'.repeat(1 << 20)),
    { keys: '\x1b1990\r' },
  ]);
  await close_page(page);
});

describe('a change of address while a program runs', () => {
  test('to no program: the program ends and the page says so', async () => {
    const page = await open_program('monthview');
    await walk(page, 'monthview', [{ keys: 'y' }, { keys: '2000\r' }]);
    await page.evaluate(() => { location.hash = '#foo'; });
    await expect_status(page, /^monthview was ended by the change of address\. There is no program named "foo": choose one above\.$/);
    // Its keys go nowhere now, and the screen stays as it was.
    await type_keys(page, 'feb\r');
    await expect_screen(page, native_screen('monthview', 'y2000\r'), 'monthview after its end');
    await close_page(page);
  });

  test('to an answer: the program ends and the answer shows', async () => {
    const page = await open_program('dayfinder');
    await walk(page, 'dayfinder', [{ keys: 'n' }, { keys: '1989\r' }]);
    await page.evaluate(() => { location.hash = '#dayfinder/1989/jul/4'; });
    await expect_status(page, /^dayfinder was ended by the change of address\.$/);
    assert.equal(await page.$eval('#answer-text', (pre) => pre.textContent), 'July 4 ,1989 is on Tuesday\n');
    await close_page(page);
  });
});
