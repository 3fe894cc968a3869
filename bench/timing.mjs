// Timing and table printing, shared by the benchmarks.

/** How long to go on: both limits must be reached, once for the warm-up and once for the runs. */
export const FULL_EFFORT = { runs: 5, milliseconds: 700 };
export const SMOKE_EFFORT = { runs: 1, milliseconds: 0 };

const WARM_UP_SHARE = 0.4;

export function milliseconds(run) {
  const start = performance.now();
  run();
  return performance.now() - start;
}

export function medianMilliseconds(run, effort = FULL_EFFORT) {
  // What an earlier contender left behind must not be collected on this one's time.
  globalThis.gc?.();
  sample(run, Math.floor(effort.runs * WARM_UP_SHARE), effort.milliseconds * WARM_UP_SHARE);
  const times = sample(run, effort.runs, effort.milliseconds).sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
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

/** Prints Markdown, aligned for a terminal. The first column is text and the others are figures. */
export function printTable(headings, rows) {
  const widths = headings.map((heading, column) =>
    Math.max(heading.length, ...rows.map((row) => row[column].length)),
  );
  const pad = (cell, column) => cell[column === 0 ? 'padEnd' : 'padStart'](widths[column]);
  const rule = widths.map((width, column) => (column === 0 ? '-' : ':').padStart(width, '-'));
  for (const row of [headings, rule, ...rows]) console.log(`| ${row.map(pad).join(' | ')} |`);
  console.log();
}
