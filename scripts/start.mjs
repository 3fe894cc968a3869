// `npm start -- FILE`: prints the file's tree and diagnostics.
import { join } from 'node:path';

import './build.mjs';
import { root, run } from './lib/processes.mjs';

// npm runs scripts in the package's root, but FILE is relative to where the user stood.
run(process.execPath, [join(root, 'examples/print-tree.mjs'), ...process.argv.slice(2)], {
  cwd: process.env.INIT_CWD ?? process.cwd(),
});
