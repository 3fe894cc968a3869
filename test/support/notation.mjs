// Prints a tree on one line, in the notation that the tables of cases are written in.
//
// A node is `(Head words… children…)`:
// - The head is the kind without a last word Expression, Statement, Declaration or Definition
//   (`If`, `Call`, `Method`, `TsAs`, `TsUnionType`), or the operator where there is one, or the
//   keyword of a variable declaration. A few kinds have a short name; see SHORT_HEADS.
// - The words are the flags that are set (`isTypeOnly` is `typeOnly`) and the enumeration values,
//   but for the everyday ones (`init`, `method`, the kind of a parameter list).
// - Words and children follow the order of examples/layouts.mjs, which is that of the source.
//   Lists are spliced in, absent children are left out, and a hole in an array is `_`. A child
//   whose place would be unclear has its role in front (`superClass=B`); see NAMED_ROLES.
// - A kind that has no fields is its head alone: `Debugger`, `Empty`, `TsStringKeyword`.
//
// Shorter forms:
//   a  %a  .a  :a  #a    a reference or JSX name, a binding, a plain name, a label, a private name
//   1.5  "s"  1n  /a/g   literals by their value; also true, false, null, this, super
//   `text`               a template's cooked chunk, or InvalidChunk; all chunks come first
//   (: T)  <T U>         a type annotation; type parameters or type arguments
// A Program is its children. An expression statement, and a parameter, type parameter or type
// reference that has nothing but its name, is that one child.
//
//   a = b.c(1)                      (= a (Call (Member b .c) 1))
//   let [a, , ...b] = c             (let (Declarator (ArrayPattern %a _ (Rest %b)) c))
//   async function f(a, b = 1) {}   (Function async %f (Params %a (Param %b 1)) (Body))
//   a => ({ b })                    (Arrow expression (Params %a)
//                                     (Paren (Object (ObjectProperty shorthand .b b))))
//   for (;a;) b++                   (For test=a (++ b))
//   let a: B<C>                     (let (Declarator %a (: (TsTypeReference B <C>))))

const SHORT_HEADS = {
  ArrowFunctionExpression: 'Arrow',
  BindingRestElement: 'Rest',
  FormalParameter: 'Param',
  FormalParameterRest: 'RestParam',
  FormalParameters: 'Params',
  FunctionBody: 'Body',
  ImportExpression: 'ImportCall',
  NullLiteral: 'null',
  ParenthesizedExpression: 'Paren',
  SpreadElement: 'Spread',
  Super: 'super',
  ThisExpression: 'this',
  TsTypeAnnotation: ':',
  VariableDeclarator: 'Declarator',
};

const NAMED_ROLES = {
  Class: ['superClass'],
  ForStatement: ['init', 'test', 'update'],
  SwitchCase: ['test'],
  TsImportType: ['importOptions', 'qualifier'],
  TsMappedType: ['readonlyModifier', 'optionalModifier', 'nameType'],
  TsTypeParameter: ['constraint', 'defaultType'],
};

const LEAVES = {
  IdentifierReference: (get) => get('name'),
  BindingIdentifier: (get) => `%${get('name')}`,
  IdentifierName: (get) => `.${get('name')}`,
  LabelIdentifier: (get) => `:${get('name')}`,
  PrivateIdentifier: (get) => `#${get('name')}`,
  JsxIdentifier: (get) => get('name'),
  StringLiteral: (get) => JSON.stringify(get('value')),
  NumericLiteral: (get) => String(get('value')),
  BigIntLiteral: (get) => `${get('value')}n`,
  BooleanLiteral: (get) => String(get('value')),
  RegExpLiteral: (get) => `/${get('pattern')}/${get('flags')}`,
  Directive: (get) => `(Directive ${JSON.stringify(get('text'))})`,
  TemplateElement: (get) =>
    get('hasInvalidEscape') ? 'InvalidChunk' : `\`${JSON.stringify(get('cooked')).slice(1, -1)}\``,
};

const SAME_AS_ONLY_CHILD = new Set([
  'ExpressionStatement',
  'FormalParameter',
  'TsTypeParameter',
  'TsTypeReference',
]);
const ANGLE_BRACKETED = new Set(['TsTypeParameterDeclaration', 'TsTypeParameterInstantiation']);
const EVERYDAY_VALUES = new Set([null, 'init', 'method']);

export function printTree(tree, id = tree.root) {
  const { kind, fields } = tree.layout(id);
  if (kind in LEAVES) return LEAVES[kind]((name) => tree.get(id, name));

  const headField = fields.find(isHead);
  const head = headField ? tree.read(id, headField) : headOf(kind);
  if (fields.length === 0) return head;

  const parts = fields.flatMap((field) => {
    if (field === headField) return [];
    const role = NAMED_ROLES[kind]?.includes(field.name) ? `${field.name}=` : '';
    return printField(tree, id, field).map((part) => role + part);
  });
  if (kind === 'Program') return parts.join(' ');
  if (SAME_AS_ONLY_CHILD.has(kind) && parts.length === 1) return parts[0];
  if (ANGLE_BRACKETED.has(kind)) return `<${parts.join(' ')}>`;
  return `(${[head, ...parts].join(' ')})`;
}

function isHead({ name, enumName }) {
  return name === 'operator' || enumName === 'VariableKind';
}

function headOf(kind) {
  return SHORT_HEADS[kind] ?? kind.replace(/(Expression|Statement|Declaration|Definition)$/, '');
}

function printField(tree, id, field) {
  const value = tree.read(id, field);
  if (Array.isArray(value)) {
    return value.map((child) => (child === null ? '_' : printTree(tree, child)));
  }
  if (field.holdsChildren) return value === null ? [] : [printTree(tree, value)];
  if (field.type === 'string') return [JSON.stringify(value)];
  if (field.type === 'flag') return value ? [flagWord(field.name)] : [];
  return EVERYDAY_VALUES.has(value) || field.enumName === 'FormalParameterKind' ? [] : [value];
}

function flagWord(name) {
  return name.replace(/^is(.)/, (_, initial) => initial.toLowerCase());
}
