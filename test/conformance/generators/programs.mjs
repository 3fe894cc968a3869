// Generates small programs that are dense in early errors. The generators write a space between any
// two tokens; here the tokens are disturbed and laid out, which brings in the lexical rules and the
// insertion of semicolons.

import { words } from '../../support/words.mjs';
import { moduleItem } from './module-items.mjs';
import { Place } from './place.mjs';
import { body, statementListItem } from './statements.mjs';

const STRAY_TOKENS = words`
  ( ) [ ] { } , ; : . ... ?. ? = => * / ++ ! a 1 "a" #a async await yield let static get of in new
  function class var else`;
const UNUSUAL_GAPS = ['\n', '\n', '\n', '\r\n', '\u2028', '\u00a0', '/**/', '/*\n*/', '//\n', ''];
const HTML_COMMENTS = ['<!--\n', '\n-->\n', '/*\n*/-->\n', '-->'];

export function generateProgram(random, sourceType) {
  const item = (place) =>
    random.chance(place.isModule ? 0.3 : 0.005) ? moduleItem(place) : statementListItem(place);
  const items = (place) => random.several(1, 5 - place.depth, () => item(place)).join(' ');

  let tokens = body(Place.topLevel(random, sourceType), items).split(/ +/);
  if (random.chance(0.15)) tokens = random.damage(tokens, STRAY_TOKENS);
  if (random.chance(0.15)) tokens = withEscapedWord(random, tokens);
  return random.maybe(0.01, '#!x\n') + layOut(random, tokens).replaceAll('\t', ' ');
}

function withEscapedWord(random, tokens) {
  const candidates = [...tokens.keys()].filter((index) => /^#?[a-z]+$/.test(tokens[index]));
  if (candidates.length === 0) return tokens;
  const index = random.pick(candidates);
  const escape = (letter) => {
    const digits = letter.codePointAt(0).toString(16);
    return random.pick([`\\u00${digits}`, `\\u{${digits}}`]);
  };
  return tokens.with(index, tokens[index].replace(random.pick([/[a-z]/, /.$/]), escape));
}

function layOut(random, tokens) {
  const unusualRate = random.pick([0, 0, 0.03, 0.15]);
  const gap = () => {
    if (!random.chance(unusualRate)) return ' ';
    return random.pick(random.chance(0.05) ? HTML_COMMENTS : UNUSUAL_GAPS);
  };
  return tokens.map((token) => token + gap()).join('');
}
