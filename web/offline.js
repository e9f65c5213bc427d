// The page as an installable web app that plays offline: a service worker
// (sw.js) answers from the browser's cache when the network fails, and the
// page puts into that cache what it loaded before the worker ran: itself,
// its scripts and styles, plyx.js and plyx.wasm. The games it opens are
// kept as they are fetched (games.js). Saved games live in the browser's
// own storage and need no network.
export const CACHE = 'plyx';

const pending = new Set();
// The cache is written only once the game is under way (startKeeping), so
// that writing it never slows the start.
let startKeeping;
const started = new Promise((start) => { startKeeping = start; });
export { startKeeping };

// Keeps `response` (of `address`) for offline use, without holding up the
// caller; the cache may be missing (a page not served over HTTPS or from
// this machine).
export function keep(address, response) {
  if (typeof caches === 'undefined') return;
  const putting = started.then(() => caches.open(CACHE)).then((cache) => cache.put(address, response)).catch(() => {
    // Full or refused: the page still plays while online.
  });
  pending.add(putting);
  putting.finally(() => pending.delete(putting));
}

// Resolves once everything given to keep so far is in the cache.
export const allKept = () => Promise.all([...pending]);

// The page's address without its query: the same page plays every game.
export const pageAddress = () => location.href.replace(/[?#].*$/, '');

// Registers the worker and keeps what the page has loaded so far. Resolves
// once all of it is in the cache.
export async function keepOffline() {
  if (!('serviceWorker' in navigator) || typeof caches === 'undefined') return;
  try {
    await navigator.serviceWorker.register('sw.js');
  } catch {
    return;  // no worker, no offline page
  }
  // Saved games are not cleared when the browser runs short of room.
  navigator.storage?.persist?.().catch(() => {});
  await allKept();
  const cache = await caches.open(CACHE);
  const loaded = performance.getEntriesByType('resource').map((entry) => entry.name)
    .filter((name) => new URL(name).origin === location.origin && !/\?/.test(name));
  await Promise.all([pageAddress(), ...loaded].map(async (address) => {
    if (await cache.match(address)) return;
    try {
      await cache.add(address);
    } catch {
      // Not there (a game file looked for in another letter case).
    }
  }));
}
