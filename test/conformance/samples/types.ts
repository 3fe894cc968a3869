import type Default from 'm';
import { type A, B } from 'm';
import fs = require('fs');
export import Alias = B.C.D;
export type { A };
export type * from 'm';

type Keywords = [any, unknown, never, void, null, undefined, string, number, bigint, boolean];
type More = symbol | (object & { a: this['a'] }) | -1 | 'a' | true | `b` | `c${A}d`;
type Upper<S extends string = ''> = intrinsic;
type Tuples = [A?, ...B[]] | readonly [first: A, second?: B, ...rest: A[]];
type Queries = typeof B.c<A> | typeof this.a | import('m', { with: {} }).A.B<A> | keyof A;
type Unwrap<T> = T extends Promise<infer U extends A> ? U : never;
type Mapped<T> = { -readonly [K in keyof T as `_${K}`]+?: T[K] } | { readonly [K in A]? };
type Callable = (<T>(this: A, a?: T, ...b: T[]) => a is T) | (abstract new <T>(a: T) => T);

export interface Members<in out T> extends A, B.C<T> {
  readonly [key: string]: unknown;
  readonly a?: unique symbol;
  [B.c]?<U>(this: A, b: U): asserts b is T;
  get c(): T;
  set c(value);
  <U>(this: A, d: U): asserts this;
  new <U>(e: U): T;
}

declare const enum Colour { Red = 1, 'Green' }
declare module 'm' { export = B; }
declare global { var counter: number; }
namespace Outer.Inner { export let a!: A; }
export as namespace Library;
export declare function overloaded<const T>(a: T): void;

export abstract class Base<T> extends B<T> implements A, B.C<T> {
  static readonly [key: string]: unknown;
  declare private readonly a?: T;
  protected static override b!: T;
  abstract accessor c: T;
  constructor(@B() public override readonly d: T, private e = 1, @B f?: T) { super(); }
  protected abstract override g?<U>(this: A): U;
  public static async h<U>(@B { i }: A = {}, ...j: U[]): Promise<void> {}
}

try { <A>B, B as A, B satisfies A, B!, B<A>, B?.c!.d<A>(), new B<A>(), B<A>``; } catch (e: unknown) {}
async <T>(a: T, b?: T): Promise<T> => a;
