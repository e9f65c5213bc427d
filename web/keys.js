// Keys of the page as the program's keyboard gives them: a Unicode
// character, or EXTENDED plus the scan code of a function or cursor key,
// exactly as the terminal console hands them on.
export const EXTENDED = 0x110000;

const SCAN_CODES = {
  F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77,
  End: 79, ArrowDown: 80, PageDown: 81, Insert: 82, Delete: 83,
};
const CONTROL_KEYS = { Enter: 13, Backspace: 8, Escape: 27, Tab: 9 };

// The key of a keydown event, or null for one that the game has no use
// for (it is left to the browser).
export function keyOf(event) {
  if (event.altKey || event.metaKey) return null;
  const name = event.key;
  if (name in SCAN_CODES) return EXTENDED + SCAN_CODES[name];
  if (name in CONTROL_KEYS) return CONTROL_KEYS[name];
  if (event.ctrlKey) {
    if (/^[a-zA-Z]$/.test(name)) return name.toUpperCase().charCodeAt(0) - 64;
    if (name === '@' || name === ' ' || name === '2') return 0;  // Ctrl-@
    return null;
  }
  if ([...name].length === 1) return name.codePointAt(0);
  return null;
}

// Typed or pasted text as keys: a line end is Return.
export function keysOfText(text) {
  const keys = [];
  for (const c of text.replace(/\r\n?/g, '\n')) keys.push(c === '\n' ? 13 : c.codePointAt(0));
  return keys;
}
