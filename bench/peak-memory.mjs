// The memory that one call of parseSync takes at its peak, the result included. Each measurement
// has a process of its own, since the kernel's high-water mark never falls.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { fileURLToPath } from 'node:url';

import { addon } from '../test/support/addon.mjs';

const THIS_FILE = fileURLToPath(import.meta.url);

/** Takes the arguments of parseSync, and gives bytes. */
export function peakMemory(source, sourceLength, options) {
  const args = [THIS_FILE, source.length, sourceLength, options];
  return Number(execFileSync(process.execPath, args, { input: source }));
}

function measureOneCall(byteLength, sourceLength, options) {
  const source = Buffer.alloc(byteLength);
  for (let read = 0; read < byteLength; ) read += fs.readSync(0, source, read, byteLength - read);
  const before = statusBytes('VmRSS');
  addon.parseSync(source, sourceLength, options);
  return statusBytes('VmHWM') - before;
}

function statusBytes(name) {
  const status = fs.readFileSync('/proc/self/status', 'utf8');
  return 1024 * status.match(new RegExp(`${name}:\\s*(\\d+) kB`))[1];
}

if (process.argv[1] === THIS_FILE) {
  console.log(String(measureOneCall(...process.argv.slice(2).map(Number))));
}
