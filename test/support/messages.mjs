// Diagnostics that many tables of errors have in common.

/** A diagnostic that must come without help. */
export function withoutHelp(message) {
  return { message, help: null };
}

/** The error of a missing token; it has no help unless one is given. */
export function expected(what, found, help = null) {
  return { message: `Expected ${what}, but found '${found}'`, help };
}

export function missingSemicolon(found) {
  return expected(
    'a semicolon or an implicit semicolon after a statement',
    found,
    'Try inserting a semicolon here',
  );
}
