// Packs named options into the word that parseSync takes as its third argument.

export const SOURCE_TYPES = ['module', 'script', 'commonjs', 'unambiguous'];
export const LANGS = ['js', 'ts', 'jsx', 'tsx', 'dts'];

const PRESENCE_MARKER = 1;

// A field holds 0 when its option is not given, and k + 1 for the kth of its values.
const FIELDS = {
  sourceType: { shift: 1, values: SOURCE_TYPES },
  lang: { shift: 4, values: LANGS },
  preserveParens: { shift: 7, values: [false, true] },
  comments: { shift: 9, values: ['all', 'none'] },
  semantic: { shift: 11, values: [false, true] },
};

/**
 * Options that are left out keep their defaults:
 * `{ sourceType: 'module', lang: 'js', preserveParens: true, comments: 'all', semantic: false }`.
 */
export function encodeOptions(options = {}) {
  let word = PRESENCE_MARKER;
  for (const [name, value] of Object.entries(options)) {
    if (value === undefined) continue;
    const index = FIELDS[name]?.values.indexOf(value) ?? -1;
    if (index < 0) throw new TypeError(`Invalid option ${name}: ${value}`);
    word |= (index + 1) << FIELDS[name].shift;
  }
  return word;
}
