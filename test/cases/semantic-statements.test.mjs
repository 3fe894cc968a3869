// The early errors of statements, strict code and modules.

import { errors, valid } from '../support/tables.mjs';

const SCRIPT = { sourceType: 'script', semantic: true };
const MODULE = { semantic: true };

const OCTAL_ESCAPE = {
  message: 'Octal escape sequences are not allowed in strict mode.',
  help: 'Use \\xHH (hex) or \\uHHHH (unicode) escape instead',
};
const STRICT_WITH = "'with' statements are not allowed in strict mode";
const ASSIGNED_EVAL = "Cannot assign to 'eval' or 'arguments' in strict mode";
const reserved = (word, noun) =>
  `'${word}' is reserved in strict mode and cannot be used as ${noun}`;

valid(
  'what only strict code forbids',
  [
    'with (a) { 010; 08; "\\01"; delete a; eval = arguments++; static: var let, yield, eval; }',
    'if (a) function f() {} else function g() {} b: c: function h() {}',
    'for (var a = 1 in b);',
    'function f() { "use strict" } with (a);',
    '"use\\x20strict"; with (a);',
  ],
  SCRIPT,
);

valid(
  'what looks forbidden in strict code',
  ['"\\0"; "\\\\1"; 0; 0.9; 0o7; a.static; ({ static: eval, eval });', 'delete a.b; eval.a = 1'],
  MODULE,
);

errors(
  'literals in strict code',
  [
    ['«"\\01"»; "use strict"', OCTAL_ESCAPE],
    ['"use strict"; ({ «"\\08"»: 1 })', OCTAL_ESCAPE],
    ['"use strict"; a = «"\\1\\8"»', '\\8 and \\9 are not allowed in strict mode.'],
    [
      'class A extends («017», «018») {}',
      {
        message: 'Octal literals are not allowed in strict mode',
        help: 'Use the 0o prefix for octal literals (e.g., 0o77), or a decimal equivalent',
      },
      {
        message: 'Decimals with leading zeros are not allowed in strict mode',
        help: 'Remove the leading zero, or use 0o for octal, 0x for hex, or 0b for binary notation',
      },
    ],
  ],
  SCRIPT,
);

errors(
  'names in strict code',
  [
    ['«st\\u0061tic»', reserved('static', 'an identifier')],
    ['«yield»: break «yield»', reserved('yield', 'a label'), reserved('yield', 'a label')],
    ['let [«let»] = a', reserved('let', 'a binding identifier')],
    ['function f(«eval») {}', "'eval' is not allowed as a binding identifier in strict mode"],
    ['«eval++»; «arguments» += 1', ASSIGNED_EVAL, ASSIGNED_EVAL],
    ['[{ a: «eval» = 1 }, ...«arguments»] = b', ASSIGNED_EVAL, ASSIGNED_EVAL],
    ['for ({ «eval» } in a); for («eval» of a);', ASSIGNED_EVAL, ASSIGNED_EVAL],
    ['«delete ((a))»', 'Deleting a variable in strict mode is not allowed'],
  ],
  MODULE,
);

errors(
  'where strict code starts',
  [
    ['function «static»() { "use strict" }', reserved('static', 'a binding identifier')],
    ['(«public») => { "use strict" }', reserved('public', 'a binding identifier')],
    [
      '"use strict"; «with (a) «with (b);»»',
      { message: STRICT_WITH, mark: 1 },
      { message: STRICT_WITH, mark: 0 },
    ],
    ['const [«let»] = a', "'let' is not allowed as a variable name in a lexical declaration"],
  ],
  SCRIPT,
);

errors(
  'the wrapper of a CommonJS module',
  [['with (a) 010; using b = c; return'], ['"use strict"; «with (a);»', STRICT_WITH]],
  { sourceType: 'commonjs', semantic: true },
);

valid(
  'jumps that have a target',
  [
    'a: { break a } a: b: for (;;) { continue a; continue b }',
    'do switch (a) { case 1: break; default: continue } while (b)',
    'a: { () => { a: ; }; class A { static { a: break a } } break a }',
  ],
  MODULE,
);

const ILLEGAL_BREAK = {
  message: 'Illegal break statement',
  help: "A 'break' statement can only be used within an enclosing iteration or switch statement",
};
const NOT_A_LOOP = {
  message: "Label 'a' does not denote an iteration statement",
  help: "A 'continue' statement can only jump to a label of an enclosing 'for', 'while', 'do-while', 'for-in', or 'for-of' statement",
};
const SECOND_DEFAULT = {
  message: 'A switch statement can only have one default clause',
  labels: [{ text: 'first default defined here', mark: 0 }],
};

errors(
  'jumps, labels and clauses',
  [
    ['for (;;) () => { «break» }', ILLEGAL_BREAK],
    ['while (a) (class { static { «break» } })', ILLEGAL_BREAK],
    [
      'switch (a) { case 1: «continue» }',
      {
        message: 'Illegal continue statement',
        help: "A 'continue' statement can only be used within an enclosing iteration statement",
      },
    ],
    ['a: ; «break a»', "Use of undefined label 'a'"],
    ['a: () => { «break a» }', "Cannot break to label 'a' across function boundaries"],
    [
      'a: for (;;) () => { «continue a» }',
      "Cannot continue to label 'a' across function boundaries",
    ],
    ['a: { for (;;) «continue a» }', NOT_A_LOOP],
    ['a: b: { «continue a» }', NOT_A_LOOP],
    ['a: b: { «a»: ; }', "Duplicate label 'a'"],
    ['switch (a) { ‹default:› case 1: «default:» «default:» }', SECOND_DEFAULT, SECOND_DEFAULT],
  ],
  MODULE,
);

const STRICT_FUNCTION =
  'In strict mode code, functions can only be declared at top level or inside a block';
const SLOPPY_FUNCTION =
  'In non-strict mode code, functions can only be declared at top level, inside a block, or as the body of an if statement';
const LOOP_INITIALIZER = 'for-in/of loop variable declaration may not have an initializer';

errors(
  'where declarations stand',
  [
    ['"use strict"; if (a); else «function f() {}»', STRICT_FUNCTION],
    ['"use strict"; a: «function f() {}»', STRICT_FUNCTION],
    ['while (a) «function f() { "use strict" }»', SLOPPY_FUNCTION],
    ['if (a) b: c: «function f() {}»', SLOPPY_FUNCTION],
    [
      'for («let a = 1, b» of c);',
      'Only a single variable declaration is allowed in a for-in/of statement',
    ],
    ['for (var «a = 1» of b);', LOOP_INITIALIZER],
    ['for (let «a = 1» in b); for (var «[a] = 1» in b);', LOOP_INITIALIZER, LOOP_INITIALIZER],
    ['"use strict"; for (var «a = 1» in b);', LOOP_INITIALIZER],
    ['«using a = b;» { using a = b }', "'using' is not allowed at the top level of a script"],
    ['«import "m"»', 'Cannot use import statement outside a module'],
    ['«export { a }»', "Cannot use 'export' declaration outside a module"],
    ['«export default 1»', "Cannot use 'export default' declaration outside a module"],
    ['{ «import "m"» }', "'import' declaration may only appear at the top level"],
    ['a: «export * from "m"»', "'export *' declaration may only appear at the top level"],
  ],
  SCRIPT,
);

valid(
  'exports',
  [
    'export { a, b as c, d }; { var a } import b from "m"; class d {}',
    'export function f(a) { let x } export function g(a) { let x }',
    'export const a = class b {}, c = (b) => { let a }; export { a as b }',
    'export default function f() {} export { f }',
  ],
  MODULE,
);

const exportedTwice = (name) => ({
  message: `Duplicate export of '${name}'`,
  labels: ['first exported here', 'exported again here'],
});
const repeatedKey = (mark, first) => ({
  message: "Duplicate import attribute key 'a'",
  mark,
  labels: [{ text: 'first used here', mark: first }],
});

errors(
  'imports and exports',
  [
    ['export { «a as b» }; { let a }', "Export 'a' is not defined"],
    [
      'export { «a» }; «with (b);»',
      { message: STRICT_WITH, mark: 1 },
      { message: "Export 'a' is not defined", mark: 0 },
    ],
    ['export var [‹a›] = b; export { ‹«c as "a"»› } from "m"', exportedTwice('a')],
    ['‹export default 1;› ‹«export * as default from "m"»›', exportedTwice('default')],
    [
      'import "m" with { ‹a›: "", ‹«"a"»›: "", «a»: "" }',
      repeatedKey(0, 0),
      repeatedKey(1, 0),
      repeatedKey(1, 1),
    ],
    [
      'import { «"\\1"» as a } from «"\\1"» with { b: «"\\1"» }',
      OCTAL_ESCAPE,
      OCTAL_ESCAPE,
      OCTAL_ESCAPE,
    ],
  ],
  MODULE,
);
