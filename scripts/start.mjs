// `npm start -- FILE...`: prints each file's tree and diagnostics.

import path from 'node:path';

import './build.mjs';
import { ROOT, USER_DIRECTORY, run } from './lib/processes.mjs';

const EXAMPLE = path.join(ROOT, 'examples/print-tree.mjs');
run(process.execPath, [EXAMPLE, ...process.argv.slice(2)], { cwd: USER_DIRECTORY });
