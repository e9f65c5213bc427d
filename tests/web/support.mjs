// What the browser tests share: a static server for the site on a loopback
// port, Debian's chromium driven by playwright-core, and reading the grid.
import { createServer } from 'node:http';
import { readFile, mkdir } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { delimiter, extname, join, normalize, resolve, sep } from 'node:path';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';

export const SITE = resolve(process.env.PLYX_WEB_SITE ?? 'build-web/web');
export const ARTIFACTS = resolve(process.env.PLYX_WEB_ARTIFACTS ?? join(SITE, '..', 'web-test-artifacts'));

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
};

// Serves `root` (and `extra` folders under their names) on 127.0.0.1.
export async function serve(root, extra = {}) {
  const server = createServer(async (request, response) => {
    try {
      let path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      let base = root;
      for (const [prefix, folder] of Object.entries(extra)) {
        if (path.startsWith('/' + prefix + '/')) {
          base = folder;
          path = path.slice(prefix.length + 1);
        }
      }
      if (path.endsWith('/')) path += 'index.html';
      const file = normalize(join(base, path));
      if (!file.startsWith(base + sep)) throw new Error('outside');
      const data = await readFile(file);
      response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
      response.end(data);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// The chromium on PATH, or the one PLYX_CHROMIUM names.
export function chromiumPath() {
  if (process.env.PLYX_CHROMIUM) return process.env.PLYX_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(folder, name);
      if (existsSync(path)) return path;
    }
  }
  return null;
}

export async function launch() {
  // This machine's closed network refuses the browser's own connections.
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
}

// A page of the site in a fresh browser context (a desktop's window unless
// `options` tells another device), with the errors of the page collected.
export async function openPage(browser, address, options = { viewport: { width: 1100, height: 720 } }) {
  const context = await browser.newContext({ acceptDownloads: true, ...options });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(address);
  return page;
}

// Every test ends here: the page must have met no error of its own.
export async function closePage(page) {
  await page.context().close();
  assert.deepEqual(page.errors, [], 'errors of the page');
}

// Waits until a row of the grid, without its trailing blanks, is `text`.
export function waitForLine(page, text, timeout = 10000) {
  return page.waitForFunction(
    (t) => [...document.querySelectorAll('#screen .row')].some((row) => row.textContent.trimEnd() === t), text, { timeout });
}

export async function screenshot(page, name) {
  await mkdir(ARTIFACTS, { recursive: true });
  await page.screenshot({ path: join(ARTIFACTS, name + '.png') });
}

// The grid's rows as text (row 1 first).
export function rows(page) {
  return page.evaluate(() => [...document.querySelectorAll('#screen .row')].map((row) => row.textContent));
}

// The colours of the cell at a row and column counted from 1.
export function colours(page, row, column) {
  return page.evaluate(([r, c]) => {
    let left = c - 1;
    for (const run of document.querySelectorAll('#screen .row')[r - 1].children) {
      if (left < run.textContent.length) {
        const [f, b] = run.className.split(' ');
        return { foreground: Number(f.slice(1)), background: Number(b.slice(1)) };
      }
      left -= run.textContent.length;
    }
    return null;
  }, [row, column]);
}

// Waits until some row of the grid holds `text`.
export async function waitForRow(page, text, timeout = 10000) {
  await page.waitForFunction((t) => [...document.querySelectorAll('#screen .row')].some((row) => row.textContent.includes(t)),
    text, { timeout });
}

// Waits until the plain mode's log has a line holding `text`.
export async function waitForLog(page, text, timeout = 10000) {
  await page.waitForFunction((t) => [...document.querySelectorAll('#log div')].some((line) => line.textContent.includes(t)),
    text, { timeout });
}

export function logLines(page) {
  return page.evaluate(() => window.plyxPage.log.lines());
}

// Types a line into the grid: its characters, then Return.
export async function typeLine(page, text) {
  await page.locator('#screen').pressSequentially(text);
  await page.locator('#screen').press('Enter');
}
