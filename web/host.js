// The services one running program gets from the page (Module.host): the
// grid and the log to draw on, the keys, timers, sound and storage.
import { placeGame, storageState } from './games.js';

export const NO_MORE_KEYS = -1;

export class Host {
  constructor(page, game) {
    this.page = page;
    this.game = game;
    this.keys = [];
    this.waiter = null;
    this.wake = null;
    this.closed = false;
    this.FS = null;
    this.stored = null;
    this.finished = new Promise((resolve) => { this.finish = resolve; });
  }

  // A program the page has left behind draws no more.
  present(cells, row, column, shape) {
    if (this.page.host === this) this.page.present(cells, row, column, shape);
  }
  appendLog(text) {
    if (this.page.host === this) this.page.log.append(text);
  }
  plainMode() { return this.page.plain; }
  keyCommand(scanCode, command) {
    if (this.page.host === this) this.page.keyCommand(scanCode, command);
  }

  push(key) {
    if (this.closed) return;
    this.keys.push(key);
    if (this.waiter) this.waiter();
  }
  // No key will come any more: the program ends as at the end of input,
  // without finishing a pause first.
  endInput() {
    this.closed = true;
    if (this.waiter) this.waiter();
    if (this.wake) this.wake();
  }
  keyWaiting() { return this.keys.length > 0 || this.closed; }
  async nextKey() {
    // What the game wrote is stored before the player is waited for, so a
    // save is kept once the prompt is back.
    if (this.keys.length === 0) await this.persist();
    while (this.keys.length === 0 && !this.closed) await new Promise((resolve) => { this.waiter = resolve; });
    this.waiter = null;
    return this.keys.length > 0 ? this.keys.shift() : NO_MORE_KEYS;
  }

  sleep(milliseconds) {
    if (this.closed) return Promise.resolve();
    return new Promise((resolve) => {
      const timer = setTimeout(resolve, milliseconds);
      this.wake = () => { clearTimeout(timer); resolve(); };
    }).finally(() => { this.wake = null; });
  }
  startTone(hertz) { this.page.sound.start(hertz); }
  stopTone() { this.page.sound.stop(); }
  beep() { this.page.sound.beep(); }

  async placeGame(FS) {
    this.FS = FS;
    placeGame(FS, this.game);
    await this.persist();
  }
  storageFailed(error) { this.page.notice(`plyx: the browser's storage cannot be used (${error}); saves last until the page closes.`); }

  async persist() {
    if (!this.FS) return;
    const state = storageState(this.FS);
    if (state === this.stored) return;
    await new Promise((resolve) => this.FS.syncfs(false, (error) => {
      if (error) this.storageFailed(error);
      resolve();
    }));
    this.stored = state;
    this.page.filesChanged(this);
  }

  async programEnded() {
    await this.persist();
    this.closed = true;
    this.finish();
    this.page.programEnded(this);
  }
}
