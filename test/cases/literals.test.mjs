// Array, object and template literals.

import assert from 'node:assert/strict';

import { ESCAPED_KEYWORD, expected, withoutHelp } from '../support/messages.mjs';
import {
  creationOrder,
  errors,
  parseClean,
  recoveredTrees,
  spans,
  table,
  trees,
} from '../support/tables.mjs';

trees('array literals', [
  ['[]', '(Array)'],
  ['[a,]', '(Array a)'],
  ['[,]', '(Array _)'],
  ['[, a, , , ...b, c = d,]', '(Array _ a _ _ (Spread b) (= c d))'],
]);

errors('array literal errors', [
  [
    '«‹[›»a, ',
    {
      message: 'Unterminated array',
      help: "Add a closing ']' to complete the array.",
      labels: ['Opened here'],
    },
  ],
  [
    '[1 «2»]',
    {
      message: "Expected ',' or ']' in array, but found '2'",
      help: "Add a comma between elements or close the array with ']'.",
    },
  ],
]);

const inObject = ([members, tree]) => [`o = { ${members} }`, `(= o (Object ${tree}))`];
const emptyFunction = (words = '') => `(Function expression ${words}(Params) (Body))`;

trees(
  'object members',
  [
    ['a, ...b,', '(ObjectProperty shorthand .a a) (Spread b)'],
    ['if: a, "b": c', '(ObjectProperty .if a) (ObjectProperty "b" c)'],
    ['0x10: a, 1n: b', '(ObjectProperty 16 a) (ObjectProperty 1n b)'],
    ['[a = b]: c', '(ObjectProperty computed (= a b) c)'],
    ['\\u0069f: a, \\u0062', '(ObjectProperty .if a) (ObjectProperty shorthand .b b)'],
    ['a() {}', `(ObjectProperty method .a ${emptyFunction()})`],
    ['*1() {}', `(ObjectProperty method 1 ${emptyFunction('generator ')})`],
    ['async "a"() {}', `(ObjectProperty method "a" ${emptyFunction('async ')})`],
    ['async *[a]() {}', `(ObjectProperty method computed a ${emptyFunction('async generator ')})`],
    ['get\nget() {}', `(ObjectProperty get .get ${emptyFunction()})`],
    ['set [a](b) {}', '(ObjectProperty set computed a (Function expression (Params %b) (Body)))'],
    ['async, g\\u0065t: a', '(ObjectProperty shorthand .async async) (ObjectProperty .get a)'],
    ['set() {}', `(ObjectProperty method .set ${emptyFunction()})`],
  ].map(inObject),
);

trees(
  'object methods with types',
  [
    [
      'a<T>(this: U): V {}',
      `(ObjectProperty method .a
         (Function expression <%T> (TsThisParameter (: U)) (Params) (: V) (Body)))`,
    ],
    ['get<T>() {}', `(ObjectProperty method .get ${emptyFunction('<%T> ')})`],
  ].map(inObject),
  { lang: 'ts' },
);

spans('object and array spans', [
  ['o = «{ «async *a «() {}»» , }»', 'ObjectExpression', 'ObjectProperty', 'Function'],
  ['o = { «[a]: (b)», «... (c)» }', 'ObjectProperty', 'SpreadElement'],
  ['«[ «...a» , ]» ;', 'ArrayExpression', 'SpreadElement'],
]);

const MISSING_PARAMETERS = "Expected '(' for method definition";
const BAD_SHORTHAND = 'Shorthand property must be an identifier';

errors('object literal errors', [
  [
    'o = «‹{›» a,',
    {
      message: 'Unterminated object',
      help: "Add a closing '}' to complete the object.",
      labels: ['Opened here'],
    },
  ],
  [
    'o = { a: b«;» }',
    {
      message: "Expected ',' or '}' in object, but found ';'",
      help: "Add a comma between properties or close the object with '}'.",
    },
  ],
  ['o = { async\n«a»() {} }', "Expected ',' or '}' in object, but found 'a'"],
  [
    'o = { «(»a): b }',
    {
      message: "Unexpected token '(' as property key",
      help: 'Property keys must be identifiers, strings, numbers, or computed expressions [expr].',
    },
  ],
  ['o = { get «*»a() {} }', "Unexpected token '*' as property key"],
  ['o = { [a«}» }', expected("']' after computed property key", '}')],
  ['o = { [a«,» b]: c }', 'A comma expression in a computed property key must be parenthesized'],
  ['o = { «#a»: b }', 'Private property names are only allowed in class members'],
  [
    'o = { get a«:» b }',
    {
      message: `${MISSING_PARAMETERS}, but found ':'`,
      help: "Method definitions require a parameter list. Use 'method() {}' syntax.",
    },
  ],
  ['o = { *a «}»', `${MISSING_PARAMETERS}, but found '}'`],
  ['o = { async a«,» }', `${MISSING_PARAMETERS}, but found ','`],
  [
    'o = { «"a"» }',
    {
      message: BAD_SHORTHAND,
      help: "Property keys other than identifiers require an explicit ':' value.",
    },
  ],
  ['o = { [«a»] }', BAD_SHORTHAND],
  ['o = { «if» }', "'if' is reserved and cannot be used as an identifier"],
  ['o = { «await» }', "'await' cannot be used as an identifier in this context"],
  ['o = { «g\\u0065t» a() {} }', ESCAPED_KEYWORD],
  ['o = { get a«(b)» {} }', 'Getter must have no parameters'],
  ['o = { set a«()» {} }', 'Setter must have exactly one parameter'],
]);

errors(
  'key and method errors in TypeScript',
  [
    ['o = { a()«,» }', "Expected '{' to start function body, but found ','"],
    [
      'interface I { «+»: U }',
      {
        message: "Unexpected token '+' as signature key",
        help: 'Signature keys must be identifiers, strings, numbers, or computed expressions [expr].',
      },
    ],
    [
      'interface I { [a.b «c»]: U }',
      {
        message: "Expected ']' to close a computed property key, but found 'c'",
        help: "A computed property key is written '[expr]'",
      },
    ],
  ],
  { lang: 'ts' },
);

recoveredTrees(
  'keys that are reported and kept',
  [
    ['#a: b', '(ObjectProperty #a b)'],
    ['[a, b]: c', '(ObjectProperty computed (Sequence a b) c)'],
  ].map(inObject),
);

trees('templates', [
  ['``', '(TemplateLiteral ``)'],
  [
    '`a${b, c}d${`e${f}`}`',
    '(TemplateLiteral `a` `d` `` (Sequence b c) (TemplateLiteral `e` `` f))',
  ],
  ['`${{}}}$`', '(TemplateLiteral `` `}$` (Object))'],
  [
    'a.b`c``d`',
    '(TaggedTemplate (TaggedTemplate (Member a .b) (TemplateLiteral `c`)) (TemplateLiteral `d`))',
  ],
]);

table(
  "a template's chunks are those that the engine hands to a tag",
  [
    '`a\\n\\x41\\u{1F600}\\`\\${`',
    '`a\r\nb\rc\u2028${0}\r\n`',
    '`a\\\nb\\\r\nc`',
    '`\\unicode${0}\\0${0}\\01${0}\\xg\r\n${0}\\u{110000}`',
    '`é${0}\\ud800`',
  ],
  (template) => {
    const strings = new Function('tag', `return tag${template}`)((chunks) => chunks);
    const expected = strings.raw.map((raw, index) => ({
      raw,
      cooked: strings[index] ?? '',
      hasInvalidEscape: strings[index] === undefined,
      isTail: index === strings.length - 1,
    }));
    const tree = parseClean(`tag${template}`);
    const chunks = [...tree.walk()].filter(({ id }) => tree.kind(id) === 'TemplateElement');
    const read = ({ id }) =>
      Object.fromEntries(Object.keys(expected[0]).map((field) => [field, tree.get(id, field)]));
    assert.deepEqual(chunks.map(read), expected);
  },
);

spans('template spans', [
  [
    '«t «`«a»${ b }«»`»»',
    'TaggedTemplateExpression',
    'TemplateLiteral',
    'TemplateElement',
    'TemplateElement',
  ],
]);

creationOrder('chunks and substitutions are built in the order of the source', [
  [
    '`a${b}c${1}`',
    `TemplateElement IdentifierReference TemplateElement NumericLiteral TemplateElement
     TemplateLiteral ExpressionStatement Program`,
  ],
]);

const BAD_ESCAPE = withoutHelp('Bad escape sequence in untagged template literal');

errors('template errors', [
  ['`«a\\u»${b}«\\1»`', BAD_ESCAPE, BAD_ESCAPE],
  [
    '`${a «b»}`',
    {
      message: "Expected '}' to close template expression, but found 'b'",
      help: "Template expressions must be closed with '}'",
    },
  ],
  ['`${«}»`', "Unexpected token '}'"],
  ['`${a«}»b', 'Unterminated template literal'],
]);

recoveredTrees('a chunk with a bad escape is kept', [['`\\u`', '(TemplateLiteral InvalidChunk)']]);
