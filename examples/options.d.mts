// The types of examples/options.mjs, in the names that index.d.ts gives the options' values.

import type { CommentMode, Lang, SourceType } from '../index.js';

/** The source types in the order of their numbers in the options word, which start at 1. */
export const SOURCE_TYPES: readonly ['module', 'script', 'commonjs', 'unambiguous'];
/** The languages in the order of their numbers in the options word, which start at 1. */
export const LANGS: readonly ['js', 'ts', 'jsx', 'tsx', 'dts'];

/** An option that is left out, or undefined, keeps its default. */
export interface Options {
  /** By default `'module'`. */
  sourceType?: SourceType | undefined;
  /** By default `'js'`. */
  lang?: Lang | undefined;
  /** Whether parentheses stay in the tree as nodes; by default they do. */
  preserveParens?: boolean | undefined;
  /** By default `'all'`. */
  comments?: CommentMode | undefined;
  /** Whether the early errors that take scopes to see are looked for; by default they are not. */
  semantic?: boolean | undefined;
}

/**
 * Packs named options into the word that parseSync takes as its third argument.
 *
 * @throws For an option that has no such name or value, a `TypeError`.
 */
export function encodeOptions(options?: Options): number;
