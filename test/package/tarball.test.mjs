// The package as a user gets it: packed, and installed in an empty project.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { PACKAGE_ROOT } from '../support/addon.mjs';

const project = fs.mkdtempSync(path.join(os.tmpdir(), 'qel-project-'));
let tarball;
const tsc = path.join(PACKAGE_ROOT, 'node_modules/.bin/tsc');
const STRICTLY = ['--strict', '--exactOptionalPropertyTypes', '--module', 'nodenext'];

function attempt(command, args, options) {
  return spawnSync(command, args, { cwd: project, encoding: 'utf8', ...options });
}

function run(command, args, options) {
  const { status, stdout, stderr } = attempt(command, args, options);
  assert.equal(status, 0, stdout + stderr);
  return stdout.trim();
}

/** The example of the README, and what it prints. */
function readmeExample() {
  const readme = fs.readFileSync(path.join(PACKAGE_ROOT, 'README.md'), 'utf8');
  const [, example, output] = readme.match(/```js\n(.*?)```.*?```text\n(.*?)\n```/s);
  return { example, output };
}

before(() => {
  fs.writeFileSync(path.join(project, 'package.json'), '{}');
  tarball = path.join(project, run('npm', ['pack', '--silent', PACKAGE_ROOT]));
  // The README's example uses Buffer, so a TypeScript project that runs it has Node's types.
  const manifest = JSON.parse(fs.readFileSync(path.join(PACKAGE_ROOT, 'package.json'), 'utf8'));
  const nodeTypes = `@types/node@${manifest.devDependencies['@types/node']}`;
  run('npm', ['install', '--prefer-offline', '--no-audit', tarball, nodeTypes]);
});

after(() => fs.rmSync(project, { recursive: true }));

test('it builds itself, and works from require and from import', () => {
  const use = 'console.log(parseSync(Buffer.alloc(0), 0, 0).length)';
  const required = `const { parseSync } = require('qel-parser'); ${use}`;
  const imported = `import { parseSync } from 'qel-parser'; ${use}`;
  assert.equal(run(process.execPath, ['--eval', required]), '80');
  assert.equal(run(process.execPath, ['--input-type=module', '--eval', imported]), '80');
});

test('of its build it keeps only the add-on', () => {
  const installed = path.join(project, 'node_modules/qel-parser');
  const built = fs.readdirSync(path.join(installed, 'build'), { recursive: true });
  assert.deepEqual(built.sort(), ['release', 'release/qel_core.node']);
  const sizeOf = (name) => fs.statSync(path.join(installed, name)).size;
  const bytes = fs.readdirSync(installed, { recursive: true }).map(sizeOf).reduce((a, b) => a + b);
  assert.ok(bytes < 5e6, `${bytes} bytes installed`);
});

test('the example in the README prints what it says', () => {
  const { example, output } = readmeExample();
  assert.equal(run(process.execPath, ['--input-type=module', '--eval', example]), output);
});

test('so does the example, compiled as strict TypeScript', () => {
  const { example, output } = readmeExample();
  fs.writeFileSync(path.join(project, 'readme.mts'), example);
  run(tsc, [...STRICTLY, 'readme.mts']);
  assert.equal(run(process.execPath, ['readme.mjs']), output);
});

test('its types and those of its examples pass the compiler, with or without those of Node', () => {
  const files = ['use.mts', 'examples.mts'];
  for (const file of files) {
    fs.copyFileSync(new URL(file, import.meta.url), path.join(project, file));
  }
  // A folder of types that isn't there leaves out @types/node, and Buffer with it.
  for (const types of [[], ['--typeRoots', 'none']]) {
    run(tsc, ['--noEmit', ...STRICTLY, ...types, ...files]);
  }
});

test('an install that lacks a prerequisite stops and names it', () => {
  const script = path.join(project, 'node_modules/qel-parser/scripts/install.mjs');
  // Under it, CMake looks for packages only in a folder that isn't there. The headers still are.
  const toolchain = path.join(project, 'no-packages.cmake');
  const nowhere = ['CMAKE_FIND_ROOT_PATH /nowhere', 'CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY'];
  fs.writeFileSync(toolchain, nowhere.map((setting) => `set(${setting})\n`).join(''));
  for (const [env, named] of [
    [{ CXX: 'no-such-compiler' }, /: g\+\+/],
    [{ CMAKE_TOOLCHAIN_FILE: toolchain }, /: libmimalloc-dev robin-map-dev$/m],
  ]) {
    const { status, stderr } = attempt(process.execPath, [script], {
      env: { ...process.env, ...env },
    });
    assert.equal(status, 1);
    assert.match(stderr, /needs these system packages/);
    assert.match(stderr, named);
  }
});

test('an install that ran no scripts says how to build the add-on', () => {
  const bare = fs.mkdtempSync(path.join(os.tmpdir(), 'qel-bare-'));
  try {
    fs.writeFileSync(path.join(bare, 'package.json'), '{}');
    const install = ['install', '--prefer-offline', '--no-audit', '--ignore-scripts'];
    run('npm', [...install, tarball], { cwd: bare });
    const script = `try { require('qel-parser') } catch (error) {
      console.log(error.message); console.log(error.cause.message.split('\\n')[0]) }`;
    const [message, cause] = run(process.execPath, ['--eval', script], { cwd: bare }).split('\n');
    assert.match(message, /has not been built.*`npm rebuild qel-parser`.*`npm run build`/);
    assert.match(cause, /^Cannot find module .*qel_core\.node'$/);
    // A file that is there but won't load is Node's to report.
    const addon = path.join(bare, 'node_modules/qel-parser/build/release/qel_core.node');
    fs.mkdirSync(path.dirname(addon), { recursive: true });
    fs.writeFileSync(addon, 'not a library');
    const broken = attempt(process.execPath, ['--eval', "require('qel-parser')"], { cwd: bare });
    assert.match(broken.stderr, /code: 'ERR_DLOPEN_FAILED'/);
    assert.doesNotMatch(broken.stderr, /has not been built/);
  } finally {
    fs.rmSync(bare, { recursive: true });
  }
});
