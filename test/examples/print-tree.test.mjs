// The script behind `npm start`, run as a user would run it.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';

import { PACKAGE_ROOT } from '../support/addon.mjs';

const SCRIPT = path.join(PACKAGE_ROOT, 'examples/print-tree.mjs');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'print-tree-'));
after(() => fs.rmSync(folder, { recursive: true }));

/** Runs the script, followed by the `rest` of a shell command, in a folder that has these files. */
function run(rest, files = {}) {
  for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), text);
  const command = `set -o pipefail; "$0" "$1" ${rest}`;
  return spawnSync('bash', ['-c', command, process.execPath, SCRIPT], {
    cwd: folder,
    encoding: 'utf8',
    maxBuffer: Infinity,
  });
}

/** A source line as an excerpt shows it, with carets from this cell on. */
function excerpt(line, cell, length = 1) {
  return `  | ${line}\n  | ${' '.repeat(cell)}${'^'.repeat(length)}\n`;
}

/** The excerpt below the first heading that starts so. */
function excerptBelow(stdout, heading) {
  const lines = stdout.split('\n');
  const index = lines.findIndex((line) => line.startsWith(heading));
  return `${lines.slice(index + 1, index + 3).join('\n')}\n`;
}

test('without a file it prints the tree of the sample', () => {
  const { status, stdout } = run('');
  assert.equal(status, 0);
  assert.match(stdout, /^Program 0\.\.\d+\n {2}body: ImportDeclaration /);
  assert.match(stdout, /name: JsxIdentifier \d+\.\.\d+ name="button"/);
});

test('a diagnostic has its position, source line, labels and help', () => {
  const { status, stdout } = run('a.ts', { 'a.ts': 'let é: T;\r\n\tlet é;\r\n' });
  assert.equal(status, 1);
  assert.match(stdout, /^a\.ts:2:6: error: .+\n {2}\| {5}let é;\n {2}\| {9}\^\n/m);
  assert.match(stdout, /^a\.ts:1:5: note: .+\n {2}\| let é: T;\n {2}\| {5}\^\n/m);
  assert.match(stdout, /^ {2}help: .+/m);
});

test('the caret stands on the cells of its text, in a window cut between graphemes', () => {
  const aLot = 'a'.repeat(73);
  const smiles = (count) => '😀'.repeat(count);
  const flags = (count) => '🇫🇷'.repeat(count);
  for (const [text, cell, shown = text] of [
    ['x = "中文中文" + );', 17],
    ['x = "ｘ😀" + );', 13],
    ['x = "e\u0301e\u0301\u0302" + );', 11],
    ['x = "👨‍👩‍👧🇫🇷" + );', 13],
    [`x = ); /* ${aLot}${smiles(5)} */`, 4, `x = ); /* ${aLot}…`],
    [`/*${smiles(40)}*/ x = );`, 80, `…${smiles(36)}*/ x = );`],
    [`/*${flags(40)}*/ x = );`, 44, `…${flags(18)}*/ x = );`],
  ]) {
    const heading = `w.js:1:${text.indexOf(')') + 1}: error`;
    const { stdout } = run('w.js', { 'w.js': text });
    assert.equal(excerptBelow(stdout, heading), excerpt(shown, cell), text);
  }
});

test('a byte-order mark is neither shown nor counted as a column', () => {
  const { stdout } = run('bom.js', { 'bom.js': '\ufefflet a; let a;\nlet b; let b;' });
  for (const [heading, line, cell] of [
    ['bom.js:1:12: error', 'let a; let a;', 11],
    ['bom.js:1:5: note', 'let a; let a;', 4],
    ['bom.js:2:12: error', 'let b; let b;', 11],
  ]) {
    assert.equal(excerptBelow(stdout, heading), excerpt(line, cell), heading);
  }
});

test('nothing from a file or its name reaches the terminal raw', () => {
  // Every control but the line break that ends each printed line; a tab is expanded to spaces.
  const raw = /[\0-\t\v-\x1f\x7f-\x9f\p{Bidi_Control}\u2028\u2029]/u;
  for (const [name, text, shown] of [
    ['\x1b[2Jevil.js', 'let a; let a;', '\\u001b[2Jevil.js:1:12: error: Identifier'],
    ['line\nbreak.js', 'a;', 'line\\u000abreak.js: js, '],
    ['line\u2028break.js', 'x = "a\u2029b";', 'value="a\\u2029b"'],
    ['c1.js', 'x = "\\u009b2J\\u202e\\x7f";', 'value="\\u009b2J\\u202e\\u007f"'],
    [
      'bidi.js',
      'x = "\u202e\u2066\u0085\t" + ;',
      excerpt('x = "\\u202e\\u2066\\u0085    " + ;', 31),
    ],
    ['found.js', 'x = 1 "\u202e\x1b";', `but found '"\\u202e\\u001b"'`],
    ['\u009bmissing\u2067.js', undefined, 'Cannot read \\u009bmissing\\u2067.js: no such file'],
  ]) {
    const { stdout, stderr } = run(`'${name}'`, text === undefined ? {} : { [name]: text });
    assert.doesNotMatch(stdout + stderr, raw, name);
    assert.ok((stdout + stderr).includes(shown), `${name}:\n${stdout}${stderr}`);
  }
});

test('the output stays in proportion for a deep tree on one huge line', () => {
  const links = 100_000;
  const { status, stdout } = run('deep.js', { 'deep.js': `${'a+'.repeat(links)}a; break;` });
  assert.equal(status, 1);
  assert.ok(stdout.includes(`[${links + 2}] left: IdentifierReference 0..1`));
  assert.ok(stdout.split('\n').every((line) => line.length < 200));
});

test('a long token is quoted short, so that no printed line grows with it', () => {
  const name = 'b'.repeat(50_000);
  const shown = `'${'b'.repeat(80)}…'`;
  for (const [text, quoted] of [
    [`x = 1 "${'a'.repeat(100_000)}";`, `, but found '"${'a'.repeat(79)}…'\n`],
    [`x = 1 "${"'".repeat(100_000)}";`, `, but found '"${"'".repeat(239)}…'\n`],
    [`let ${name}; export { ${name} }; export { ${name} };`, `Duplicate export of ${shown}\n`],
    [`let ${name}; let ${name};`, `note: ${shown} was first declared as a variable here\n`],
    [`x = "a${'😀'.repeat(40)}";`, `value="a${'😀'.repeat(29)}"…\n`],
  ]) {
    const { stdout } = run('token.js', { 'token.js': text });
    assert.ok(stdout.includes(quoted), quoted);
    assert.ok(stdout.split('\n').every((line) => line.length < 400));
  }
});

test('a closed pipe is no error', () => {
  const { status, stderr } = run('long.js | head -1', { 'long.js': 'a;'.repeat(50_000) });
  assert.deepEqual({ status, stderr }, { status: 0, stderr: '' });
});

test('several files are printed in turn, and the worst of them gives the exit code', () => {
  const files = { 'clean.js': 'a;', 'wrong.ts': 'let a; let a;' };
  for (const [names, expected] of [
    ['clean.js clean.js', 0],
    ['wrong.ts clean.js', 1],
    ['wrong.ts missing.js clean.js', 2],
  ]) {
    const { status, stdout } = run(names, files);
    const printed = stdout.match(/^\S+(?=: \w+, \w+, \d+ diagnostics?$)/gm);
    assert.deepEqual(printed, names.split(' ').filter((name) => name !== 'missing.js'));
    assert.match(stdout, /diagnostics?\n\nProgram /);
    assert.equal(status, expected, names);
  }
});

test('many files into a pipe leave nothing behind to warn of', () => {
  const names = Array.from({ length: 12 }, (_, index) => `m${index}.js`);
  const files = Object.fromEntries(names.map((name) => [name, 'a;']));
  const { status, stdout, stderr } = run(`${names.join(' ')} | cat`, files);
  assert.deepEqual({ status, stderr }, { status: 0, stderr: '' });
  assert.equal(stdout.match(/, 0 diagnostics$/gm).length, names.length);
});

test('an unreadable file gives one line', () => {
  const { status, stderr } = run('missing.js');
  assert.equal(status, 2);
  assert.equal(stderr, 'Cannot read missing.js: no such file or directory\n');
});
