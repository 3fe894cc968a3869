// How the benchmarks time a call, and how long they go on.

/** How long to go on. In each round, both limits must be reached. */
export const FULL_EFFORT = { rounds: 5, runs: 1, milliseconds: 200 };
export const SMOKE_EFFORT = { rounds: 1, runs: 1, milliseconds: 0 };

const WARM_UP_RUNS = 2;
const WARM_UP_SHARE = 0.4;

/**
 * The median time of each contender. They take turns over several rounds, so that a machine whose
 * speed drifts slows them all alike.
 */
export function medianMilliseconds(contenders, { rounds, runs, milliseconds: duration }) {
  const times = contenders.map(() => []);
  for (let round = 0; round < rounds; round++) {
    contenders.forEach((run, index) => {
      // What another contender left behind must not be collected on this one's time.
      globalThis.gc?.();
      sample(run, round === 0 && duration > 0 ? WARM_UP_RUNS : 0, duration * WARM_UP_SHARE);
      times[index].push(...sample(run, runs, duration));
    });
  }
  return times.map((list) => list.sort((a, b) => a - b)[Math.floor(list.length / 2)]);
}

/** The times of at least `runs` runs, which together take at least `duration` milliseconds. */
export function sample(run, runs, duration) {
  const times = [];
  const deadline = performance.now() + duration;
  while (times.length < runs || performance.now() < deadline) times.push(milliseconds(run));
  return times;
}

export function megabytesPerSecond(bytes, milliseconds) {
  return bytes / 1000 / milliseconds;
}

function milliseconds(run) {
  const start = performance.now();
  run();
  return performance.now() - start;
}
