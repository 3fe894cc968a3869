// One of the threads of scaling.mjs: parses a file over and over, and reports its rate.

import { once } from 'node:events';
import { parentPort, workerData } from 'node:worker_threads';

import { sample } from './timing.mjs';
import { ourParse } from './workloads.mjs';

const { file, effort } = workerData;
const run = ourParse({ ...file, bytes: Buffer.from(file.bytes) }, false);
const timeRuns = () => sample(run, effort.runs, effort.rounds * effort.milliseconds);

timeRuns();
parentPort.postMessage('warm');
await once(parentPort, 'message');
const times = timeRuns();
parentPort.postMessage(times.length / times.reduce((sum, time) => sum + time));
