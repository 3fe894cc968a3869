// Where we knowingly differ from both Node's engine and acorn.

// Each recognises a node that we accept and that they reject.
const ACCEPTED_ON_PURPOSE = [
  {
    reason: '`yield` may be the right operand of a loose operator, as in `a || yield b`',
    matches: (tree, id) =>
      ['BinaryExpression', 'LogicalExpression'].includes(tree.kind(id)) &&
      tree.kind(tree.get(id, 'right')) === 'YieldExpression',
  },
  {
    reason: 'ECMAScript lets sloppy code bind `let` in a catch pattern; both judges refuse it',
    matches: (tree, id) => tree.kind(id) === 'CatchClause' && bindsLet(tree, tree.get(id, 'param')),
  },
  {
    reason: 'auto-accessors are newer than both judges',
    matches: (tree, id) => tree.kind(id) === 'PropertyDefinition' && tree.get(id, 'isAccessor'),
  },
  {
    reason: 'import phases and `import.sync()` are newer than both judges',
    matches: (tree, id) =>
      (tree.kind(id) === 'ImportDeclaration' && tree.get(id, 'phase')) ||
      (tree.kind(id) === 'ImportExpression' && (tree.get(id, 'phase') || tree.get(id, 'isSync'))),
  },
];

/** Whether `tree`, whose verdict both judges dispute, holds one of the known differences. */
export function isIntendedDifference(tree) {
  if (tree.diagnostics.length > 0) return false;
  return Array.from(tree.walk()).some(({ id }) =>
    ACCEPTED_ON_PURPOSE.some(({ matches }) => matches(tree, id)),
  );
}

function bindsLet(tree, id) {
  if (id === null) return false;
  if (tree.kind(id) === 'BindingIdentifier') return tree.get(id, 'name') === 'let';
  return tree.children(id).some((child) => bindsLet(tree, child.id));
}
