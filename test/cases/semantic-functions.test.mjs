// The early errors of expressions, functions and classes.

import assert from 'node:assert/strict';

import { parse } from '../support/addon.mjs';
import { withoutHelp } from '../support/messages.mjs';
import { errors, table, valid } from '../support/tables.mjs';

const SCRIPT = { sourceType: 'script', semantic: true };

const NON_SIMPLE = {
  message: "Illegal 'use strict' directive in function with non-simple parameter list",
  labels: ['non-simple parameter'],
};

errors(
  'parameters and literals',
  [
    ['function f(a, ‹[b] = c›, d = 1) { «"use strict"» }', NON_SIMPLE],
    ['(a, ‹{ b }›) => { «"use strict"» }', NON_SIMPLE],
    ['({ m(a = 1, ‹...b›) { «"use strict"» } })', NON_SIMPLE],
    [
      '({ ‹__proto__: a›, __proto__, __proto__() {}, ["__proto__"]: b, «"__proto__": c» })',
      {
        message: "Duplicate '__proto__' property in object literal",
        labels: ['first defined here'],
      },
    ],
    ['/a/; «/(/»', withoutHelp('Invalid regular expression literal')],
  ],
  SCRIPT,
);

valid(
  'super, arguments and private names in their places',
  [
    '({ m(a = super.a) { () => super.b }, get a() { super.a } })',
    'class A extends B { constructor(a = super()) { () => super(); class C { [super()] } } }',
    'class A { a = super.a; static { super.a } b = function () { arguments }; [arguments] }',
    'class A { m() { this.#a; class B { [#a in b]; #b } } #a }',
    'class A { get #a() {} set #a(a) {} static set #b(a) {} static get #b() {} }',
    'class A { prototype; static ["prototype"]; constructor() {} ["constructor"]() {} }',
    '({ __proto__: a, __proto__: b } = c)',
  ],
  SCRIPT,
);

const AWAIT_OUTSIDE =
  'Await expressions are only allowed within async functions and at the top level of modules';
const YIELD_OUTSIDE = 'A yield expression is only allowed in a generator body';

const SUPER_PROPERTY = "'super' property access is not allowed in this context";
const superCall = (help) => ({
  message: "'super()' is only valid in a constructor of a derived class",
  help,
});
const USE_ARROW =
  "Use an arrow function instead of a regular function to inherit the 'super' binding";
const ARGUMENTS = "'arguments' is not allowed in class field initializers or static blocks";

errors(
  'super and arguments',
  [
    [
      '({ m() { function f() { «super.a» } }, a: () => «super[a]» })',
      SUPER_PROPERTY,
      SUPER_PROPERTY,
    ],
    [
      'class A { [«super.a»] = 1; [function () { «super.a» }]() {} }',
      SUPER_PROPERTY,
      SUPER_PROPERTY,
    ],
    ['class A { #a; m() { «super.#a» } }', "'super' keyword unexpected here"],
    [
      'class A { constructor() { «super()» } }',
      superCall("Add an 'extends' clause to the class or remove the 'super()' call"),
    ],
    ['class A extends B { m() { «super()» } }', superCall(USE_ARROW)],
    ['class A extends B { constructor() { class C { a = «super()» } } }', superCall(USE_ARROW)],
    ['class A { a = () => «arguments»; static { «arguments» } }', ARGUMENTS, ARGUMENTS],
  ],
  SCRIPT,
);

const UNDECLARED = "Private field '#a' must be declared in an enclosing class";
const DUPLICATE_PRIVATE = {
  message: "Duplicate private name '#a'",
  labels: ['first declared here'],
};
const STATIC_PROTOTYPE = "Classes may not have a static property named 'prototype'";

errors(
  'class members',
  [
    ['class A extends b.«#a» { #a } «#a» in b', UNDECLARED, UNDECLARED],
    ['class A { #a; m() { «delete (this?.#a)» } }', 'Private properties cannot be deleted'],
    ['class A { ‹#a() {}› «get #a() {}» }', DUPLICATE_PRIVATE],
    ['class A { ‹static get #a() {}› «set #a(a) {}» }', DUPLICATE_PRIVATE],
    [
      'class A { static «prototype»() {} static «"prototype"» }',
      STATIC_PROTOTYPE,
      STATIC_PROTOTYPE,
    ],
    [
      'class A { ‹constructor›() {} «"constructor"»() {} }',
      {
        message: 'A class can only have one constructor',
        labels: ['first constructor defined here'],
      },
    ],
  ],
  SCRIPT,
);

valid(
  'await and yield in their places',
  [
    'await a; class A { [await a] = 1 }',
    'async function* f() { class A extends (yield) { [await a]() {} } }',
    'class A { static { async () => { for await (a of b); await using c = d } } }',
  ],
  { semantic: true },
);

// The parser has its own word on some of these, which the semantic pass doesn't repeat.
table(
  'await and yield out of place',
  [
    ['async function f() { () => await a }', AWAIT_OUTSIDE],
    ['class A { a = await b }', AWAIT_OUTSIDE],
    ['async function f(a = await b) {}', 'Await expression is not allowed in formal parameters'],
    ['class A { static { await a } }', 'Cannot use await in class static initialization block'],
    [
      'class A { static { for await (a of b); } }',
      "Cannot use 'for await' in class static initialization block",
    ],
    [
      'class A { static { await using a = b } }',
      "Cannot use 'await using' in class static initialization block",
    ],
    ['function* f() { function g() { yield a } }', YIELD_OUTSIDE],
    [
      'function* f() { (a = yield b) => {} }',
      'Yield expression is not allowed in formal parameters',
    ],
  ],
  (source, message) => {
    const messages = (tree) => tree.diagnostics.map((diagnostic) => diagnostic.message);
    const fromParser = messages(parse(source));
    const found = parse(source, { semantic: true });
    assert.deepEqual(
      messages(found),
      fromParser.includes(message) ? fromParser : [...fromParser, message],
    );
    const [first] = found.diagnostics.filter((diagnostic) => diagnostic.message === message);
    assert.match(source.slice(first.start), /^(await|yield|for await) /);
  },
);

// Both passes find these; the result holds each once.
errors(
  'a fault that both passes find is reported once',
  [
    ['function f() { «await x»; }', AWAIT_OUTSIDE],
    ['(() => «await 1»)', AWAIT_OUTSIDE],
    ['class A { x = «await 1» }', AWAIT_OUTSIDE],
  ],
  { semantic: true },
);
errors(
  'a fault that both passes find in a script is reported once',
  [
    ['"use strict"; function f() { «yield 1» }', YIELD_OUTSIDE],
    ['«yield x»', YIELD_OUTSIDE],
  ],
  SCRIPT,
);

table(
  'a duplicate is reported against eight earlier ones at most',
  [
    [`class A { ${'#a;'.repeat(20)} }`, 36 + 11 * 8],
    [`import 'm' with { ${'a: "",'.repeat(20)} }`, 36 + 11 * 8],
    // The setters pair with the getters, and still clash with each other.
    [`class A { ${'get #a() {}'.repeat(9)} ${'set #a(a) {}'.repeat(2)} }`, 36 + 1],
  ],
  (source, count) => assert.equal(parse(source, { semantic: true }).diagnostics.length, count),
);
