// The site offline: every file of one build, kept in a cache named after that build's content,
// and the page answered from it. The build puts in `build`: the cache's name, each file with the
// start of the SHA-256 of its content, and the files a visit to a program does not load (an
// answer's script, what installing the page reads). A new build is a new worker: it fills a
// cache of its own, and takes over once no page of the old build is open, removing the old
// cache, so that a page never has files of two builds. The files a visit loads are kept when the
// worker installs, from what the browser has just loaded; the others once a page asks for them,
// or on the next visit, so that a first visit fetches nothing it does not use.
const build = null;  // { cache: 'almanac-…', files: { 'index.html': 'hex', … }, later: […] }

const hex = (buffer) => [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, '0')).join('');

// A file of this build: what the browser has of it (the page has just loaded it), or else the
// server's; either only when its content is this build's.
async function fetch_checked(file, hash) {
  for (const cache of ['force-cache', 'no-cache']) {
    const response = await fetch(file, { cache });
    if (!response.ok) continue;
    const body = await response.clone().arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', body)).startsWith(hash)) return response;
  }
  throw new Error(`${file} is not the file of build ${build.cache}`);
}

// A file of this build into its cache; resolves with the response, or rejects where the file
// is not this build's or there is no network.
async function keep(cache, file) {
  const response = await fetch_checked(file, build.files[file]);
  await cache.put(file, response.clone());
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const now = Object.entries(build.files).filter(([file]) => !build.later.includes(file));
    const responses = await Promise.all(now.map(async ([file, hash]) =>
      [file, await fetch_checked(file, hash)]));
    // Only a whole visit's files go into the cache: a file that failed above left it untouched.
    const cache = await caches.open(build.cache);
    await Promise.all(responses.map(([file, response]) => cache.put(file, response)));
  })());
});

// The files kept for later that the cache lacks; where one is not this build's (a new build is
// on the server, with its own worker) or the network is off, it stays out.
async function keep_later() {
  const cache = await caches.open(build.cache);
  await Promise.all(build.later.map(async (file) => {
    if (!(await cache.match(file))) await keep(cache, file).catch(() => null);
  }));
}

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('almanac-') && name !== build.cache) await caches.delete(name);
    }
  })());
});

// The site's files from the cache; the page itself for any address of the folder (its hash is
// not sent). Anything else goes to the network as it would without a worker.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const scope = new URL(self.registration.scope);
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let file = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' && (file === '' || file === 'index.html')) file = 'index.html';
  if (!(file in build.files)) return;
  event.respondWith((async () => {
    const cache = await caches.open(build.cache);
    const cached = await cache.match(file);
    if (cached || !build.later.includes(file)) return cached ?? fetch(request);
    // Offline there is nothing to give; a newer build's file is the server's to give, as this
    // worker is on its way out.
    return keep(cache, file).catch(() => fetch(request));
  })());
  // A page this worker answers is a second visit: the rest of the build comes now.
  if (request.mode === 'navigate') event.waitUntil(keep_later());
});
