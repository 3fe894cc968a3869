// Finds the project's own files.
import { readdirSync } from 'node:fs';
import { join } from 'node:path';

import { root } from './processes.mjs';

/** The files at any depth under the folders whose names match, relative to the root. */
export function findFiles(folders, pattern) {
  return folders.flatMap((folder) =>
    readdirSync(join(root, folder), { recursive: true })
      .filter((name) => pattern.test(name))
      .sort()
      .map((name) => join(folder, name)),
  );
}
