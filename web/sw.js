// The game's service worker: every file a start needs, kept in a cache named after this
// version, so the page starts without the network and a reload fetches nothing again.
//
// A new version installs in the background while the old one serves the page. The next
// start gets the new version's page and files, and that page asks the new worker to take
// over (it does too once no page of the old version is open): never in the middle of a game.
// The boards of a language go into the cache the first time they are fetched; a new
// version fetches its own boards for the languages the old one had.
const build = /*TILVORA_PRECACHE*/null;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(build.cache);
    await cache.addAll(build.precache);
    // The languages played before.
    const langs = new Set();
    for (const name of await caches.keys()) {
      if (name === build.cache || !name.startsWith('tilvora-')) continue;
      for (const request of await (await caches.open(name)).keys()) {
        const found = /\/boards-([a-z]+)\.[0-9a-f]+\.json$/.exec(new URL(request.url).pathname);
        if (found) langs.add(found[1]);
      }
    }
    await Promise.all([...langs].filter((l) => build.boards[l]).map((l) => cache.add(build.boards[l]).catch(() => {})));
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'activate') event.waitUntil(self.skipWaiting());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== build.cache && name.startsWith('tilvora-')) await caches.delete(name);
    }
    // The first version takes charge of the page that installed it, so the boards that
    // page fetches from now on are kept as well.
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(build.cache);
    let hit;
    if (request.mode === 'navigate') {
      // The page itself, whatever its address inside the scope. A start while a newer
      // version waits gets that version's page, and its files below; pages already
      // running keep theirs.
      let from = cache;
      if (self.registration.waiting) {
        const newer = (await caches.keys()).filter((n) => n.startsWith('tilvora-') && n !== build.cache);
        if (newer.length) from = await caches.open(newer[newer.length - 1]);
      }
      hit = await from.match('./', { ignoreSearch: true });
    } else {
      hit = (await cache.match(request)) || (await caches.match(request));
    }
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok && /\/boards-[a-z]+\.[0-9a-f]+\.json$/.test(url.pathname)) {
      await cache.put(request, response.clone());
    }
    return response;
  })());
});
