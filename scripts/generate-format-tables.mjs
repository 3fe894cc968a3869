// Writes the tables at the end of docs/transfer-format.md from the reader's table of layouts.

import fs from 'node:fs';
import { fileURLToPath } from 'node:url';

import { ENUMS, LAYOUTS } from '../examples/layouts.mjs';

export const DOCUMENT = new URL('../docs/transfer-format.md', import.meta.url);

const MARKER = /^<!-- The rest is generated .*\n/m;
// The offset of a field in a record is in bytes, but the document counts words there.
const RECORD_WORD_SIZE = 4;

/** The document with its generated part written afresh. */
export function withFreshTables(document) {
  const marker = document.match(MARKER);
  return `${document.slice(0, marker.index)}${marker[0]}
## Kinds

The number before a field is its byte offset in the payload, or the index of its word in the record.

| kind | name | payload | record |
| --: | --- | --- | --- |
${LAYOUTS.map(kindRow).join('\n')}

## Enumerations

_none_ means that nothing was written in the source, and \`plain\` a modifier written without \`+\` or
\`-\`. In the page's source, \`\\|\` stands for \`|\`.

| enumeration | members |
| --- | --- |
${Object.entries(ENUMS).map(enumRow).join('\n')}
`;
}

function kindRow({ kind, fields }, number) {
  const cell = (inRecord) =>
    fields
      .filter((field) => field.inRecord === inRecord)
      .sort((a, b) => a.offset - b.offset)
      .map(({ offset, name, type, enumName }) => {
        const place = inRecord ? offset / RECORD_WORD_SIZE : offset;
        return `${place} \`${name}\` ${enumName ?? type}`;
      })
      .join(', ');
  return `| ${number} | \`${kind}\` | ${cell(false)} | ${cell(true)} |`;
}

function enumRow([name, members]) {
  const show = (member) => (member === null ? '_none_' : `\`${member.replaceAll('|', '\\|')}\``);
  const cell = Object.entries(members).map(([value, member]) => `${value} ${show(member)}`);
  return `| ${name} | ${cell.join(', ')} |`;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  fs.writeFileSync(DOCUMENT, withFreshTables(fs.readFileSync(DOCUMENT, 'utf8')));
}
