// The first load of the page, as nginx serves it with brotli: what goes over the wire, file by
// file and the service worker's copy of the site with it, fits the budget of 200 KB, every file
// with a brotli copy comes as that copy, and with the type the browser needs.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { first_load, site, start_site, stop_site } from './harness.mjs';

const budget = 200_000;

let address;
before(async () => ({ address } = await start_site()));
after(stop_site);

// The types a browser insists on: module scripts are refused as anything but JavaScript, and
// the module compiles while it streams in only as application/wasm.
const types = {
  '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

test(`the first load transfers at most ${budget / 1000} KB, each file brotli-compressed`, async () => {
  const { loads, sent, total } = await first_load('monthview');
  console.log(loads.map(({ file, encoding, bytes }) =>
    `${file}: ${bytes} bytes${encoding ? ` (${encoding})` : ''}`).join('\n'));
  console.log(`first load: ${sent.length} answers, ${total} bytes sent by the server, headers included`);
  for (const { file, type, encoding } of loads) {
    if (fs.existsSync(path.join(site, `${file}.br`))) assert.equal(encoding, 'br', `${file} comes as brotli`);
    const wanted = types[path.extname(file)];
    if (wanted) assert.equal(type, wanted, `the type of ${file}`);
  }
  assert.ok(loads.some(({ file }) => file === 'almanac.wasm'), 'the module is loaded');
  assert.ok(total <= budget, `the first load transfers ${total} bytes`);
});

test('the worker and the manifest come with their types; the worker is asked for on every visit', async () => {
  for (const [file, type] of [['service_worker.js', 'text/javascript'],
    ['manifest.webmanifest', 'application/manifest+json']]) {
    const answer = await fetch(`${address}${file}`, { headers: { 'Accept-Encoding': 'br' } });
    assert.equal(answer.status, 200, file);
    assert.equal(answer.headers.get('content-type').replace(/;.*/, ''), type, `the type of ${file}`);
    assert.equal(answer.headers.get('cache-control'), 'no-cache', `the caching of ${file}`);
  }
});
