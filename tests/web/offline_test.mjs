// The page as an installable web app that plays offline: after a first
// visit with the network, the page, its program and the game opened load
// from the browser's cache with the server stopped, and the saved games
// are still there.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { closePage, launch, openPage, serve, SITE, typeLine, waitForRow } from './support.mjs';

const DEMO = 'games/hollow/HOLLOW.DA1';
const HIT_RETURN = '-- Hit <RETURN> to continue --';

let browser;
let server;
before(async () => { browser = await launch(); });
after(async () => {
  await browser?.close();
  server?.close();
});

async function toFirstPrompt(page) {
  await waitForRow(page, HIT_RETURN);
  await page.locator('#screen').press('Enter');
  await waitForRow(page, 'Would you like to read the instructions ?');
  await typeLine(page, 'n');
  await waitForRow(page, 'Now what?');
}

test('with the server stopped after a first visit, the page and its game play again, a save made before included', { timeout: 60000 }, async () => {
  let url;
  ({ server, url } = await serve(SITE));
  const page = await openPage(browser, `${url}?game=${DEMO}&seed=1&nodelay=1`);
  await toFirstPrompt(page);
  await typeLine(page, 'w');
  await waitForRow(page, 'Nine grey stones stand in a ring on the hilltop.');
  await typeLine(page, 'save');
  await waitForRow(page, 'Name to save under (1-8 characters, CR to abort): ');
  await typeLine(page, 'ring');
  await page.locator('#stored summary').click();
  await page.getByRole('button', { name: 'Download RING.$AV' }).waitFor();

  // Installable: the browser finds nothing missing in the manifest (a
  // test's browser context is a private window, where nothing installs).
  const cdp = await page.context().newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), []);

  await page.evaluate(() => window.plyxPage.offline.then(() => window.plyxPage.kept()));
  await page.evaluate(() => navigator.serviceWorker.ready);
  const kept = await page.evaluate(async () => (await (await caches.open('plyx')).keys()).map((request) => request.url));
  for (const file of ['', 'page.js', 'page.css', 'plyx.js', 'plyx.wasm', 'manifest.webmanifest', 'games/hollow/HOLLOW.DA1',
    'games/hollow/HOLLOW.D%24%24', 'games/hollow/HOLLOW.DA5'])
    assert.ok(kept.includes(url + file), `${file} in ${kept.join(' ')}`);

  server.close();
  server.closeAllConnections();
  assert.equal(await page.evaluate(() => fetch('nothing-kept').then(() => 'answered', () => 'no network')), 'no network');
  await page.reload();
  await toFirstPrompt(page);
  await typeLine(page, 'restore');
  await waitForRow(page, 'Saved files on this disk: RING');
  await typeLine(page, 'ring');
  await waitForRow(page, 'Nine grey stones stand in a ring on the hilltop.');
  assert.equal(await page.locator('#notice').textContent(), '');
  await closePage(page);
});
