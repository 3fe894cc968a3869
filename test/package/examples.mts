// A small use of the example modules, for the compiler to check against their declarations.
import { langFromPath, parseSync, sourceTypeFromPath } from 'qel-parser';
import type { SourceType } from 'qel-parser';
import { LANGS, SOURCE_TYPES, encodeOptions } from 'qel-parser/examples/options.mjs';
import { Tree } from 'qel-parser/examples/reader.mjs';
import type { Kind } from 'qel-parser/examples/reader.mjs';

// Under exactOptionalPropertyTypes, an option may still be given as undefined.
const options = encodeOptions({
  lang: langFromPath('a.ts'),
  sourceType: sourceTypeFromPath('a.ts'),
  comments: 'none',
  semantic: undefined,
});
const source = new TextEncoder().encode('a');
// A Tree takes the Buffer that parseSync returns, and any other Uint8Array.
const tree = new Tree(parseSync(source, 1, options), source);
new Tree(new Uint8Array(parseSync(source, 1, encodeOptions())), source.subarray(1));

export const kinds: Kind[] = [tree.kind(tree.root), 'IdentifierReference'];
export const dts: 'dts' = LANGS[4];
export const unambiguous: SourceType = SOURCE_TYPES[3];
export const messages: string[] = tree.diagnostics.map(({ message, help }) => help ?? message);
export const depths: number[] = [...tree.walk()].map(({ role, depth }) => role?.length ?? depth);
for (const { id } of tree.children(tree.root)) {
  for (const field of tree.layout(id).fields) {
    if (field.type === 'list') tree.read(id, field).map((child: number) => tree.kind(child));
    if (field.type === 'string') tree.read(id, field).toUpperCase();
  }
}

// @ts-expect-error: there is no such language.
encodeOptions({ lang: 'java' });
// @ts-expect-error: there is no such option.
encodeOptions({ jsx: true });
// @ts-expect-error: the source is bytes.
new Tree(parseSync(source, 1, 0), 'a');
// @ts-expect-error: there is no such kind.
tree.kind(tree.root) === 'Identifer';
// @ts-expect-error: the result says what an unambiguous source turned out to be.
tree.sourceType === 'unambiguous';
// @ts-expect-error: a field may hold a child, a list, a text, a number, a flag or a member.
export const child: number | null = tree.get(tree.root, 'body');
