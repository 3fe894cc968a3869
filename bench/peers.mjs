// The parsers that we are measured against, each with positions on and nothing else added.

import vm from 'node:vm';

import babel from '@babel/parser';
import * as acorn from 'acorn';
import * as meriyah from 'meriyah';
import ts from 'typescript';

const BABEL_PLUGINS = {
  js: [],
  ts: ['typescript'],
  tsx: ['typescript', 'jsx'],
  dts: [['typescript', { dts: true }]],
};
const TYPESCRIPT_SETTINGS = {
  languageVersion: ts.ScriptTarget.Latest,
  jsDocParsingMode: ts.JSDocParsingMode.ParseNone,
};

export const PEERS = {
  acorn: {
    readsTypeScript: false,
    parse: ({ text, sourceType }) => acorn.parse(text, { ecmaVersion: 'latest', sourceType }),
  },
  meriyah: {
    readsTypeScript: false,
    parse: ({ text, sourceType }) =>
      meriyah.parse(text, { sourceType, ranges: { start: true, end: true }, webcompat: true }),
  },
  babel: {
    readsTypeScript: true,
    parse: ({ text, sourceType, lang }) =>
      babel.parse(text, {
        sourceType,
        plugins: BABEL_PLUGINS[lang],
        attachComment: false,
        allowUndeclaredExports: true,
      }),
  },
  typescript: {
    readsTypeScript: true,
    parse: ({ path, text }) => ts.createSourceFile(path, text, TYPESCRIPT_SETTINGS),
  },
};

/** The syntax check of Node's engine, which only skims the bodies of functions. */
export const ENGINE = {
  readsTypeScript: false,
  parse: ({ text, sourceType }) =>
    sourceType === 'module' ? new vm.SourceTextModule(text) : new vm.Script(text),
};
