// Directives, semicolons, and the statements that declare nothing, other than `for`.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { parse } from '../support/addon.mjs';
import { expected, missingSemicolon, withoutHelp } from '../support/messages.mjs';
import {
  creationOrder,
  errors,
  parseClean,
  recoveredTrees,
  spans,
  trees,
} from '../support/tables.mjs';

const SCRIPT = { sourceType: 'script' };
const COMMONJS = { sourceType: 'commonjs' };
const TS = { lang: 'ts' };

trees('directives', [
  ['"a"; \'b\'\n"c"', '(Directive "a") (Directive "b") (Directive "c")'],
  ['"\\x41"', '(Directive "\\\\x41")'],
  ['"a"; b; "c"', '(Directive "a") b "c"'],
  ['"a" + 1; "b"', '(+ "a" 1) "b"'],
  ['"a"\n.b; "c"', '(Member "a" .b) "c"'],
  ['("a"); "b"', '(Paren "a") "b"'],
  ['; "a"', 'Empty "a"'],
  ['{ "a" }', '(Block "a")'],
  ['function f() { "a" }', '(Function %f (Params) (Body (Directive "a")))'],
]);

trees(
  'a semicolon may be left out',
  [
    ['a\nb', 'a b'],
    ['{ a } b', '(Block a) b'],
    ['a\n(b)', '(Call a b)'],
    ['a\n++\nb', 'a (++ prefix b)'],
    ['return\na', '(Return) a'],
    ['break\na; continue\nb', '(Break) a (Continue) b'],
    ['do ; while (a) b', '(DoWhile Empty a) b'],
    ['if (a) do ; while (b); else c', '(If a (DoWhile Empty b) c)'],
  ],
  COMMONJS,
);

errors(
  'but not within a line',
  [
    ['a «b» c', missingSemicolon('b')],
    ['"a" «"b"»', missingSemicolon('"b"')],
    ['a++ «b»', missingSemicolon('b')],
    ['if (a) b «else» c', missingSemicolon('else')],
    ...['break', 'continue a', 'return a', 'throw a', 'debugger', 'var a'].map((statement) => [
      `${statement} «1»`,
      missingSemicolon('1'),
    ]),
  ],
  COMMONJS,
);

recoveredTrees('an operator that can start an expression then starts a statement', [
  ['a++ (b)', '(++ a) (Paren b)'],
  ['a++ ++b', '(++ a) (++ prefix b)'],
  ['{ a-- [b] }', '(Block (-- a) (Array b))'],
  ['() => {} + 1', '(Arrow (Params) (Body)) (+ 1)'],
  ['() => {} /a/', '(Arrow (Params) (Body)) /a/'],
  ['() => {} `a`', '(Arrow (Params) (Body)) (TemplateLiteral `a`)'],
  ['if (a) { b++ (c) }', '(If a (Block (++ b) (Paren c)))'],
]);

recoveredTrees('any other missing semicolon ends the parse', [
  ['a; b c', ''],
  ['a++ .b', ''],
  ['() => {} * 1', ''],
  ['() => {} in a', ''],
  ['if (a) b++ (c)', ''],
  ['a: b++ (c)', ''],
  ['var a = b++ (c)', ''],
]);

trees(
  'statements',
  [
    ['{} ; debugger', '(Block) Empty Debugger'],
    ['if (a, b) if (c) d; else e', '(If (Sequence a b) (If c d e))'],
    ['while (a) b', '(While a b)'],
    ['do a; while (b)', '(DoWhile a b)'],
    ['with (a) b', '(With a b)'],
    ['return a, b', '(Return (Sequence a b))'],
    ['throw a, b', '(Throw (Sequence a b))'],
    ['a: \\u0062: continue a', '(Labeled :a (Labeled :b (Continue :a)))'],
    ['yield: await: let: ;', '(Labeled :yield (Labeled :await (Labeled :let Empty)))'],
    ['switch (a) {}', '(Switch a)'],
    [
      'switch (a) { case b, c: default: d; e; case f: switch (g) { case h: i } }',
      `(Switch a (SwitchCase test=(Sequence b c)) (SwitchCase d e)
         (SwitchCase test=f (Switch g (SwitchCase test=h i))))`,
    ],
    ['try { a } catch { b }', '(Try (Block a) (CatchClause (Block b)))'],
    ['try {} finally { a }', '(Try (Block) (Block a))'],
    [
      'try {} catch ([a]) {} finally {}',
      '(Try (Block) (CatchClause (ArrayPattern %a) (Block)) (Block))',
    ],
  ],
  COMMONJS,
);

spans(
  'spans',
  [
    ['«"a" ;» «"b"» \n', 'Directive', 'Directive'],
    ['«(a) ;» «b» // c', 'ExpressionStatement', 'ExpressionStatement'],
    ['««a» : «{ }»» ;', 'LabeledStatement', 'LabelIdentifier', 'BlockStatement'],
    ['«if (a) b; else «;»» c', 'IfStatement', 'EmptyStatement'],
    ['«do ; while (a) ;» «do ; while (b)» c', 'DoWhileStatement', 'DoWhileStatement'],
    ['«while (a) «with (b) «break ;»»»', 'WhileStatement', 'WithStatement', 'BreakStatement'],
    ['{ «return» \n«throw a» }', 'ReturnStatement', 'ThrowStatement'],
    ['«switch (a) { «case b :» «default: c» }»', 'SwitchStatement', 'SwitchCase', 'SwitchCase'],
    ['«try {} «catch (a) {}» finally {}» b', 'TryStatement', 'CatchClause'],
  ],
  COMMONJS,
);

creationOrder('creation order', [
  ['#!a\n"b"', 'StringLiteral Directive Hashbang Program'],
  ['a: ;', 'IdentifierReference LabelIdentifier EmptyStatement LabeledStatement Program'],
  [
    'try {} catch (a) {} finally {}',
    `BlockStatement BindingIdentifier BlockStatement CatchClause BlockStatement TryStatement
     Program`,
  ],
]);

test('lists go to the extra data as they end, directives before statements', () => {
  const { extraData } = parseClean('"a"; {;;}');
  const [block, directives, statements, programRecord] = [[2, 3], [1], [4], [3, 4]];
  assert.deepEqual([...extraData], [block, directives, statements, programRecord].flat());
});

test('a failed parse keeps its nodes, under an empty program that ends where it stopped', () => {
  const tree = parse('{ a; if b c');
  assert.deepEqual([tree.nodeCount, tree.end(tree.root), ...tree.extraData], [3, 9, 0, 0]);
  assert.deepEqual([...parse('{ a').extraData], [0, 0]);
});

errors('missing tokens', [
  [
    '{ a «»',
    expected(
      "'}' to close block statement",
      'end of file',
      "Add a closing brace '}' to complete the block statement, or check for unbalanced braces inside.",
    ),
  ],
  [
    'try «a»',
    expected(
      "'{' to start block statement",
      'a',
      'Block statements must be enclosed in braces: { ... }',
    ),
  ],
  ['if «a»', expected("'(' after 'if'", 'a')],
  ['if (a «\\u0069f»', expected("')' after if condition", 'if')],
  ['while «1.0»', expected("'(' after 'while'", '1.0')],
  ['while (a«;»', expected("')' after while condition", ';')],
  ['do {} «a»', expected("'while' after do statement body", 'a')],
  ['do {} while «a»', expected("'(' after 'while'", 'a')],
  ['do {} while (a«»', expected("')' after while condition", 'end of file')],
  ['with «a»', expected("'(' after 'with'", 'a')],
  ['with (a«]»', expected("')' after with expression", ']')],
  ['switch «a»', expected("'(' after 'switch'", 'a')],
  ['switch (a «{»', expected("')' after switch expression", '{')],
  ['switch (a) «b»', expected("'{' to start switch body", 'b')],
  ['switch (a) { default «}»', expected("':' after case", '}')],
  ['switch (a) { «b»() }', expected("'}' to close switch body", 'b')],
  ['try {} catch (a «=» 1) {}', expected("')' after catch parameter", '=')],
  ['try {} catch (a«:» any) {}', expected("')' after catch parameter", ':')],
  ['(a)«:» b', missingSemicolon(':')],
]);

const NO_CLAUSE = withoutHelp('Try statement requires catch or finally clause');
const THROW_NEWLINE = withoutHelp('Illegal newline after throw');

errors('errors that the parse survives come in source order', [
  ['try {} «throw»\n«a»', NO_CLAUSE, THROW_NEWLINE],
  [
    'if (a) «const «b»;»',
    'Lexical declaration cannot appear in a single-statement context',
    "'const' declarations must be initialized",
  ],
]);

recoveredTrees('and leave their tree', [['try {} throw\na', '(Try (Block)) (Throw a)']]);

errors(
  'words that cannot be labels',
  [
    ['break «if»', withoutHelp("'if' is reserved and cannot be used as a label")],
    [
      'function* f() { continue «yield» }',
      "'yield' is reserved in a generator context and cannot be used as a label",
    ],
    ['async () => { break «await» }', "'await' cannot be used as a label in this context"],
  ],
  SCRIPT,
);

trees(
  'TypeScript',
  [
    ['try {} catch (a: any) {}', '(Try (Block) (CatchClause %a (: TsAnyKeyword) (Block)))'],
    ['type\na = 1', 'type (= a 1)'],
    ['declare\nlet a', 'declare (let (Declarator %a))'],
    ['abstract\nclass A {}', 'abstract (Class %A (ClassBody))'],
    ['namespace\na\nmodule\n"b"\ninterface\nc', 'namespace a module "b" interface c'],
    ['type in a; global.b; declare: c', '(in type a) (Member global .b) (Labeled :declare c)'],
    ['enum\nA {}', '(TsEnum %A (TsEnumBody))'],
  ],
  TS,
);

errors('its declarations are not JavaScript', [['interface «A» {}', missingSemicolon('A')]]);

trees(
  'parentheses can be left out of the tree',
  [
    ['((a + b)) * (c)', '(* (+ a b) c)'],
    ['a as ((B | C))[]', '(TsAs a (TsArrayType (TsUnionType B C)))'],
    ['("a")', '"a"'],
  ],
  { ...TS, preserveParens: false },
);

spans(
  'their content keeps its own span, and its parent keeps theirs',
  [['«( («a») ) * b»', 'BinaryExpression', 'IdentifierReference']],
  { preserveParens: false },
);

creationOrder(
  'each slot becomes a copy of the content',
  [['((1))', 'NumericLiteral NumericLiteral NumericLiteral ExpressionStatement Program']],
  { preserveParens: false },
);
