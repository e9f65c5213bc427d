// The page: choosing a game, starting one program for it, the grid or the
// plain mode's log, the keys, and the game's stored files.
import { GameError, gameFromAddress, gameFromFiles, folderOf, storedFiles, uploadSave } from './games.js';
import { Host } from './host.js';
import { EXTENDED, keyOf, keysOfText } from './keys.js';
import { KeyBar } from './keybar.js';
import { Log } from './log.js';
import { allKept, keep, keepOffline, startKeeping } from './offline.js';
import { Screen } from './screen.js';
import { Sound } from './sound.js';
import { TouchField, touchScreen } from './touch.js';

const $ = (id) => document.getElementById(id);
const params = new URLSearchParams(location.search);
const DEMO = 'games/hollow/HOLLOW.DA1';
const RETURN = 13;
const ESCAPE = 27;

// Where a typed key belongs to the page itself: a field to type into.
const isFormField = (element) => element instanceof HTMLElement
  && (element.matches('input, textarea, select') || element.isContentEditable);
// A control that Return or Space works.
const isControl = (element) => element instanceof HTMLElement && element.matches('button, a[href], summary, label');

class Page {
  constructor() {
    this.screen = new Screen($('screen'));
    this.log = new Log($('log'));
    this.sound = new Sound();
    this.host = null;
    this.game = null;
    this.firstScreen = null;
    this.shown = new Promise((shown) => { this.firstShown = shown; });
    this.tickets = 0;
    this.typedAhead = [];
    // The program, kept for offline play as it arrives.
    this.wasm = fetch('plyx.wasm').then((answer) => {
      if (answer.ok) keep(answer.url, answer.clone());
      return WebAssembly.compileStreaming(answer);
    });
    this.touchField = new TouchField($('touch-field'), (key) => this.push(key));
    this.keyBar = new KeyBar($('keybar'), (key) => this.press(key));
    this.setTouch(touchScreen());
    matchMedia('(pointer: coarse)').addEventListener('change', (event) => this.setTouch(event.matches));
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

  // Only the latest of several quick choices starts: each takes a ticket.
  async play(game, ticket = ++this.tickets) {
    this.notice('');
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
    for (const key of this.typedAhead.splice(0)) host.push(key);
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
    const ticket = ++this.tickets;
    let game;
    try {
      game = await loader();
    } catch (error) {
      if (!(error instanceof GameError)) throw error;
      if (ticket === this.tickets) this.notice(error.message);
      return;
    }
    if (ticket === this.tickets) await this.play(game, ticket);
  }

  present(cells, row, column, shape) {
    this.screen.present(cells, row, column, shape);
    if (this.firstScreen === null) {
      this.firstScreen = performance.now();
      this.firstShown();
    }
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
      // It goes on where the cursor stands: what the player types next
      // follows the prompt as on the screen.
      this.log.clear();
      this.log.append(this.screen.linesToCursor().join('\n'));
    }
    this.plain = on;
    $('plain').checked = on;
    document.body.classList.toggle('plain', on);
    localStorage.setItem('plyx-plain', on ? '1' : '0');
    this.focusInput();
  }

  // On a touch screen the grid's own field takes the keys, with the bar
  // of the keys a phone lacks; the rest of the page stays as it is.
  setTouch(on) {
    document.body.classList.toggle('touch', on);
    this.screen.fit();
  }

  focusInput() {
    if (this.plain) $('command').focus();
    else if (!document.body.classList.contains('touch')) $('screen').focus();
    // A touch screen's keyboard comes up only when the player taps.
  }

  // A key for the game. What is typed before the first program has started
  // waits for it.
  push(key) {
    if (this.host) this.host.push(key);
    else this.typedAhead.push(key);
  }

  // A key of the bar, as the keyboard in use would give it.
  press(key) {
    if (this.plain) {
      this.sendCommand([key]);
      return;
    }
    this.push(key);
    if (key === RETURN || key === ESCAPE || key >= EXTENDED) this.touchField.reset();
  }

  // The plain mode's field sends a line at Return, as a line-buffered
  // terminal does; another key sends what is typed so far and the key.
  sendCommand(keys) {
    const command = $('command');
    for (const key of [...keysOfText(command.value), ...keys]) this.push(key);
    command.value = '';
  }

  keyCommand(scanCode, command) { this.keyBar.label(scanCode, command); }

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
    $('demo').addEventListener('click', () => this.open(() => gameFromAddress(DEMO)));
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

    // Keys typed anywhere on the page go to the game, except in the
    // page's own fields, Return and Space on its buttons, and Tab, which
    // moves the focus as everywhere on the web.
    const screen = $('screen');
    const command = $('command');
    document.addEventListener('keydown', (event) => {
      const target = event.target;
      if (event.defaultPrevented || event.key === 'Tab' || isFormField(target)) return;
      if (target !== screen && (event.key === 'Enter' || event.key === ' ') && isControl(target)) return;
      const key = keyOf(event);
      if (key === null) return;
      event.preventDefault();
      if (this.plain) {
        // Into the plain mode's field, as if it had had the focus.
        command.focus();
        if (key === 8) command.value = command.value.slice(0, -1);
        else if (key >= 32 && key < EXTENDED) command.value += event.key;
        else this.sendCommand([key]);
        return;
      }
      if (target !== screen && !document.body.classList.contains('touch')) screen.focus();
      this.push(key);
    });
    screen.addEventListener('paste', (event) => {
      event.preventDefault();
      for (const key of keysOfText(event.clipboardData.getData('text'))) this.push(key);
    });
    screen.addEventListener('pointerdown', () => screen.focus());

    // In the plain mode's field a function key sends what is typed so far
    // and the key; cursor keys edit the field.
    $('command-form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.sendCommand([RETURN]);
    });
    command.addEventListener('keydown', (event) => {
      if (!/^F([1-9]|10)$/.test(event.key)) return;
      event.preventDefault();
      this.sendCommand([keyOf(event)]);
    });
  }
}

const page = new Page();
window.plyxPage = page;
// Without a game in the address the page plays the demo at once.
page.open(() => gameFromAddress(params.get('game') ?? DEMO));
// Kept for offline play once the page and its program have loaded and the
// first screen is up (or a while has passed), so as not to slow it down.
page.offline = Promise.all([page.wasm, new Promise((loaded) => {
  if (document.readyState === 'complete') loaded();
  else addEventListener('load', loaded);
}), Promise.race([page.shown, new Promise((later) => setTimeout(later, 2000))])]).then(() => {
  startKeeping();
  return keepOffline();
});
page.kept = allKept;
