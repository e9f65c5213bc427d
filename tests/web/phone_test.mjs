// The web page on a phone: Chromium emulating a phone of 390 x 844 with a
// touch screen and no keyboard, in portrait and in landscape.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { devices } from 'playwright-core';
import {
  closePage, launch, logLines, openPage, screenshot, serve, SITE, waitForLine, waitForLog, waitForRow,
} from './support.mjs';

const DEMO = 'games/hollow/HOLLOW.DA1';
const HIT_RETURN = '-- Hit <RETURN> to continue --';

const phone = (name) => {
  const { defaultBrowserType, ...device } = devices[name];
  return device;
};
const PORTRAIT = phone('iPhone 13');
const LANDSCAPE = phone('iPhone 13 landscape');

let server;
let url;
let browser;
before(async () => {
  ({ server, url } = await serve(SITE));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// The box of an element of the page, in CSS pixels of the viewport.
const box = (page, selector) => page.locator(selector).evaluate((element) => {
  const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
  return { left, top, right, bottom, width, height };
});

// A finger on the middle of the grid, whatever lies over it.
const tapGrid = async (page) => {
  const grid = await box(page, '#screen');
  await page.touchscreen.tap(grid.left + grid.width / 2, grid.top + grid.height / 2);
};

// The phone's keyboard: its keys arrive as the field's text changes (no
// key events), Return as the Enter key.
const typeOnPhone = async (page, text) => {
  await page.keyboard.insertText(text);
  await page.keyboard.press('Enter');
};

// The demo at its first prompt on a phone, its keys typed on the phone's
// keyboard after a tap on the grid.
async function phoneAtFirstPrompt(device = PORTRAIT, extra = '') {
  const page = await openPage(browser, `${url}?game=${DEMO}&seed=1&nodelay=1${extra}`, device);
  await waitForRow(page, HIT_RETURN);
  await tapGrid(page);
  await page.keyboard.press('Enter');
  await waitForRow(page, 'Would you like to read the instructions ?');
  await typeOnPhone(page, 'n');
  await waitForRow(page, 'Now what?');
  return page;
}

describe('the grid on a phone', () => {
  test('a tap on the grid gives the focus to the field that brings up the keyboard; typing and Return play a line', async () => {
    const page = await openPage(browser, `${url}?game=${DEMO}&seed=1&nodelay=1`, PORTRAIT);
    await waitForRow(page, HIT_RETURN);
    assert.equal(await page.evaluate(() => document.activeElement.id), '');
    await tapGrid(page);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'touch-field');
    assert.equal(await page.locator('#touch-field').getAttribute('type'), 'text');
    await page.keyboard.press('Enter');
    await waitForRow(page, 'Would you like to read the instructions ?');
    await typeOnPhone(page, 'n');
    await waitForLine(page, 'Now what?');
    // A word the phone's keyboard corrects as it is typed ("lok" becomes
    // "look"): the game's line is corrected with it.
    await page.keyboard.insertText('lok');
    await page.locator('#touch-field').fill('look');
    await page.keyboard.press('Enter');
    await waitForLine(page, 'Now what? LOOK');
    // Backspace takes back the last letter typed.
    await page.keyboard.insertText('ab');
    await page.keyboard.press('Backspace');
    await typeOnPhone(page, 'c');
    await waitForLine(page, 'Now what? AC');
    await closePage(page);
  });

  test('the bar sends F8 as LOOK and its compass moves; the focus stays in the field', async () => {
    const page = await phoneAtFirstPrompt();
    const f8 = page.getByRole('button', { name: 'F8 LOOK' });
    await f8.tap();
    await waitForLine(page, 'Now what? LOOK');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'touch-field');
    // The function keys are labelled with the commands of the key help.
    const labels = await page.locator('#keybar .function-keys button').allTextContents();
    assert.deepEqual(labels, ['F1 GET', 'F2 DROP', 'F3 EXAMINE', 'F4 READ', 'F5 OPEN', 'F6 CLOSE', 'F7 INVENTORY',
      'F8 LOOK', 'F9 SCORE', 'F10 HELP']);
    await page.getByRole('button', { name: 'WEST', exact: true }).tap();
    await waitForLine(page, 'Now what? WEST');
    await waitForRow(page, 'Nine grey stones stand in a ring on the hilltop.');
    await page.waitForFunction(() => document.querySelector('#screen .row').textContent.includes('A Ring of Stones'));
    await page.getByRole('button', { name: 'EAST', exact: true }).tap();
    await waitForLine(page, 'Now what? EAST');
    // F1 waits for its noun, typed on the phone's keyboard.
    await page.getByRole('button', { name: 'F1 GET' }).tap();
    await typeOnPhone(page, 'lamp');
    await waitForLine(page, 'Now what? GET LAMP');
    await waitForRow(page, "I'm now carrying the tin lamp.");
    // Esc reaches the game: the line typed so far is dropped, and the
    // key after it is taken as a scan code ("B", 66, is F8's, LOOK).
    await page.keyboard.insertText('xyz');
    await page.getByRole('button', { name: 'Esc' }).tap();
    await page.keyboard.insertText('B');
    await waitForLine(page, 'Now what? XYZLOOK');
    // The bar's Return sends the line.
    await page.keyboard.insertText('inventory');
    await page.getByRole('button', { name: /^Return/ }).tap();
    await waitForLine(page, 'Now what? INVENTORY');
    await closePage(page);
  });

  for (const [name, device] of [['portrait', PORTRAIT], ['landscape', LANDSCAPE]]) {
    test(`in ${name} the whole grid and the bar are in view, the grid as large as the screen allows`, async () => {
      const page = await phoneAtFirstPrompt(device);
      const { width, height } = device.viewport;
      const grid = await box(page, '#screen');
      const bar = await box(page, '#keybar');
      await screenshot(page, `phone-${name}`);
      for (const [what, b] of [['grid', grid], ['bar', bar]]) {
        assert.ok(b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height,
          `${what} ${JSON.stringify(b)} in ${width} x ${height}`);
      }
      // Nothing covers the other.
      assert.ok(bar.top >= grid.bottom || bar.left >= grid.right, JSON.stringify({ grid, bar }));
      if (name === 'portrait') assert.ok(grid.width >= 0.9 * width, `grid ${grid.width} of ${width}`);
      else assert.ok(grid.height >= 0.85 * height, `grid ${grid.height} of ${height}`);
      // All 80 columns of a row are in the grid's box.
      const row = await box(page, '#screen .row:nth-child(2) span');
      assert.ok(row.right <= grid.right + 0.5, JSON.stringify({ row, grid }));
      await closePage(page);
    });
  }

  test('the page can be zoomed', async () => {
    const page = await openPage(browser, `${url}?game=${DEMO}&nodelay=1`, PORTRAIT);
    const viewport = await page.locator('meta[name=viewport]').getAttribute('content');
    assert.doesNotMatch(viewport, /user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?\b/);
    await closePage(page);
  });
});

describe('plain mode on a phone', () => {
  test('the command field and the bar play the game; the log and the field are in view', async () => {
    const page = await openPage(browser, `${url}?game=${DEMO}&seed=1&nodelay=1&plain=1`, PORTRAIT);
    await waitForLog(page, HIT_RETURN);
    const command = page.getByLabel('Your command');
    await command.tap();
    await page.keyboard.press('Enter');
    await typeOnPhone(page, 'n');
    await waitForLog(page, 'Now what?');
    await page.keyboard.insertText('get');
    await page.getByRole('button', { name: 'F8 LOOK' }).tap();
    await waitForLog(page, 'Now what? GETLOOK');
    await page.getByRole('button', { name: 'WEST', exact: true }).tap();
    await waitForLog(page, 'Now what? WEST');
    await waitForLog(page, 'Nine grey stones stand in a ring on the hilltop.');
    const lines = await logLines(page);
    assert.ok(lines.includes('Now what? WEST'), lines.join('\n'));
    const field = await box(page, '#command');
    assert.ok(field.bottom <= PORTRAIT.viewport.height && field.right <= PORTRAIT.viewport.width, JSON.stringify(field));
    assert.equal(await page.locator('#screen').isVisible(), false);
    await screenshot(page, 'phone-plain');
    await closePage(page);
  });
});

describe('a desktop', () => {
  test('shows no bar and no touch field: the keyboard types into the grid', async () => {
    const page = await openPage(browser, `${url}?game=${DEMO}&seed=1&nodelay=1`);
    await waitForRow(page, HIT_RETURN);
    assert.equal(await page.locator('#keybar').isVisible(), false);
    assert.equal(await page.locator('#touch-field').isVisible(), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
    await page.keyboard.press('Enter');
    await waitForRow(page, 'Would you like to read the instructions ?');
    await closePage(page);
  });
});
