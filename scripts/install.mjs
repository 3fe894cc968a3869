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
  const addon = await buildAddon();
  // A checkout keeps its build for the next one. An installed package needs only the add-on,
  // and every project that depends on it would otherwise carry the objects that made it.
  if (!isCheckout) keepOnly(addon, path.join(ROOT, 'build'));
} else if (isCheckout) {
  say(`${describeMissing(missing)}\n\`npm run build\` installs them.`);
} else {
  fail(describeMissing(missing));
}

/** Empties the folder of all but the file, which lies somewhere below it. */
function keepOnly(file, folder) {
  if (path.relative(folder, file).startsWith('..')) throw new Error(`${file} is not in ${folder}`);
  for (let kept = file; kept !== folder; kept = path.dirname(kept)) {
    const parent = path.dirname(kept);
    for (const name of fs.readdirSync(parent)) {
      if (name !== path.basename(kept)) fs.rmSync(path.join(parent, name), { recursive: true });
    }
  }
}
