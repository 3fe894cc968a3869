// The add-on under test, and the one way in which tests parse: every result is verified.

import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { encodeOptions } from '../../examples/options.mjs';
import { Tree } from '../../examples/reader.mjs';
import { verify } from './verifier.mjs';

export const PACKAGE_ROOT = fileURLToPath(new URL('../..', import.meta.url));

/** QEL_ADDON names another build of the add-on, such as the one with sanitizers. */
export const ADDON_PATH = path.resolve(process.env.QEL_ADDON || PACKAGE_ROOT);

export const addon = createRequire(import.meta.url)(ADDON_PATH);

/** Parses a string or a Buffer, with the options of examples/options.mjs, into a verified Tree. */
export function parse(source, options) {
  const bytes = Buffer.isBuffer(source) ? source : Buffer.from(source);
  const buffer = addon.parseSync(bytes, source.toString().length, encodeOptions(options));
  const tree = new Tree(buffer, bytes);
  verify(tree);
  return tree;
}

/** The language and the source type that a file's name implies. */
export function optionsForPath(file) {
  return { lang: addon.langFromPath(file), sourceType: addon.sourceTypeFromPath(file) };
}
