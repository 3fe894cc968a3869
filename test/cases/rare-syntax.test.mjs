// Corners of the grammar that real code hardly reaches, and that generated programs found.
import { errors, valid } from '../support/tables.mjs';

const SCRIPT = { sourceType: 'script', semantic: true };
const MODULE = { semantic: true };

valid('`in` ends a yield in a loop head', ['function* g() { for (var a = yield in b); }'], SCRIPT);

valid('an escaped `from` on a new line starts a statement', ['export {}\nfr\\u006fm'], MODULE);

errors('an escaped `from` on the same line', [
  ['export {} «fr\\u006fm» "a"', 'Keywords cannot contain escape characters'],
]);
