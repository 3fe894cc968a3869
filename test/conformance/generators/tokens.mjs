// Names and literals. There are few names, so that declarations collide.

import { words } from '../../support/words.mjs';

const NAMES = words`a b c d e f`;
const CONTEXTUAL_WORDS = words`async of get set as from target meta using constructor é 𝒜 $ _`;
const RESTRICTED_WORDS = words`
  yield yield await await let let arguments arguments eval eval static implements public package`;
const RESERVED_WORDS = words`enum this super null true if in new class default import function`;
const KEY_WORDS = words`
  constructor constructor prototype __proto__ __proto__ static async get set 'constructor'
  "prototype" '__proto__' 'a' 1 1n .5`;

const NUMBERS = words`0 1 1.5 .5 5. 1e3 1E-3 0x1F 0o7 0b1 1_000 0n 12n 0xFn`;
const DOUBTFUL_NUMBERS = words`
  010 08 09.5 00 07.5 08e1 0_1 01_0 08_1 1_ 1__0 1._0 1e 1e_1 0x 0x_1 0b2 0o8 01n 08n 1.5n 1e3n 3a`;
const STRINGS = words`'' "a" '\n' '\0' '\x41' "\u0041" '\u{1F600}' '\a' '\\1' '\uD800'`;
const DOUBTFUL_STRINGS = words`
  '\1' '\00' '\08' '\8' "\9" '\377' '\x4' '\u12' '\u{}' '\u{110000}' 'a '\'`;
const REGEXES = words`/a/ /=/g /[/]/u /\//iy /(?<a>.)\k<a>/`;
const DOUBTFUL_REGEXES = words`/(/ /a/gg /a/\u0067 /\1/u /a /[/`;
const TEMPLATE_TEXTS = ['', '', ...words`a $ { } \n \0 \u{41} \$\{ \x60`];
const DOUBTFUL_TEMPLATE_TEXTS = words`\1 \00 \8 \x \u \u{110000} \u{`;

export function name(place) {
  const { random } = place;
  return random.choose(
    [10, () => random.pick(NAMES)],
    [1, () => random.pick(CONTEXTUAL_WORDS)],
    [place.isStrict ? place.slipRate * 10 : 1.5, () => random.pick(RESTRICTED_WORDS)],
    [place.slipRate * 2, () => random.pick(RESERVED_WORDS)],
  );
}

/** A word in a position where reserved words are names too. */
export function anyWord(place) {
  const lists = [NAMES, NAMES, CONTEXTUAL_WORDS, RESTRICTED_WORDS, RESERVED_WORDS];
  return place.random.pick(place.random.pick(lists));
}

export function literalKey(place) {
  return place.random.chance(0.3) ? place.random.pick(KEY_WORDS) : anyWord(place);
}

export function privateName(place) {
  const isDeclared = place.privateNames.length > 0 && !place.slips();
  return place.random.pick(isDeclared ? place.privateNames : words`#a #b #z #constructor`);
}

export function string(place) {
  return place.mostly(STRINGS, DOUBTFUL_STRINGS);
}

export function literal(place) {
  return place.random.choose(
    [3, () => place.mostly(NUMBERS, DOUBTFUL_NUMBERS)],
    [2, () => string(place)],
    [1, () => place.mostly(REGEXES, DOUBTFUL_REGEXES)],
    [2, () => place.random.pick(words`this null true false`)],
  );
}

export function templateText(place) {
  return place.mostly(TEMPLATE_TEXTS, DOUBTFUL_TEMPLATE_TEXTS);
}
