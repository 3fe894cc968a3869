// `npm run lint`: clang-format and clang-tidy over all of the C++, with every finding an error.
import { configure, jobs } from './lib/cmake.mjs';
import { findFiles } from './lib/files.mjs';
import { forLinting } from './lib/prerequisites.mjs';
import { run, say } from './lib/processes.mjs';
import { setUp } from './lib/set-up.mjs';

const folders = ['src', 'fuzz', 'test/unit'];

setUp(forLinting);
run('clang-format-19', ['--dry-run', '--Werror', ...findFiles(folders, /\.(cpp|h)$/)]);

// Without carets, clang doesn't count aloud the warnings that it hides in system headers.
const quiet = ['--quiet', '--extra-arg=-fno-caret-diagnostics'];
const tidy = ['clang-tidy-19', ...quiet, `-p=${configure('lint')}`];
run('xargs', ['--max-args=1', `--max-procs=${jobs}`, ...tidy], {
  input: findFiles(folders, /\.cpp$/).join('\n'),
  stdio: ['pipe', 'inherit', 'inherit'],
});
say('Formatting and lint are clean');
