// The worst inputs that we know, other than the plain nests and chains. Each is there because it
// would be quadratic, or worse, if some part of the add-on were written in the obvious way.

import { nest } from '../test/support/nests.mjs';

export const MAX_BYTES = 200_000;
// What `many` leaves of its share, for the text around the items.
const ROOM_AROUND_ITEMS = 100;

/** As many items as fit in `share` of the largest input. `item` is a text, or makes the nth. */
export function many(item, share = 1) {
  const room = share * MAX_BYTES - ROOM_AROUND_ITEMS;
  if (typeof item === 'string') return item.repeat(room / item.length);
  let text = '';
  for (let n = 0; text.length < room; n++) text += item(nameOf(n), nameOf(n + 1));
  return text;
}

const nameOf = (n) => `$${n.toString(36)}`;
const half = (item) => many(item, 1 / 2);
const third = (item) => many(item, 1 / 3);
const declarators = (name) => `${name},`;

/** Each row is `[name, text, lang]`. */
export const HOSTILE_INPUTS = [
  ['one private name', `class A{${many('#a;')}}`],
  ['private names', `class A{${many((a) => `${a.replace('$', '#$')};`)}}`],
  ['undeclared private names', `a${many('.#a')}`],
  ['private names under classes', nest(`«class A{m(){‹a${third('.#a')}›}}»`, 3000)],
  ['one attribute key', `import""with{${many('a:"",')}}`],
  ['one declared name', `let ${many('a,')}a`],
  ['one parameter name', `(${many('a,')})=>a`],
  ['one exported name', `export{${many('a,')}}`],
  ['one exported name, TypeScript', `export{${many('a,')}}`, 'ts'],
  ['one alias name', `enum b{}${many('import a=b;')}`, 'ts'],
  ['one label', many(`${'a:'.repeat(5000)};`)],
  ['errors after a wide character', `'é';(${many('a.a,')})=>a`],
  ['shorthand defaults', `({${many('a=1,')}})`],
  ['vars under blocks', nest(`«{‹var ${half(declarators)}a›}»`, 15_000)],
  ['vars under catch clauses', nest(`«try{}catch(a){‹${half('var a;')}›}»`, 6000)],
  ['block functions', nest(`«{‹${half((a) => `function ${a}(){}`)}›}»`, 15_000)],
  ['jumps under labels', `${third((a) => `${a}:`)}for(;;){${half('continue $0;')}}`],
  ['named groups under groups', nest(`/«(a|‹${half((a) => `(?<${a}>)`)}›)»/`, 15_000)],
  ['one group name', `/${many('(?<a>)|')}/`],
  ['back-references', `/${half('\\1\\k<a>')}${third('()')}(?<a>)/`],
  ['unclosed quantifiers', `/${half('a{1')}${half('\\k<a')}/`],
  ['import aliases', many((a, b) => `import ${a}=${b};`), 'ts'],
  ['export aliases', `namespace N{export{${many((a, b) => `${b} as ${a},`)}}}`, 'ts'],
  ['exports under namespaces', `namespace A${half('.A')}{export{${half(declarators)}}}`, 'ts'],
  [
    'exports of names with many homes',
    `namespace A${third('.A')}{export{${third(declarators)}}}${third((a) => `{let ${a}}`)}`,
    'ts',
  ],
  ['an export at each level', many(nest('«namespace A{‹›export{a}}»', 4000)), 'ts'],
  ['an alias at each level', many(nest('«namespace A{‹›import a=a.a}»', 4000)), 'ts'],
  ['merged namespaces', many('namespace A.A{export{A}}'), 'ts'],
  ['expandos under blocks', nest(`import a=b;«{‹${half((a) => `${a}.a=1;`)}›}»`, 15_000), 'ts'],
  ['infer under parentheses', nest(`type T=A extends«(‹[${half('infer U,')}]›)»?A:A`, 9000), 'ts'],
  ['comments before parentheses', nest(`${third('/**/')}«(‹a›)»${third('/**/')}`, 6000)],
  ['small patterns after a large one', `[${half('(a),')}]=a;${half('(a)=a;')}`],
  ['small rests after a large one', `[${half('[...a,],')}];${half('[...a,];')}`],
  ['a long token after a ?', `type T=A extends ${third('keyof ')}A?'${half('\\n')}':A`, 'ts'],
  ['comments after a <', `${'new '.repeat(15_000)}a<${half('/**/')}+a`, 'ts'],
  ['a long token after open types', `type T=${'['.repeat(8000)}#${half('a')}`, 'ts'],
  ['JSX text that opens a comment', many('<a>/*</a>;'), 'tsx'],
  ['JSX text that opens a line comment', many('<a>//</a>;'), 'tsx'],
  ['JSX text that opens parameters', many('<a>(/*</a>;'), 'tsx'],
  ['JSX text in tried type arguments', many('a<{[a<a+<a>/*</a>]:a};'), 'tsx'],
  ['comparisons in a list', `a(${many('a<a,')})`, 'ts'],
  ['comparisons with a union', many('a<a|') + 'a', 'ts'],
  ['shifts', many('a<<') + 'a', 'ts'],
  ['comparisons in tried type arguments', `a<{[a(${many('a<a,')}/a/)]:a}`, 'ts'],
];

/** Nests of mixed ambiguities. Most are read over and over, until the budget for that is spent. */
export const COSTLY_NESTS = [
  ['«a?(b):[a<(a=‹a›)]»', 'ts'],
  ['«a<<T>([(‹a›)])>a»', 'ts'],
  ['«<T>({a:a[a<‹a›>a]})»', 'ts'],
  ['«a<a,(a,[‹a›])»', 'ts'],
  ['«()=>{<T>(a=()=>{declare module"a"with{[‹a›]:a}})}»', 'ts'],
];
