// The page: choosing a game, starting one program for it, the grid or the
// plain mode's log, the keys, and the game's stored files.
import { GameError, gameFromAddress, gameFromFiles, folderOf, storedFiles, uploadSave } from './games.js';
import { Host } from './host.js';
import { keyOf, keysOfText } from './keys.js';
import { Log } from './log.js';
import { Screen } from './screen.js';
import { Sound } from './sound.js';

const $ = (id) => document.getElementById(id);
const params = new URLSearchParams(location.search);

class Page {
  constructor() {
    this.screen = new Screen($('screen'));
    this.log = new Log($('log'));
    this.sound = new Sound();
    this.host = null;
    this.game = null;
    this.firstScreen = null;
    this.tickets = 0;
    this.wasm = WebAssembly.compileStreaming(fetch('plyx.wasm'));
    const stored = localStorage.getItem('plyx-plain');
    this.setPlain(params.has('plain') ? params.get('plain') !== '0' : stored === '1');
    this.wire();
  }

  // The command line of the program: the options the address gives, and
  // the game in its folder.
  argumentsFor(game) {
    const words = [];
    if (/^\d+$/.test(params.get('seed') ?? '')) words.push('--seed', params.get('seed'));
    if (params.get('nodelay') === '1') words.push('--no-delay');
    words.push(folderOf(game) + '/' + game.base);
    if (params.get('echo') === 'typed') words.push('/L');
    return words;
  }

  async play(game) {
    this.notice('');
    // Only the latest of several quick choices starts.
    const ticket = ++this.tickets;
    if (this.host && !this.host.closed) {
      this.host.endInput();
      await this.host.finished;
    }
    if (ticket !== this.tickets) return;
    this.game = game;
    this.log.clear();
    $('again').hidden = true;
    document.title = 'plyx \u2013 ' + game.base;
    const host = new Host(this, game);
    this.host = host;
    const wasm = this.wasm;
    createPlyx({
      arguments: this.argumentsFor(game),
      host,
      instantiateWasm(imports, receive) {
        wasm.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => receive(instance));
        return {};
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => {
        this.notice(`plyx: stopped by an internal error: ${what}`);
        host.closed = true;
        host.finish();
        this.programEnded(host);
      },
    }).catch(() => {});  // an abort has been told by onAbort
    this.focusInput();
  }

  async open(loader) {
    try {
      await this.play(await loader());
    } catch (error) {
      if (!(error instanceof GameError)) throw error;
      this.notice(error.message);
    }
  }

  present(cells, row, column, shape) {
    this.screen.present(cells, row, column, shape);
    if (this.firstScreen === null) this.firstScreen = performance.now();
  }

  programEnded(host) {
    if (host !== this.host) return;
    $('again').hidden = false;
    $('again').focus();
    this.filesChanged(host);
  }

  notice(text) { $('notice').textContent = text; }

  setPlain(on) {
    if (on && !this.plain && this.host) {
      // The log begins with what the screen shows, so nothing is missed.
      const rows = this.screen.text().slice(1).map((row) => row.replace(/\s+$/, ''));
      while (rows.length && rows[0] === '') rows.shift();
      while (rows.length && rows[rows.length - 1] === '') rows.pop();
      this.log.clear();
      if (rows.length) this.log.append(rows.join('\n'));
    }
    this.plain = on;
    $('plain').checked = on;
    document.body.classList.toggle('plain', on);
    localStorage.setItem('plyx-plain', on ? '1' : '0');
    this.focusInput();
  }

  focusInput() { (this.plain ? $('command') : $('screen')).focus(); }

  filesChanged(host) {
    if (host !== this.host) return;
    const list = $('files');
    list.textContent = '';
    const files = host.FS ? storedFiles(host.FS, host.game) : [];
    $('no-files').hidden = files.length > 0;
    for (const { name, size } of files) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = `Download ${name}`;
      button.addEventListener('click', () => this.download(host, name));
      item.append(button, ` ${size} bytes`);
      list.appendChild(item);
    }
    $('upload').disabled = !host.FS;
  }

  download(host, name) {
    const data = host.FS.readFile(folderOf(host.game) + '/' + name);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([data], { type: 'application/octet-stream' }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  async upload(file) {
    const host = this.host;
    if (!host || !host.FS) return;
    try {
      const name = await uploadSave(host.FS, host.game, file);
      this.notice(`${name} is stored with the saved games of ${host.game.base}.`);
      await host.persist();
    } catch (error) {
      if (!(error instanceof GameError)) throw error;
      this.notice(error.message);
    }
  }

  wire() {
    $('pick').addEventListener('change', (event) => {
      if (event.target.files.length) this.open(() => gameFromFiles(event.target.files));
      event.target.value = '';
    });
    $('demo').addEventListener('click', () => this.open(() => gameFromAddress('games/hollow/HOLLOW.DA1')));
    $('again').addEventListener('click', () => { if (this.game) this.play(this.game); });
    $('plain').addEventListener('change', (event) => this.setPlain(event.target.checked));
    $('upload').addEventListener('change', (event) => {
      if (event.target.files.length) this.upload(event.target.files[0]);
      event.target.value = '';
    });
    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', (event) => {
      event.preventDefault();
      if (event.dataTransfer.files.length) this.open(() => gameFromFiles(event.dataTransfer.files));
    });

    // Keys reach the grid while it or nothing else has the focus.
    const screen = $('screen');
    document.addEventListener('keydown', (event) => {
      if (this.plain || (event.target !== screen && event.target !== document.body)) return;
      const key = keyOf(event);
      if (key === null || !this.host) return;
      event.preventDefault();
      this.host.push(key);
    });
    screen.addEventListener('paste', (event) => {
      event.preventDefault();
      if (this.host) for (const key of keysOfText(event.clipboardData.getData('text'))) this.host.push(key);
    });
    screen.addEventListener('pointerdown', () => screen.focus());

    // The text field sends a line at Return, as a line-buffered terminal
    // does; a function key sends what is typed so far and the key. Cursor
    // keys edit the field.
    const command = $('command');
    const send = (keys) => {
      if (!this.host) return;
      for (const key of [...keysOfText(command.value), ...keys]) this.host.push(key);
      command.value = '';
    };
    $('command-form').addEventListener('submit', (event) => {
      event.preventDefault();
      send([13]);
    });
    command.addEventListener('keydown', (event) => {
      if (!/^F([1-9]|10)$/.test(event.key)) return;
      event.preventDefault();
      send([keyOf(event)]);
    });
  }
}

const page = new Page();
window.plyxPage = page;
if (params.has('game')) page.open(() => gameFromAddress(params.get('game')));
