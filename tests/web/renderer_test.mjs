// The terminal's renderer: WebGL draws the frame's rows of blocks without seams at the cell
// edges, and when its context is lost the page goes on with the DOM renderer.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import zlib from 'node:zlib';
import {
  close_page, expect_screen, native_screen, next_frame_drawn, open_program, start_site, stop_site,
  type_keys, wait_ms,
} from './harness.mjs';

before(start_site);
after(stop_site);

// The pixels of a PNG as Chromium writes a screenshot: 8 bits a channel, RGB or RGBA, not
// interlaced.
function decode_png(png) {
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
  return { width, height, column };
}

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
