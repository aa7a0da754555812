// Answers by address: for each address the page shows, as text, what the native program prints
// for the same operands (its standard output, or its line on standard error), and nothing of the
// address becomes markup.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  close_page, expect_screen, native_answer, native_screen, open_address, phone, root,
  screenshot_window, start_site, stop_site, wait_ms,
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
  ['monthview/2000//', ['2000', '']],
  // a slash at the end adds no operand
  ['monthview/2000/feb/', ['2000', 'feb']],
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

// What the answer section is built of; anything else came from the address.
const answer_tags = new Set(['H2', 'CODE', 'NAV', 'A', 'P', 'BUTTON', 'SPAN', 'PRE', 'DIV', 'TABLE',
  'CAPTION', 'THEAD', 'TBODY', 'TR', 'TH', 'TD']);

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
      elements: [...new Set([...document.querySelectorAll('#answer *')].map((element) => element.tagName))],
      strays: document.querySelectorAll('img, main script, main b').length,
    }));
    // A today that turned between the native run and the page's is read again.
    if (shown.text !== native.text) native = native_answer(program, operands);
    assert.ok(shown.visible, `#${hash.slice(0, 40)}: no answer shown`);
    assert.equal(shown.text, native.text, `#${hash.slice(0, 40)}: not the command line's text`);
    for (const tag of shown.elements) assert.ok(answer_tags.has(tag), `#${hash.slice(0, 40)}: a ${tag}`);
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

// The tab's title, and the answers before and after ('' for none): within each program's years.
const neighbours = [
  ['monthview/2000/feb', 'February 2000', 'monthview/2000/jan', 'monthview/2000/mar'],
  ['monthview/dec/2000', 'December 2000', 'monthview/2000/nov', 'monthview/2001/jan'],
  ['monthview/2100-12', 'December 2100', 'monthview/2100/nov', ''],
  ['monthview/1582/jan', 'January 1582', '', 'monthview/1582/feb'],
  ['monthview/1582', '1582', '', 'monthview/1583'],
  ['halfyear/2100', '2100', 'halfyear/2099', ''],
  ['halfyear/1583', '1583', '', 'halfyear/1584'],
  ['dayfinder/1989/jul/4', 'July 4, 1989: Tuesday', 'dayfinder/1989-07-03', 'dayfinder/1989-07-05'],
  ['dayfinder/2000-12-31', 'December 31, 2000: Sunday', 'dayfinder/2000-12-30', 'dayfinder/2001-01-01'],
  ['dayfinder/2000/feb/29', 'February 29, 2000: Tuesday', 'dayfinder/2000-02-28', 'dayfinder/2000-03-01'],
  ['dayfinder/2100-12-31', 'December 31, 2100: Friday', 'dayfinder/2100-12-30', ''],
  ['dayfinder/1583-01-01', 'January 1, 1583: Saturday', '', 'dayfinder/1583-01-02'],
  ['monthview/1581/jan', 'monthview 1581 jan', '', ''],
];

test('an answer has its title and links to the answers before and after it', async () => {
  const page = await open_address('#monthview/2000/feb');
  for (const [hash, title, previous, next] of neighbours) {
    await follow(page, `#${hash}`);
    const shown = await page.evaluate(() => ({
      title: document.title,
      previous: document.querySelector('#answer-links a[rel=prev]')?.getAttribute('href') ?? '#',
      next: document.querySelector('#answer-links a[rel=next]')?.getAttribute('href') ?? '#',
    }));
    assert.deepEqual(shown, { title: `${title} - almanac`, previous: `#${previous}`, next: `#${next}` }, hash);
  }
  // A link leads to its answer.
  await follow(page, '#monthview/dec/2000');
  await page.click('#answer-links a[rel=next]');
  await page.waitForFunction(() => window.almanacFollowed === '#monthview/2001/jan', { timeout: wait_ms });
  assert.equal(await page.$eval('#answer-text', (pre) => pre.textContent),
    native_answer('monthview', ['2001', 'jan']).text);
  await close_page(page);
});

test('an answer page: its text copied, no list of keys, a tab title of its own', async () => {
  const page = await open_address('#halfyear/1990');
  await page.evaluate(() => {
    Object.defineProperty(navigator, 'clipboard', { value: { writeText: async (text) => { window.copied = text; } } });
  });
  await page.click('#answer-copy');
  await page.waitForFunction(() => window.copied !== undefined, { timeout: wait_ms });
  assert.equal(await page.evaluate(() => window.copied), native_answer('halfyear', ['1990']).text);
  assert.equal(await page.$eval('#keys', (keys) => keys.hidden), true, 'the list of keys shows');
  await page.click('#answer-start');
  await expect_screen(page, native_screen('halfyear', ''), 'halfyear from its answer');
  assert.equal(await page.$eval('#keys', (keys) => keys.hidden), false, 'no list of keys by the terminal');
  assert.equal(await page.title(), 'almanac: three calendar programs for a text screen');
  await close_page(page);
});

test('addresses: an unknown program at the top, slashes at the end, bytes that are not text', async () => {
  const page = await open_address('#nosuch');
  const top = await page.evaluate(() => ({
    first: [...document.querySelector('main').children].find((element) => element.offsetParent !== null)?.id,
    terminal: document.getElementById('terminal').offsetParent !== null,
    status: document.getElementById('status').textContent,
  }));
  assert.deepEqual(top, { first: 'status', terminal: false,
    status: 'There is no program named "nosuch": choose one above.' });
  await follow(page, '#halfyear/');
  await expect_screen(page, native_screen('halfyear', ''), 'halfyear from #halfyear/');
  for (const [hash, command] of [
    ['monthview/%FF%FE', "monthview $'\\xFF\\xFE'"],
    ['monthview/a%0Ab', "monthview $'a\\x0Ab'"],
    ['monthview/%FF\'%5C', "monthview $'\\xFF\\'\\\\'"],
    ['monthview/2000/feb/', 'monthview 2000 feb'],
  ]) {
    await follow(page, `#${hash}`);
    assert.equal(await page.$eval('#answer-command', (code) => code.textContent), command, hash);
  }
  await close_page(page);
});

// The examples of the forms the native program's --help lists: "  YEAR MONTH  ...  e.g. monthview
// 2000 feb".
function help_examples(program) {
  const help = spawnSync(path.join(root, 'build', 'bin', program), ['--help'], { encoding: 'utf8' }).stdout;
  return [...help.matchAll(new RegExp(`e\\.g\\. ${program} (.*)$`, 'gm'))].map(([, example]) => example);
}

test('the note under a refusal names every form the program takes', async () => {
  const page = await open_address('#monthview/1581');
  for (const [program, refused] of [['monthview', '1581'], ['halfyear', '1582'], ['dayfinder', 'x']]) {
    await follow(page, `#${program}/${refused}`);
    const note = await page.$eval('#answer-note', (p) => p.textContent);
    const examples = help_examples(program);
    assert.ok(examples.length >= 2, `${program} --help lists ${examples.length} forms`);
    for (const example of examples) {
      assert.ok(note.includes(`(#${program}/${example.replaceAll(' ', '/')})`), `${program}: "${note}" lacks ${example}`);
    }
  }
  await close_page(page);
});

test("halfyear's answer: twelve tables, which wrap on a phone", async () => {
  const desktop_page = await open_address('#halfyear/1990');
  const tree = await desktop_page.accessibility.snapshot({ interestingOnly: false });
  const tables = (node) => [...(node.role === 'table' ? [node.name] : []), ...(node.children ?? []).flatMap(tables)];
  assert.equal(tables(tree).length, 12, `the tables: ${tables(tree)}`);
  await close_page(desktop_page);

  const page = await open_address('#halfyear/1990', { ...phone, deviceScaleFactor: 3 });
  const fit = await page.evaluate(() => ({
    boxes: [...document.querySelectorAll('#answer-meaning table')].map((table) => table.getBoundingClientRect().toJSON()),
    size: parseFloat(getComputedStyle(document.querySelector('#answer-meaning td')).fontSize),
    window: window.innerWidth,
    page: document.documentElement.scrollWidth,
  }));
  assert.equal(fit.boxes.length, 12);
  for (const box of fit.boxes) {
    assert.ok(box.height > 0 && box.left >= 0 && box.right <= fit.window, `a month spans ${box.left}..${box.right}`);
  }
  assert.ok(fit.size >= 12, `the months at ${fit.size} px`);
  assert.ok(fit.page <= fit.window, `the page is ${fit.page} px wide`);
  await screenshot_window(page, 'answer-halfyear');
  await close_page(page);
});
