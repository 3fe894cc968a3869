// `npm run lint`: clang-format and clang-tidy over all of the C++, with every finding an error.

import { JOBS, configure } from './lib/cmake.mjs';
import { findFiles } from './lib/files.mjs';
import { FOR_LINTING } from './lib/prerequisites.mjs';
import { run, say } from './lib/processes.mjs';
import { setUp } from './lib/set-up.mjs';

const FOLDERS = ['src', 'fuzz', 'test/unit'];

setUp(FOR_LINTING);
run('clang-format-19', ['--dry-run', '--Werror', ...findFiles(FOLDERS, /\.(cpp|h)$/)]);

// Without carets, clang doesn't count aloud the warnings that it hides in system headers.
const QUIET = ['--quiet', '--extra-arg=-fno-caret-diagnostics'];
const tidy = ['clang-tidy-19', ...QUIET, `-p=${configure('lint')}`];
run('xargs', ['--max-args=1', `--max-procs=${JOBS}`, ...tidy], {
  input: findFiles(FOLDERS, /\.cpp$/).join('\n'),
  stdio: ['pipe', 'inherit', 'inherit'],
});
say('Formatting and lint are clean');
