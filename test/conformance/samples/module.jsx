#!/usr/bin/env node
'use strict';
import first, { a, b as c, 'd e' as d } from 'm' with { type: 'json' };
import * as all from 'm';
import source wasm from 'm';
import defer * as later from 'm';
export * from 'm';
export * as space from 'm' with { type: 'json' };
export { a, c as 'f g' };
export { h } from 'm';
export const [e = 1, , ...f] = [1n, , ...a], { g, [a]: i = 2, ...j } = { a, [c]: 0x10, ...d };

@first @all.mark(1)
export default class Shape extends a {
  @first static accessor count = 0;
  #sides = /[a-z]+/giu;
  static { debugger; }
  constructor() { super(new.target, import.meta); }
  get ['area']() { return #sides in this ? this.#sides : null; }
  set area(value) { throw new Error(`${value}\n${true}`); }
  static async *[c](first, { second } = {}, ...rest) { yield* await super.x; yield; }
}

async function loops() {
  'a\x20directive';
  outer: for (let n = 0; n < 10; ++n) for (const key in a) if (key) continue outer; else break;
  for await (a.b of c) ;
  do a.b--; while (!a && (c ?? d));
  while (false) switch (a) { case 1: default: { using held = a; await using other = c; } }
  try { [a.b, { c: a.c = 1 }, ...a.d] = c; } catch ({ message }) {} finally { a.b **= 2, void 0; }
}

a?.[c]?.(d).e, a`\unicode`, import('m', {}), import.source('m'), new a();
({ get a() {}, set a(value) {}, async *b() {}, c: function named() {}, d: class {}, '\ud800': 1 });
async (x, y) => { x; }, x => x;

<>
  <a.b c="&amp;" d:e={f} g {...h}>
    text {/* nothing */} {...i}
  </a.b>
  <br />
</>;
