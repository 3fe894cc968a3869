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
  const progress = showProgress(`Building ${target} (${preset})`);
  try {
    await watchQuietly('cmake', args, (line) => progress.see(line));
  } finally {
    progress.stop();
  }
  return path.join(directory, `${target}${suffix}`);
}

/**
 * Shows a build's step count, once the build has taken long enough to be worth telling about: on a
 * terminal in one line that each count replaces, and in a log, where every line stays, as it passes
 * each quarter. `see` takes each line of the build's output, and `stop` its end.
 */
function showProgress(heading) {
  let count;
  let isShown = false;
  let quartersLogged = 0;
  const show = () => {
    const [shown, done, total, percent] = count;
    const quarters = Math.floor(percent ? percent / 25 : (4 * done) / total);
    if (process.stderr.isTTY) {
      sayInPlace(`  ${shown}`);
    } else if (quarters > quartersLogged) {
      quartersLogged = quarters;
      say(`  ${shown}`);
    }
  };
  // A timer, not the next line, since a single long step such as the final link says nothing.
  const timer = setTimeout(() => {
    isShown = true;
    say(heading);
    if (count) show();
  }, QUIET_MILLISECONDS);
  return {
    see(line) {
      count = line.match(STEP_COUNT) ?? count;
      if (isShown && count) show();
    },
    stop: () => clearTimeout(timer),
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
