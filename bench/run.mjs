// What `npm run bench` runs.
//
//   npm run bench                           every workload, then memory and growth
//   npm run bench -- three effect scaling   only these parts
//   npm run bench -- --no-peers             only our own figures, for profiling
//   npm run bench -- --smoke                each measurement once, to see that it all still runs
//   npm run bench -- hostile                the worst inputs that we know

import { spawnSync } from 'node:child_process';
import { parseArgs } from 'node:util';

import { FULL_EFFORT, SMOKE_EFFORT } from './timing.mjs';
import { WORKLOADS } from './workloads.mjs';

// The engine must check modules too, and must not answer from its cache. Between turns, the
// timing collects what the last contender left.
const NODE_FLAGS = [
  '--experimental-vm-modules',
  '--no-compilation-cache',
  '--expose-gc',
  '--no-warnings',
];
const DEFAULT_PARTS = [...Object.keys(WORKLOADS), 'scaling'];
const PARTS = [...DEFAULT_PARTS, 'hostile'];

if (NODE_FLAGS.every((flag) => process.execArgv.includes(flag))) {
  await main();
} else {
  const args = [...process.execArgv, ...NODE_FLAGS, ...process.argv.slice(1)];
  process.exitCode = spawnSync(process.execPath, args, { stdio: 'inherit' }).status ?? 1;
}

async function main() {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: { smoke: { type: 'boolean' }, 'no-peers': { type: 'boolean' } },
  });
  const parts = positionals.length > 0 ? positionals : DEFAULT_PARTS;
  const unknown = parts.find((part) => !PARTS.includes(part));
  if (unknown) {
    console.error(`Unknown benchmark '${unknown}'. Choose from: ${PARTS.join(', ')}`);
    process.exit(1);
  }
  const settings = {
    effort: values.smoke ? SMOKE_EFFORT : FULL_EFFORT,
    withPeers: !values['no-peers'],
  };

  const workloads = parts.filter((part) => part in WORKLOADS);
  if (workloads.length > 0) (await import('./speed.mjs')).printSpeed(workloads, settings);
  if (parts.includes('scaling')) await (await import('./scaling.mjs')).printScaling(settings);
  if (parts.includes('hostile')) (await import('./hostile.mjs')).printHostile(settings);
}
