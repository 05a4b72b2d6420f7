// How a server answers a client's keep-alive (the event a game names as its `pongEvent`). No rule of any game says how
// soon the answer comes, nor that every ping gets one, so under the seed an answer may come some seconds late
// (`any.latePong`), and now and then the answers stop for a stretch (`any.noPong`), the pings of it unanswered.
const LATE_SECONDS = 3;
const QUIET_SECONDS = 8;

export class KeepAlive {
  #server;
  #quietUntil = new WeakMap(); // client to the end of its stretch without answers

  constructor(server) {
    this.#server = server;
  }

  // Seconds to hold this answer back, or null to leave it unsent.
  hold(client) {
    const { choices, clock } = this.#server;
    if ((this.#quietUntil.get(client) ?? -Infinity) > clock.now) return null;
    const quiet = choices.amount('any.noPong', QUIET_SECONDS, 0.02);
    if (quiet > 0) {
      this.#quietUntil.set(client, clock.now + quiet);
      return null;
    }
    return choices.amount('any.latePong', LATE_SECONDS, 0.2);
  }
}
