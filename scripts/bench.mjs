// `npm run bench`, or `npm run bench -- hostile`: measures the optimised add-on.

import './build.mjs';
import { run } from './lib/processes.mjs';

run(process.execPath, ['bench/run.mjs', ...process.argv.slice(2)]);
