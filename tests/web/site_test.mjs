// plyx-site as a collector runs it: a site of the demo and a second game
// written by our own game writer, served as it is; its front page lists
// both by title without JavaScript, and each plays in the browser.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { closePage, launch, openPage, serve, SITE, typeLine, waitForLine, waitForRow } from './support.mjs';

const SOURCE = resolve(process.env.PLYX_SOURCE_DIR ?? '.');
// The web build's programs run under Node, beside the site's folder.
const BUILD = resolve(SITE, '..');
const run = (program, args) => {
  const result = spawnSync(process.execPath, [join(BUILD, program), ...args], { encoding: 'utf8' });
  assert.equal(result.status, 0, `${program} ${args.join(' ')}: ${result.stderr}`);
  return result;
};

const WORK = mkdtempSync(join(tmpdir(), 'plyx-site-'));
const OUT = join(WORK, 'site');
let server;
let url;
let browser;
before(async () => {
  run('plyx-gamewriter.js', [join(SOURCE, 'tests/transcripts/startup/title.game'), join(WORK, 'more')]);
  run('plyx-site.js', ['--player', SITE, join(SITE, 'games/hollow'), join(WORK, 'more'), '-o', OUT]);
  ({ server, url } = await serve(OUT));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

test('the front page lists both games by title, without JavaScript', async () => {
  const page = await openPage(browser, url, { javaScriptEnabled: false });
  const links = await page.locator('#games a').evaluateAll((anchors) => anchors.map((a) => [a.textContent, a.getAttribute('href')]));
  assert.deepEqual(links, [
    ['THE HOLLOW', 'play.html?game=games/hollow/HOLLOW.DA1'],
    ['THE TEST TITLE', 'play.html?game=games/titled/TITLED.DA1'],
  ]);
  // The player page is there once, the games' files beside it.
  assert.ok(existsSync(join(OUT, 'play.html')) && existsSync(join(OUT, 'plyx.wasm')));
  assert.ok(existsSync(join(OUT, 'games/titled/TITLED.D$$')));
  await closePage(page);
});

test('each game of the list plays in the browser', async () => {
  const page = await openPage(browser, url);
  await page.getByRole('link', { name: 'THE TEST TITLE' }).click();
  await waitForRow(page, 'THE TEST TITLE');
  await waitForLine(page, 'Now what?', 15000);
  await waitForRow(page, 'A bare hall.');

  await page.goto(url);
  await page.getByRole('link', { name: 'THE HOLLOW' }).click();
  await waitForRow(page, 'THE HOLLOW');
  await waitForRow(page, '-- Hit <RETURN> to continue --', 15000);
  await page.locator('#screen').press('Enter');
  await waitForRow(page, 'Would you like to read the instructions ?');
  await typeLine(page, 'n');
  await waitForRow(page, 'Grass grows long around a leaning oak.');
  await closePage(page);
});
