// `npm run fuzz -- [--seconds N] [--jobs N]`: fuzzes, going on from the corpus of earlier runs.
// `npm run fuzz -- FILE...`: runs only those inputs, such as a finding.
// `npm run fuzz -- --coverage`: shows which lines the corpus reaches.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { buildAddon, buildFuzzer } from './lib/cmake.mjs';
import { findFiles } from './lib/files.mjs';
import { FOR_FUZZING } from './lib/prerequisites.mjs';
import { ROOT, USER_DIRECTORY, run, runQuietly, say } from './lib/processes.mjs';
import { setUp } from './lib/set-up.mjs';

const MAX_INPUT_SIZE = 2048;

const WORKSPACE = path.join(ROOT, '.cache/fuzz');
const SEEDS = path.join(WORKSPACE, 'seeds');
const CORPUS = path.join(WORKSPACE, 'corpus');
const FINDINGS = path.join(WORKSPACE, 'findings');

const COMMON_FLAGS = [
  `-max_len=${MAX_INPUT_SIZE}`,
  `-artifact_prefix=${FINDINGS}/`,
  '-timeout=10',
  '-rss_limit_mb=2048',
];
const EACH_INPUT_ONCE = [...COMMON_FLAGS, '-runs=0', CORPUS, SEEDS];

async function prepareInputs() {
  for (const folder of [CORPUS, FINDINGS]) fs.mkdirSync(folder, { recursive: true });
  const caseTests = findFiles(['test/cases'], /\.test\.mjs$/);
  const modified = (file) => fs.statSync(path.resolve(ROOT, file)).mtimeMs;
  const isNewer = (test) => modified(test) > modified(SEEDS);
  if (fs.existsSync(SEEDS) && !caseTests.some(isNewer)) return;

  await buildAddon();
  say('Collecting the seeds');
  // Not imported above, because it loads the add-on.
  const { collectSeeds } = await import('../fuzz/seeds.mjs');
  collectSeeds(SEEDS, caseTests, MAX_INPUT_SIZE);
}

async function fuzz({ seconds, jobs }) {
  const fuzzer = await buildFuzzer('fuzz');
  // With several jobs, libFuzzer would silently drop a seed that crashes.
  run(fuzzer, [...EACH_INPUT_ONCE, '-verbosity=0']);
  run(fuzzer, [
    ...COMMON_FLAGS,
    `-fork=${jobs}`,
    `-max_total_time=${seconds}`,
    '-ignore_timeouts=0',
    '-ignore_ooms=0',
    '-dict=fuzz/tokens.dict',
    CORPUS,
    SEEDS,
  ]);
}

async function showCoverage() {
  const fuzzer = await buildFuzzer('coverage');
  const counts = path.join(WORKSPACE, 'coverage.profraw');
  const profile = path.join(WORKSPACE, 'coverage.profdata');
  const listings = path.join(WORKSPACE, 'coverage');
  runQuietly(fuzzer, EACH_INPUT_ONCE, { env: { LLVM_PROFILE_FILE: counts } });
  run('llvm-profdata-19', ['merge', counts, `--output=${profile}`]);
  const subject = [fuzzer, `--instr-profile=${profile}`, 'src'];
  run('llvm-cov-19', ['report', '--show-region-summary=false', ...subject]);
  run('llvm-cov-19', ['show', '--show-instantiations=false', `-o=${listings}`, ...subject]);
  say(`The count of each line is under ${listings}`);
}

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    seconds: { type: 'string', default: '60' },
    jobs: { type: 'string', default: String(os.availableParallelism()) },
    coverage: { type: 'boolean' },
  },
});

setUp(FOR_FUZZING);
if (positionals.length > 0) {
  const inputs = positionals.map((file) => path.resolve(USER_DIRECTORY, file));
  run(await buildFuzzer('fuzz'), inputs);
} else {
  await prepareInputs();
  if (values.coverage) {
    await showCoverage();
  } else {
    await fuzz(values);
  }
}
