// What each source type allows at the top level, and how an unambiguous source gets its type.

import assert from 'node:assert/strict';

import { parse } from '../support/addon.mjs';
import { errors, parseClean, table, trees, valid } from '../support/tables.mjs';

const UNAMBIGUOUS = { sourceType: 'unambiguous' };

const RETURN = {
  message: "'return' statement is only valid inside a function",
  help: "Remove the 'return' statement or wrap the code in a function.",
};
const NEW_TARGET = {
  message:
    "'new.target' is only valid inside functions, class field initializers, or static blocks",
  help: null,
};

function resolvesTo(sourceType, title, sources, lang = 'js') {
  table(`${sourceType}: ${title}`, sources, (source) =>
    assert.equal(parseClean(source, { ...UNAMBIGUOUS, lang }).sourceType, sourceType),
  );
}

for (const sourceType of ['module', 'script']) {
  errors(
    `a ${sourceType} is not the body of a function`,
    [['«return» «new.target»; «return»', RETURN, NEW_TARGET, RETURN]],
    { sourceType },
  );
}

valid('a CommonJS module is', ['if (a) return new.target', 'var await'], {
  sourceType: 'commonjs',
});

resolvesTo('module', 'imports, exports, and an await that cannot be a name', [
  'a; import "m"',
  'export {}',
  'export * from "m"',
  'export default 1',
  '@a export class B {}',
  'await a',
  'if (a) { b = await 1 }',
  'for await (a of b);',
  'await using a = b',
  'for (await using a of b);',
  'await (a); export {}',
  'await (a); await b',
]);

resolvesTo('script', 'no evidence, or an await that can be a name', [
  '',
  'var a = 1',
  'import("m")',
  'async function f() { await a; for await (b of c); return new.target }',
  'async () => await a',
  'var await',
  'await',
  'await.a',
  'await\na',
  ...['+a', '-a', '(a)', '[a]', '`a`', '`${a}`', '/a/g', '/=a/g'].map((rest) => `await ${rest}`),
  ...['<', 'in', 'instanceof'].map((operator) => `await ${operator} a`),
  'for (await of a);',
]);

resolvesTo('commonjs', 'return and new.target', [
  'return',
  '{ return 1 } return new.target',
  '() => new.target',
  'return await (a)',
]);

resolvesTo(
  'module',
  'in TypeScript',
  ['export = a', 'import a = require("m")', 'export import a = b', 'export as namespace a'],
  'ts',
);

resolvesTo(
  'script',
  'in TypeScript',
  ['import a = b.c', 'namespace a { export const b = 1 }', 'await as T', 'await!'],
  'ts',
);

trees(
  'the tree is that of the reading that won',
  [
    ['await (a)', '(Call await a)'],
    ['await (a); import "m"', '(Await (Paren a)) (Import "m")'],
    ['await !a', '(Await (! a))'],
  ],
  UNAMBIGUOUS,
);

errors(
  'module syntax makes errors of the first return before it, and of all after it',
  [
    ['«return»; return; export {}', RETURN],
    ['«new.target»; import "m"; «return»', NEW_TARGET, RETURN],
    ['«return»; await a', RETURN],
    ['«return»; for await (a of b);', RETURN],
    ['«return»; await using a = b', RETURN],
    ['«return»; export «1»', RETURN, "Expected declaration after 'export', but found '1'"],
  ],
  UNAMBIGUOUS,
);

errors(
  'when neither reading is clean, the errors are those of the module',
  [
    ['var «await»; export {}', "'await' cannot be used as a binding identifier in this context"],
    ['«return»; «)»', RETURN, "Unexpected token ')'"],
  ],
  UNAMBIGUOUS,
);

errors('a declaration file is never CommonJS', [['«return»', RETURN]], {
  ...UNAMBIGUOUS,
  lang: 'dts',
});

table(
  'the type of a source with errors',
  [
    [')', 'module'],
    ['"', 'module'],
    ['({ a = 1 })', 'script'],
  ],
  (source, sourceType) => assert.equal(parse(source, UNAMBIGUOUS).sourceType, sourceType),
);
