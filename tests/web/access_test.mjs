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

describe('on a phone, readable', () => {
  const small = { ...phone, deviceScaleFactor: 3 };

  test('a month page shows under the terminal at 12 px or more, within the width', async () => {
    const page = await open_program('monthview', small);
    const readable = async (p) => {
      const shown = await p.$eval('#page-text', (text) => {
        const table = text.querySelector('table');
        const box = table?.getBoundingClientRect();
        return {
          caption: table?.caption.textContent,
          size: table && parseFloat(getComputedStyle(table.querySelector('td')).fontSize),
          left: box?.left, right: box?.right, height: box?.height,
          window: window.innerWidth, page: document.documentElement.scrollWidth,
        };
      });
      assert.equal(shown.caption, 'February 2000');
      assert.ok(shown.size >= 12, `the month page at ${shown.size} px`);
      assert.ok(shown.height > 0 && shown.left >= 0 && shown.right <= shown.window,
        `the month page spans ${shown.left}..${shown.right} of ${shown.window}`);
      assert.ok(shown.page <= shown.window, `the page is ${shown.page} px wide`);
    };
    await walk(page, 'monthview', [tap('Y', 'Y'), line('2000'), { ...line('feb'), check: readable }]);
    await close_page(page);
  });

  test("with the phone's keyboard open the question row stays in view; Backspace edits the line", async () => {
    const page = await open_program('dayfinder', small);
    await walk(page, 'dayfinder', [tap('N', 'N')]);
    // The keyboard takes the lower part of the screen, and the line has the focus.
    await page.setViewport({ ...small, height: 514 });
    await page.focus('#line-text');
    const question_row = 7;
    try {
      await page.waitForFunction((row) => {
        const screen = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
        const height = screen.height / 25;
        const line = document.getElementById('line-text').getBoundingClientRect();
        return screen.top + (row - 1) * height >= 0 && screen.top + row * height <= innerHeight
          && line.top >= 0 && line.bottom <= innerHeight;
      }, { timeout: wait_ms }, question_row);
    } catch {
      assert.fail(`the question row or the line is out of view: ${await page.evaluate(() => JSON.stringify({
        screen: document.querySelector('#terminal .xterm-screen').getBoundingClientRect(),
        line: document.getElementById('line-text').getBoundingClientRect(),
      }))}`);
    }
    await page.type('#line-text', '1999');
    await page.tap('#touch button[data-key="Backspace"]');
    assert.equal(await page.$eval('#line-text', (text) => text.value), '199');
    // The program had none of it until the line's Enter.
    await expect_screen(page, native_screen('dayfinder', 'N'), 'dayfinder while the line is edited');
    await page.type('#line-text', '8');
    await page.keyboard.press('Enter');
    await expect_screen(page, native_screen('dayfinder', 'N1998\r'), 'dayfinder after the line 1998');
    await close_page(page);
  });
});

// The accessibility tree, all of it: empty table cells are kept, so columns stay in place.
const tree = (page) => page.accessibility.snapshot({ interestingOnly: false });

// The nodes of a role, depth first.
function nodes(node, role) {
  return [...(node.role === role ? [node] : []), ...(node.children ?? []).flatMap((child) => nodes(child, role))];
}

function names(node) {
  return [node.name ?? '', ...(node.children ?? []).flatMap(names)];
}

// The tables of the tree: each with its name (the caption) and its rows' cell names.
function tables(node) {
  return nodes(node, 'table').map((table) => ({
    name: table.name,
    rows: nodes(table, 'row').map((row) => (row.children ?? [])
      .filter((cell) => cell.role === 'cell' || cell.role === 'columnheader')
      .map((cell) => cell.name)),
  }));
}

// The day under each weekday in a table's first week: { TUE: '1', ... }.
function first_week(table) {
  const [weekdays, week] = table.rows;
  return Object.fromEntries(weekdays.map((weekday, i) => [weekday, week[i]]));
}

describe('a screen reader gets what each screen means', () => {
  test('a month page is a table, each day under its weekday; October 1582 with its note', async () => {
    const page = await open_program('monthview');
    const february = async (p) => {
      const table = tables(await tree(p)).find(({ name }) => name === 'February 2000');
      assert.ok(table, 'no table "February 2000"');
      assert.deepEqual(table.rows[0], ['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT']);
      assert.deepEqual(first_week(table), { SUN: '', MON: '', TUE: '1', WED: '2', THU: '3', FRI: '4', SAT: '5' });
      assert.deepEqual(table.rows.at(-1), ['27', '28', '29', '', '', '', '']);
    };
    const october = async (p) => {
      const snapshot = await tree(p);
      const table = tables(snapshot).find(({ name }) => name === 'October 1582');
      assert.deepEqual(first_week(table), { SUN: '', MON: '1', TUE: '2', WED: '3', THU: '4', FRI: '15', SAT: '16' });
      assert.ok(names(snapshot).some((name) => name.startsWith('In October of 1582, Pope Gregory XIII')),
        'the note on October 1582 is not read');
    };
    await walk(page, 'monthview', [
      { keys: 'y' }, { keys: '2000\r' }, { keys: 'feb\r', check: february },
      { keys: 'y' }, { keys: '1582\r' }, { keys: 'oct\r', check: october },
    ]);
    await close_page(page);
  });

  test("halfyear's months are a table each, six to a page", async () => {
    const page = await open_program('halfyear');
    const first = async (p) => assert.deepEqual(tables(await tree(p)).map(({ name }) => name),
      ['JANUARY 1990', 'FEBRUARY 1990', 'MARCH 1990', 'APRIL 1990', 'MAY 1990', 'JUNE 1990']);
    const second = async (p) => {
      const months = tables(await tree(p));
      assert.deepEqual(months.map(({ name }) => name),
        ['JULY 1990', 'AUGUST 1990', 'SEPTEMBER 1990', 'OCTOBER 1990', 'NOVEMBER 1990', 'DECEMBER 1990']);
      // 1 July 1990 was a Sunday, 1 December a Saturday.
      assert.equal(first_week(months[0]).SU, '1');
      assert.deepEqual(months[5].rows[1], ['', '', '', '', '', '', '1']);
    };
    await walk(page, 'halfyear', [{ keys: 'n' }, { keys: '1990\r', check: first }, { keys: ' ', check: second }]);
    await close_page(page);
  });

  // Lines that share a screen row but not a meaning: a title line and the question beside it,
  // the weekday line between blanked rows.
  test("the title screen's columns and dayfinder's answer are lines of their own", async () => {
    const page = await open_program('dayfinder');
    const columns = async (p) => {
      const row = native_screen('dayfinder', 'n').split('\n')[6];
      const [title, question] = [row.slice(0, 27).trim(), row.slice(27, 68).trim()];
      const read = names(await tree(p));
      assert.ok(read.includes(title) && read.includes(question), `"${title}" and "${question}" are not nodes apart`);
    };
    const answer = async (p) => {
      const lines = await p.$$eval('#screen-text p', (ps) => ps.map(({ textContent }) => textContent));
      assert.ok(lines.includes('July 4 ,1989 is on Tuesday'), `the live region reads ${JSON.stringify(lines)}`);
    };
    await walk(page, 'dayfinder', [
      { keys: 'n', check: columns }, { keys: '1989\r' }, { keys: 'jul\r' }, { keys: '4\r', check: answer },
    ]);
    await close_page(page);
  });

  test('keys 20 ms apart: every question is read, and once', async () => {
    const page = await open_program('monthview');
    // Everything that reaches the live region, as it comes.
    await page.evaluate(() => {
      window.told = [];
      new MutationObserver((changes) => {
        for (const change of changes) {
          for (const node of change.addedNodes) {
            window.told.push(node.tagName === 'TABLE' ? node.caption.textContent : node.textContent);
          }
        }
      }).observe(document.getElementById('screen-text'), { childList: true });
    });
    for (const key of 'y2000\rfeb\r') {
      if (key === '\r') await page.keyboard.press('Enter'); else await page.keyboard.type(key);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    await expect_screen(page, native_screen('monthview', 'y2000\rfeb\r'), 'monthview typed fast');
    const told = await page.evaluate(() => window.told);
    for (const text of ['PLEASE ENTER YEAR?', 'PLEASE ENTER MONTH?', 'February 2000', 'REPEAT OPERATION? (Y/N)']) {
      assert.equal(told.filter((said) => said === text).length, 1, `"${text}" in ${JSON.stringify(told)}`);
    }
    await close_page(page);
  });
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
