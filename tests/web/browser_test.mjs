// The web page in a real browser: the demo game played as a player plays
// it, on the grid and in plain mode, with its files in the browser.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, cpSync, readFileSync, statSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import {
  closePage, colours, launch, logLines, openPage as openPageOf, rows, screenshot, serve, SITE, typeLine, waitForLine,
  waitForLog, waitForRow,
} from './support.mjs';
import { readTranscript } from './transcript.mjs';

const SOURCE = resolve(process.env.PLYX_SOURCE_DIR ?? '.');
const DEMO = 'games/hollow/HOLLOW.DA1';
const HIT_RETURN = '                    -- Hit <RETURN> to continue --';

let server;
let url;
let browser;

// The demo's files again, their names in lower case, served under /lower/.
const LOWER = mkdtempSync(join(tmpdir(), 'plyx-web-lower-'));
for (const name of readdirSync(join(SITE, 'games/hollow')))
  cpSync(join(SITE, 'games/hollow', name), join(LOWER, name.toLowerCase()));

// A server's page for a missing file, served under a game file's name.
const FAKE = mkdtempSync(join(tmpdir(), 'plyx-web-fake-'));
writeFileSync(join(FAKE, 'PAGE.DA1'), '<!doctype html>\n<title>Not found</title><p>No such page.</p>\n');

before(async () => {
  ({ server, url } = await serve(SITE, { lower: LOWER, fake: FAKE }));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

const openPage = (query) => openPageOf(browser, url + query);

// The demo started without pauses, past the introduction and the
// instructions question, at its first prompt.
async function demoAtFirstPrompt(extra = '') {
  const page = await openPage(`?game=${DEMO}&seed=1&nodelay=1${extra}`);
  await waitForRow(page, HIT_RETURN);
  await page.locator('#screen').press('Enter');
  await waitForRow(page, 'Would you like to read the instructions ?');
  await typeLine(page, 'n');
  await waitForRow(page, 'Now what?');
  return page;
}

// The status line: the room from column 2, the score from column 58, the
// moves from column 72, over the template of "SCORE:" and "MOVE:".
function statusLine(room, score, moves) {
  const line = [...(' '.repeat(50) + 'SCORE:' + ' '.repeat(9) + 'MOVE:' + ' '.repeat(10))];
  const put = (column, text) => [...text].forEach((c, i) => { line[column - 1 + i] = c; });
  put(2, room);
  put(58, String(score));
  put(72, String(moves));
  return line.join('');
}

describe('the demo game on the grid', () => {
  test('the title in the colours of its directive, then the introduction and the instructions question', async () => {
    const page = await openPage(`?game=${DEMO}&seed=1`);
    await waitForRow(page, 'THE HOLLOW');
    const screen = await rows(page);
    const row = screen.findIndex((text) => text.includes('THE HOLLOW')) + 1;
    assert.equal(screen[row - 1], ' '.repeat(35) + 'THE HOLLOW' + ' '.repeat(35));
    // COLORS WHITE YELLOW BLUE: the title text in the input colour, yellow,
    // on the blue background; the whole screen takes that background.
    assert.deepEqual(await colours(page, row, 36), { foreground: 14, background: 1 });
    assert.deepEqual(await colours(page, 25, 80), { foreground: 14, background: 1 });
    const firstScreen = await page.evaluate(() => window.plyxPage.firstScreen);
    console.log(`# first screen ${firstScreen.toFixed(0)} ms after the page was asked for`);
    await screenshot(page, 'title');
    await waitForRow(page, HIT_RETURN, 8000);
    // The screen was cleared after the blank line before it.
    assert.ok((await rows(page)).some((text) => text.startsWith('Rain has followed you all afternoon.')));
    await page.locator('#screen').press('Enter');
    await waitForRow(page, 'Would you like to read the instructions ?');
    await closePage(page);
  });

  test('the status line after moves, F8 and a cursor key as commands, "?" as the key help', async () => {
    const page = await demoAtFirstPrompt();
    await typeLine(page, 'w');
    await typeLine(page, 'help');
    await waitForRow(page, 'The stones are said to answer');
    await page.waitForFunction(() => document.querySelector('#screen .row').textContent.includes('MOVE:'));
    assert.equal((await rows(page))[0], statusLine('A Ring of Stones', 0, 2));
    // The status colours are the default ones, red on light grey.
    assert.deepEqual(await colours(page, 1, 2), { foreground: 4, background: 7 });
    await screenshot(page, 'room');

    await page.locator('#screen').press('F8');
    await waitForRow(page, 'Now what? LOOK');
    let screen = await rows(page);
    const look = screen.findIndex((text) => text.startsWith('Now what? LOOK'));
    assert.ok(screen.slice(look).some((text) => text.startsWith('Nine grey stones stand in a ring')));

    await page.locator('#screen').press('ArrowRight');
    await waitForRow(page, 'Now what? EAST');
    // A new game is verbose: the full description again.
    await waitForRow(page, 'Grass grows long around a leaning oak.');
    await page.waitForFunction(() => document.querySelector('#screen .row').textContent.includes('A Quiet Glade'));
    assert.equal((await rows(page))[0], statusLine('A Quiet Glade', 0, 4));

    await page.locator('#screen').press('?');
    // The help is longer than the game window: its first line has
    // scrolled away by the time the pause is shown.
    await waitForRow(page, HIT_RETURN);
    screen = (await rows(page)).map((text) => text.trimEnd());
    assert.ok(screen.includes('        FUNCTION KEYS                        CURSOR KEYS'));
    // Two boxes, 4 blanks in and 5 apart, cells 9 wide: two cells on the
    // left, four on the right in the first row.
    const cell = '\u2500'.repeat(9);
    const left = '\u250c' + cell + '\u252c' + cell + '\u2510';
    const right = '\u250c' + [cell, cell, cell, cell].join('\u252c') + '\u2510';
    assert.ok(screen.includes('    ' + left + '     ' + right), screen.join('\n'));
    assert.ok(screen.some((text) => text.startsWith('    \u2502   F1    \u2502   F2    \u2502')), screen.join('\n'));
    await screenshot(page, 'key-help');
    await page.locator('#screen').press('Enter');
    await closePage(page);
  });

  test('SCRIPT prints into the game\'s printer file, which the page gives for download', async () => {
    const page = await demoAtFirstPrompt();
    for (const line of ['script', 'look', 'unscript']) await typeLine(page, line);
    await waitForRow(page, 'Now what? UNSCRIPT');
    await page.locator('#stored summary').click();
    const button = page.getByRole('button', { name: 'Download HOLLOW.PRN' });
    await button.waitFor();
    const [download] = await Promise.all([page.waitForEvent('download'), button.click()]);
    assert.equal(download.suggestedFilename(), 'HOLLOW.PRN');
    // The printed page: each line ended by LF alone, trailing blanks dropped,
    // the carriage return of the Return key overprinted.
    const printed = readFileSync(await download.path(), 'utf8').split('\n');
    assert.equal(printed.pop(), '');
    // From the moment SCRIPT turned the transcript on: the empty line and
    // prompt of the next turn, LOOK and the room with the header line that
    // a transcript gets, the prompt, UNSCRIPT and its empty line.
    assert.deepEqual(printed, [
      '',
      'Now what? LOOK',
      '',
      '<< A Quiet Glade >>',
      'Grass grows long around a leaning oak. To the north the hill opens',
      'into a dark hollow. A rusted gate bars the way east, and a trodden',
      'path leads west.',
      '  a tin lamp',
      '',
      'Now what? UNSCRIPT',
      '',
    ]);
    await closePage(page);
  });
});

describe('one game after another', () => {
  test('opening a game while one runs ends that one and starts the new one afresh', async () => {
    const page = await demoAtFirstPrompt();
    await typeLine(page, 'get lamp');
    await waitForRow(page, "I'm now carrying the tin lamp.");
    await page.getByRole('button', { name: 'Play the demo game' }).click();
    // The new game's title has cleared the old screen.
    await page.waitForFunction(() => ![...document.querySelectorAll('#screen .row')]
      .some((row) => row.textContent.includes("I'm now carrying the tin lamp.")));
    await waitForRow(page, HIT_RETURN);
    await page.locator('#screen').press('Enter');
    await typeLine(page, 'n');
    await waitForRow(page, 'Now what?');
    // A new program: the lamp lies in the glade again.
    const screen = (await rows(page)).map((text) => text.trimEnd());
    assert.ok(screen.includes('  a tin lamp'), screen.join('\n'));
    await closePage(page);
  });
});

describe('keys on the grid', () => {
  test('function and cursor keys give the commands of the key table', async () => {
    const page = await demoAtFirstPrompt();
    const screen = page.locator('#screen');
    // At the prompt the cursor is a block.
    assert.equal(await page.locator('#screen .cursor').getAttribute('class'), 'cursor block');
    const table = [
      ['F7', 'INVENTORY'], ['F8', 'LOOK'], ['F9', 'SCORE'], ['F10', 'HELP'],
      ['Home', 'NORTHWEST'], ['ArrowUp', 'NORTH'], ['PageUp', 'NORTHEAST'], ['ArrowLeft', 'WEST'],
      ['ArrowRight', 'EAST'], ['End', 'SOUTHWEST'], ['ArrowDown', 'SOUTH'], ['PageDown', 'SOUTHEAST'],
      ['Insert', 'ENTER'], ['Delete', 'EXIT'], ['-', 'UP'], ['+', 'DOWN'],
    ];
    for (const [key, command] of table) {
      await screen.press(key);
      await waitForLine(page, 'Now what? ' + command);
    }
    await closePage(page);
  });

  test('F1 waits for its noun, typed letters before F8 stay on the screen, Backspace takes one back', async () => {
    const page = await demoAtFirstPrompt();
    const screen = page.locator('#screen');
    await screen.press('F1');
    await typeLine(page, 'lamp');
    await waitForLine(page, 'Now what? GET LAMP');
    await screen.pressSequentially('la');
    await screen.press('F8');
    await waitForLine(page, 'Now what? LALOOK');
    await screen.pressSequentially('ab');
    await screen.press('Backspace');
    await typeLine(page, 'c');
    await waitForLine(page, 'Now what? AC');
    // Waiting for Return after the key help, the cursor is hidden.
    await screen.press('?');
    await waitForRow(page, HIT_RETURN);
    assert.equal(await page.locator('#screen .cursor').getAttribute('class'), 'cursor hidden');
    await closePage(page);
  });
});

describe('plain mode', () => {
  test('the game\'s lines reach a live region; commands come from a text field', async () => {
    const page = await openPage(`?game=${DEMO}&seed=1&plain=1`);
    await waitForLog(page, HIT_RETURN);
    assert.equal(await page.locator('#screen').isVisible(), false);
    assert.equal(await page.locator('#log').getAttribute('role'), 'log');
    assert.equal(await page.locator('#log').getAttribute('aria-live'), 'polite');
    const command = page.getByLabel('Your command');
    await command.press('Enter');
    await command.fill('n');
    await command.press('Enter');
    await command.fill('look');
    await command.press('Enter');
    await waitForLog(page, 'Now what? LOOK');
    const lines = await logLines(page);
    const look = lines.indexOf('Now what? LOOK');
    assert.deepEqual(lines.slice(look, look + 6), [
      'Now what? LOOK',
      '',
      'Grass grows long around a leaning oak. To the north the hill opens',
      'into a dark hollow. A rusted gate bars the way east, and a trodden',
      'path leads west.',
      '  a tin lamp',
    ]);
    // F8 in the field is LOOK, as at the terminal.
    await command.press('F8');
    await page.waitForFunction(() => window.plyxPage.log.lines().filter((l) => l === 'Now what? LOOK').length === 2);
    await closePage(page);
  });

  test('a whole native transcript gives the same lines in the page, the demo played to its end', async () => {
    const transcript = readTranscript(join(SOURCE, 'tests/transcripts/hollow/walkthrough-win.transcript'));
    const page = await openPage(`?game=${DEMO}&seed=1&nodelay=1&plain=1`);
    const command = page.getByLabel('Your command');
    for (const line of transcript.typed) {
      await command.fill(line);
      await command.press('Enter');
    }
    await page.getByRole('button', { name: 'Play again' }).waitFor();
    const lines = await logLines(page);
    assert.deepEqual(lines, transcript.expected);

    const native = process.env.PLYX_NATIVE_PLYX;
    if (native) {
      const folder = mkdtempSync(join(tmpdir(), 'plyx-web-'));
      cpSync(join(SITE, 'games/hollow'), join(folder, 'game'), { recursive: true });
      const run = spawnSync(native, ['--plain', '--no-delay', '--seed', '1', 'game/HOLLOW'],
        { cwd: folder, input: transcript.typed.map((line) => line + '\n').join(''), encoding: 'utf8' });
      const nativeLines = run.stdout.split('\n');
      if (nativeLines[nativeLines.length - 1] === '') nativeLines.pop();
      assert.deepEqual(lines, nativeLines);
    }

    // The last screen stays on the grid; playing again starts afresh.
    await page.getByLabel(/Plain text mode/).uncheck();
    assert.ok((await rows(page)).some((text) => text.includes('*** Congratulations. We have won the game. ***')));
    await screenshot(page, 'won');
    await page.getByRole('button', { name: 'Play again' }).click();
    await waitForRow(page, HIT_RETURN);
    assert.ok((await rows(page)).some((text) => text.startsWith('Rain has followed you')));
    await closePage(page);
  });
});

describe('files in the browser', () => {
  test('SAVE, a reload of the page, RESTORE: the game goes on where it was', async () => {
    let page = await demoAtFirstPrompt();
    await typeLine(page, 'get lamp');
    await waitForRow(page, "I'm now carrying the tin lamp.");
    await typeLine(page, 'w');
    await waitForRow(page, 'Nine grey stones stand in a ring on the hilltop.');
    await typeLine(page, 'save');
    await waitForRow(page, 'Name to save under (1-8 characters, CR to abort): ');
    await typeLine(page, 'ring');
    // Kept once the page lists it: the browser's storage has it.
    await page.locator('#stored summary').click();
    await page.getByRole('button', { name: 'Download RING.$AV' }).waitFor();

    await page.reload();
    await waitForRow(page, HIT_RETURN);
    await page.locator('#screen').press('Enter');
    await typeLine(page, 'n');
    await waitForRow(page, 'Now what?');
    await typeLine(page, 'restore');
    await waitForRow(page, 'Saved files on this disk: RING');
    await typeLine(page, 'ring');
    // Restored: the ring of stones described as newly entered, the lamp in
    // hand, and the moves of the saved game go on.
    await waitForRow(page, 'Nine grey stones stand in a ring on the hilltop.');
    await typeLine(page, 'inventory');
    await waitForRow(page, "I'm carrying the following:");
    await waitForRow(page, '  tin lamp');
    await page.context().close();
  });

  test('an uploaded saved game of another game is refused by RESTORE as the native program refuses it', async () => {
    const page = await demoAtFirstPrompt();
    await page.locator('#stored summary').click();
    await page.setInputFiles('#upload', { name: 'other.$av', mimeType: 'application/octet-stream', buffer: Buffer.from('OTHER.DAT\n1\n') });
    await page.getByRole('button', { name: 'Download OTHER.$AV' }).waitFor();
    await page.locator('#screen').focus();
    await typeLine(page, 'restore');
    await waitForRow(page, 'Saved files on this disk: OTHER');
    await typeLine(page, 'other');
    await waitForRow(page, 'Saved from game "OTHER.DAT" - can\'t restore');
    await page.context().close();
  });

  test('an uploaded saved game is kept in the game\'s folder across a reload; other names are refused', async () => {
    const page = await demoAtFirstPrompt();
    await page.locator('#stored summary').click();
    await page.setInputFiles('#upload', { name: 'mine.$av', mimeType: 'application/octet-stream', buffer: Buffer.from('1\n') });
    await page.getByRole('button', { name: 'Download MINE.$AV' }).waitFor();
    await page.setInputFiles('#upload', { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('hello') });
    await page.waitForFunction(() => document.getElementById('notice').textContent.includes('is not the name of a saved game'));
    await page.reload();
    await page.locator('#stored summary').click();
    await page.getByRole('button', { name: 'Download MINE.$AV' }).waitFor();
    await closePage(page);
  });
});

describe('games from an address', () => {
  test('?game= with a lower-case name finds the other files beside it in the same case', async () => {
    const page = await openPage('?game=lower/hollow.da1&nodelay=1');
    await waitForRow(page, HIT_RETURN);
    await page.locator('#screen').press('Enter');
    await waitForRow(page, 'Would you like to read the instructions ?');
    await typeLine(page, 'y');
    await waitForRow(page, 'Guide the wanderer with short commands of a verb and a noun,');
    await closePage(page);
  });

  test('an address that names no NAME.DA1 gets the page\'s one line', async () => {
    const page = await openPage('?game=lower/hollow.txt');
    await page.waitForFunction(() => document.getElementById('notice').textContent.includes('does not name a game\'s NAME.DA1 file'));
    await closePage(page);
  });
});

describe('bad input', () => {
  const demoFiles = () => readdirSync(join(SITE, 'games/hollow')).map((name) => ({
    name: name.toLowerCase(), mimeType: 'application/octet-stream', buffer: readFileSync(join(SITE, 'games/hollow', name)),
  }));

  test('a damaged game shows the native one-line message, and another game can be played without a reload', async () => {
    const page = await openPage('');
    const files = demoFiles().map((file) => (file.name === 'hollow.da2' ? { ...file, buffer: file.buffer.subarray(0, 10) } : file));
    await page.setInputFiles('#pick', files);
    // A room record is 174 bytes: 10 bytes hold none of the demo's rooms.
    const rooms = readFileSync(join(SOURCE, 'games/hollow/hollow.game'), 'utf8').split('\n')
      .filter((line) => /^room /.test(line)).length;
    await waitForRow(page, ` HOLLOW.DA2 is too short: it holds 0 room records, the game needs ${rooms}.`, 15000);
    await page.getByRole('button', { name: 'Play again' }).waitFor();
    await page.getByRole('button', { name: 'Play the demo game' }).click();
    await waitForRow(page, 'THE HOLLOW');
    await closePage(page);
  });

  test('a game without its description file, in lower-case names, says so as the native program does', async () => {
    const page = await openPage('?nodelay=1');
    await page.setInputFiles('#pick', demoFiles().filter((file) => file.name !== 'hollow.d$$'));
    await waitForRow(page, 'Final version data file not present on default drive.');
    await waitForRow(page, 'PLYX program terminated.');
    await closePage(page);
  });

  test('files that hold no game get the page\'s one line', async () => {
    const page = await openPage('');
    await page.setInputFiles('#pick', [{ name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('hello') }]);
    await page.waitForFunction(() => document.getElementById('notice').textContent.includes('none of these files is a game file'));
    await closePage(page);
  });
});

describe('what a new user meets', () => {
  test('the page plays the demo without being asked, on a grid of its full size from the start', async () => {
    const page = await openPage('');
    const grid = await page.locator('#screen').evaluate((element) => element.getBoundingClientRect().toJSON());
    // 80 columns and 25 rows of a legible letter, even before any drawing.
    assert.ok(grid.width > 80 * 6 && grid.height > 25 * 9, JSON.stringify(grid));
    await waitForRow(page, 'THE HOLLOW');
    await waitForRow(page, HIT_RETURN, 8000);
    await page.locator('#screen').press('Enter');
    await waitForRow(page, 'Would you like to read the instructions ?');
    await closePage(page);
  });

  test('keys typed after the stored files\' summary was clicked go to the game', async () => {
    const page = await demoAtFirstPrompt();
    await page.locator('#stored summary').click();
    assert.equal(await page.locator('#stored').getAttribute('open'), '');
    await page.keyboard.type('look');
    await page.keyboard.press('Enter');
    await waitForLine(page, 'Now what? LOOK');
    // The page's own fields keep their keys: the summary's Return still
    // folds the list when it has the focus.
    await page.locator('#stored summary').focus();
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#stored').getAttribute('open'), null);
    await closePage(page);
  });

  test('Tab and Shift-Tab move the focus off the grid and type nothing into the command', async () => {
    const page = await demoAtFirstPrompt();
    const focused = () => page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
    assert.equal(await focused(), 'screen');
    await page.keyboard.press('Tab');
    assert.notEqual(await focused(), 'screen');
    await page.locator('#screen').focus();
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), 'plain');
    await page.locator('#screen').focus();
    await typeLine(page, 'look');
    await waitForLine(page, 'Now what? LOOK');
    assert.ok(!(await rows(page)).some((text) => text.includes('\u25cb')), (await rows(page)).join('\n'));
    await closePage(page);
  });

  test('in plain mode an empty line of the game is as high as a line of text', async () => {
    const page = await openPage(`?game=${DEMO}&seed=1&nodelay=1&plain=1`);
    await waitForLog(page, HIT_RETURN);
    const heights = await page.evaluate(() => [...document.querySelectorAll('#log div')]
      .map((line) => [line.textContent, line.getBoundingClientRect().height]));
    const text = heights.find(([content]) => content !== '')[1];
    const empty = heights.filter(([content]) => content === '');
    assert.ok(empty.length > 0 && text > 0);
    for (const [, height] of empty) assert.equal(height, text);
    await closePage(page);
  });

  test('switching to plain mode mid-game: the next command follows the prompt\'s blank', async () => {
    const page = await demoAtFirstPrompt();
    await page.getByLabel(/Plain text mode/).check();
    const command = page.getByLabel('Your command');
    await command.fill('inventory');
    await command.press('Enter');
    await waitForLog(page, 'Now what? INVENTORY');
    const lines = await logLines(page);
    assert.ok(!lines.some((line) => line.includes('Now what?INVENTORY')), lines.join('\n'));
    await closePage(page);
  });

  test('switching back to the grid after moves in plain mode shows the status line of now', async () => {
    const page = await demoAtFirstPrompt();
    await page.getByLabel(/Plain text mode/).check();
    const command = page.getByLabel('Your command');
    for (const line of ['w', 'e', 'w', 'e', 'w']) {
      await command.fill(line);
      await command.press('Enter');
    }
    await page.waitForFunction(() => window.plyxPage.log.lines().filter((l) => l.startsWith('Now what?')).length === 6);
    // The status line is no part of plain mode's text.
    assert.ok(!(await logLines(page)).some((line) => line.includes('MOVE:')));
    await page.getByLabel(/Plain text mode/).uncheck();
    assert.equal((await rows(page))[0], statusLine('A Ring of Stones', 0, 5));
    await closePage(page);
  });

  test('a game address that cannot be fetched is named with the reason, and no program starts', async (t) => {
    const cases = [
      { name: 'missing', query: 'nosuch/X.DA1',
        notice: `plyx: the game file ${url}nosuch/X.DA1 could not be fetched: the server answered 404 Not Found.` },
      { name: 'no network', query: 'http://127.0.0.1:1/X.DA1',
        notice: 'plyx: the game file http://127.0.0.1:1/X.DA1 could not be fetched: no answer from the network (Failed to fetch).' },
      { name: 'a web page', query: 'fake/PAGE.DA1',
        notice: `plyx: ${url}fake/PAGE.DA1 is not a game file: the server sent a web page.` },
    ];
    for (const { name, query, notice } of cases) {
      await t.test(name, async () => {
        const page = await openPage(`?game=${query}`);
        await page.waitForFunction(() => document.getElementById('notice').textContent !== '');
        assert.equal(await page.locator('#notice').textContent(), notice);
        assert.equal(await page.evaluate(() => window.plyxPage.host), null);
        assert.ok((await rows(page)).every((text) => !text.includes('no game file')));
        await closePage(page);
      });
    }
  });
});

test('the .wasm file stays under 1 MB', () => {
  const size = statSync(join(SITE, 'plyx.wasm')).size;
  console.log(`# plyx.wasm ${size} bytes`);
  assert.ok(size < 1024 * 1024, `${size} bytes`);
});
