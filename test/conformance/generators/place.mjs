// Where in a program the next construct will stand. The generators mostly respect what the place
// allows, and slip now and then, so that a typical invalid program has a single fault.

const FUNCTION_BOUNDARY = { inLoop: false, canBreak: false, labels: [], canReturn: true };

export class Place {
  constructor(fields) {
    Object.assign(this, fields);
  }

  static topLevel(random, sourceType) {
    const isModule = sourceType === 'module';
    return new Place({
      ...FUNCTION_BOUNDARY,
      random,
      slipRate: random.pick([0.005, 0.02, 0.05, 0.12]),
      depth: random.pick([1, 1, 2, 2, 2, 3, 3, 4]),
      isModule,
      isStrict: isModule,
      canAwait: isModule,
      canYield: false,
      canReturn: sourceType === 'commonjs',
      hasNewTarget: sourceType === 'commonjs',
      hasSuper: false,
      privateNames: [],
    });
  }

  with(changes) {
    return new Place({ ...this, ...changes });
  }

  deeper() {
    return this.with({ depth: this.depth - 1 });
  }

  inArrow(changes) {
    return this.with({ ...FUNCTION_BOUNDARY, canYield: false, canAwait: false, ...changes });
  }

  inFunction(changes) {
    return this.inArrow({ hasNewTarget: true, hasSuper: false, ...changes });
  }

  slips() {
    return this.random.chance(this.slipRate);
  }

  /** One of `usual`, or on a slip one of `doubtful`. */
  mostly(usual, doubtful) {
    return this.random.pick(this.slips() ? doubtful : usual);
  }

  /** The weight of a choice that is valid only where `isAllowed`. */
  weight(isAllowed, weight) {
    return isAllowed ? weight : weight * this.slipRate * 2;
  }

  /** Items between commas, now and then with one after the last. */
  list(items) {
    const canTrail = (items.length > 0 && !items.at(-1).startsWith('...')) || this.slips();
    return items.join(' , ') + (canTrail ? this.random.maybe(0.15, ' ,') : '');
  }
}
