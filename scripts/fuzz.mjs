// `npm run fuzz -- [--seconds N] [--jobs N]`: fuzzes, going on from the corpus of earlier runs.
// `npm run fuzz -- FILE...`: runs only those inputs, such as a finding.
// `npm run fuzz -- --coverage`: shows which lines the corpus reaches.
import { existsSync, mkdirSync, statSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';

import { buildAddon, buildFuzzer } from './lib/cmake.mjs';
import { findFiles } from './lib/files.mjs';
import { forFuzzing } from './lib/prerequisites.mjs';
import { root, run, runQuietly, say, userDirectory } from './lib/processes.mjs';
import { setUp } from './lib/set-up.mjs';

const MAX_INPUT_SIZE = 2048;

const workspace = join(root, '.cache/fuzz');
const seeds = join(workspace, 'seeds');
const corpus = join(workspace, 'corpus');
const findings = join(workspace, 'findings');

const commonFlags = [
  `-max_len=${MAX_INPUT_SIZE}`,
  `-artifact_prefix=${findings}/`,
  '-timeout=10',
  '-rss_limit_mb=2048',
];
const eachInputOnce = [...commonFlags, '-runs=0', corpus, seeds];

async function prepareInputs() {
  for (const folder of [corpus, findings]) mkdirSync(folder, { recursive: true });
  const caseTests = findFiles(['test/cases'], /\.test\.mjs$/);
  const isNewer = (test) => statSync(join(root, test)).mtimeMs > statSync(seeds).mtimeMs;
  if (existsSync(seeds) && !caseTests.some(isNewer)) return;

  buildAddon();
  say('Collecting the seeds');
  // Not imported above, because it loads the add-on.
  const { collectSeeds } = await import('../fuzz/seeds.mjs');
  collectSeeds(seeds, caseTests, MAX_INPUT_SIZE);
}

function fuzz({ seconds, jobs }) {
  const fuzzer = buildFuzzer('fuzz');
  // With several jobs, libFuzzer would silently drop a seed that crashes.
  run(fuzzer, [...eachInputOnce, '-verbosity=0']);
  run(fuzzer, [
    ...commonFlags,
    `-fork=${jobs}`,
    `-max_total_time=${seconds}`,
    '-ignore_timeouts=0',
    '-ignore_ooms=0',
    '-dict=fuzz/tokens.dict',
    corpus,
    seeds,
  ]);
}

function showCoverage() {
  const fuzzer = buildFuzzer('coverage');
  const counts = join(workspace, 'coverage.profraw');
  const profile = join(workspace, 'coverage.profdata');
  const listings = join(workspace, 'coverage');
  runQuietly(fuzzer, eachInputOnce, { env: { LLVM_PROFILE_FILE: counts } });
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
    jobs: { type: 'string', default: String(availableParallelism()) },
    coverage: { type: 'boolean' },
  },
});

setUp(forFuzzing);
if (positionals.length > 0) {
  const inputs = positionals.map((file) => resolve(userDirectory, file));
  run(buildFuzzer('fuzz'), inputs);
} else {
  await prepareInputs();
  if (values.coverage) {
    showCoverage();
  } else {
    fuzz(values);
  }
}
