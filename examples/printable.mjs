// Makes text that comes from a file, or from its name, safe to print: nothing in it may drive the
// terminal or change the order in which it shows what follows.

const TAB = '    ';
// Controls drive the terminal (U+009B alone starts an escape sequence on some), and bidirectional
// controls reorder the line, so that code would read other than it parses. Nor may a line break
// start a line of its own: the excerpt splits the source at them, and one in a name is escaped.
const UNPRINTABLE = /[\p{Cc}\p{Bidi_Control}]/gu;
const ESCAPE_DIGITS = 4;

/** The text with tabs expanded, and every other control shown as an escape such as `\u202e`. */
export function printable(text) {
  return text.replaceAll('\t', TAB).replace(UNPRINTABLE, escape);
}

function escape(character) {
  return `\\u${character.charCodeAt(0).toString(16).padStart(ESCAPE_DIGITS, '0')}`;
}
