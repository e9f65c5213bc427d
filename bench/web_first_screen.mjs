// How long the web page takes to show its first screen (the demo's title)
// from the local server, in a fresh browser context each time (nothing
// cached), and the size of plyx.wasm. Run after the web build:
//   node bench/web_first_screen.mjs [build-web/web]
import { statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launch, serve, waitForRow } from '../tests/web/support.mjs';

const site = resolve(process.argv[2] ?? 'build-web/web');
const { server, url } = await serve(site);
const browser = await launch();
const times = [];
for (let run = 0; run < 10; ++run) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url + '?game=games/hollow/HOLLOW.DA1');
  await waitForRow(page, 'THE HOLLOW');
  times.push(await page.evaluate(() => window.plyxPage.firstScreen));
  await context.close();
}
await browser.close();
server.close();
times.sort((a, b) => a - b);
const ms = (t) => t.toFixed(0) + ' ms';
console.log(`first screen: median ${ms(times[5])}, fastest ${ms(times[0])}, slowest ${ms(times[9])} (10 loads)`);
console.log(`plyx.wasm: ${statSync(join(site, 'plyx.wasm')).size} bytes, plyx.js: ${statSync(join(site, 'plyx.js')).size} bytes`);
