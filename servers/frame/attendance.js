// The server's own account of each person's presence: when each connection joined and when it was lost, and each turn
// that ran out on its player, from the moment it could first be played. It is what a test needs to tell a turn that a
// client let pass from one that it never had a joined connection to play, without taking the client's word for it.
export class Attendance {
  connections = []; // {player, connection, arrived, joined, lost}; lost is null while it lasts
  missed = []; // {player, from, to}
  declined = []; // {player, time}
  withheld = []; // {player, time}
  #clock;
  #entries = new WeakMap(); // client to its entry

  constructor(clock) {
    this.#clock = clock;
  }

  // The connection's join has arrived.
  joined(client) {
    if (this.#entries.has(client)) return;
    const now = this.#clock.now;
    const entry = { player: client.playerId, connection: client.number, arrived: now, joined: now, lost: null };
    this.#entries.set(client, entry);
    this.connections.push(entry);
  }

  // A game that holds the answer to a join back says when it gives it: until then the connection knows nothing of the
  // table, and is joined only from then on. Until then it is the server that keeps the player out.
  answered(client) {
    const entry = this.#entries.get(client);
    if (entry && entry.lost === null) entry.joined = this.#clock.now;
  }

  lost(client) {
    const entry = this.#entries.get(client);
    if (entry && entry.lost === null) entry.lost = this.#clock.now;
  }

  // The server has left a person's move unanswered and told the turn again: what is left of it is to be played anew.
  moveDeclined(player) {
    this.declined.push({ player, time: this.#clock.now });
  }

  // The server has answered a person's return in their own turn without telling them the turn: what is left of it
  // cannot be played.
  turnWithheld(player) {
    this.withheld.push({ player, time: this.#clock.now });
  }

  // A person's turn ran out now; it could be played from `from` on.
  turnMissed(player, from) {
    this.missed.push({ player, from, to: this.#clock.now });
  }
}
