// What the protocol leaves a server free to do, taken under the seed.
//
// Each choice has a name ("ludo.movableAfterSnapshot") and two sides: the plain one, which a server that always did the
// obvious thing would take, and the other. With `options.choices` unset or false every choice takes its plain side, so
// a test that scripts a table meets no surprise. With `true` each choice is drawn, at each place it comes up, from a
// stream of its own under the seed; an object forces the named ones (`{"rummy.slowAccept": true}`) and leaves the rest
// as `"*"` says (drawn if true, plain if absent). servers/README.md lists every choice and the rule that allows it.
//
// A choice that acts on one connection says which (`about`): its `connection` number, or the `tag` of the handshake
// that opened it while it has none yet. The server tells the player of either as the record is read (`whose`): a
// person kept out by the server is the one whose connection it held, and no other. A choice that names neither acts on
// every connection alike (a server that is down, one that answers no ping).
export class Choices {
  #random;
  #streams = new Map();
  #setting;
  #counts = new Map(); // how often each choice forced to a number has taken its other side
  taken = []; // {name, value, time, connection?, tag?} of every choice that went off its plain side

  constructor(random, setting, clock) {
    this.#random = random.fork('choices');
    this.#setting = setting ?? false;
    this.clock = clock;
  }

  // Whether the server takes the other side this time. `chance` is how often a drawn choice does.
  take(name, chance = 0.5, about = {}) {
    const forced = this.#forced(name);
    const value = forced === undefined ? this.#drawing(name) && this.#stream(name).chance(chance) : Boolean(forced);
    if (value) this.#note(name, true, about);
    return value;
  }

  // As `take`, but a choice forced to a number N takes the other side the first N times it comes up, and then the plain
  // one: a test can have the first attempt refused and the next taken.
  takeTimes(name, chance = 0.5, about = {}) {
    const forced = this.#forced(name);
    if (typeof forced !== 'number') return this.take(name, chance, about);
    const count = this.#counts.get(name) ?? 0;
    if (count >= forced) return false;
    this.#counts.set(name, count + 1);
    this.#note(name, true, about);
    return true;
  }

  // A number from 0 (the plain side) up to `high`; a forced number is used as it is, a forced true draws.
  amount(name, high, chance = 0.5, about = {}) {
    const forced = this.#forced(name);
    if (typeof forced === 'number') return this.#note(name, forced, about);
    if (forced === false || (forced === undefined && !this.#drawing(name))) return 0;
    const stream = this.#stream(name);
    if (forced === undefined && !stream.chance(chance)) return 0;
    return this.#note(name, stream.between(0, high), about);
  }

  // One of `items`, the first being the plain side.
  pick(name, items, chance = 0.5, about = {}) {
    const forced = this.#forced(name);
    if (forced !== undefined && typeof forced !== 'boolean') return this.#note(name, forced, about);
    if (forced === false || (forced === undefined && !this.#drawing(name))) return items[0];
    const stream = this.#stream(name);
    if (forced === undefined && !stream.chance(chance)) return items[0];
    const item = stream.pick(items.slice(1));
    return this.#note(name, item, about);
  }

  // Whether the setting gives this choice a number, which is then used as it is and not drawn.
  isForcedToANumber(name) {
    return typeof this.#forced(name) === 'number';
  }

  #forced(name) {
    if (typeof name !== 'string' || name === '') throw new Error('a choice needs a name');
    if (typeof this.#setting !== 'object' || this.#setting === null) return undefined;
    return Object.hasOwn(this.#setting, name) ? this.#setting[name] : undefined;
  }

  #drawing() {
    if (this.#setting === true) return true;
    return typeof this.#setting === 'object' && this.#setting !== null && this.#setting['*'] === true;
  }

  #stream(name) {
    if (!this.#streams.has(name)) this.#streams.set(name, this.#random.fork(name));
    return this.#streams.get(name);
  }

  #note(name, value, { connection, tag } = {}) {
    const choice = { name, value, time: this.clock?.now ?? 0 };
    if (connection !== undefined) choice.connection = connection;
    else if (tag) choice.tag = tag;
    this.taken.push(choice);
    // The oldest game choice goes first: a campaign reads the frame's own to tell the server's delays from the
    // client's, and a game choice taken for every player record would crowd them out.
    if (this.taken.length > 200) {
      const oldest = this.taken.findIndex((choice) => !choice.name.startsWith('any.'));
      this.taken.splice(Math.max(oldest, 0), 1);
    }
    return value;
  }
}
