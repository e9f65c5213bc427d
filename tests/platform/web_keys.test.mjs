// The pure functions of the page's keys (web/keys.js), run by node:test:
//   node --test tests/platform/web_keys.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { EXTENDED, keyOf, keysOfText } from '../../web/keys.js';

const press = (key, modifiers = {}) => ({ key, altKey: false, metaKey: false, ctrlKey: false, ...modifiers });

test('function and cursor keys are EXTENDED plus their scan codes', () => {
  assert.equal(keyOf(press('F1')), EXTENDED + 59);
  assert.equal(keyOf(press('F10')), EXTENDED + 68);
  assert.equal(keyOf(press('Home')), EXTENDED + 71);
  assert.equal(keyOf(press('ArrowUp')), EXTENDED + 72);
  assert.equal(keyOf(press('PageDown')), EXTENDED + 81);
  assert.equal(keyOf(press('Delete')), EXTENDED + 83);
});

test('control keys type their characters', () => {
  assert.equal(keyOf(press('Enter')), 13);
  assert.equal(keyOf(press('Backspace')), 8);
  assert.equal(keyOf(press('Escape')), 27);
  assert.equal(keyOf(press('Tab')), 9);
});

test('Ctrl and a letter is the letter\'s place in the alphabet; Ctrl-@ is 0', () => {
  assert.equal(keyOf(press('a', { ctrlKey: true })), 1);
  assert.equal(keyOf(press('Z', { ctrlKey: true })), 26);
  assert.equal(keyOf(press('@', { ctrlKey: true })), 0);
  assert.equal(keyOf(press(' ', { ctrlKey: true })), 0);
  assert.equal(keyOf(press('x', { ctrlKey: false })), 'x'.codePointAt(0));
  assert.equal(keyOf(press('ArrowLeft', { ctrlKey: true })), EXTENDED + 75);
});

test('keys the game has no use for are left to the browser', () => {
  assert.equal(keyOf(press('a', { altKey: true })), null);
  assert.equal(keyOf(press('c', { metaKey: true })), null);
  assert.equal(keyOf(press('Shift')), null);
  assert.equal(keyOf(press('F11')), null);
  assert.equal(keyOf(press('1', { ctrlKey: true })), null);
});

test('characters beyond ASCII are their code points', () => {
  assert.equal(keyOf(press('é')), 0xe9);
  assert.equal(keyOf(press('€')), 0x20ac);
});

test('typed or pasted text: every line end is one Return', () => {
  assert.deepEqual(keysOfText('ab'), [97, 98]);
  assert.deepEqual(keysOfText('a\r\nb\rc\nd'), [97, 13, 98, 13, 99, 13, 100]);
  assert.deepEqual(keysOfText('é'), [0xe9]);
  assert.deepEqual(keysOfText(''), []);
});
