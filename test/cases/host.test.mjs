// The add-on as a guest in a process: workers, memory, and the way it is linked.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';

import { encodeOptions } from '../../examples/options.mjs';
import { ADDON_PATH, PACKAGE_ROOT } from '../support/addon.mjs';

const OPTIONS = encodeOptions({ lang: 'tsx', sourceType: 'unambiguous', semantic: true });

// Has pooled texts, comments, a regular expression, and diagnostics with labels and owned texts.
const TEXT = 'let é = "\\n", é; /* 😀 */ class A<T> { #a = <b c={/(?<d>.)/u} />; #a; } 1 = 2;';

const run = (command, ...args) => execFileSync(command, args, { encoding: 'utf8' });

/** Runs a function in a process of its own, which must end normally, and gives its result. */
function inNewProcess(job) {
  const input = JSON.stringify({ addonPath: ADDON_PATH, text: TEXT, options: OPTIONS });
  const script = `(${job})(${input}).then((result) => console.log(JSON.stringify(result)))`;
  return JSON.parse(run(process.execPath, '--expose-gc', '--eval', script));
}

// The main thread never loads the add-on here, so Node.js unloads it as the last worker ends.
test('workers that load the add-on at once give identical Buffers, and end cleanly', () => {
  const digests = inNewProcess(async (workerData) => {
    const { Worker } = require('node:worker_threads');
    const { once } = require('node:events');
    function work() {
      const { parentPort, workerData } = require('node:worker_threads');
      const { parseSync } = require(workerData.addonPath);
      const hash = require('node:crypto').createHash('sha1');
      for (let copies = 1; copies < 200; copies += 7) {
        const text = `{ ${workerData.text} }`.repeat(copies);
        hash.update(parseSync(Buffer.from(text), text.length, workerData.options));
      }
      parentPort.postMessage(hash.digest('hex'));
    }
    const start = () => new Worker(`(${work})()`, { eval: true, workerData });
    return Promise.all(Array.from({ length: 8 }, () => once(start(), 'message')));
  });
  assert.equal(new Set(digests.flat()).size, 1);
});

// The sanitizer holds on to freed memory.
const skip = Boolean(process.env.QEL_ADDON);

test('200,000 calls, with diagnostics or bad arguments, leave memory flat', { skip }, () => {
  const growth = inNewProcess(async ({ addonPath, text, options }) => {
    const { parseSync } = require(addonPath);
    async function residentAfter(calls) {
      for (let call = 1; call <= calls; call += 2) {
        // A new Buffer each time, which a reference that was left behind would keep alive.
        const source = Buffer.alloc(256, ' ').fill(text, 0, Buffer.byteLength(text));
        parseSync(source, text.length, options);
        try {
          parseSync(source, call % 4 === 1 ? 'no number' : 0, 2);
        } catch {}
        if (call % 2000 === 1) await gc({ execution: 'async', type: 'major' });
      }
      return process.memoryUsage.rss();
    }
    const warm = await residentAfter(50_000);
    return (await residentAfter(200_000)) - warm;
  });
  assert.ok(growth < 4 << 20, `grew by ${growth} bytes`);
});

test('the library shows only its entry point, and takes no C++ runtime from the host', () => {
  const library = path.join(PACKAGE_ROOT, 'build/release/qel_core.node');
  const symbols = (which) =>
    run('nm', '--dynamic', '--just-symbols', which, library).trim().split('\n');
  assert.deepEqual(symbols('--defined-only'), ['napi_register_module_v1']);

  const imports = symbols('--undefined-only');
  assert.ok(imports.includes('mi_malloc'));
  assert.deepEqual(imports.filter((name) => /^(_Z|napi_)/.test(name)), []);
});
