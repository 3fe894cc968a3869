// The time and the memory of the worst inputs that we know, none of more than 200 KB. Time is
// given in parses of typescript.js, and all is with the semantic pass on.

import { encodeOptions } from '../examples/options.mjs';
import { Tree } from '../examples/reader.mjs';
import { addon } from '../test/support/addon.mjs';
import { CHAINS, NESTS, nest } from '../test/support/nests.mjs';
import { COSTLY_NESTS, HOSTILE_INPUTS, MAX_BYTES, many } from './hostile-inputs.mjs';
import { peakMemory } from './peak-memory.mjs';
import { printTable } from './table.mjs';
import { SMOKE_EFFORT } from './timing.mjs';
import { WORKLOADS, loadFiles, ourParse } from './workloads.mjs';

const MOST_PARSES = 10;
const MOST_MEBIBYTES = 1024;
const ROWS_SHOWN = 20;

// A loaded nest has half the levels that fit, and its core a little less than the other half.
const CORE_SHARE = 0.49;
// How much shallower each attempt to find the deepest nest is than the one before.
const DEPTH_STEP = 0.8;

// Makes an unambiguous source be parsed twice, and both times to its end.
const FORCE_SECOND_PARSE = 'await(a);';
const ROOM = MAX_BYTES - FORCE_SECOND_PARSE.length;

export function printHostile({ effort }) {
  const isSmoke = effort === SMOKE_EFFORT;
  const inputs = hostileInputs(isSmoke ? COSTLY_NESTS : [...NESTS, ...COSTLY_NESTS]);
  // One run finds the candidates, and only those are timed with care.
  const rowCount = isSmoke ? 1 : ROWS_SHOWN;
  const candidates = firstOfEachName(slowest(inputs.flatMap(callsOf), 1)).slice(0, rowCount);
  const unit = leastCpuTime(ourParse(loadFiles(WORKLOADS.typescript)[0], true), effort.rounds);
  const rows = slowest(candidates, effort.rounds).map(({ name, time, args }) => ({
    name,
    parses: time / unit,
    mebibytes: peakMemory(...args) / 2 ** 20,
  }));

  console.log(`The slowest of ${inputs.length} inputs. One parse is ${unit.toFixed(0)} ms.\n`);
  printTable(
    ['input', 'parses', 'peak MiB'],
    rows.map(({ name, parses, mebibytes }) => [name, parses.toFixed(2), mebibytes.toFixed(0)]),
  );
  if (!isSmoke && rows.some((row) => row.parses > MOST_PARSES || row.mebibytes > MOST_MEBIBYTES)) {
    console.error(`Over the limit of ${MOST_PARSES} parses and ${MOST_MEBIBYTES} MiB.`);
    process.exitCode = 1;
  }
}

function hostileInputs(nests) {
  return [
    ...HOSTILE_INPUTS.map(([name, text, lang = 'js']) => ({ name, text, lang })),
    ...CHAINS.map(([name, lang]) => ({ name, text: nest(name, deepestThatFits(name)), lang })),
    ...nests.flatMap(([template, lang]) => worstForms(template, lang)),
  ];
}

/** The calls with their least time over `runs`, the slowest first. */
function slowest(calls, runs) {
  return calls
    .map((call) => ({ ...call, time: leastCpuTime(() => addon.parseSync(...call.args), runs) }))
    .sort((a, b) => b.time - a.time);
}

/** Of calls sorted as `slowest` gives them, the slowest of each input. */
function firstOfEachName(calls) {
  const isFirst = ({ name }, index) => calls.findIndex((other) => other.name === name) === index;
  return calls.filter(isFirst);
}

/** What a level costs is paid most often just short of where the add-on gives up. */
function worstForms(template, lang) {
  const deepest = (limit, core) =>
    largest(limit, (depth) => !isTooDeep(nest(template, depth, core), lang));
  const fits = deepestThatFits(template);
  const form = (name, text) => ({ name: `${template} ${name}`, text, lang });
  const loaded = (name, core) => form(name, nest(template, deepest(fits >> 1, core), core));

  const once = `${nest(template, deepest(fits))};`;
  return [
    form('repeated', once.repeat(Math.max(1, ROOM / once.length))),
    form('too deep', nest(template, fits)),
    form('around an error', nest(template, deepest(fits, '#'), '#')),
    loaded('around a long list', `[${many('a,', CORE_SHARE)}]`),
    loaded('around a long token', `'${many('\\n', CORE_SHARE)}'`),
  ];
}

function deepestThatFits(template) {
  const [bare, oneLevel] = [nest(template, 0).length, nest(template, 1).length];
  return Math.floor((ROOM - bare - 1) / (oneLevel - bare));
}

/** Roughly the largest number up to `limit` that passes the test. */
function largest(limit, passes) {
  let number = limit;
  while (number > 1 && !passes(number)) number = Math.floor(number * DEPTH_STEP);
  return number;
}

function isTooDeep(text, lang) {
  const args = argumentsFor(text, { lang });
  const [first] = new Tree(addon.parseSync(...args), args[0]).diagnostics;
  return first?.message === 'Source is nested too deeply';
}

function callsOf({ name, text, lang }) {
  const twice = { lang, sourceType: 'unambiguous', preserveParens: false };
  return [
    { name, args: argumentsFor(text, { lang }) },
    { name, args: argumentsFor(FORCE_SECOND_PARSE + text, twice) },
  ];
}

function argumentsFor(text, options) {
  const source = Buffer.from(text);
  if (source.length > MAX_BYTES) throw new RangeError(`Too long: ${text.slice(0, 60)}`);
  return [source, text.length, encodeOptions({ semantic: true, ...options })];
}

/** In milliseconds. Unlike the clock's, this time holds on a busy machine. */
function leastCpuTime(run, runs) {
  const times = Array.from({ length: runs }, () => {
    const before = process.cpuUsage();
    run();
    const { user, system } = process.cpuUsage(before);
    return (user + system) / 1000;
  });
  return Math.min(...times);
}
