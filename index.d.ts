/** Node's `Buffer` where its types are installed, and otherwise the class that it extends. */
type NodeBuffer = typeof globalThis extends {
  Buffer: { isBuffer(value: unknown): value is infer Instance };
}
  ? Instance
  : Uint8Array;

/**
 * Parses one source text, on the calling thread.
 *
 * Faults of the text never throw: they come back as diagnostics in the result.
 *
 * @param source The text as UTF-8. It is read in place, and may hold any bytes.
 * @param sourceLength The text's length in UTF-16 code units, which is its string's `length`. A
 *   value equal to the number of bytes declares the text ASCII, and positions are not converted.
 *   A number that is not a whole number from 0 to 2 ** 32 - 1 is malformed.
 * @param options The options word: 0 for all defaults, or bit 0 set together with these fields.
 *   A field that is 0 keeps its default, marked `*`.
 *
 *   | bits  | option           | values                                          |
 *   | ----- | ---------------- | ----------------------------------------------- |
 *   | 1-3   | source type      | 1 module*, 2 script, 3 commonjs, 4 unambiguous  |
 *   | 4-6   | language         | 1 js*, 2 ts, 3 jsx, 4 tsx, 5 dts                |
 *   | 7-8   | keep parentheses | 1 no, 2 yes*                                    |
 *   | 9-10  | comments         | 1 all*, 2 none                                  |
 *   | 11-12 | semantic pass    | 1 no*, 2 yes                                    |
 *
 *   A number that is not a whole number from 0 to 2 ** 32 - 1 is malformed.
 *
 * @returns A new Buffer with the tree, the comments and the diagnostics, laid out as
 *   `docs/transfer-format.md` describes.
 * @throws For a malformed argument, an `Error` with the `code` 'InvalidArg' or 'NumberExpected'.
 */
export function parseSync(source: Uint8Array, sourceLength: number, options: number): NodeBuffer;

/**
 * The source type that a file's name implies: `'module'` for `.mjs` and `.mts`, `'commonjs'` for
 * `.cjs` and `.cts`, and `'unambiguous'` for any other. Case matters.
 *
 * @throws For a `path` that is not a string, an `Error` with the `code` 'StringExpected'.
 */
export function sourceTypeFromPath(path: string): Exclude<SourceType, 'script'>;

/**
 * The language that a file's name implies: `'dts'` for `.d.ts`, `.d.mts` and `.d.cts`; `'ts'` for
 * `.ts`, `.mts` and `.cts`; `'tsx'`; `'jsx'`; and `'js'` for any other. Case matters.
 *
 * @throws For a `path` that is not a string, an `Error` with the `code` 'StringExpected'.
 */
export function langFromPath(path: string): Lang;

/** Whether comments are collected. The options word numbers the members from 1, in this order. */
export const CommentMode: {
  All: 'all';
  None: 'none';
};
export type CommentMode = (typeof CommentMode)[keyof typeof CommentMode];

/** The syntax to accept. The options word numbers the members from 1, in this order. */
export const Lang: {
  Js: 'js';
  Ts: 'ts';
  Jsx: 'jsx';
  Tsx: 'tsx';
  /** A TypeScript declaration file. */
  Dts: 'dts';
};
export type Lang = (typeof Lang)[keyof typeof Lang];

/** How the top level is read. The options word numbers the members from 1, in this order. */
export const SourceType: {
  Module: 'module';
  Script: 'script';
  /** A script that may use `return` and `new.target` at its top level. */
  CommonJs: 'commonjs';
  /** Lets the text decide. The result says which of the other three it is. */
  Unambiguous: 'unambiguous';
};
export type SourceType = (typeof SourceType)[keyof typeof SourceType];

// Keeps `NodeBuffer` private.
export {};
