// Generates regular-expression literals. They follow the grammar of their flags most of the time,
// and stray into what only another mode allows, or none, often enough that many are invalid.

import { words } from '../../support/words.mjs';

const CHARACTERS = words`a b c k p q u x z A Z 0 1 9 _ , = < > : ! & é 😀 😁 ＠`;
const SYNTAX = words`^ $ \ . * + ? ( ) [ ] { } | - -- && ?< \k \q{ \u \c \p {1}`;
const ESCAPES = words`
  \n \t \f \v \r \0 \cA \cz \x41 \xff \u0041 \uD83D \uDE00 \uD83D\uDE00 \uD83D\uDE01 \uFFFF
  \. \* \\ \/ \[ \] \( \{ \} \| \^ \$`;
const DOUBTFUL_ESCAPES = words`
  \c \c1 \c_ \c- \x \x4 \xg0 \u \u12 \u{41} \u{0000061} \u{1F600} \u{D83D} \u{10FFFF} \u{110000}
  \u{} \u{2,1} \u{D83D}\uDE00 \uD83D\u{DE00} \00 \01 \08 \1 \2 \7 \8 \9 \10 \47 \377 \400
  \99999999999999999999 \- \& \! \, \~ \_ \a \e \k \q \p \P \b \B \é \😀`;
const CLASS_ESCAPES = words`\d \D \s \S \w \W`;
const PROPERTIES = words`
  L Lu Letter punct ASCII Any Assigned AHex White_Space space gc=L General_Category=Nd
  sc=Grek Script=Latin scx=Hira Script_Extensions=Qaai`;
const DOUBTFUL_PROPERTIES = words`
  RGI_Emoji Basic_Emoji Emoji_Keycap_Sequence Script Greek gc gc= =L gc=lu gc=Greek gc=ASCII sc=L
  ASCII=Y ascii L& Is_L Other_Alphabetic Block=ASCII gc=L=L`;
const NAMES = words`a b c a b \u0061 \u{62} $ _1 é 𝒜 \uD835\uDC9C \u{1D49C} a\u200D`;
const BAD_NAMES = ['', ...words`1a a- 😀 \u200D \uD835 \u{D835}\uDC9C \x61 a\u{1F600}`];
const QUANTIFIERS = words`* + ? *? +? ?? {1} {2,} {1,2} {0,0}? {02,10}`;
const DOUBTFUL_QUANTIFIERS = words`{2,1} {10,09} {,1} {1 {1, {} {a} ** ??? {1}{2} {99999999999,1}`;
const MODIFIERS = words`i m s -i ims i-m im-s i- - ii i-i x g -ss`;
const DOUBLED_PUNCTUATORS = [...'&!#$%*+,.:;<=>?@^`~-_'].map((mark) => mark.repeat(2));
const MAX_DEPTH = 3;

export function generatePattern(random) {
  const mode = random.pick(['', 'u', 'v']);
  let body = new PatternGenerator(random, mode).disjunction(MAX_DEPTH) || '(?:)';
  if (random.chance(0.15)) body = random.damage([...body], SYNTAX).join('');
  const flags = random.maybe(0.2, () => random.pick(words`g i dgimsy ms y gg x u v G \u0067`));
  return `/${body}/${mode}${flags}`;
}

class PatternGenerator {
  constructor(random, mode) {
    this.random = random;
    this.mode = mode;
    this.doubt = random.pick([0.02, 0.1, 0.3]);
  }

  /** One of `usual`, or now and then one of `doubtful`. */
  mostly(usual, doubtful) {
    return this.random.pick(this.random.chance(this.doubt) ? doubtful : usual);
  }

  disjunction(depth) {
    const { random } = this;
    const alternative = () => random.several(0, depth + 1, () => this.term(depth)).join('');
    return random.several(1, random.chance(0.3) ? 3 : 1, alternative).join('|');
  }

  term(depth) {
    const { random } = this;
    const atom = random.choose(
      [5, () => this.character()],
      [2, () => this.classEscape()],
      [1, () => random.pick(words`. . ^ $ \b \B`)],
      [0.5, () => random.pick([`\\k<${this.name()}>`, '\\1'])],
      [3, () => (this.mode === 'v' ? this.classSet(depth) : this.characterClass())],
      [depth > 0 ? 4 : 0, () => `(${this.groupHead()}${this.disjunction(depth - 1)})`],
    );
    return atom + random.maybe(0.25, () => this.mostly(QUANTIFIERS, DOUBTFUL_QUANTIFIERS));
  }

  character() {
    return this.random.chance(0.6)
      ? this.mostly(CHARACTERS, SYNTAX)
      : this.mostly(ESCAPES, DOUBTFUL_ESCAPES);
  }

  classEscape() {
    const { random } = this;
    if (random.chance(0.5)) return random.pick(CLASS_ESCAPES);
    return `\\${random.pick('ppP')}{${this.mostly(PROPERTIES, DOUBTFUL_PROPERTIES)}}`;
  }

  name() {
    return this.mostly(NAMES, BAD_NAMES);
  }

  groupHead() {
    const { random } = this;
    return random.choose(
      [6, () => random.pick(['', '', '?:', '?=', '?!', '?<=', '?<!'])],
      [3, () => `?<${this.name()}>`],
      [0.5, () => `?${random.pick(MODIFIERS)}:`],
    );
  }

  classMember() {
    const end = () => (this.random.chance(this.doubt) ? this.classEscape() : this.character());
    return this.random.choose(
      [5, () => this.character()],
      [2, () => this.classEscape()],
      [1, () => this.random.pick(words`a-z 0-9 \0-\x7f é-😀`)],
      [1.5, () => `${end()}-${end()}`],
      [this.doubt * 4, () => this.random.pick(['-', `${end()}-${end()}-${end()}`])],
    );
  }

  bracket(contents) {
    return `[${this.random.maybe(0.3, '^')}${contents}]`;
  }

  characterClass() {
    return this.bracket(this.random.several(0, 3, () => this.classMember()).join(''));
  }

  classSet(depth) {
    const { random } = this;
    const operator = random.pick(['', '', '&&', '--']);
    const separator = () => this.mostly([operator], ['', '&&', '--', '&&&']);
    const operands = random.several(operator ? 2 : 0, 3, () => this.setOperand(depth, operator));
    return this.bracket(operands.map((operand, i) => (i ? separator() : '') + operand).join(''));
  }

  setOperand(depth, operator) {
    const { random } = this;
    const string = () => random.several(0, 2, () => this.character()).join('');
    return random.choose(
      [4, () => (operator ? this.character() : this.classMember())],
      [1, () => this.classEscape()],
      [1, () => `\\q{${random.several(1, 2, string).join('|')}}`],
      [0.3, () => '\\p{RGI_Emoji}'],
      [this.doubt * 2, () => random.pick([this.classMember(), random.pick(DOUBLED_PUNCTUATORS)])],
      [depth > 0 ? 2 : 0, () => this.classSet(depth - 1)],
    );
  }
}
