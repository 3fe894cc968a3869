// Generates expressions, by precedence level from the loosest to the tightest.

import { words } from '../../support/words.mjs';
import { assignmentTarget, simpleTarget } from './destructuring.mjs';
import { arrow, classDefinition, functionDefinition, method } from './functions.mjs';
import { anyWord, literal, literalKey, name, privateName, templateText } from './tokens.mjs';

const ASSIGNMENT_OPERATORS = words`+= -= *= /= %= **= <<= >>= >>>= &= |= ^= &&= ||= ??=`;
const BINARY_OPERATORS = words`
  + - * / % ** ** << >> >>> < > <= >= == != === !== & | ^ && && || || ?? ?? in in instanceof`;
const UNARY_OPERATORS = words`- + ! ~ typeof void delete delete`;

export function expression(place) {
  const count = place.random.chance(0.1) ? 2 : 1;
  return place.random.several(count, count, () => assignment(place)).join(' , ');
}

export function assignment(outer) {
  if (outer.depth <= 0) return leaf(outer);
  const place = outer.deeper();
  const { random } = place;
  const value = () => assignment(place);
  const target = () => (place.slips() ? assignmentTarget(outer) : simpleTarget(place));
  return random.choose(
    [8, () => binary(outer)],
    [2, () => `${assignmentTarget(outer)} = ${value()}`],
    [1, () => `${target()} ${random.pick(ASSIGNMENT_OPERATORS)} ${value()}`],
    [0.7, () => `${binary(place)} ? ${value()} : ${value()}`],
    [2.5, () => arrow(place)],
    [place.weight(place.canYield, 2), () => `yield ${random.maybe(0.2, '* ')}${value()}`],
  );
}

function binary(place) {
  const { random } = place;
  const operand = () => (place.slips() ? assignment(place.deeper()) : unary(place.deeper()));
  const more = () => `${random.pick(BINARY_OPERATORS)} ${operand()}`;
  return random.choose(
    [6, () => unary(place)],
    [2, () => [operand(), ...random.several(1, 2, more)].join(' ')],
    [privateWeight(place), () => `${privateName(place)} in ${operand()}`],
    [place.weight(false, 0.5), () => `${operand()} ${more()} + ${privateName(place)} in a`],
  );
}

function unary(place) {
  const { random } = place;
  const operand = () => (place.slips() ? assignment(place.deeper()) : unary(place));
  return random.choose(
    [12, () => leftHandSide(place)],
    [1.5, () => `${random.pick(UNARY_OPERATORS)} ${operand()}`],
    [0.5, () => `${random.pick(['++', '--'])} ${simpleTarget(place)}`],
    [0.5, () => `${simpleTarget(place)} ${random.pick(['++', '--'])}`],
    [place.weight(place.canAwait, 2), () => `await ${operand()}`],
  );
}

export function leftHandSide(place) {
  const { random } = place;
  const suffixes = random.chance(0.35) ? random.several(1, 3, () => suffix(place.deeper())) : [];
  return [random.maybe(0.08, 'new ') + primary(place), ...suffixes].join(' ');
}

function suffix(place) {
  const optional = () => member(place).replace(/^\. /, '');
  return place.random.choose(
    [4, () => member(place)],
    [3, () => argumentList(place)],
    [1.5, () => `?. ${place.random.chance(0.7) ? optional() : argumentList(place)}`],
    [0.7, () => template(place)],
  );
}

export function member(place) {
  return place.random.choose(
    [3, () => `. ${anyWord(place)}`],
    [1, () => `[ ${expression(place)} ]`],
    [privateWeight(place) * 2, () => `. ${privateName(place)}`],
  );
}

function privateWeight(place) {
  return place.weight(place.privateNames.length > 0, 1);
}

function argumentList(place) {
  return `( ${spreadableList(place)} )`;
}

function spreadableList(place) {
  const { random } = place;
  return place.list(random.several(0, 2, () => random.maybe(0.15, '... ') + assignment(place)));
}

export function primary(outer) {
  if (outer.depth <= 0) return leaf(outer);
  const place = outer.deeper();
  const { random } = place;
  const values = (count) => place.list(random.several(1, count, () => assignment(place)));
  return random.choose(
    [5, () => leaf(place)],
    [2, () => `( ${expression(outer)} )`],
    [place.weight(false, 1), () => argumentList(place)],
    [1, () => `[ ${random.maybe(0.1, ', ')}${spreadableList(place)} ]`],
    [2, () => `{ ${place.list(random.several(0, 3, () => property(place)))} }`],
    [1, () => functionDefinition(place, random.maybe(0.5, () => name(place)))],
    [1, () => classDefinition(place, random.maybe(0.5, () => name(place)))],
    [0.5, () => template(place)],
    [0.3, () => `import ( ${values(place.slips() ? 3 : 2)} )`],
    [0.3, () => `async ${argumentList(place)}`],
  );
}

function leaf(place) {
  return place.random.choose(
    [8, () => name(place)],
    [3, () => literal(place)],
    [place.weight(place.hasSuper, 1), () => `super ${member(place.deeper())}`],
    [place.weight(place.hasSuper, 0.4), () => place.mostly(['super ( )'], ['super', 'super ?. a'])],
    [place.weight(place.hasNewTarget, 0.4), () => `new . ${place.mostly(['target'], ['meta'])}`],
    [place.weight(place.isModule, 0.3), () => `import . ${place.mostly(['meta'], ['target'])}`],
    [place.weight(place.canYield, 0.7), () => 'yield'],
    [place.weight(place.canAwait, 0.7), () => 'await a'],
    [0.3, () => 'arguments'],
  );
}

function property(place) {
  const { random } = place;
  const key = () => (place.slips() ? privateName(place) : propertyKey(place));
  return random.choose(
    [3, () => `${key()} : ${assignment(place)}`],
    [0.7, () => `${random.pick(words`__proto__ "__proto__"`)} : a`],
    [2, () => name(place)],
    [place.weight(false, 2), () => `${name(place)} = ${assignment(place)}`],
    [3, () => method(place, key())],
    [0.7, () => `... ${assignment(place)}`],
  );
}

export function propertyKey(place) {
  return place.random.chance(0.15) ? `[ ${assignment(place.deeper())} ]` : literalKey(place);
}

function template(place) {
  const substitution = () => `\${ ${expression(place)} }${templateText(place)}`;
  return `\`${templateText(place)}${place.random.several(0, 2, substitution).join('')}\``;
}
