// Configures and builds the presets of CMakePresets.json, each in its own folder under build/.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  ROOT,
  hasProgram,
  runQuietly,
  say,
  sayInPlace,
  succeeds,
  watchQuietly,
} from './processes.mjs';

export const JOBS = process.env.CMAKE_BUILD_PARALLEL_LEVEL || os.availableParallelism();

// How far a build has got, as ninja ("[12/340]") or make ("[ 4%]") begins a line with it.
const STEP_COUNT = /^\[ *(?:(\d+)\/(\d+)|(\d+)%)\]/;
// A build that is done by then, as one with nothing or little to do, says nothing.
const QUIET_MILLISECONDS = 2000;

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
async function build(preset, target, { suffix = '', definitions } = {}) {
  const directory = configure(preset, definitions);
  const args = ['--build', directory, '--target', target, `-j${JOBS}`];
  await watchQuietly('cmake', args, showStepCount(`Building ${target} (${preset})`));
  return path.join(directory, `${target}${suffix}`);
}

/**
 * Gives a watcher of a build's lines that shows its step count, once the build has taken long
 * enough to be worth telling about: on a terminal in one line that each count replaces, and in a
 * log, where every line stays, as it passes each quarter.
 */
function showStepCount(heading) {
  const quietUntil = performance.now() + QUIET_MILLISECONDS;
  let isAnnounced = false;
  let quartersLogged = 0;
  return (line) => {
    const count = line.match(STEP_COUNT);
    if (!count || performance.now() < quietUntil) return;
    if (!isAnnounced) say(heading);
    isAnnounced = true;
    const [shown, done, total, percent] = count;
    const quarters = Math.floor(percent ? percent / 25 : (4 * done) / total);
    if (process.stderr.isTTY) {
      sayInPlace(`  ${shown}`);
    } else if (quarters > quartersLogged) {
      quartersLogged = quarters;
      say(`  ${shown}`);
    }
  };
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
