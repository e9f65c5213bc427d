// The 80 x 25 grid on the page: draws the cells the program hands over and
// the cursor. It knows nothing of the game: only characters and colours.
const COLUMNS = 80;
const ROWS = 25;

export class Screen {
  constructor(element) {
    this.element = element;
    this.rows = [];
    this.cursorRow = null;
    this.cursorColumn = null;
    this.shown = new Uint32Array(COLUMNS * ROWS).fill(0xffffffff);
    for (let row = 0; row < ROWS; ++row) {
      const line = document.createElement('div');
      line.className = 'row';
      element.appendChild(line);
      this.rows.push(line);
    }
    this.cursor = document.createElement('div');
    this.cursor.className = 'cursor';
    this.cursor.setAttribute('aria-hidden', 'true');
    element.appendChild(this.cursor);
    this.fit = this.fit.bind(this);
    window.addEventListener('resize', this.fit);
    this.fit();
  }

  // Each cell: the character in the low 16 bits, the foreground in bits
  // 16..19, the background in bits 20..22.
  present(cells, cursorRow, cursorColumn, cursorShape) {
    for (let row = 0; row < ROWS; ++row) {
      const start = row * COLUMNS;
      let changed = false;
      for (let i = start; i < start + COLUMNS; ++i) {
        if (cells[i] !== this.shown[i]) { changed = true; break; }
      }
      if (changed) this.drawRow(row, cells.subarray(start, start + COLUMNS));
    }
    this.shown.set(cells);
    this.cursorRow = cursorRow;
    this.cursorColumn = cursorColumn;
    this.cursor.className = 'cursor ' + ['hidden', 'block', 'normal'][cursorShape];
    this.cursor.style.left = cursorColumn + 'ch';
    this.cursor.style.top = 'calc(' + cursorRow + ' * var(--row-height))';
  }

  // A row as runs of cells of one colour pair.
  drawRow(row, cells) {
    const line = this.rows[row];
    line.textContent = '';
    let column = 0;
    while (column < COLUMNS) {
      const colours = cells[column] >>> 16;
      let text = '';
      while (column < COLUMNS && cells[column] >>> 16 === colours) {
        text += String.fromCharCode(cells[column] & 0xffff);
        ++column;
      }
      const run = document.createElement('span');
      run.className = 'f' + (colours & 15) + ' b' + ((colours >> 4) & 7);
      run.textContent = text;
      line.appendChild(run);
    }
  }

  // The text of the rows, as the player reads them.
  text() { return this.rows.map((line) => line.textContent); }

  // The game window's lines as far as the cursor: the last one ends where
  // the cursor stands (after the blank of a prompt), the others without
  // their trailing blanks; empty lines at the top are left out.
  linesToCursor() {
    const text = this.text();
    const row = Math.max(1, this.cursorRow ?? 0);
    const lines = text.slice(1, row).map((line) => line.trimEnd());
    lines.push(text[row].slice(0, this.cursorColumn ?? 0));
    while (lines.length > 1 && lines[0] === '') lines.shift();
    return lines;
  }

  // The largest font with which 80 columns and 25 rows fit the space given.
  fit() {
    const box = this.element.parentElement.getBoundingClientRect();
    const probe = document.createElement('span');
    probe.className = 'probe';
    probe.textContent = '\u2588'.repeat(COLUMNS);
    this.element.appendChild(probe);
    const size = parseFloat(getComputedStyle(this.element).fontSize);
    const width = probe.getBoundingClientRect().width / size;
    probe.remove();
    const height = parseFloat(getComputedStyle(this.element).getPropertyValue('--line')) || 1.2;
    const tall = window.innerHeight - box.top - 8;
    // Whole pixels on a desktop; a phone's small screen gets every quarter.
    const step = document.body.classList.contains('touch') ? 0.25 : 1;
    const largest = Math.min(box.width / width, tall / (ROWS * height));
    let fitted = Math.max(6, Math.floor(largest / step) * step);
    while (fitted > 6 && ROWS * Math.round(fitted * height) > tall) fitted -= step;
    this.element.style.fontSize = fitted + 'px';
    // Whole pixels per row, so that the rows' backgrounds meet.
    this.element.style.setProperty('--row-height', Math.round(fitted * height) + 'px');
  }
}
