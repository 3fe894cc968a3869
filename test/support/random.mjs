// A seeded source of choices, so that a generated case can be made again from its seed.

export class Random {
  #state;

  constructor(seed) {
    this.#state = seed >>> 0;
  }

  /** A number in [0, 1): a counter, scrambled. */
  fraction() {
    this.#state = (this.#state + 0x9e3779b9) >>> 0;
    let bits = this.#state;
    bits = Math.imul(bits ^ (bits >>> 16), 0x21f0aaad);
    bits = Math.imul(bits ^ (bits >>> 15), 0x735a2d97);
    return ((bits ^ (bits >>> 15)) >>> 0) / 2 ** 32;
  }

  below(limit) {
    return Math.floor(this.fraction() * limit);
  }

  chance(probability) {
    return this.fraction() < probability;
  }

  pick(items) {
    return items[this.below(items.length)];
  }

  /** Calls one of the `[weight, make]` choices. */
  choose(...choices) {
    let left = this.fraction() * choices.reduce((sum, [weight]) => sum + weight, 0);
    const [, make] = choices.find(([weight]) => (left -= weight) < 0);
    return make();
  }

  /** From `min` to `max` results of `make`. */
  several(min, max, make) {
    return Array.from({ length: min + this.below(max - min + 1) }, make);
  }

  /** `text`, or the result of calling it, with the given probability; otherwise nothing. */
  maybe(probability, text) {
    if (!this.chance(probability)) return '';
    return typeof text === 'function' ? text() : text;
  }

  /** `pieces` with one of them dropped, doubled, swapped with the next or joined by a stranger. */
  damage(pieces, strangers) {
    const at = this.below(pieces.length);
    return this.choose(
      [3, () => pieces.toSpliced(at, 1)],
      [1, () => pieces.toSpliced(at, 0, pieces[at])],
      [1, () => pieces.toSpliced(at, 2, ...pieces.slice(at, at + 2).reverse())],
      [3, () => pieces.toSpliced(at, 0, this.pick(strangers))],
      [2, () => pieces.toSpliced(at, 1, this.pick(strangers))],
    );
  }
}
