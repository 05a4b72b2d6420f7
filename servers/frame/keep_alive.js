// How a server answers a client's keep-alive (the event a game names as its `pongEvent`). No rule of any game says how
// soon the answer comes, nor that every ping gets one: a server may answer late, later than the client's period, answer
// some pings and not others, or answer none. So under the seed the line has its spells, each as long as it happens to
// last: every answer comes late (`any.latePong`, each by its own time up to the amount), only some pings are answered
// (`any.somePongs`), or none is (`any.noPong`). And a server may answer no ping at all, on any connection
// (`any.neverPong`).
const LONGEST_SPELL = 40; // seconds
const LATEST = 6; // seconds: later than the period of every game's ping
const SPELL_CHANCE = 0.03; // for each kind of spell, at each answer outside a spell
const NEVER_CHANCE = 0.1; // once in a server's life

export class KeepAlive {
  #server;
  #random;
  #never;
  #spells = new WeakMap(); // client to {until, answer}; answer() gives the seconds to hold an answer, or null

  constructor(server) {
    this.#server = server;
    this.#random = server.random.fork('keepAlive');
  }

  // Seconds to hold this answer back, or null to leave it unsent.
  hold(client) {
    const { choices, clock } = this.#server;
    this.#never ??= choices.take('any.neverPong', NEVER_CHANCE);
    if (this.#never) return null;
    let spell = this.#spells.get(client);
    if (!spell || spell.until <= clock.now) {
      spell = this.#newSpell(choices, clock.now, { connection: client.number });
      this.#spells.set(client, spell);
    }
    return spell.answer();
  }

  #newSpell(choices, now, about) {
    const random = this.#random;
    const silent = choices.amount('any.noPong', LONGEST_SPELL, SPELL_CHANCE, about);
    if (silent > 0) return { until: now + silent, answer: () => null };
    const patchy = choices.amount('any.somePongs', LONGEST_SPELL, SPELL_CHANCE, about);
    if (patchy > 0) {
      const share = random.between(0.1, 0.9);
      return { until: now + patchy, answer: () => (random.chance(share) ? 0 : null) };
    }
    const late = choices.amount('any.latePong', LATEST, SPELL_CHANCE, about);
    if (late > 0) {
      // A forced amount holds every answer that long, so that a test knows what the client reads.
      const each = choices.isForcedToANumber('any.latePong') ? () => late : () => random.between(0, late);
      return { until: now + random.between(1, LONGEST_SPELL), answer: each };
    }
    return { until: now, answer: () => 0 };
  }
}
