// Diagnostics that many tables of errors have in common.

export const ESCAPED_KEYWORD = {
  message: 'Keywords cannot contain escape characters',
  help: 'Remove the escape characters',
};

/** A diagnostic that must come without help. */
export function withoutHelp(message) {
  return { message, help: null };
}

/** The error of a missing token; it has no help unless one is given. */
export function expected(what, found, help = null) {
  return { message: `Expected ${what}, but found '${found}'`, help };
}

/** How a message names the token between « and ». */
export function markedToken(source) {
  return source.match(/«(.*)»/)[1] || 'end of file';
}

export function missingSemicolon(found) {
  return expected(
    'a semicolon or an implicit semicolon after a statement',
    found,
    'Try inserting a semicolon here',
  );
}
