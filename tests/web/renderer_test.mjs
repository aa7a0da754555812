// The terminal's renderer: WebGL draws the frame's rows of blocks without seams at the cell
// edges, and when its context is lost the page goes on with the DOM renderer.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  close_page, decode_png, expect_screen, native_screen, next_frame_drawn, open_program, start_site,
  stop_site, type_keys, wait_ms,
} from './harness.mjs';

before(start_site);
after(stop_site);

// The runs of one solid block glyph in one colour, at least two cells long, row by row.
function block_runs(page) {
  return page.evaluate(() => {
    const runs = [];
    const rows = window.almanacScreen().split('\n');
    for (const [row, text] of rows.entries()) {
      const cells = [...text].map((glyph, col) =>
        glyph + JSON.stringify(window.almanacCellColour(row + 1, col + 1)));
      let first = 0;
      for (let col = 1; col <= cells.length; col++) {
        if (col < cells.length && cells[col] === cells[first]) continue;
        const glyph = cells[first][0];
        if (col - first >= 2 && '█▀▄'.includes(glyph)) runs.push({ row, first, last: col - 1, glyph });
        first = col;
      }
    }
    return runs;
  });
}

test('the title frame drawn with WebGL: no pixel column of a run of blocks differs', async () => {
  const page = await open_program('monthview');
  await type_keys(page, 'n');
  await expect_screen(page, native_screen('monthview', 'n'), 'the title screen');
  await next_frame_drawn(page);
  const runs = await block_runs(page);
  assert.ok(runs.length >= 4, 'the frame has its rows of blocks');
  const box = await (await page.$('.xterm-screen')).boundingBox();
  const png = decode_png(Buffer.from(await page.screenshot({ clip: box, type: 'png' })));
  const cell_width = png.width / 80;
  const cell_height = png.height / 25;
  for (const { row, first, last, glyph } of runs) {
    // Inside the run, leaving out its outer edges and the rows' edges.
    const top = Math.round(row * cell_height) + 1;
    const bottom = Math.round((row + 1) * cell_height) - 1;
    const left = Math.round(first * cell_width) + 1;
    const right = Math.round((last + 1) * cell_width) - 1;
    const expected = png.column(left, top, bottom);
    assert.ok(expected.split(' ').some((pixel) => !pixel.startsWith('000000')),
      `row ${row + 1}: the run of ${glyph} is drawn`);
    for (let x = left + 1; x < right; x++) {
      if (png.column(x, top, bottom) !== expected) {
        assert.fail(`row ${row + 1}, columns ${first + 1}-${last + 1} of ${glyph}: pixel column ${x} ` +
          `(in cell ${Math.floor(x / cell_width) + 1}) differs from the run's`);
      }
    }
  }
  await close_page(page);
});

test('a lost WebGL context: the DOM renderer takes over, and the dialogue goes on', async () => {
  const page = await open_program('monthview');
  await type_keys(page, 'n');
  await expect_screen(page, native_screen('monthview', 'n'), 'the title screen');
  await page.evaluate(() => {
    const contexts = [...document.querySelectorAll('#terminal canvas')]
      .map((canvas) => canvas.getContext('webgl2')).filter((context) => context);
    contexts[0].getExtension('WEBGL_lose_context').loseContext();
  });
  // xterm.js waits a few seconds for the context to come back before it gives up on it.
  await page.waitForFunction(() => window.almanacRenderer === 'dom', { timeout: wait_ms });
  await type_keys(page, '2000\r');
  await expect_screen(page, native_screen('monthview', 'n2000\r'), 'the month question after the loss');
  // The DOM renderer draws the rows at an animation frame after the buffer has changed.
  try {
    await page.waitForFunction(() => /PLEASE ENTER MONTH/.test(
      document.querySelector('#terminal .xterm-rows')?.textContent ?? ''), { timeout: wait_ms });
  } catch {
    assert.fail('the DOM renderer does not draw the screen');
  }
  assert.equal(await page.$$eval('#terminal canvas', (canvases) => canvases.length), 0,
    'no WebGL canvas is left');
  await close_page(page);
});
