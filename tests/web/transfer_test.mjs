// The first load of the page, as nginx serves it with brotli: what goes over the wire, file by
// file, fits the budget of 200 KB, and every file with a brotli copy comes as that copy.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { first_load, site, start_site, stop_site } from './harness.mjs';

const budget = 200_000;

before(start_site);
after(stop_site);

test(`the first load transfers at most ${budget / 1000} KB, each file brotli-compressed`, async () => {
  const { loads, total } = await first_load('monthview');
  console.log(loads.map(({ file, encoding, bytes }) =>
    `${file}: ${bytes} bytes${encoding ? ` (${encoding})` : ''}`).join('\n'));
  console.log(`first load: ${total} bytes over the wire, headers included`);
  for (const { file, encoding } of loads) {
    if (fs.existsSync(path.join(site, `${file}.br`))) assert.equal(encoding, 'br', `${file} comes as brotli`);
  }
  assert.ok(total <= budget, `the first load transfers ${total} bytes`);
});
