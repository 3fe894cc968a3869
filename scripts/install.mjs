// What `npm install` runs: builds the add-on, and changes nothing else on the machine.
import { existsSync } from 'node:fs';
import { join } from 'node:path';

import { buildAddon } from './lib/cmake.mjs';
import { describeMissing, forBuilding, missingPackages } from './lib/prerequisites.mjs';
import { fail, root, say } from './lib/processes.mjs';

const missing = missingPackages(forBuilding);
// The tarball has no build script. A checkout has, and that installs what is missing.
const isCheckout = existsSync(join(root, 'scripts/build.mjs'));

if (missing.length === 0) {
  buildAddon();
} else if (isCheckout) {
  say(`${describeMissing(missing)}\n\`npm run build\` installs them.`);
} else {
  fail(describeMissing(missing));
}
