// Every way that we know for a source to go deep, for the tests and for the benchmark.
//
// A nest is written as its source of one level: what stands between « and » repeats, around the
// core that is marked ‹›. So `x = «[‹a›]»` is `x = [[[a]]]` at three levels. Each is valid at any
// depth, as a script and as a module.

const PARTS = /^(?<before>.*)«(?<open>.*)‹(?<core>.*)›(?<close>.*)»(?<after>.*)$/s;

export function nest(template, depth, otherCore) {
  const { before, open, core, close, after } = PARTS.exec(template).groups;
  return before + open.repeat(depth) + (otherCore ?? core) + close.repeat(depth) + after;
}

/** Each row is `[template, lang]`. */
const inLang = (lang, templates) => templates.map((template) => [template, lang]);

const EXPRESSIONS = [
  '«(‹a›)»',
  '«(a,‹a›)»',
  '«[‹a›]»',
  '«[...‹a›]»',
  'x=«{a:‹a›}»',
  'x=«{...‹a›}»',
  'x=«{[‹a›]:a}»',
  '«!‹a›»',
  '«typeof ‹a›»',
  '«++a[‹a›]»',
  '«new ‹a›»',
  '«new a(‹a›)»',
  '«a(‹a›)»',
  '«async(‹a›)»',
  '«import(‹a›)»',
  '«a?.[‹a›]»',
  '«`${‹a›}`»',
  '«a`${‹a›}`»',
  '«a**‹a›»',
  '«a=‹a›»',
  '«a?‹a›:a»',
  '«a?a:‹a›»',
  '«a||a&&a==a+a*(‹a›)»',
  '«(a=‹a›.a)».a',
  'async function f(){«await ‹a›»}',
  'function*f(){«yield ‹a›»}',
];

const PATTERNS = [
  'let «[‹a›]»=a',
  'let «{a:‹a›}»=a',
  'let «[...‹a›]»=a',
  'let «[‹a›=a]»=a',
  '«[‹a›]»=a',
  '«[a=‹a›]=a»',
  '(«{a:‹a›=a}»)=>a',
];

const FUNCTIONS = [
  '«function f(){‹a›}»',
  '«(function(){return ‹a›})()»',
  'x=«function(a=‹a›){}»',
  'x=«function({[‹a›]:a}){}»',
  '«a=>‹a›»',
  '«async a=>‹a›»',
  '«()=>{‹a›}»',
  '«(a=‹a›)=>a»',
  '«async(a=‹a›)=>a»',
  '«a.b(c,(d)=>{‹a›})»',
  '«class A{m(){‹a›}}»',
  '«class A{static{‹a›}}»',
  'x=«class{#a=‹a›}»',
  'x=«class{[‹a›](){}}»',
  'x=«class extends ‹a›{}»',
  'x=«@(‹a›) class{}»',
  'x=«class{@a(‹a›) m(){}}»',
];

export const ELSE_IF = '«if(a)a;else ‹a›»';

const STATEMENTS = [
  '«{‹a›}»',
  '«if(a)‹a›»',
  ELSE_IF,
  '«while(a)‹a›»',
  '«do ‹a;› while(a)»',
  '«for(;;)‹a›»',
  '«for(let a of a){‹a›}»',
  '«for(var a=()=>{‹a›};;);»',
  '«switch(a){case a:‹a›}»',
  '«try{‹a›}finally{}»',
  '«try{}catch({a}){‹a›}»',
  '«a:{(()=>{‹a›})}»',
];

const REGULAR_EXPRESSIONS = [
  '/«(‹a›)»/',
  '/«(?:a|‹a›)*»/u',
  '/«(?<=‹a›)»/',
  '/«(?i:‹a›)»/',
  '/«(?<a>a)|(‹a›)»/',
  '/«[‹a›]»/v',
  '/«[^a--‹a›]»/v',
];

const JSX = [
  '«<a>‹a›</a>»',
  '«<>‹a›</>»',
  '«<a>{‹a›}</a>»',
  '«<a b={‹a›}/>»',
  '«<a b=‹""›/>»',
  '«<a {...‹a›}/>»',
  '«<a>{a.map((a)=>‹a›)}</a>»',
];

const TYPES = [
  'type T=«(‹A›)»',
  'type T=«[‹A›]»',
  'type T=«[a?:‹A›]»',
  'type T=«[...‹A›]»',
  'type T=«A<‹A›>»',
  'type T=«A[‹A›]»',
  'type T=«A|A&(‹A›)»',
  'type T=«keyof ‹A›»',
  'type T=«typeof a<‹A›>»',
  'type T=«import("a")<‹A›>»',
  'type T=«`${‹A›}`»',
  'type T=«{a:‹A›}»',
  'type T=«{a(a:‹A›)}»',
  'type T=«{[a:A]:‹A›}»',
  'type T=«{[K in ‹A›]:A}»',
  'type T=«{[K in A]:‹A›}»',
  'type T=«()=>‹A›»',
  'type T=«new(a:‹A›)=>A»',
  'type T=«(a)=>a is ‹A›»',
  'type T=«<T extends ‹A›>()=>A»',
  'type T=«A extends A?‹A›:A»',
  'type T=«A extends A?A:‹A›»',
  'type T=«A extends(‹A›)?A:A»',
  'type T=(«[‹a›]»)=>A',
];

const TYPESCRIPT = [
  '«namespace N{‹var a›}»',
  'declare namespace N{«export namespace A.B{‹var a›}»}',
  '«enum E{a=()=>{‹a›}}»',
  '«<T>‹a›»',
  '«(‹a› as T)!»',
  '«a as{[‹a›]:T}»',
  'x=«class{constructor(@a(‹a›)private a){}}»',
];

// Those that the parser can only tell apart by trying, so that it may come to a text many times.
const AMBIGUITIES = [
  '«(a):T=>‹a›»',
  '«<T>(a)=>‹a›»',
  '«async<T>(a)=>{‹a›}»',
  '«<T>(a=‹a›)=>a»',
  '«<T>(a=‹a›)»',
  '«async<T>(a=‹a›)»',
  '«<T>([‹a›])»',
  '«<T>({a:‹a›})»',
  '«a?(b):c=>‹a›»',
  '«a?(b):c=>‹a›:a»',
  '«a?(b=‹a›):c=>a»',
  '«a?(b):c=>{‹a›}»',
  '«a<(‹a›)»',
  '«a<{[‹a›]:a}»',
  '«a<{[‹a›]:A}>()»',
  'a<«A<‹A›>»>()',
  'type T=«({[a as ‹A›]:a})=>A»',
  'type T=«({[a as ‹A›]:A})»',
  'type T=A extends «[infer U extends ‹A›]»?A:A',
  'type T=A extends «[infer U extends ‹A›?A:A]»?A:A',
];

const TSX = ['«<T,>(a)=><a>{‹a›}</a>»', '«<a<{[‹a›]:A}>/>»', '«<a extends={‹a›}/>»'];

export const NESTS = [
  ...inLang('js', [...EXPRESSIONS, ...PATTERNS, ...FUNCTIONS, ...STATEMENTS]),
  ...inLang('js', REGULAR_EXPRESSIONS),
  ...inLang('jsx', JSX),
  ...inLang('ts', [...TYPES, ...TYPESCRIPT, ...AMBIGUITIES]),
  ...inLang('tsx', TSX),
];

/** These take no stack, however long they are. */
export const CHAINS = [
  ...inLang('js', [
    '«‹a›+a»',
    '«‹a›||a»',
    '«‹a›.b()»',
    '«‹a›?.[a]»',
    '«‹a›``»',
    'class A{#a=«‹a›.#a»}',
    'async function f(){«‹a›+await a»}',
  ]),
  ...inLang('ts', [
    '«‹a›!»=a',
    '«‹a› as T»',
    '«‹a›<T>()»',
    '«‹a›<a»',
    'type T=«‹A›[]»',
    'type T=«‹A›|A»',
    'type T=«‹A›.B»',
    'namespace «‹A›.B»{}',
  ]),
  ...inLang('jsx', ['<«‹a›.b»/>']),
];
