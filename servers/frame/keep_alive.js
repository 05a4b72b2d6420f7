// How a server answers a client's keep-alive (the event a game names as its `pongEvent`). No rule of any game says how
// soon the answer comes, nor that every ping gets one. So under the seed the line has its spells: now and then, for a
// stretch of some seconds, every answer comes late (`any.latePong`: held that many seconds), or none comes at all
// (`any.noPong`), the pings of the stretch staying unanswered.
const STRETCH_SECONDS = 8;
const LATE_SECONDS = 3;
const SPELL_CHANCE = 0.03; // at each answer outside a spell

export class KeepAlive {
  #server;
  #spells = new WeakMap(); // client to {until, late}; late null: no answer

  constructor(server) {
    this.#server = server;
  }

  // Seconds to hold this answer back, or null to leave it unsent.
  hold(client) {
    const { choices, clock } = this.#server;
    let spell = this.#spells.get(client);
    if (!spell || spell.until <= clock.now) {
      spell = this.#newSpell(choices, clock.now);
      this.#spells.set(client, spell);
    }
    return spell.late;
  }

  #newSpell(choices, now) {
    const silent = choices.amount('any.noPong', STRETCH_SECONDS, SPELL_CHANCE);
    if (silent > 0) return { until: now + silent, late: null };
    const late = choices.amount('any.latePong', LATE_SECONDS, SPELL_CHANCE);
    return late > 0 ? { until: now + STRETCH_SECONDS, late } : { until: now, late: 0 };
  }
}
