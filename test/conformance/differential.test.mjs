// Generated programs and patterns: wherever Node's engine and acorn agree on valid or invalid, so
// must we. QEL_DIFFERENTIAL_COUNT sets the length of the run, and QEL_DIFFERENTIAL_SEED its cases.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as acorn from 'acorn';

import { parse } from '../support/addon.mjs';
import { engineVerdicts } from './engine-verdicts.mjs';
import { generatePattern } from './generators/patterns.mjs';
import { generateProgram } from './generators/programs.mjs';
import { Random } from './generators/random.mjs';
import { isIntendedDifference } from './intended-differences.mjs';

const COUNT = Number(process.env.QEL_DIFFERENTIAL_COUNT ?? 10_000);
const SEED = Number(process.env.QEL_DIFFERENTIAL_SEED ?? 1);
const SHOWN_FAILURES = 20;

differential('generated programs', (random) => {
  const sourceType = random.pick(['script', 'script', 'module', 'module', 'commonjs']);
  // The semantic pass sees another tree without the parentheses, and must judge it the same.
  const preserveParens = random.chance(0.5);
  return { source: generateProgram(random, sourceType), sourceType, preserveParens };
});

differential('generated patterns', (random) => ({
  source: `x = ${generatePattern(random)}`,
  sourceType: 'script',
}));

function differential(title, generate) {
  test(title, async (t) => {
    const { validCount, disputed } = compareWithAcorn(generate);
    const verdicts = await engineVerdicts(disputed);
    const outvoted = disputed.filter(({ isValid }, index) => verdicts[index] === isValid);
    const failures = outvoted.filter((item) => !isIntendedDifference(parseCase(item)));

    t.diagnostic(
      `seed ${SEED}: ${COUNT} cases, ${validCount} valid by acorn,` +
        ` ${disputed.length - outvoted.length} where we side with the engine against acorn,` +
        ` ${outvoted.length - failures.length} where we differ from both on purpose`,
    );
    assert.ok(failures.length === 0, describeFailures(failures));
    assert.ok(Math.min(validCount, COUNT - validCount) > COUNT / 5, 'the cases are one-sided');
  });
}

// Only the cases that acorn disputes need the engine's vote.
function compareWithAcorn(generate) {
  const random = new Random(SEED);
  const disputed = [];
  let validCount = 0;
  for (let index = 0; index < COUNT; index++) {
    const item = generate(random);
    const isValid = acornAccepts(item);
    if (isValid) validCount++;
    if (isValid !== (parseCase(item).diagnostics.length === 0)) disputed.push({ ...item, isValid });
  }
  return { validCount, disputed };
}

function parseCase({ source, sourceType, preserveParens }) {
  return parse(source, { sourceType, preserveParens, semantic: true });
}

function acornAccepts({ source, sourceType }) {
  try {
    acorn.parse(source, { ecmaVersion: 'latest', sourceType });
    return true;
  } catch (error) {
    if (error instanceof SyntaxError) return false;
    throw error;
  }
}

function describeFailures(failures) {
  const shortest = failures.toSorted((a, b) => a.source.length - b.source.length);
  const lines = shortest.slice(0, SHOWN_FAILURES).map((item) => {
    const verdict = parseCase(item).diagnostics[0]?.message ?? 'accepted';
    return `${item.sourceType} ${JSON.stringify(item.source)}\n    ${verdict}`;
  });
  return `both judges disagree with us on ${failures.length} cases:\n${lines.join('\n')}`;
}
