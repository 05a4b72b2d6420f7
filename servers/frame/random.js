import { createHash } from 'node:crypto';

// Repeatable chance: the numbers are cut from the SHA-256 of the seed and a counter.
export class Random {
  #seed;
  #drawn = 0;

  constructor(seed) {
    this.#seed = String(seed);
  }

  // A stream of its own, which draws on this one do not shift.
  fork(name) {
    return new Random(`${this.#seed}/${name}`);
  }

  // From 0 up to, but not, 1.
  next() {
    return createHash('sha256').update(`${this.#seed}#${this.#drawn++}`).digest().readUIntBE(0, 6) / 2 ** 48;
  }

  // Both ends included.
  int(low, high) {
    return low + Math.floor(this.next() * (high - low + 1));
  }

  between(low, high) {
    return low + this.next() * (high - low);
  }

  chance(probability) {
    return this.next() < probability;
  }

  pick(items) {
    return items[this.int(0, items.length - 1)];
  }

  // Returns a shuffled copy.
  shuffle(items) {
    const rest = [...items];
    return Array.from({ length: rest.length }, () => rest.splice(this.int(0, rest.length - 1), 1)[0]);
  }
}
