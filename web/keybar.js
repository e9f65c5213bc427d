// The bar of keys that a phone's keyboard lacks: F1 to F10, the cursor
// keys as a compass, Esc and Return. Each button is the key of that name;
// the program tells the commands the keys give, which label the buttons.
import { EXTENDED, keyOf } from './keys.js';

const FUNCTION_KEYS = ['F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10'];
// The cursor keys where they lie on a keypad, with the arrow each shows.
const COMPASS = [
  ['Home', '\u2196'], ['ArrowUp', '\u2191'], ['PageUp', '\u2197'],
  ['ArrowLeft', '\u2190'], null, ['ArrowRight', '\u2192'],
  ['End', '\u2199'], ['ArrowDown', '\u2193'], ['PageDown', '\u2198'],
];
const OTHERS = [['Escape', 'Esc'], ['Enter', 'Return \u21b5']];

const codeOf = (name) => keyOf({ key: name });

export class KeyBar {
  constructor(element, press) {
    this.buttons = new Map();
    const group = (className, label) => {
      const part = document.createElement('div');
      part.className = className;
      part.setAttribute('role', 'group');
      part.setAttribute('aria-label', label);
      element.appendChild(part);
      return part;
    };
    const add = (part, name, text) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = text;
      // A tap on a button leaves the focus, and the phone's keyboard, where
      // they are.
      button.addEventListener('mousedown', (event) => event.preventDefault());
      button.addEventListener('click', () => press(codeOf(name)));
      part.appendChild(button);
      this.buttons.set(codeOf(name), button);
      return button;
    };
    const functions = group('function-keys', 'Function keys');
    for (const name of FUNCTION_KEYS) {
      const button = add(functions, name, '');
      button.append(Object.assign(document.createElement('small'), { textContent: name }));
    }
    const compass = group('compass', 'Cursor keys');
    for (const place of COMPASS) {
      if (place) add(compass, place[0], place[1]).setAttribute('aria-label', place[0]);
      else compass.appendChild(document.createElement('span'));
    }
    const others = group('other-keys', 'Esc and Return');
    for (const [name, text] of OTHERS) add(others, name, text);
  }

  // The command a key gives (from the program's key table): the function
  // keys show it beside their names, the compass buttons are named by it.
  label(scanCode, command) {
    const button = this.buttons.get(EXTENDED + scanCode);
    if (!button) return;
    const text = command.trim();
    if (button.firstElementChild) {
      button.replaceChildren(button.firstElementChild, ' ' + text);
    } else {
      button.setAttribute('aria-label', text);
      button.title = text;
    }
  }
}
