// What a test has told the server to get wrong.
export class Faults {
  // connections: "accept", "refuse" (the TCP connection breaks), "ignore" (no answer) or "reject" (by Socket.IO).
  // upgrades and http: "accept" or "refuse". httpDelay: seconds.
  doors = { connections: 'accept', upgrades: 'accept', http: 'accept', httpDelay: 0 };
  #clock;
  #rules = [];
  #held = [];
  #onTheWay = new WeakMap(); // client to, in each direction, when the last delayed message goes through and how many wait

  constructor(clock) {
    this.#clock = clock;
  }

  // An empty event or player matches all, and a count of 0 never runs out. The latest matching rule holds.
  add({ direction = 'sent', event = '', player = '', action, seconds = 0, count = 0 }) {
    if (!['hold', 'swallow', 'delay', 'repeat'].includes(action)) throw new Error(`no action "${action}"`);
    this.#rules.unshift({ direction, event, player, action, seconds, left: count || Infinity });
  }

  // Ends the rules for this event, or for all, and lets through what they held.
  release(event = '') {
    const kept = (entry) => event !== '' && entry.event !== event;
    const released = this.#held.filter((entry) => !kept(entry));
    this.#rules = this.#rules.filter(kept);
    this.#held = this.#held.filter(kept);
    for (const { deliver } of released) deliver();
  }

  // `seconds` holds this message back, as a delay would, whatever the rules say.
  pass(direction, client, event, deliver, seconds = 0) {
    const rule = this.#rules.find(
      (r) => r.left > 0 && r.direction === direction && ['', event].includes(r.event) && ['', client.playerId].includes(r.player),
    );
    if (rule) rule.left--;
    if (rule?.action === 'hold') return this.#held.push({ event, deliver });
    if (rule?.action === 'swallow') return;
    const send = rule?.action === 'repeat' ? () => [deliver, deliver].forEach((once) => once()) : deliver;
    // A connection keeps its order, so nothing overtakes a message that a delay holds up, even one due this instant:
    // timers that fall due together go off in the order they were set.
    if (!this.#onTheWay.has(client)) this.#onTheWay.set(client, {});
    const way = (this.#onTheWay.get(client)[direction] ??= { due: 0, waiting: 0 });
    const held = Math.max(rule?.action === 'delay' ? rule.seconds : 0, seconds, way.due - this.#clock.now, 0);
    if (held === 0 && way.waiting === 0) return send();
    way.due = this.#clock.now + held;
    way.waiting++;
    this.#clock.after(held, () => {
      way.waiting--;
      send();
    });
  }
}

// Breaks a connection without a goodbye.
export function cut(session) {
  session.transport.socket?.terminate();
  session.transport.req?.socket?.destroy();
  session.onClose('forced close');
}

// Leaves a connection open, with nothing getting through either way.
export function silence(session) {
  const close = session.onClose.bind(session);
  session.silenced = true;
  session.sendPacket = () => {};
  session.onClose = (reason) => reason === 'ping timeout' || close(reason);
  session.transport.removeAllListeners('packet');
}
