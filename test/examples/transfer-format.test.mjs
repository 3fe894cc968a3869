// The page on the transfer format shows the same layouts as the reader uses.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { DOCUMENT, withFreshTables } from '../../scripts/generate-format-tables.mjs';

test('the tables of docs/transfer-format.md are up to date', () => {
  const document = fs.readFileSync(DOCUMENT, 'utf8');
  assert.ok(document === withFreshTables(document), 'Run node scripts/generate-format-tables.mjs');
});
