// Generates import and export declarations.

import { assignment } from './expressions.mjs';
import { classDefinition, functionDefinition } from './functions.mjs';
import { declaration, semicolon } from './statements.mjs';
import { anyWord, name, string } from './tokens.mjs';

export function moduleItem(place) {
  const { random } = place;
  const ended = (text) => `${text} ${semicolon(place)}`;
  const optionalName = () => random.maybe(0.5, () => name(place));
  const alias = () => random.maybe(0.5, () => `as ${exportName(place)}`);
  const specifiers = (local) => braced(place, () => `${local(place)} ${alias()}`);
  return random.choose(
    [4, () => ended(`import ${importClause(place)} from ${source(place)}`)],
    [0.5, () => ended(`import ${source(place)}`)],
    [3, () => `export ${declaration(place)}`],
    [2, () => ended(`export ${specifiers(place.slips() ? exportName : name)}`)],
    [1, () => ended(`export ${specifiers(exportName)} from ${source(place)}`)],
    [1, () => ended(`export * ${alias()} from ${source(place)}`)],
    [1, () => ended(`export default ${assignment(place)}`)],
    [1, () => `export default ${functionDefinition(place.deeper(), optionalName())}`],
    [0.5, () => `export default ${classDefinition(place.deeper(), optionalName())}`],
  );
}

function importClause(place) {
  const { random } = place;
  const specifier = () =>
    random.chance(0.5) ? `${exportName(place)} as ${name(place)}` : localName(place);
  const named = () => (random.chance(0.3) ? `* as ${name(place)}` : braced(place, specifier));
  return random.choose(
    [1, () => name(place)],
    [3, named],
    [1, () => `${name(place)} , ${named()}`],
    [place.weight(false, 0.5), () => `${named()} , ${named()}`],
  );
}

function localName(place) {
  return place.slips() ? exportName(place) : name(place);
}

function exportName(place) {
  return place.random.chance(0.2) ? string(place) : anyWord(place);
}

function source(place) {
  const attribute = () => `${exportName(place)} : ${place.mostly(['"json"'], ['1', 'a'])}`;
  return `${string(place)} ${place.random.maybe(0.2, () => `with ${braced(place, attribute)}`)}`;
}

function braced(place, item) {
  return `{ ${place.list(place.random.several(0, 2, item))} }`;
}
