// The tables that the benchmarks print.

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
