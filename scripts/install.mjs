// What `npm install` runs: builds the add-on, and changes nothing else on the machine.

import fs from 'node:fs';
import path from 'node:path';

import { buildAddon } from './lib/cmake.mjs';
import { FOR_BUILDING, describeMissing, missingPackages } from './lib/prerequisites.mjs';
import { ROOT, fail, say } from './lib/processes.mjs';

const missing = missingPackages(FOR_BUILDING);
// The tarball has no build script. A checkout has, and that installs what is missing.
const isCheckout = fs.existsSync(path.join(ROOT, 'scripts/build.mjs'));

if (missing.length === 0) {
  buildAddon();
} else if (isCheckout) {
  say(`${describeMissing(missing)}\n\`npm run build\` installs them.`);
} else {
  fail(describeMissing(missing));
}
