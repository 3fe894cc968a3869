// Generates functions, arrows, methods and classes.

import { words } from '../../support/words.mjs';
import { binding, elements, initializer } from './destructuring.mjs';
import { assignment, leftHandSide, propertyKey } from './expressions.mjs';
import { body, semicolon, statementList } from './statements.mjs';
import { name, privateName } from './tokens.mjs';

const MODIFIERS = words`static async get set *`;

export function functionDefinition(place, functionName) {
  const kind = functionKind(place);
  const head = `${kind.canAwait ? 'async ' : ''}function ${kind.canYield ? '* ' : ''}`;
  return `${head}${functionName} ${parametersAndBody(place.inFunction(kind))}`;
}

export function arrow(outer) {
  const { random } = outer;
  const place = outer.inArrow({ canAwait: random.chance(0.3) });
  const head = random.chance(0.3) ? name(place) : parameters(place.slips() ? outer : place);
  const result = random.chance(0.5) ? assignment(place) : `{ ${body(place)} }`;
  return `${place.canAwait ? 'async ' : ''}${head} => ${result}`;
}

export function method(outer, key) {
  const { random } = outer;
  if (random.chance(0.3)) return accessor(outer.inFunction({ hasSuper: true }), key);
  const kind = functionKind(outer);
  const head = `${kind.canAwait ? 'async ' : ''}${kind.canYield ? '* ' : ''}`;
  return `${head}${key} ${parametersAndBody(outer.inFunction({ ...kind, hasSuper: true }))}`;
}

function accessor(place, key) {
  const isGetter = place.random.chance(0.5);
  const expected = isGetter ? '( )' : `( ${binding(place)}${initializer(place, 0.2)} )`;
  const list = place.slips() ? parameters(place) : expected;
  return `${isGetter ? 'get' : 'set'} ${key} ${list} { ${body(place)} }`;
}

function functionKind({ random }) {
  return { canAwait: random.chance(0.3), canYield: random.chance(0.3) };
}

function parametersAndBody(place) {
  return `${parameters(place)} { ${body(place)} }`;
}

function parameters(outer) {
  const place = outer.random.chance(0.3) ? outer : outer.with({ canYield: false, canAwait: false });
  const parameter = () => binding(place);
  return `( ${elements(place, parameter, parameter)} )`;
}

export function classDefinition(outer, className) {
  const { random } = outer;
  const strict = outer.with({ isStrict: true });
  const base = () => (outer.slips() ? assignment(strict) : leftHandSide(strict));
  const heritage = random.maybe(0.4, () => `extends ${base()}`);

  const ownNames = random.several(0, 2, () => random.pick(words`#a #b #c`));
  const place = strict.with({ privateNames: [...outer.privateNames, ...ownNames] });
  const members = [
    ...random.several(0, 2, () => classElement(place, propertyKey(place))),
    ...ownNames.map((key) => classElement(place, place.slips() ? privateName(place) : key)),
    random.maybe(0.25, () => `constructor ${parametersAndBody(inMember(place))}`),
    random.maybe(0.2, () => `static { ${statementList(inMember(place, { canReturn: false }))} }`),
    random.maybe(0.1, ';'),
  ];
  return `class ${className} ${heritage} { ${members.join(' ')} }`;
}

function inMember(place, changes) {
  return place.inFunction({ hasSuper: true, ...changes });
}

function classElement(place, key) {
  const { random } = place;
  const stray = random.maybe(place.slipRate, () => random.pick(MODIFIERS));
  const field = () => `${key}${initializer(inMember(place), 0.7)} ${semicolon(place)}`;
  const element = random.chance(0.4) ? field() : method(place, key);
  return `${stray} ${random.maybe(0.3, 'static')} ${element}`;
}
