// Finds the project's own files.

import fs from 'node:fs';
import path from 'node:path';

import { ROOT } from './processes.mjs';

/** The files at any depth under the folders whose names match, relative to the root. */
export function findFiles(folders, pattern) {
  return folders.flatMap((folder) =>
    fs.readdirSync(path.join(ROOT, folder), { recursive: true })
      .filter((name) => pattern.test(name))
      .sort()
      .map((name) => path.join(folder, name)),
  );
}
