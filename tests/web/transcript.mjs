// Reads a transcript of the native transcript tests (tests/transcripts/
// README.md): the lines typed and the output lines the program must give.
import { readFileSync } from 'node:fs';

// A transcript as { header, typed: [line], expected: [line] }. Only typed
// lines of ordinary characters are taken: the page's text field sends a
// line at Return.
export function readTranscript(path) {
  const text = readFileSync(path, 'utf8');
  const [head, body] = text.split(/^---$/m);
  const header = {};
  for (const line of head.split('\n')) {
    const match = /^([a-z]+): ?(.*)$/.exec(line);
    if (match) header[match[1]] = match[2];
  }
  const lines = body.slice(1).split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  const typed = [];
  const expected = [];
  for (const line of lines) {
    const match = /^>(?: (.*?))?(?: => (.*))?$/.exec(line);
    if (!match) {
      expected.push(line);
      continue;
    }
    const keys = match[1] ?? '';
    if (/[{}]/.test(keys)) throw new Error(`the web test types no special keys: ${line}`);
    typed.push(keys);
    // The echo continues the line of the prompt before it.
    expected[expected.length - 1] += match[2] ?? keys;
  }
  return { header, typed, expected };
}
