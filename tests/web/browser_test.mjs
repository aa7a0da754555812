// The browser edition in headless Chromium: each program's dialogue typed through the page,
// with the terminal's 25 rows compared at every prompt with the plain page the native program
// writes for the same keys; the colours of the title frame; how the page tells an end. All of
// it with the WebGL renderer, then in a browser without WebGL. The site's size.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  close_page, cyan, expect_frame_colour, expect_screen, expect_status, native_screen,
  open_program, red, root, screenshot, site, start_site, stop_site, type_keys, walk,
} from './harness.mjs';

for (const webgl of [true, false]) {
  describe(`the programs typed through the page, ${webgl ? 'with WebGL' : 'without WebGL'}`, () => {
    before(() => start_site({ webgl }));
    after(stop_site);

    test('monthview: a refused year, an erased digit, a month page, the normal end, a new start', async () => {
      const page = await open_program('monthview');
      await walk(page, 'monthview', [
        { keys: 'y', check: (p) => expect_frame_colour(p, red) },
        { keys: '1500\r' },  // before the range: the pass starts again
        { keys: '20011\x7f\r' },
        { keys: 'jan\r', check: (p) => screenshot(p, `monthview${webgl ? '' : '-dom'}`) },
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
        { keys: '90\r', check: (p) => screenshot(p, `halfyear${webgl ? '' : '-dom'}`) },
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
        { keys: '4\r', check: (p) => screenshot(p, `dayfinder${webgl ? '' : '-dom'}`) },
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
}

test('the page names the release that --version names', () => {
  const version = spawnSync(path.join(root, 'build', 'bin', 'monthview'), ['--version'], {
    encoding: 'utf8',
  }).stdout.match(/^monthview\b.*?\b(\d+\.\d+\.\d+)\b/);
  assert.ok(version, 'monthview --version names no release');
  const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  assert.match(page, new RegExp(`<p id="release">almanac ${version[1].replaceAll('.', '\\.')}</p>`));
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
