// `npm test`: the unit tests, the case tests, and those of conformance and of the package.
// `npm test -- --sanitize`: the first two, under AddressSanitizer and UndefinedBehaviorSanitizer.

import { parseArgs } from 'node:util';

import { buildAddon, buildUnitTests } from './lib/cmake.mjs';
import { findFiles } from './lib/files.mjs';
import { FOR_TESTING } from './lib/prerequisites.mjs';
import { run, runQuietly } from './lib/processes.mjs';
import { setUp } from './lib/set-up.mjs';

const UNIT_TEST_ARGS = ['--gtest_brief=1'];

const nodeTestArgs = (folder) => [
  '--test',
  '--test-reporter=spec',
  ...findFiles([folder], /\.test\.mjs$/),
];

async function testRelease() {
  run(await buildUnitTests('release'), UNIT_TEST_ARGS);
  run(process.execPath, nodeTestArgs('test'));
}

async function testSanitized() {
  // Instrumented frames are several times larger, and the tests of deep nesting need room for them.
  const onLargeStack = ['-c', 'ulimit -s 65536 && exec "$@"', 'sh'];
  run('sh', [...onLargeStack, await buildUnitTests('sanitize'), ...UNIT_TEST_ARGS]);
  run('sh', [...onLargeStack, process.execPath, ...nodeTestArgs('test/cases')], {
    env: {
      QEL_ADDON: await buildAddon('sanitize'),
      // Node.js isn't instrumented, and the runtime has to be the first library in the process.
      LD_PRELOAD: runQuietly('g++', ['-print-file-name=libasan.so']),
      // Node.js leaves memory behind on purpose. The unit tests and the fuzzer look for leaks.
      ASAN_OPTIONS: 'detect_leaks=0',
    },
  });
}

const { values } = parseArgs({ options: { sanitize: { type: 'boolean' } } });
setUp(FOR_TESTING);
// Both runs have tests that load the package itself, and so its release build.
await buildAddon();
if (values.sanitize) {
  await testSanitized();
} else {
  await testRelease();
}
