// A game for the page: its files read from files the player picks or drops,
// or fetched from the address given as ?game=URL-of-NAME.DA1; and its
// folder in the browser's storage, where its saves and printer file live.
import { keep } from './offline.js';

const EXTENSIONS = ['DA1', 'DA2', 'DA3', 'DA4', 'DA5', 'D$$', 'TTL', 'INS'];
// A base name that can stand in a path: no separators, no leading dot.
const BASE_NAME = /^[A-Za-z0-9_\-$#&!~@%^(){}'][A-Za-z0-9_\-$#&!~@%^(){}'.]{0,21}$/;
export const ROOT = '/plyx';

export class GameError extends Error {}

function split(name) {
  const dot = name.lastIndexOf('.');
  if (dot <= 0) return null;
  const extension = name.slice(dot + 1).toUpperCase();
  if (!EXTENSIONS.includes(extension)) return null;
  return { base: name.slice(0, dot), extension };
}

function checkedBase(base) {
  if (!BASE_NAME.test(base)) throw new GameError(`plyx: "${base}" cannot be the name of a game here.`);
  return base.toUpperCase();
}

// The game among picked or dropped files (all files of one game, in any
// letter case); other files are left out.
export async function gameFromFiles(fileList) {
  const byBase = new Map();
  for (const file of fileList) {
    const parts = split(file.name);
    if (!parts) continue;
    const base = parts.base.toUpperCase();
    if (!byBase.has(base)) byBase.set(base, []);
    byBase.get(base).push({ file, extension: parts.extension });
  }
  if (byBase.size === 0)
    throw new GameError('plyx: none of these files is a game file (NAME.DA1, NAME.DA2 ... NAME.D$$).');
  const withData = [...byBase.keys()].filter((base) => byBase.get(base).some((f) => f.extension === 'DA1'));
  if (withData.length > 1 || (withData.length === 0 && byBase.size > 1))
    throw new GameError(`plyx: these files hold more than one game (${[...byBase.keys()].join(', ')}); pick the files of one.`);
  const base = checkedBase(withData[0] ?? [...byBase.keys()][0]);
  const files = [];
  for (const { file, extension } of byBase.get(base))
    files.push({ extension, data: new Uint8Array(await file.arrayBuffer()) });
  return { base, files };
}

// The game whose NAME.DA1 is at `address`, with the other files fetched
// from beside it (in the letter case of the address, else the other).
export async function gameFromAddress(address) {
  let url;
  try {
    url = new URL(address, location.href);
  } catch {
    throw new GameError(`plyx: "${address}" is no address of a game file.`);
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:')
    throw new GameError(`plyx: "${address}" is no web address of a game file.`);
  const name = decodeURIComponent(url.pathname.slice(url.pathname.lastIndexOf('/') + 1));
  const parts = split(name);
  if (!parts || parts.extension !== 'DA1')
    throw new GameError(`plyx: "${address}" does not name a game's NAME.DA1 file.`);
  const base = checkedBase(parts.base);
  const lower = name.slice(-3) === name.slice(-3).toLowerCase();
  // All at once; but without the NAME.DA1 there is no game to start, and
  // the player is told what went wrong with the address given.
  const first = fetchedGameFile(url);
  const files = [];
  const others = Promise.all(EXTENSIONS.filter((extension) => extension !== 'DA1').map(async (extension) => {
    const spellings = lower ? [extension.toLowerCase(), extension] : [extension, extension.toLowerCase()];
    for (const spelling of spellings) {
      const file = new URL(encodeURIComponent(parts.base + '.' + spelling), url);
      try {
        const answer = await fetch(file);
        if (!answer.ok) continue;
        keep(file.href, answer.clone());
        files.push({ extension, data: new Uint8Array(await answer.arrayBuffer()) });
        return;
      } catch {
        // Unreachable: the game goes without this file, and says so.
      }
    }
  }));
  files.push({ extension: 'DA1', data: await first });
  await others;
  return { base, files };
}

// The NAME.DA1 at `url`, kept for offline play; a GameError that names the
// address and the reason when it cannot be had.
async function fetchedGameFile(url) {
  const cannot = (reason) => new GameError(`plyx: the game file ${url.href} could not be fetched: ${reason}.`);
  let answer;
  try {
    answer = await fetch(url);
  } catch (error) {
    throw cannot(`no answer from the network (${error.message})`);
  }
  if (!answer.ok) throw cannot(`the server answered ${answer.status} ${answer.statusText}`.trimEnd());
  const copy = answer.clone();
  const data = new Uint8Array(await answer.arrayBuffer());
  // A game's NAME.DA1 is a text of counts and tables: a server that sends
  // a web page instead (its page for a missing file) has no game there.
  const start = new TextDecoder().decode(data.subarray(0, 64)).trimStart().toLowerCase();
  if (/^text\/html/i.test(answer.headers.get('Content-Type') ?? '') || start.startsWith('<'))
    throw new GameError(`plyx: ${url.href} is not a game file: the server sent a web page.`);
  keep(url.href, copy);
  return data;
}

export function folderOf(game) { return ROOT + '/' + game.base; }

// Puts the game's files into its folder, replacing every file of the same
// name in another letter case, so that no file of an earlier copy is used.
export function placeGame(FS, game) {
  const folder = folderOf(game);
  if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
  const ours = new Set(EXTENSIONS.map((extension) => game.base + '.' + extension));
  for (const name of FS.readdir(folder))
    if (ours.has(name.toUpperCase())) FS.unlink(folder + '/' + name);
  for (const { extension, data } of game.files) FS.writeFile(folder + '/' + game.base + '.' + extension, data);
}

// The files the game wrote into its folder: saved games and the printer
// file.
export function storedFiles(FS, game) {
  const folder = folderOf(game);
  if (!FS.analyzePath(folder).exists) return [];
  return FS.readdir(folder)
    .filter((name) => /\.(\$AV|PRN)$/i.test(name))
    .sort()
    .map((name) => ({ name, size: FS.stat(folder + '/' + name).size }));
}

// A saved game the player uploads: NAME.$AV in the game's folder, at most
// 64 kB, replacing a save of that name in any letter case.
export async function uploadSave(FS, game, file) {
  const match = /^(.+)\.\$AV$/i.exec(file.name);
  if (!match || !BASE_NAME.test(match[1]))
    throw new GameError(`plyx: "${file.name}" is not the name of a saved game (NAME.$AV).`);
  if (file.size > 65536) throw new GameError(`plyx: "${file.name}" is too large to be a saved game.`);
  const name = match[1].toUpperCase() + '.$AV';
  const folder = folderOf(game);
  if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
  for (const other of FS.readdir(folder))
    if (other.toUpperCase() === name) FS.unlink(folder + '/' + other);
  FS.writeFile(folder + '/' + name, new Uint8Array(await file.arrayBuffer()));
  return name;
}

// What is stored under the root, to tell whether it changed since.
export function storageState(FS) {
  const parts = [];
  const walk = (path) => {
    for (const name of FS.readdir(path)) {
      if (name === '.' || name === '..') continue;
      const full = path + '/' + name;
      const stat = FS.stat(full);
      if (FS.isDir(stat.mode)) walk(full);
      else parts.push(full + ':' + stat.size + ':' + stat.mtime.getTime());
    }
  };
  walk(ROOT);
  return parts.join('\n');
}
