const COUNTED = new Set(['message', 'ping', 'pong']);

function describe(response, tag) {
  if (tag) return `handshake ${tag}`;
  const request = response.req;
  return request ? `${request.method} ${request.url.split('?')[0]}` : 'a socket';
}

// Keeps the server in step with clients whose clock a test turns by hand. What arrives waits in a queue, and is handled
// only when the test says what time it is; packet counts on both sides tell when nothing is left on the wire.
export class Lockstep {
  heldRequests = new Map(); // HTTP responses and upgrading sockets that wait for the clock, or for ever: what each is
  #tags = new Map(); // held handshake responses to the tag that their client gave them
  #clock;
  #sessions = new Map();
  #queue = [];

  constructor(clock) {
    this.#clock = clock;
  }

  watch(session) {
    const counts = { session, sent: 0, received: 0 };
    this.#sessions.set(session.id, counts);
    session.on('packetCreate', ({ type }) => (counts.sent += COUNTED.has(type)));
    session.on('packet', ({ type }) => (counts.received += COUNTED.has(type)));
    session.on('close', () => this.#sessions.delete(session.id));
  }

  // `response` is an HTTP response, or the socket of an upgrade. A client that gives up an upgrade only ends its side:
  // the server keeps such a socket half open, so that it never closes unless the server ends it too.
  hold(response, tag, what = describe(response, tag)) {
    if (response.destroyed || response.readableEnded) return;
    this.heldRequests.set(response, what);
    if (tag) this.#tags.set(response, tag);
    const forget = () => this.heldRequests.delete(response);
    response.once('close', forget).once('end', forget);
  }

  // `tag` names a connection that has no player yet: the tag of its handshake, which the client counts in the order
  // it opens them.
  defer(client, action, tag = '') {
    this.#queue.push({ client, action, tag: tag || client?.socket?.handshake?.query?.lockstep || '' });
  }

  // Once the wire is quiet, handles the queue and then moves the clock on to `to`. Asked again until nothing is `busy`.
  async step({ to, ...traffic }) {
    await new Promise(setImmediate);
    let busy = this.#difference(traffic);
    if (!busy) {
      // Two clients that spoke in the same frame are heard in the same order on every run, and so are two connections
      // that arrive together before either has named its player: by their handshakes' tags.
      const name = ({ client }) => client?.playerId ?? '';
      const order = (a, b) => name(a).localeCompare(name(b)) || a.tag.localeCompare(b.tag, 'en', { numeric: true });
      for (const { action } of this.#queue.splice(0).sort(order)) action();
      await new Promise(setImmediate);
      await this.#clock.advanceTo(to);
      busy = this.#queue.length > 0 ? 'events are queued' : this.#difference(traffic);
    }
    return { busy, next: Math.min(this.#clock.nextDue, 1e12) };
  }

  #difference({ sessions, requests, handshakes = [] }) {
    if (requests !== this.heldRequests.size) {
      const held = [...this.heldRequests.values()];
      return `${requests} requests wait, of which ${held.length} here${held.length ? `: ${held.join(', ')}` : ''}`;
    }
    // A client that gave up a handshake closed it, and the close is on its way here: the counts may match only because
    // another request of that client is still on its way too.
    for (const [response, tag] of this.#tags) {
      if (!this.heldRequests.has(response)) this.#tags.delete(response);
      else if (!handshakes.includes(tag)) return `handshake ${tag} was given up`;
    }
    for (const theirs of sessions) {
      const ours = this.#sessions.get(theirs.id);
      if (!ours) return `a client still has session ${theirs.id}`;
      if (ours.session.silenced) continue;
      if (ours.session.upgrading) return `session ${theirs.id} is upgrading`;
      if (ours.sent !== theirs.received || ours.received !== theirs.sent) {
        return `session ${theirs.id}: ${theirs.received} of ${ours.sent} packets out, ${ours.received} of ${theirs.sent} in`;
      }
    }
    for (const [id, { session }] of this.#sessions) {
      // An abandoned handshake holds no TCP connection whose end we could wait for; its heartbeat will end it.
      const attached = session.transport.name === 'websocket' || session.transport.writable;
      if (attached && !sessions.some((theirs) => theirs.id === id)) return `session ${id} is of no watched network`;
    }
    return '';
  }
}
