// Makes a checkout ready for a job by installing what it lacks. Silent when that is nothing.

import fs from 'node:fs';
import path from 'node:path';

import { describeMissing, missingPackages } from './prerequisites.mjs';
import { ROOT, fail, hasProgram, runQuietly, say, succeeds } from './processes.mjs';

export function setUp(prerequisites) {
  installSystemPackages(missingPackages(prerequisites));
  installNpmPackages();
}

function installSystemPackages(packages) {
  if (packages.length === 0) return;
  const isRoot = process.getuid() === 0;
  if (!hasProgram('apt-get') || !(isRoot || hasProgram('sudo'))) fail(describeMissing(packages));

  say(`Installing with apt-get: ${packages.join(' ')}`);
  const asRoot = isRoot ? 'env' : 'sudo';
  const aptGet = ['DEBIAN_FRONTEND=noninteractive', 'apt-get', '-o', 'DPkg::Lock::Timeout=300'];
  // One unreachable source fails the update, though the others may have all that is needed.
  succeeds(asRoot, [...aptGet, 'update']);
  const install = [...aptGet, 'install', '--yes', '--no-install-recommends', ...packages];
  if (!succeeds(asRoot, install, { stdio: ['inherit', 'ignore', 'inherit'] })) {
    fail(describeMissing(packages));
  }
}

function installNpmPackages() {
  const { dependencies, devDependencies } = readManifest(ROOT);
  const isInstalled = ([name, version]) =>
    readManifest(path.join(ROOT, 'node_modules', name))?.version === version;
  if (Object.entries({ ...dependencies, ...devDependencies }).every(isInstalled)) return;

  say('Installing the npm packages');
  runQuietly('npm', ['ci', '--include=dev', '--ignore-scripts', '--no-audit', '--no-fund']);
}

function readManifest(directory) {
  const file = path.join(directory, 'package.json');
  return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : undefined;
}
