// Real code for the tests and the benchmark. Packages are fetched with `npm pack`, which installs
// and runs nothing, and are unpacked once into the ignored .cache/ folder.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const CACHE = fileURLToPath(new URL('../../.cache/corpus', import.meta.url));

const VERSIONS = {
  '@types/node': '22.18.0',
  effect: '3.18.4',
  lodash: '4.17.21',
  'ra-ui-materialui': '5.11.0',
  'react-dom': '19.2.0',
  rxjs: '7.8.2',
  three: '0.180.0',
  typescript: '5.9.3',
};

/** Each corpus is a package, and a pattern for the paths of its files in that package. */
export const JAVASCRIPT_CORPORA = [
  { name: 'typescript', pattern: /^lib\/typescript\.js$/ },
  { name: 'react-dom', pattern: /\.js$/ },
  { name: 'three', pattern: /^(src\/.*|build\/.*\.min)\.js$/ },
  { name: 'lodash', pattern: /\.js$/ },
];

export const TYPESCRIPT_CORPORA = [
  { name: 'typescript', pattern: /^lib\/[^/]*\.d\.ts$/ },
  { name: '@types/node', pattern: /\.d\.ts$/ },
  { name: 'effect', pattern: /^src\/.*\.ts$/ },
  { name: 'rxjs', pattern: /^src\/.*\.ts$/ },
  { name: 'ra-ui-materialui', pattern: /^src\/.*\.tsx$/ },
];

/** The absolute paths of a corpus's files, sorted. */
export function corpusFiles({ name, pattern }) {
  const directory = packageDirectory(name);
  return fs
    .readdirSync(directory, { recursive: true })
    .filter((file) => pattern.test(file))
    .sort()
    .map((file) => path.join(directory, file));
}

function packageDirectory(name) {
  const nameAndVersion = `${name}@${VERSIONS[name]}`;
  const directory = path.join(CACHE, nameAndVersion.replace('/', '+'));
  if (!fs.existsSync(directory)) fetchPackage(nameAndVersion, directory);
  return directory;
}

// Test files run as separate processes and may want a package at the same moment. Each unpacks in
// a folder of its own and renames it into place, so the directory is either complete or absent.
function fetchPackage(nameAndVersion, directory) {
  fs.mkdirSync(CACHE, { recursive: true });
  const staging = fs.mkdtempSync(path.join(CACHE, '.fetch-'));
  const run = (command, ...args) =>
    execFileSync(command, args, { cwd: staging, encoding: 'utf8', stdio: 'pipe' }).trim();
  try {
    const tarball = run('npm', 'pack', '--loglevel=error', '--prefer-offline', nameAndVersion);
    fs.mkdirSync(path.join(staging, 'unpacked'));
    run('tar', '-xzf', tarball, '-C', 'unpacked', '--strip-components=1');
    fs.renameSync(path.join(staging, 'unpacked'), directory);
  } catch (error) {
    if (!fs.existsSync(directory)) throw error;
  } finally {
    fs.rmSync(staging, { recursive: true, force: true });
  }
}
