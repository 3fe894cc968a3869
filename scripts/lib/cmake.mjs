// Configures and builds the presets of CMakePresets.json, each in its own folder under build/.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { ROOT, hasProgram, runQuietly, say, succeeds } from './processes.mjs';

export const JOBS = process.env.CMAKE_BUILD_PARALLEL_LEVEL || os.availableParallelism();

/** Gives the preset's folder. */
export function configure(preset, definitions = []) {
  // Only the first configuration of a folder looks at this.
  const env = hasProgram('ninja') ? { CMAKE_GENERATOR: 'Ninja' } : {};
  const args = ['--preset', preset, ...definitions];
  const directory = path.join(ROOT, 'build', preset);
  if (!succeeds('cmake', args, { env })) {
    // The folder remembers paths, and the checkout or a tool may have moved since.
    fs.rmSync(directory, { recursive: true, force: true });
    runQuietly('cmake', args, { env });
  }
  return directory;
}

/** Gives the path of the file that the target makes. */
function build(preset, target, { suffix = '', definitions } = {}) {
  const directory = configure(preset, definitions);
  const product = path.join(directory, `${target}${suffix}`);
  if (!fs.existsSync(product)) say(`Building ${target} (${preset})`);
  runQuietly('cmake', ['--build', directory, '--target', target, `-j${JOBS}`]);
  return product;
}

export function buildAddon(preset = 'release') {
  // A folder that once had the tests switched on must not need GoogleTest for the add-on.
  return build(preset, 'qel_core', { suffix: '.node', definitions: ['-DQEL_BUILD_TESTS=OFF'] });
}

export function buildUnitTests(preset) {
  return build(preset, 'qel_unit_tests', { definitions: ['-DQEL_BUILD_TESTS=ON'] });
}

export function buildFuzzer(preset) {
  return build(preset, 'qel_fuzz');
}
