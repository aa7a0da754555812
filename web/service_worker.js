// The site offline: every file of one build, kept in a cache named after that build's content,
// and the page answered from it. The build puts in `build`: the cache's name and each file with
// the start of the SHA-256 of its content. A new build is a new worker: it fills a cache of its
// own, and takes over once no page of the old build is open, removing the old cache, so that a
// page never has files of two builds.
const build = null;  // { cache: 'almanac-…', files: { 'index.html': 'hex', … } }, at build time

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

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(Object.entries(build.files)
      .map(async ([file, hash]) => [file, await fetch_checked(file, hash)]));
    // Only a whole build goes into the cache: a file that failed above left it untouched.
    const cache = await caches.open(build.cache);
    await Promise.all(responses.map(([file, response]) => cache.put(file, response)));
  })());
});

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
    const cached = await (await caches.open(build.cache)).match(file);
    return cached ?? fetch(request);
  })());
});
