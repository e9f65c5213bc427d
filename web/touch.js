// The text field of a touch screen: it lies over the grid, so that a tap
// on the grid focuses it and brings up the phone's keyboard. It only
// delivers keys: the game's own line editor still owns the line and shows
// its echo on the grid. A phone keyboard types, completes and corrects
// words inside the field, so each change of its text is sent as the
// Backspaces and characters that turn the old text into the new.
import { keyOf, keysOfText } from './keys.js';

const BACKSPACE = 8;
const RETURN = 13;

// A touch screen is the main pointer: a desktop with a mouse, even one
// with a touch screen too, keeps its page as it was.
export const touchScreen = () => matchMedia('(pointer: coarse)').matches;

export class TouchField {
  constructor(input, push) {
    this.input = input;
    this.push = push;
    this.sent = '';  // the field's text as the game has been given it
    input.addEventListener('input', () => this.changed());
    input.addEventListener('keydown', (event) => this.keyDown(event));
  }

  // The field starts again empty (after Return, or when the game has
  // taken the line by a function or cursor key).
  reset() {
    this.input.value = '';
    this.sent = '';
  }

  changed() {
    const now = this.input.value;
    let same = 0;
    while (same < now.length && same < this.sent.length && now[same] === this.sent[same]) ++same;
    for (let i = [...this.sent.slice(same)].length; i > 0; --i) this.push(BACKSPACE);
    for (const key of keysOfText(now.slice(same))) this.push(key);
    this.sent = now;
  }

  keyDown(event) {
    // A key of a phone keyboard is told by the input that follows it.
    if (event.isComposing || event.keyCode === 229 || event.key === 'Tab') return;
    if (event.key === 'Enter') {
      event.preventDefault();
      this.changed();
      this.push(RETURN);
      this.reset();
      return;
    }
    if (event.key === 'Backspace') {
      // Nothing left in the field to take back: the key itself is sent.
      if (this.input.value === '') {
        event.preventDefault();
        this.push(BACKSPACE);
      }
      return;
    }
    const key = keyOf(event);
    // Characters reach the field and are sent as its text changes; the
    // other keys (function, cursor, Esc) go to the game as they are.
    if (key === null || (key >= 32 && [...event.key].length === 1)) return;
    event.preventDefault();
    this.push(key);
    this.reset();
  }
}
