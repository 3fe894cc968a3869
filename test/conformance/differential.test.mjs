// Generated programs and patterns: wherever Node's engine and acorn agree on valid or invalid, so
// must we. QEL_DIFFERENTIAL_COUNT sets the length of the run, and QEL_DIFFERENTIAL_SEED its cases.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as acorn from 'acorn';

import { parse } from '../support/addon.mjs';
import { Random } from '../support/random.mjs';
import { engineVerdicts } from './engine-verdicts.mjs';
import { generatePattern } from './generators/patterns.mjs';
import { generateProgram } from './generators/programs.mjs';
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
    const isAcornsFault = await acornErrsApartFromUsing(disputed);
    const outvoted = disputed.filter(
      ({ isValid }, index) => verdicts[index] === isValid && !isAcornsFault[index],
    );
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

// Node 20 knows no `using`, so it backs acorn in rejecting any program that has one. Where it
// accepts the same program with `const`, and acorn still doesn't, its vote is ours after all.
async function acornErrsApartFromUsing(items) {
  const twins = items.map(withConstForUsing);
  const verdicts = await engineVerdicts(twins);
  return twins.map((twin, n) => twin !== items[n] && verdicts[n] && !acornAccepts(twin));
}

/** The same item if we reject it, or it has no `using`. */
function withConstForUsing(item) {
  const tree = parseCase(item);
  const declarations = Array.from(tree.walk(), ({ id }) => id).filter(
    (id) => tree.kind(id) === 'VariableDeclaration' && tree.get(id, 'kind').endsWith('using'),
  );
  if (tree.diagnostics.length > 0 || declarations.length === 0) return item;

  let { source } = item;
  for (const id of declarations.sort((a, b) => tree.start(b) - tree.start(a))) {
    const [first] = tree.get(id, 'declarations');
    source = `${source.slice(0, tree.start(id))}const ${source.slice(tree.start(first))}`;
  }
  return { ...item, source };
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
