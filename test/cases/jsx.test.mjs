// JSX elements and fragments.

import { expected, markedToken, withoutHelp } from '../support/messages.mjs';
import { creationOrder, errors, recoveredTrees, spans, trees, valid } from '../support/tables.mjs';

const JSX = { lang: 'jsx' };
const TSX = { lang: 'tsx' };

const selfClosing = (tag) => `(JsxElement (JsxOpeningElement selfClosing ${tag}))`;
const asTag = ([tag, tree]) => [`<${tag}/>`, selfClosing(tree)];
const asChildren = ([children, tree]) => [
  `<>${children}</>`,
  `(JsxFragment JsxOpeningFragment ${tree} JsxClosingFragment)`,
];

trees(
  'names and attributes',
  [
    ['a-b class é-1 ', 'a-b (JsxAttribute class) (JsxAttribute é-1)'],
    ['a:b c:d', '(JsxNamespacedName a b) (JsxAttribute (JsxNamespacedName c d))'],
    ['this.a.b', '(JsxMember (JsxMember this a) b)'],
    [`a b="\\n&amp;\\" c='\n"'`, 'a (JsxAttribute b "\\\\n&amp;\\\\") (JsxAttribute c "\\n\\"")'],
    ['a b={c} {...d}', 'a (JsxAttribute b (JsxExpressionContainer c)) (JsxSpreadAttribute d)'],
    ['a b=<c/> d-e', `a (JsxAttribute b ${selfClosing('c')}) (JsxAttribute d-e)`],
    ['a b=<></>', 'a (JsxAttribute b (JsxFragment JsxOpeningFragment JsxClosingFragment))'],
    ['/* c */ a // c\r\n b =\r\n/* c */ "\\"', 'a (JsxAttribute b "\\\\")'],
  ].map(asTag),
  JSX,
);

trees(
  'children',
  [
    ['  a &amp; \r\n', '(JsxText "  a &amp; \\r\\n")'],
    [`= ' /* // \\ #1 …`, `(JsxText "= ' /* // \\\\ #1 …")`],
    // The JSX grammar wants these two escaped.
    ['> }', '(JsxText "> }")'],
    ['{a} {...b}', '(JsxExpressionContainer a) (JsxText " ") (JsxSpreadChild b)'],
    ['{}{/* c */}', '(JsxExpressionContainer JsxEmpty) (JsxExpressionContainer JsxEmpty)'],
    [
      '<a/>"<b>c</b>`',
      `${selfClosing('a')} (JsxText "\\"")
       (JsxElement (JsxOpeningElement b) (JsxText "c") (JsxClosingElement b)) (JsxText "\`")`,
    ],
  ].map(asChildren),
  JSX,
);

trees(
  'ordinary tokens follow an element',
  [
    ['<a/>.b', `(Member ${selfClosing('a')} .b)`],
    ['<a/>>b-c', `(> ${selfClosing('a')} (- b c))`],
    ['a < <b/>', `(< a ${selfClosing('b')})`],
  ],
  JSX,
);

valid(
  'elements in any layout',
  ['<a . b></ a./* c */b >', '<a : b>< /a:b>', 'for (<a b={c in d}>{e in f}</a>;;);'],
  JSX,
);

spans(
  'JSX spans',
  [
    [
      '««< a >»« b »«< / a >»» ;',
      'JsxElement',
      'JsxOpeningElement',
      'JsxText',
      'JsxClosingElement',
    ],
    ['««< >»«< / >»» ;', 'JsxFragment', 'JsxOpeningFragment', 'JsxClosingFragment'],
    [
      '««<««a . b» . c» / >»» ;',
      'JsxElement',
      'JsxOpeningElement',
      'JsxMemberExpression',
      'JsxMemberExpression',
    ],
    [
      '<a ««b : c» = «"d"»» «e» «{ ...f }» />',
      'JsxAttribute',
      'JsxNamespacedName',
      'StringLiteral',
      'JsxAttribute',
      'JsxSpreadAttribute',
    ],
    [
      '<>«{« /* c */ »}» «{ ...a }» </>',
      'JsxExpressionContainer',
      'JsxEmptyExpression',
      'JsxSpreadChild',
    ],
  ],
  JSX,
);

creationOrder(
  'the parts of an element',
  [
    [
      '<a b="c"><>d</></a>',
      `JsxIdentifier JsxIdentifier StringLiteral JsxAttribute JsxOpeningElement
       JsxOpeningFragment JsxText JsxClosingFragment JsxFragment
       JsxIdentifier JsxClosingElement JsxElement ExpressionStatement Program`,
    ],
  ],
  JSX,
);

/** The row of a source that has the marked token where `what` should stand. */
const lacking = (source, what, help) => [source, { ...expected(what, markedToken(source)), help }];

errors(
  'errors in a tag',
  [
    lacking('<«1»/>', 'JSX element name', 'JSX element names must start with a valid identifier'),
    lacking('<a></«>»', 'JSX element name'),
    lacking(
      '<a:«/»>',
      "identifier after ':' in namespaced element name",
      "Namespaced element names must have the form 'namespace:name'",
    ),
    lacking(
      '<a.«>»',
      "identifier after '.' in JSX member expression",
      "Member expressions in JSX must have the form 'object.property'",
    ),
    lacking(
      '<a b:«=»"c"/>',
      "identifier after ':' in namespaced attribute",
      "Namespaced attributes must have the form 'namespace:name'",
    ),
    lacking('<a {«b»}/>', "'...' after '{' in JSX spread", "Add '...' to spread the expression"),
    lacking(
      '<a {...b«,» c}/>',
      "'}' to close JSX spread",
      "Add '}' to close the spread expression",
    ),
    lacking('<a b={c«;»}/>', "'}' to close JSX expression", "Add '}' to close the expression"),
    lacking(
      '<a b=«c»/>',
      'string literal or JSX expression for attribute value',
      'JSX attribute values must be either a string literal (e.g. "value") or an expression in braces (e.g. {expression})',
    ),
    lacking('<a b=«<»!c/>', 'string literal or JSX expression for attribute value'),
    lacking('<a:b«.»c/>', "'>' to close JSX opening element", "Add '>' to close the JSX tag"),
    lacking('<a/«b»>', "'>' to close JSX opening element"),
    lacking('<a«<»T>/>', "'>' to close JSX opening element"),
    [
      '<a b=«{ }»/>',
      {
        message: 'JSX attribute value cannot be an empty expression',
        help: 'Replace {} with a valid expression or remove the braces to use a string literal',
      },
    ],
  ],
  JSX,
);

errors(
  'errors among the children and after them',
  [
    lacking('<a>{b«,» c}</a>', "'}' to close JSX expression", "Add '}' to close the expression"),
    lacking('<a>{...b«»', "'}' to close JSX spread", "Add '}' to close the expression"),
    lacking(
      '<a>b«»',
      "'</' to close the JSX element",
      'Add a closing tag to match the opening element',
    ),
    lacking(
      '<a></a «b»>',
      "'>' to close JSX closing element",
      "Add '>' to complete the closing tag",
    ),
    lacking('<>«»', "'/' in JSX closing fragment", "Add '/' to close the fragment"),
    lacking(
      '<></«a»>',
      "'>' to close JSX closing element",
      "Add '>' to complete the fragment closing tag",
    ),
  ],
  JSX,
);

const mismatch = (opening, closing) => [
  `<‹${opening}›></«${closing}»>`,
  {
    message: `Expected closing tag for '<${opening}>' but found '</${closing}>'`,
    help: 'JSX opening and closing tags must have matching names',
    labels: ['opening tag'],
  },
];

errors(
  'tags must have the same name',
  [
    mismatch('a', 'b'),
    mismatch('a.b', 'a . c'),
    mismatch('a.b.c', 'b.c'),
    mismatch('a:b', 'a.b'),
    mismatch('a:b', 'c:b'),
    mismatch('a:b', 'a:c'),
  ],
  JSX,
);

recoveredTrees(
  'faulty elements that are kept',
  [
    ['<a></b>', '(JsxElement (JsxOpeningElement a) (JsxClosingElement b))'],
    asTag(['a b={}', 'a (JsxAttribute b (JsxExpressionContainer JsxEmpty))']),
  ],
  JSX,
);

trees(
  'the tag goes on after type arguments',
  [
    asTag(['a<T> b-c="\\"', 'a <T> (JsxAttribute b-c "\\\\")']),
    ['<a<T>>=</a>', '(JsxElement (JsxOpeningElement a <T>) (JsxText "=") (JsxClosingElement a))'],
  ],
  TSX,
);

errors(
  'in TSX an element is no primary expression',
  [
    [
      'new «<a/>»',
      withoutHelp('JSX expressions must be parenthesized in this position in TypeScript'),
    ],
  ],
  TSX,
);
