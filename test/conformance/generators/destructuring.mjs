// Generates what is declared or assigned to: names, members, and array and object patterns.

import { assignment, member, primary, propertyKey } from './expressions.mjs';
import { name } from './tokens.mjs';

export function binding(place) {
  if (place.slips() && place.random.chance(0.3)) return assignmentTarget(place);
  return place.depth > 0 && place.random.chance(0.25) ? pattern(place, binding) : name(place);
}

export function assignmentTarget(place) {
  return place.random.choose(
    [5, () => simpleTarget(place)],
    [place.depth > 0 ? 3 : 0, () => pattern(place, assignmentTarget)],
    [place.weight(false, 1), () => `( ${pattern(place, assignmentTarget)} )`],
  );
}

export function simpleTarget(place) {
  return place.random.choose(
    [6, () => name(place)],
    [2, () => `${primary(place.deeper())} ${member(place.deeper())}`],
    [0.7, () => `( ${simpleTarget(place)} )`],
    [place.weight(false, 2), () => assignment(place.deeper())],
    [place.weight(false, 1), () => place.random.pick(['a ?. b', 'a ( )', 'new . target', 'a ``'])],
  );
}

export function initializer(place, probability) {
  return place.random.maybe(probability, () => ` = ${assignment(place.deeper())}`);
}

/** Elements with defaults, and perhaps a rest element, which belongs at the end. */
export function elements(place, element, restTarget) {
  const { random } = place;
  const items = random.several(0, 2, () => element() + initializer(place, 0.25));
  if (random.chance(0.2)) {
    const rest = `... ${restTarget()}${initializer(place, place.slipRate)}`;
    items.splice(place.slips() ? 0 : items.length, 0, rest);
  }
  return place.list(items);
}

function pattern(outer, target) {
  const place = outer.deeper();
  const { random } = place;
  const leaf = () => target(place);
  if (random.chance(0.5)) return `[ ${random.maybe(0.15, ', ')}${elements(place, leaf, leaf)} ]`;

  const property = () => (random.chance(0.5) ? name(place) : `${propertyKey(place)} : ${leaf()}`);
  return `{ ${elements(place, property, () => (place.slips() ? leaf() : name(place)))} }`;
}
