// Answers by address: for each address the page shows, as text, what the native program prints
// for the same operands (its standard output, or its line on standard error), and nothing of the
// address becomes markup.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  close_page, expect_screen, native_answer, native_screen, open_address, phone, screenshot_window,
  start_site, stop_site, wait_ms,
} from './harness.mjs';

before(start_site);
after(stop_site);

// The address after the #, and the operands a command line gets for it.
const answers = [
  ['monthview/2000/feb', ['2000', 'feb']],
  ['monthview/1582', ['1582']],
  ['halfyear/1990', ['1990']],
  ['dayfinder/1989-07-04', ['1989-07-04']],
  ['dayfinder/1989/jul/4', ['1989', 'jul', '4']],
  ['monthview/2000/F%65B', ['2000', 'FeB']],
  // today on the page's clock, as on the native program's
  ['dayfinder/today', ['today']],
  ['monthview/now', ['now']],
  // refused, one of each program, and counts of operands that no form takes
  ['monthview/1581/jan', ['1581', 'jan']],
  ['halfyear/1582', ['1582']],
  ['dayfinder/1900-02-29', ['1900-02-29']],
  ['monthview/2000/feb/3', ['2000', 'feb', '3']],
  ['dayfinder/1989/jul', ['1989', 'jul']],
  ['monthview/2000/', ['2000', '']],
  // hostile, or merely odd
  ['monthview/<img src=x onerror=alert(1)>', ['<img src=x onerror=alert(1)>']],
  ['dayfinder/<script>alert(1)</script>', ['<script>alert(1)<', 'script>']],
  ['halfyear/%3Cb%3E1990%3C%2Fb%3E', ['<b>1990</b>']],
  ['halfyear/..%2F..%2Fetc%2Fpasswd', ['../../etc/passwd']],
  ['monthview/../../etc', ['..', '..', 'etc']],
  ['dayfinder/1989/j%C3%BCl/4', ['1989', 'jül', '4']],
  ['dayfinder/-5', ['-5']],
  ['dayfinder/%', ['%']],
  [`dayfinder/${'9'.repeat(10000)}`, ['9'.repeat(10000)]],
];

// Follows an address in the open page; resolves once the page has.
async function follow(page, hash) {
  await page.evaluate((h) => { location.hash = h; }, hash);
  await page.waitForFunction((h) => window.almanacFollowed === h, { timeout: wait_ms },
    await page.evaluate(() => location.hash));
}

test('each address shows what the command line prints for its operands, as text', async () => {
  const page = await open_address('#monthview/2000/feb');
  for (const [hash, operands] of answers) {
    const program = hash.split('/')[0];
    let native = native_answer(program, operands);
    await follow(page, `#${hash}`);
    const shown = await page.evaluate(() => ({
      text: document.getElementById('answer-text').textContent,
      visible: !document.getElementById('answer').hidden,
      elements: [...document.querySelectorAll('#answer *')].map((element) => element.tagName),
      strays: document.querySelectorAll('img, main script, main b').length,
    }));
    // A today that turned between the native run and the page's is read again.
    if (shown.text !== native.text) native = native_answer(program, operands);
    assert.ok(shown.visible, `#${hash.slice(0, 40)}: no answer shown`);
    assert.equal(shown.text, native.text, `#${hash.slice(0, 40)}: not the command line's text`);
    assert.deepEqual(shown.elements, ['H2', 'CODE', 'PRE', 'P', 'P', 'A'], `#${hash.slice(0, 40)}`);
    assert.equal(shown.strays, 0, `#${hash.slice(0, 40)}: markup from the address`);
  }
  await close_page(page);
});

test('an unknown program is named as text, and the answer leads to the questions', async () => {
  const page = await open_address('#halfyear/1990');
  await follow(page, '#<img src=x onerror=alert(1)>/2000');
  assert.equal(await page.$eval('#status', (status) => status.innerHTML),
    'There is no program named "&lt;img src=x onerror=alert(1)&gt;": choose one above.');
  await follow(page, '#dayfinder/1989/jul/4');
  await page.click('#answer-start');
  await expect_screen(page, native_screen('dayfinder', ''), 'dayfinder from its answer');
  await close_page(page);
});

test('a month page by address fits a phone at 12 px or more', async () => {
  const page = await open_address('#monthview/2000/feb', phone);
  const fit = await page.$eval('#answer-text', (pre) => ({
    size: parseFloat(getComputedStyle(pre).fontSize),
    scrolls: pre.scrollWidth > pre.clientWidth,
    right: pre.getBoundingClientRect().right,
    window: window.innerWidth,
  }));
  assert.ok(fit.size >= 12, `the month page at ${fit.size} px`);
  assert.ok(!fit.scrolls && fit.right <= fit.window, 'the month page is wider than the phone');
  await screenshot_window(page, 'answer');
  await close_page(page);
});
