// Generates statements and declarations.

import { words } from '../../support/words.mjs';
import { assignmentTarget, binding, initializer } from './destructuring.mjs';
import { assignment, expression } from './expressions.mjs';
import { classDefinition, functionDefinition } from './functions.mjs';
import { moduleItem } from './module-items.mjs';
import { name, string } from './tokens.mjs';

/** Directives and then statements: the inside of a program or of a function. */
export function body(outer, statements = statementList) {
  const { random } = outer;
  const isStrict = random.chance(0.12);
  const directive = (text) => `${text} ${semicolon(outer)} `;
  // A tab stands for the space, which separates tokens here.
  const useStrict = outer.mostly(['"use\tstrict"'], ['"use\\x20strict"', '( "use\tstrict" )']);
  return (
    random.maybe(0.05, () => directive(string(outer))) +
    (isStrict ? directive(useStrict) : '') +
    statements(outer.with({ isStrict: isStrict || outer.isStrict }))
  );
}

export function statementList(place) {
  const max = place.depth > 0 ? 2 : 1;
  return place.random.several(0, max, () => statementListItem(place)).join(' ');
}

export function statementListItem(place) {
  return place.random.chance(0.4) ? declaration(place) : statement(place);
}

export function semicolon(place) {
  return place.mostly([';', ';', ';', '\n'], ['', '\n', ';']);
}

export function declaration(place) {
  const { random } = place;
  const declaredName = () => (place.slips() && random.chance(0.2) ? '' : name(place));
  const nested = place.depth >= 0 ? 1 : 0;
  return random.choose(
    [5, () => `${variables(place, declarationKind(place))} ${semicolon(place)}`],
    [3 * nested, () => functionDefinition(place.deeper(), declaredName())],
    [2 * nested, () => classDefinition(place.deeper(), declaredName())],
    [0.5, () => `function ${name(place)} ( ) { }`],
  );
}

function declarationKind(place) {
  if (place.random.chance(0.04)) return place.canAwait ? 'await using' : 'using';
  return place.random.pick(words`var var let let const`);
}

function variables(place, kind) {
  const declarator = () => {
    const target = binding(place);
    const needsValue = !['var', 'let'].includes(kind) || /^[[{]/.test(target);
    return target + initializer(place, needsValue ? 1 - place.slipRate : 0.5);
  };
  return `${kind} ${place.random.several(1, 2, declarator).join(' , ')}`;
}

function statement(place) {
  const { random } = place;
  const simple = (text) => `${text} ${semicolon(place)}`;
  const label = () => random.maybe(place.weight(place.labels.length > 0, 0.6), () => target(place));
  return random.choose(
    [6, () => expressionStatement(place)],
    [place.depth > 0 ? 10 : 0, () => compoundStatement(place.deeper())],
    [1, () => simple(variables(place, 'var'))],
    [place.weight(place.canBreak, 1.5), () => simple(`break ${label()}`)],
    [place.weight(place.inLoop, 1.5), () => simple(`continue ${label()}`)],
    [place.weight(place.canReturn, 1), () => simple(`return ${optionalExpression(place)}`)],
    [0.3, () => simple(`throw ${expression(place)}`)],
    [0.5, () => random.pick([';', '{ }', simple('debugger')])],
    [place.weight(false, 0.3), () => moduleItem(place.deeper())],
  );
}

function target(place) {
  return place.labels.length > 0 && !place.slips() ? place.random.pick(place.labels) : name(place);
}

function optionalExpression(place) {
  return place.random.maybe(0.6, () => expression(place));
}

function expressionStatement(place) {
  const text = expression(place);
  const needsParentheses = /^(\{|class|(async )?function)/.test(text) && !place.slips();
  return `${needsParentheses ? `( ${text} )` : text} ${semicolon(place)}`;
}

function compoundStatement(place) {
  const { random } = place;
  const test = () => `( ${expression(place)} )`;
  const loopBody = () => substatement(place.with({ inLoop: true, canBreak: true }));
  const otherwise = () => random.maybe(0.4, () => `else ${substatement(place)}`);
  return random.choose(
    [3, () => block(place)],
    [2, () => `if ${test()} ${substatement(place)} ${otherwise()}`],
    [0.7, () => `while ${test()} ${loopBody()}`],
    [0.7, () => `do ${loopBody()} while ${test()} ${random.maybe(0.5, ';')}`],
    [4, () => `for ${forHead(place)} ${loopBody()}`],
    [2, () => labelled(place)],
    [1, () => `switch ${test()} { ${random.several(0, 3, () => switchCase(place)).join(' ')} }`],
    [2, () => tryStatement(place)],
    [place.weight(!place.isStrict, 0.5), () => `with ${test()} ${substatement(place)}`],
  );
}

function block(place) {
  return `{ ${place.random.several(0, 3, () => statementListItem(place)).join(' ')} }`;
}

// A declaration is out of place here, but for the plain functions that Annex B allows.
function substatement(place) {
  return place.random.choose(
    [10, () => statement(place)],
    [place.weight(!place.isStrict, 0.7), () => `function ${name(place)} ( ) { }`],
    [place.weight(false, 4), () => declaration(place)],
  );
}

function labelled(place) {
  const label = name(place);
  const inside = place.with({ labels: [...place.labels, label], canBreak: true });
  const item = place.random.chance(0.4) ? compoundStatement(inside) : substatement(inside);
  return `${label} : ${item}`;
}

function forHead(place) {
  const { random } = place;
  const kind = declarationKind(place);
  const awaits = (isAllowed) => random.maybe(place.weight(isAllowed, 0.3), 'await ');
  const first = () => (random.chance(0.6) ? variables(place, kind) : optionalExpression(place));
  const left = () =>
    random.choose(
      [5, () => `${kind} ${binding(place)}`],
      [4, () => assignmentTarget(place.with({ depth: place.depth + 1 }))],
      [0.5, () => random.pick([...words`async let of using`, 'let . a', 'async . a', 'var a = 1'])],
      [place.weight(false, 5), first],
    );
  const rest = () => `; ${optionalExpression(place)} ; ${optionalExpression(place)}`;
  const iterable = () => (place.slips() ? expression(place) : assignment(place));
  return random.choose(
    [1, () => `${awaits(false)}( ${first()} ${rest()} )`],
    [1, () => `${awaits(false)}( ${left()} in ${expression(place)} )`],
    [1, () => `${awaits(place.canAwait)}( ${left()} of ${iterable()} )`],
  );
}

function switchCase(place) {
  const test = place.random.chance(0.25) ? 'default' : `case ${expression(place)}`;
  return `${test} : ${statementList(place.with({ canBreak: true }))}`;
}

function tryStatement(place) {
  const { random } = place;
  const parameter = () => `( ${binding(place.with({ depth: place.depth + 1 }))} )`;
  const handler = random.maybe(0.8, () => `catch ${random.maybe(0.85, parameter)} ${block(place)}`);
  const finalizer = random.maybe(handler ? 0.2 : 0.95, () => `finally ${block(place)}`);
  return `try { ${statementList(place)} } ${handler} ${finalizer}`;
}
