// The plain mode's log: the program's character stream as lines, in a live
// region that a screen reader follows. Backspace takes back a character, as
// a screen shows it.
const KEPT_LINES = 5000;

export class Log {
  constructor(element) {
    this.element = element;
    this.line = null;
  }

  append(text) {
    let line = this.line;
    let content = line ? line.textContent : '';
    for (const c of text) {
      if (!line) line = this.newLine();
      if (c === '\n') {
        line.textContent = content;
        line = null;
        content = '';
      } else {
        content = c === '\b' ? content.slice(0, -1) : content + c;
      }
    }
    if (line) line.textContent = content;
    this.line = line;
    while (this.element.childElementCount > KEPT_LINES) this.element.firstElementChild.remove();
    this.element.scrollTop = this.element.scrollHeight;  // the newest lines in view
  }

  newLine() {
    const line = document.createElement('div');
    this.element.appendChild(line);
    return line;
  }

  // The lines, the one being written among them.
  lines() { return [...this.element.children].map((line) => line.textContent); }

  clear() {
    this.element.textContent = '';
    this.line = null;
  }
}
