// Asks Node's own engine whether sources are valid. It answers from a worker, because compiling a
// module without running it takes a command-line flag.

import { once } from 'node:events';
import vm from 'node:vm';
import { parentPort, Worker, workerData } from 'node:worker_threads';

const COMPILERS = {
  script: (source) => new vm.Script(source),
  module: (source) => new vm.SourceTextModule(source),
  commonjs: (source) => vm.compileFunction(source),
};

/** For each `{ source, sourceType }`, whether it compiles. */
export async function engineVerdicts(cases) {
  const worker = new Worker(new URL(import.meta.url), {
    workerData: { cases },
    execArgv: ['--experimental-vm-modules', '--no-warnings'],
  });
  const [verdicts] = await once(worker, 'message');
  return verdicts;
}

function compiles({ source, sourceType }) {
  try {
    COMPILERS[sourceType](source);
    return true;
  } catch (error) {
    if (error instanceof SyntaxError) return false;
    throw error;
  }
}

if (workerData?.cases) parentPort.postMessage(workerData.cases.map(compiles));
