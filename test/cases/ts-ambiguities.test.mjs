// The places where TypeScript can be read in two ways, and the backtracking that settles them.

import assert from 'node:assert/strict';

import { parse } from '../support/addon.mjs';
import { expected } from '../support/messages.mjs';
import {
  creationOrder,
  errors,
  parseClean,
  recoveredTrees,
  spans,
  table,
  trees,
  valid,
} from '../support/tables.mjs';

const TS = { lang: 'ts' };
const TSX = { lang: 'tsx' };

trees(
  '`<` after an operand opens type arguments',
  [
    ['a < b > (c)', '(Call a <b> c)'],
    ['f(a < b, c > (d))', '(Call f (Call a <b c> d))'],
    ['f<A>`b`', '(TaggedTemplate f <A> (TemplateLiteral `b`))'],
    ['f?.<A>(b)', '(Chain (Call optional f <A> b))'],
    ['f<A>?.()', '(Chain (Call optional (TsInstantiation f <A>)))'],
    ['new F<A>(b)', '(New F <A> b)'],
    ['new F<A>', '(New F <A>)'],
    ['f<A<B<C>>>()', '(Call f <(TsTypeReference A <(TsTypeReference B <C>)>)>)'],
    [
      'f<A<B<C>[], D,> | E>()',
      `(Call f <(TsUnionType
         (TsTypeReference A <(TsArrayType (TsTypeReference B <C>)) D>) E)>)`,
    ],
    ['f<<A>() => B>()', '(Call f <(TsFunctionType <%A> (Params) (: B))>)'],
    [
      'f<A<from<B>, string, keyof C>>()',
      '(Call f <(TsTypeReference A <(TsTypeReference from <B>) TsStringKeyword (keyof C)>)>)',
    ],
    ['f<typeof a<B>>()', '(Call f <(TsTypeQuery a <B>)>)'],
    [
      'f<typeof a<{ b; c }>>()',
      `(Call f <(TsTypeQuery a
         <(TsTypeLiteral (TsPropertySignature .b) (TsPropertySignature .c))>)>)`,
    ],
  ],
  TS,
);

trees(
  'type arguments stand alone where no operand follows',
  [
    ['f<A>', '(TsInstantiation f <A>)'],
    ['a?.b<C>;', '(Chain (TsInstantiation (Member optional a .b) <C>))'],
    ['f<A> / b', '(/ (TsInstantiation f <A>) b)'],
    ['f<A> as B', '(TsAs (TsInstantiation f <A>) B)'],
    ['f<A> ? b : c', '(Conditional (TsInstantiation f <A>) b c)'],
    ['f<A>\nb', '(TsInstantiation f <A>) b'],
    ['f<A>\n[b]', '(Member computed (TsInstantiation f <A>) b)'],
    ['f<A> << b', '(<< (TsInstantiation f <A>) b)'],
  ],
  TS,
);

trees(
  '`<` after an operand is a comparison',
  [
    ['a < b > c', '(> (< a b) c)'],
    ['a < b >\n-c', '(> (< a b) (- c))'],
    ['a < b > [c]', '(> (< a b) (Array c))'],
    ['a < b > !c', '(> (< a b) (! c))'],
    ['a < b > this', '(> (< a b) this)'],
    ['a<b>>(c)', '(< a (>> b (Paren c)))'],
    ['a<b>=(c)', '(>= (< a b) (Paren c))'],
    ['a<b<c>>d', '(< (< a b) (>> c d))'],
    ['a << b > (c)', '(> (<< a b) (Paren c))'],
    ['a < b || c > (d)', '(|| (< a b) (> c (Paren d)))'],
    ['a < b ? c : d > (e)', '(Conditional (< a b) c (> d (Paren e)))'],
    ['a < b; c > (d)', '(< a b) (> c (Paren d))'],
    ['a < delete b > (c)', '(> (< a (delete b)) (Paren c))'],
    ['a < f<B>(c)', '(< a (Call f <B> c))'],
    ['a as any < b', '(< (TsAs a TsAnyKeyword) b)'],
  ],
  TS,
);

trees(
  '`<` before an operand opens an assertion or a generic arrow',
  [
    ['<T>a.b() + c', '(+ (TsTypeAssertion T (Call (Member a .b))) c)'],
    ['<A<B>><C>d', '(TsTypeAssertion (TsTypeReference A <B>) (TsTypeAssertion C d))'],
    ['<T>(a)', '(TsTypeAssertion T (Paren a))'],
    ['<const>[]', '(TsTypeAssertion const (Array))'],
    ['<T>(a) => b', '(Arrow expression <%T> (Params %a) b)'],
    ['async <T>(a): B => c', '(Arrow expression async <%T> (Params %a) (: B) c)'],
    ['async <T>(a)', '(Call async <T> a)'],
    ['async < a', '(< async a)'],
  ],
  TS,
);

trees(
  'in tsx it opens a generic arrow or an element',
  [
    ['<T,>() => a', '(Arrow expression <%T> (Params) a)'],
    ['<const T>() => a', '(Arrow expression <(TsTypeParameter const %T)> (Params) a)'],
    ['<T extends U>() => a', '(Arrow expression <(TsTypeParameter %T constraint=U)> (Params) a)'],
    ['<T extends/>', '(JsxElement (JsxOpeningElement selfClosing T (JsxAttribute extends)))'],
    [
      '<b>(a): c</b>',
      '(JsxElement (JsxOpeningElement b) (JsxText "(a): c") (JsxClosingElement b))',
    ],
    [
      '<A<B<C>>>#</A>',
      `(JsxElement (JsxOpeningElement A <(TsTypeReference B <C>)>) (JsxText "#")
         (JsxClosingElement A))`,
    ],
  ],
  TSX,
);

valid(
  'JSX text need not be made of tokens, though a look ahead may reach it',
  [
    '<p>#1</p>',
    '<td>1st</td>',
    '<q>"</q>',
    '<p>…</p>',
    "<p>(it's)</p>",
    "a ? (b) : <p>(it's)</p>",
    'a < (<p>#</p>)',
  ],
  TSX,
);

trees(
  'a colon after parentheses starts a return type or belongs to what is around them',
  [
    [
      '(a?, b: B = 1): C => d',
      '(Arrow expression (Params (Param optional %a) (Param %b (: B) 1)) (: C) d)',
    ],
    ['(a ? b : c)', '(Paren (Conditional a b c))'],
    ['a ? (b) : c => d', '(Conditional a (Paren b) (Arrow expression (Params %c) d))'],
    ['a ? (b) : c => d : e', '(Conditional a (Arrow expression (Params %b) (: c) d) e)'],
    ['a ? (b + 1) : c => d', '(Conditional a (Paren (+ b 1)) (Arrow expression (Params %c) d))'],
    ['a ? async (b) : c => d', '(Conditional a (Call async b) (Arrow expression (Params %c) d))'],
    [
      'a ? <T>(b) : c => d',
      '(Conditional a (TsTypeAssertion T (Paren b)) (Arrow expression (Params %c) d))',
    ],
    ['a ? <T>(b): c => d : e', '(Conditional a (Arrow expression <%T> (Params %b) (: c) d) e)'],
    [
      'a ? b => (c) : d => e',
      `(Conditional a (Arrow expression (Params %b) (Paren c))
         (Arrow expression (Params %d) e))`,
    ],
    ['a ? [(b): c => d] : e', '(Conditional a (Array (Arrow expression (Params %b) (: c) d)) e)'],
    ['a ? b : (c): d => e', '(Conditional a b (Arrow expression (Params %c) (: d) e))'],
    ['switch (a) { case (b): c }', '(Switch a (SwitchCase test=(Paren b) c))'],
  ],
  TS,
);

trees(
  '`as`, `satisfies` and `!` are operators only on the line of their operand',
  [
    ['as as as', '(TsAs as as)'],
    ['a\nas\nb\nsatisfies', 'a as b satisfies'],
    ['a!\n!b', '(TsNonNull a) (! b)'],
    ['a as B ? c : d', '(Conditional (TsAs a B) c d)'],
  ],
  TS,
);

spans(
  'the spans of what was tried first',
  [
    ['«f«<A<B>>»»;', 'TsInstantiationExpression', 'TsTypeParameterInstantiation'],
    ['(«a?: B», «...c: D») => e', 'FormalParameter', 'FormalParameterRest'],
    ['f<«A«<B<C>>»»>()', 'TsTypeReference', 'TsTypeParameterInstantiation'],
    ['«async <T>«(a)» => b»', 'ArrowFunctionExpression', 'FormalParameters'],
    ['«<T>a++» + b', 'TsTypeAssertion'],
  ],
  TS,
);

const MEMBER_OF_INSTANTIATION = {
  message: 'An instantiation expression cannot be followed by property access',
  help: 'Parenthesize the instantiation expression before accessing a property.',
};

errors(
  'errors in the reading that is kept',
  [
    ['f<A>«.»b', MEMBER_OF_INSTANTIATION],
    ['f<A>?.«b»', MEMBER_OF_INSTANTIATION],
    ['f?.«<»A>;', "Expected property name, '[', or '(' after '?.', but found '<'"],
    ['f<«>»()', 'A type argument list cannot be empty'],
    ['(a?: B)«;»', expected("'=>' in arrow function", ';')],
    ['a ? (b: B) «:» c => d', "Expected '=>' in arrow function, but found ':'"],
    ['<T>(a)\n«=>» b', "A line terminator is not allowed before '=>'"],
    ['(«...a?») => b', 'A rest parameter cannot be optional or have an initializer'],
    [
      'a ? ({ «b = 1» }) : c => d',
      'Shorthand property cannot have a default value in object expression',
    ],
    [
      '<T«>>»a',
      {
        message: "Expected '>' to close a type assertion, but found '>>'",
        help: "A type assertion is written '<Type>expression'",
      },
    ],
    [
      '«<T>a» = b; (<T>a) = b',
      {
        message: 'An unparenthesized type assertion cannot be an assignment target',
        help: 'Wrap the assertion in parentheses, for example `(x as T) = y`.',
      },
    ],
    // The parser meets this fault twice, and reports it once.
    [
      '<T extends U «=» 1>() => <x />;',
      "Expected '?' in a conditional type, but found '='",
      { message: "Expected a type, but found '='", mark: 0 },
    ],
  ],
  TS,
);

recoveredTrees(
  'a member of an instantiation is read all the same',
  [['f<A>.b', '(Member (TsInstantiation f <A>) .b)']],
  TS,
);

// JavaScript has none of these attempts, so its result shows what they must leave behind.
table(
  'a reading that is given up leaves no node, list, comment or diagnostic',
  [
    'a < /* 1 */ [b, c] /* 2 */ > d // 3',
    'a < b /* 1 */ < c, d < e /* 2 */ >> f',
    'a < new /* 1 */ B(c)',
    'a < { b: c, [d]: e } + f',
    'a ? ([b, { c }]) /* 1 */ : d /* 2 */ => /* 3 */ [e, f]',
    'a ? ((b), ...c) : d',
    'a ? ({ b = 1 }) : c => d',
    'a ? async (b, /* 1 */ 1) : c',
  ],
  (source) => {
    const afterHeader = (lang) => {
      const { buffer, sections } = parse(source, { lang });
      return buffer.subarray(sections.spans);
    };
    assert.deepEqual(afterHeader('ts'), afterHeader('js'));
  },
);

creationOrder(
  'nor does one that only TypeScript makes',
  [
    [
      '<T>(a)',
      `IdentifierReference TsTypeReference IdentifierReference ParenthesizedExpression
       TsTypeAssertion ExpressionStatement Program`,
    ],
    [
      'a as ({ b })',
      `IdentifierReference IdentifierName TsPropertySignature TsTypeLiteral TsParenthesizedType
       TsAsExpression ExpressionStatement Program`,
    ],
    [
      'a as infer U extends any ? void : null',
      `IdentifierReference BindingIdentifier TsTypeParameter TsInferType TsAnyKeyword TsVoidKeyword
       TsNullKeyword TsConditionalType TsAsExpression ExpressionStatement Program`,
    ],
  ],
  TS,
);

// If each level read the levels inside it twice, these would never end. A level that was passed
// over in an attempt must still be in the tree, with its comment.
table(
  'attempts inside attempts',
  [
    ['<T>(a = _)', 'TsTypeAssertion'],
    ['<T>(a = <T>(b = _) => c)', 'ArrowFunctionExpression'],
    ['async <T>(a = _)', 'CallExpression'],
    ['a ? (b) : c => _', 'ConditionalExpression'],
    ['a ? (b) : c => { _ }', 'FunctionBody'],
    ['a < { [_]: b }', 'ObjectExpression'],
    ['a as ({ [_]: b }) => c', 'TsFunctionType'],
    ['a as (infer U extends { [_]: b } ? c : d)', 'TsConditionalType'],
  ],
  (level, kind) => {
    const depth = 60;
    const [before, after] = level.split('_');
    const tree = parseClean(`${`${before}/**/`.repeat(depth)}z${after.repeat(depth)}`, TS);
    assert.equal([...tree.walk()].filter(({ id }) => tree.kind(id) === kind).length, depth);
    assert.equal(tree.header.commentCount, depth);
  },
);

// The attributes are read as the default of an async parameter and then as part of a call's
// argument, and they are judged by their types both times.
valid(
  'an attempt passes over no type that decides whether it is flawless',
  [
    `async <T>(a = async <T>(a = b ? <T>(c = class {
       static { module "m" with { "resolution-mode": "import" } {} }
     }): R => d : e))`,
  ],
  { ...TS, sourceType: 'script' },
);

table(
  'a long run of comparisons is not nesting, though it is tried as such',
  ['a < ', 'a < b, ', 'a.b << ', 'from < source, '],
  (link) => parseClean(`[${link.repeat(100_000)}z]`, TS),
);
