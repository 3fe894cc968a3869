// `npm start -- FILE`: prints the file's tree and diagnostics.
import { join } from 'node:path';

import './build.mjs';
import { root, run, userDirectory } from './lib/processes.mjs';

const example = join(root, 'examples/print-tree.mjs');
run(process.execPath, [example, ...process.argv.slice(2)], { cwd: userDirectory });
